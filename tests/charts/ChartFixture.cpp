/*
 * Converts a painted chart element into numbers that tests can compare. The element is painted
 * onto a white raster, and pure red pixels are counted in runs along rows or columns.
 */
#include "ChartFixture.h"

#include <QPainter>

QImage paintedElement(const vq::TVQChart &element)
{
    // The RGB32 image is filled white, so any pixel the element leaves untouched reads as white.
    QImage image(element.width(), element.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    element.paint(painter);
    return image;
}

int redRuns(const QImage &image, Qt::Orientation along)
{
    const bool rows = along == Qt::Horizontal;
    const int lines = rows ? image.height() : image.width();
    const int length = rows ? image.width() : image.height();
    int most = 0;
    for (int line = 0; line < lines; ++line) {
        int runs = 0;
        bool inRun = false;
        for (int i = 0; i < length; ++i) {
            const QRgb pixel = rows ? image.pixel(i, line) : image.pixel(line, i);
            const bool red = pixel == qRgb(255, 0, 0);
            // A run is counted at its first red pixel. For example, the row white, red, red,
            // white, red gives 2.
            runs += red && !inRun;
            inRun = red;
        }
        // The maximum over all lines is kept, so the result comes from a line that crosses every
        // bar.
        most = std::max(most, runs);
    }
    return most;
}

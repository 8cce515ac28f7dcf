/*
 * Shows and prints a fixed picture. The picture's change callback resizes the element when
 * AutoSize is on and then repaints it. paintContent draws the picture on the surface, and print
 * adds it to a page. Both place the picture through pictureTarget, sizing it by zoomScale on
 * screen and by printScale on paper.
 */
#include "engine/TVQImage.h"

#include "engine/DesignPlaceholder.h"
#include "engine/PrintContext.h"

#include <QPainter>

namespace vq {

namespace {
// The side length in pixels of a new image, set in the constructor.
constexpr int kDefaultSide = 105;
}

// Stretch takes precedence over center: with both on, the picture fills the whole area. For
// example, a 40×20 picture in the area 0,0 100×100 goes to 30,40 40×20 when centred, and to 0,0
// 40×20 when not.
QRectF pictureTarget(const QRectF &area, const QSizeF &pictureSize, bool center, bool stretch)
{
    if (stretch)
        return area;
    QRectF target(area.topLeft(), pictureSize);
    if (center)
        target.moveCenter(area.center());
    return target;
}

TVQImage::TVQImage(Component *owner) : TVQPrintable(owner)
{
    m_picture.setOnChange([this] {
        // Resizes before invalidating, so the repaint uses the new bounds.
        adjustSizeToPicture();
        invalidate();
    });
    // Keeps the position and sets both sides to the default of 105.
    setBounds(left(), top(), kDefaultSide, kDefaultSide);
}

const ClassInfo &TVQImage::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TVQImage"), &TVQPrintable::staticClassInfo(),
                                createOwned<TVQImage>,
                                {published(QStringLiteral("AutoSize"), PropertyKind::Boolean,
                                           &TVQImage::autoSize, &TVQImage::setAutoSize)
                                     .withDefault(false),
                                 published(QStringLiteral("Center"), PropertyKind::Boolean,
                                           &TVQImage::center, &TVQImage::setCenter)
                                     .withDefault(false),
                                 publishedObject(QStringLiteral("Picture"), &TVQImage::picture),
                                 published(QStringLiteral("Stretch"), PropertyKind::Boolean,
                                           &TVQImage::stretch, &TVQImage::setStretch)
                                     .withDefault(false)});
    return info;
}

void TVQImage::setAutoSize(bool value)
{
    if (value == m_autoSize)
        return;
    m_autoSize = value;
    // Turning AutoSize on resizes at once; turning it off keeps the current bounds.
    adjustSizeToPicture();
}

void TVQImage::setCenter(bool value)
{
    if (value == m_center)
        return;
    m_center = value;
    invalidate();
}

void TVQImage::setStretch(bool value)
{
    if (value == m_stretch)
        return;
    m_stretch = value;
    invalidate();
}

void TVQImage::adjustSizeToPicture()
{
    const QImage &image = m_picture.image();
    // Skipped while loading, so the stored bounds are not replaced by the picture's size while the
    // element is being read.
    if (!m_autoSize || image.isNull() || isLoading())
        return;
    // A 200×100 picture at 150 % zoom gives bounds of 300×150 pixels.
    setBounds(left(), top(), qRound(image.width() * zoomScale()),
              qRound(image.height() * zoomScale()));
}

void TVQImage::paintContent(QPainter &painter) const
{
    const QImage &image = m_picture.image();
    if (image.isNull()) {
        // Without a decoded image, a placeholder appears only at design time. It shows the
        // element's name when there is no picture, and otherwise the picture's graphic class.
        if (isDesigning())
            paintDesignPlaceholder(painter, clientRect(),
                                   m_picture.isEmpty() ? name() : m_picture.graphicClass(),
                                   paintFont());
        return;
    }
    const QSizeF natural(image.width() * zoomScale(), image.height() * zoomScale());
    painter.save();
    // Clipping cuts a picture larger than the element at the element's edges.
    painter.setClipRect(clientRect(), Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureTarget(QRectF(clientRect()), natural, m_center, m_stretch), image);
    painter.restore();
}

void TVQImage::print(PrintContext &context)
{
    const QRectF rect = pageRect(context);
    const QImage &image = m_picture.image();
    // An image that is not decoded adds no picture, but the frame is still printed and the context
    // is still extended.
    if (!image.isNull()) {
        const QSizeF natural(image.width() * printScale(), image.height() * printScale());
        context.page().add(
            PagePicture{pictureTarget(rect, natural, m_center, m_stretch), rect, image});
    }
    constFrame()->print(context.page(), rect, printScale());
    context.extendTo(rect.bottom());
}

} // namespace vq

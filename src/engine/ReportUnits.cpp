/*
 * Converts lengths held in tenths of a millimetre to and from display units and zoomed screen
 * pixels, each conversion going through one tenths-per-unit factor.
 */
#include "engine/ReportUnits.h"

#include "kernel/Rounding.h"

#include <QGuiApplication>
#include <QScreen>

namespace vq {

namespace {
constexpr double kTenthsPerInch = 254.0;

// Tenths of a millimetre in one unit.
double tenthsPerUnit(ReportUnit unit, int pixelsPerInch, Qt::Orientation direction)
{
    switch (unit) {
    case ReportUnit::MM:
        return 10.0;
    case ReportUnit::Inches:
        return kTenthsPerInch;
    case ReportUnit::Pixels:
        // At 96 pixels per inch one pixel is 254 / 96, about 2.646 tenths.
        return kTenthsPerInch / pixelsPerInch;
    case ReportUnit::Characters:
        // Across, a character cell is 25.4 tenths; down, a line is about 42.33 tenths.
        return direction == Qt::Horizontal ? kTenthsPerInch / 10.0 : kTenthsPerInch / 6.0;
    case ReportUnit::Native:
        break;
    }
    // Native units fall through to a factor of 1, so tenths pass unchanged.
    return 1.0;
}
} // namespace

double unitsFromTenths(double tenths, ReportUnit unit, int pixelsPerInch, Qt::Orientation direction)
{
    return tenths / tenthsPerUnit(unit, pixelsPerInch, direction);
}

double tenthsFromUnits(double value, ReportUnit unit, int pixelsPerInch, Qt::Orientation direction)
{
    return value * tenthsPerUnit(unit, pixelsPerInch, direction);
}

int pixelsFromTenths(double tenths, int pixelsPerInch, int zoom)
{
    // For example, 100 tenths at 96 pixels per inch and zoom 100 gives 37.795, rounded to 38; at
    // zoom 200 it gives 75.59, rounded to 76.
    return roundHalfEven(tenths / (kTenthsPerInch / pixelsPerInch) * zoom / 100.0);
}

double tenthsFromPixels(int pixels, int pixelsPerInch, int zoom)
{
    return pixels * (kTenthsPerInch / pixelsPerInch) / zoom * 100.0;
}

int screenPixelsPerInch()
{
    // Under a plain QCoreApplication the cast yields null and no screen is asked.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        if (QScreen *screen = app->primaryScreen())
            return qRound(screen->logicalDotsPerInch());
    return 96;
}

} // namespace vq

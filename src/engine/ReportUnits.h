#pragma once

#include "engine/ReportEnums.h"

#include <Qt>

namespace vq {

// Lengths are kept in tenths of a millimetre; these convert them to and from the units a
// report shows its page and element sizes in. Pixels are screen pixels at 100 % zoom;
// characters are typewriter cells (10 per inch across, 6 lines per inch down).
double unitsFromTenths(double tenths, ReportUnit unit, int pixelsPerInch,
                       Qt::Orientation direction = Qt::Horizontal);
double tenthsFromUnits(double value, ReportUnit unit, int pixelsPerInch,
                       Qt::Orientation direction = Qt::Horizontal);

// Screen pixels at a zoom in percent, halves to the even neighbour.
int pixelsFromTenths(double tenths, int pixelsPerInch, int zoom);
double tenthsFromPixels(int pixels, int pixelsPerInch, int zoom);

// The screen's logical pixels per inch when a QGuiApplication runs, 96 otherwise.
int screenPixelsPerInch();

} // namespace vq

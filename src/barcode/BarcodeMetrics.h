#pragma once

namespace vq {
namespace barcode {

// Pixel measures of one rendering, at the target device's resolution.
struct BarcodeMetrics
{
    int moduleWidth = 1; // pixels per module
    int digitWidth = 0;  // width of "X" in the font in use
    int digitHeight = 0; // height of "0" in the font in use
    int guardExt = 0;    // how far guard bars reach beyond the data bars
    int moduleGap = 2;   // two module widths
    int addOnWidth = 0;  // width of the add-on bars; 0 without add-on
};

} // namespace barcode
} // namespace vq

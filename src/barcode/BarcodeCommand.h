#pragma once

#include <QStringList>
#include <QTextStream>

namespace vq {
namespace barcode {

// vortiq-cli barcode STYLE TEXT -o FILE.png [--addon DIGITS] [--rotation 0|90|180|270]
// [--no-text] [--no-check] [--module N]: renders the symbol as a bitmap at module width N
// (default 1) into a PNG file and writes the working text that was encoded. Exit code 0 on
// success, 1 when the text cannot be drawn or the file cannot be written, 2 on bad usage.
int runBarcodeCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace barcode
} // namespace vq

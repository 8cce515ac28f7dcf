#pragma once

#include <QString>

namespace vq {
namespace barcode {

// Parity rows of the EAN/UPC family as strings of table letters, one letter per digit.

// EAN-13: "A" odd, "B" even for digits 2 to 7, selected by the leading digit 0-9.
QString ean13ParityRow(int leadingDigit);
// UPC-E: "O" odd, "E" even for the six digits, by number system (0 or 1) and check digit.
QString upcEParityRow(int numberSystem, int checkDigit);
// Two-digit add-on: "O"/"E" for both digits, selected by the add-on's number mod 4.
QString addOn2ParityRow(int numberMod4);
// Five-digit add-on: "O"/"E" for the five digits, selected by the add-on check digit.
QString addOn5ParityRow(int checkDigit);

} // namespace barcode
} // namespace vq

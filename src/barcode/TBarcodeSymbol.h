#pragma once

#include <QString>

#include <array>
#include <vector>

namespace vq {
namespace barcode {

// One pattern table entry. Elements alternate bar, space, bar ... starting with a bar at
// element 0; a width of 0 is a bar of no width (EAN/UPC digits that start with a space).
struct TBarcodeSymbol
{
    QString key;                     // one character, a digit pair or a name such as "SS"
    int count = 0;                   // elements in use (the table's default already applied)
    int value = -1;                  // value for check sums; -1 for guards and plain start/stop
    std::array<quint8, 16> widths{}; // element widths in modules

    bool isGuard() const { return value == -1; }
    // Sum of the element widths in modules.
    int modules() const;
};

// One place in a symbol sequence: the key that was looked up and the entry it found, null
// when the table has no entry for it (only possible when check characters are off).
struct BarcodeSymbolRef
{
    QString key;
    const TBarcodeSymbol *symbol = nullptr;
};

using BarcodeSequence = std::vector<BarcodeSymbolRef>;

// Width of a sequence in modules; 0 when one of its keys has no entry.
int sequenceModules(const BarcodeSequence &sequence);

} // namespace barcode
} // namespace vq

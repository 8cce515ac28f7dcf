/*
 * Sums element widths into module counts, for one pattern entry and for a whole sequence, where a
 * single key without an entry makes the sequence 0.
 */
#include "barcode/TBarcodeSymbol.h"

namespace vq {
namespace barcode {

int TBarcodeSymbol::modules() const
{
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += widths[i];
    return sum;
}

int sequenceModules(const BarcodeSequence &sequence)
{
    int sum = 0;
    for (const BarcodeSymbolRef &ref : sequence) {
        if (!ref.symbol)
            return 0;
        sum += ref.symbol->modules();
    }
    return sum;
}

} // namespace barcode
} // namespace vq

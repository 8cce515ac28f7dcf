#pragma once

#include "barcode/BarcodeEnums.h"
#include "barcode/TBarcodeSymbol.h"

#include <QStringView>

#include <vector>

namespace vq {
namespace barcode {

// The pattern table of a symbology: entries searched from the first, the first match wins.
// The tables are built once, on first use, and shared read-only by every barcode.
class BarcodeTable
{
public:
    // The table of a style; Code 128 sets A, B and C share patterns but differ in keys.
    static const BarcodeTable &forStyle(TBarcodeStyle style);
    // The UPC-E table, which also holds the add-on patterns.
    static const BarcodeTable &upcE();

    // First entry with that key or value; null when there is none.
    const TBarcodeSymbol *findByKey(QStringView key) const;
    const TBarcodeSymbol *findByValue(int value) const;

    // Elements of an entry whose count the table does not give; characters per key.
    int defaultCount() const { return m_defaultCount; }
    int keyLength() const { return m_keyLength; }
    const std::vector<TBarcodeSymbol> &entries() const { return m_entries; }

    // Tables are built only by forStyle() and upcE(); these serve that building.
    BarcodeTable(int defaultCount, int keyLength);
    // Appends an entry whose element widths are the digits of widths ("212222").
    void add(const QString &key, int value, const char *widths);
    // Appends an entry from a narrow/wide pattern ('0' narrow, 1 module; '1' wide, 3 modules),
    // plus the one-module inter-character space when withGap is set.
    void addNarrowWide(const QString &key, int value, const char *pattern, bool withGap);

private:
    std::vector<TBarcodeSymbol> m_entries;
    int m_defaultCount;
    int m_keyLength;
};

} // namespace barcode
} // namespace vq

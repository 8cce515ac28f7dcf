#pragma once

#include "barcode/BarRect.h"
#include "barcode/BarcodeMetrics.h"
#include "barcode/TBarcodeSymbol.h"

#include <QString>

#include <vector>

class QPainter;

namespace vq {
namespace barcode {

class BarcodeEncoder;
class TZuzeBarcode;

// Lays out and draws one encoded symbol: bars as one-pixel lines (a line never covers its
// end point), the human-readable text and the add-on, for all four rotations. Lives for
// one drawing; the painter must already carry the barcode's font.
class BarcodeDrawer
{
public:
    BarcodeDrawer(QPainter &painter, const TZuzeBarcode &barcode, const BarcodeEncoder &encoder,
                  const BarcodeMetrics &metrics);

    // Draws inside r (margins included); bars run past r where the symbol does not fit.
    void drawSymbol(const BarRect &r);

    // Draws a sequence from the near edge of r and returns r with its far edge moved to
    // where the bars ended. An entry without a pattern ends the drawing.
    BarRect drawBars(const BarRect &r, const BarcodeSequence &sequence);

private:
    struct Element
    {
        int modules;
        bool bar;
        bool guard;
    };
    std::vector<Element> elements(const BarcodeSequence &sequence) const;
    int extension(const Element &e) const;
    int entryWidth(const QString &key) const;
    void fillBar(int along, int thickness, const BarRect &r, int ext);
    void drawTexts(const BarRect &r1, const BarRect &r2);
    void drawAddOn(BarRect a, int textHeight);
    // Writes text with its top-left corner at (x, y) in the text's own direction, over a
    // cell of the background colour.
    void textOut(int x, int y, const QString &text);
    int textWidth(const QString &text) const;

    QPainter &m_painter;
    const TZuzeBarcode &m_barcode;
    const BarcodeEncoder &m_encoder;
    BarcodeMetrics m_metrics;
};

} // namespace barcode
} // namespace vq

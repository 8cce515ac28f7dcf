#pragma once

#include "barcode/TZuzeBarcode.h"
#include "engine/ComponentLink.h"
#include "engine/TVQPrintable.h"
#include "kernel/Font.h"

#include <QPointF>
#include <QSize>

#include <memory>
#include <optional>

namespace vq {
namespace barcode {

// The barcode element of a report: encodes the value of a data field. It owns a TZuzeBarcode
// and publishes its settings, except Text (taken from the field at every paint and print)
// and Density (always 1).
//
// On the design surface the symbol is drawn at its natural screen size, the picture size
// measured at every settings change, inside a frame filled with ColorBK; the element's bounds
// only clip it. On a page the symbol fills the printed rectangle. A new element is white and
// 10 by 10 pixels, and shows the sample text in Code 39 while it has no data.
class TVQZuzeBarcode : public TVQPrintable
{
    Q_OBJECT

public:
    // What the design surface shows while the element has no data.
    static QString sampleText() { return QStringLiteral("0123456789012"); }

    explicit TVQZuzeBarcode(Component *owner = nullptr);
    ~TVQZuzeBarcode() override;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    // The barcode's settings. A setter given a new value re-measures the picture and
    // repaints; values outside an enumeration and non-finite lengths throw VortiqError.
    TextAlignment alignment() const { return m_barcode->alignment(); }
    void setAlignment(TextAlignment value);
    TBarcodeStyle style() const { return m_barcode->style(); }
    void setStyle(TBarcodeStyle value);
    TBarcodeRotation rotation() const { return m_barcode->rotation(); }
    void setRotation(TBarcodeRotation value);
    const QString &addOn() const { return m_barcode->addOn(); }
    void setAddOn(const QString &value);
    double heightMM() const { return m_barcode->heightMM(); }
    void setHeightMM(double value);
    ColorValue colorBar() const { return m_colorBar; }
    void setColorBar(ColorValue value);
    ColorValue colorBK() const { return m_colorBK; }
    void setColorBK(ColorValue value);
    // The font of the human-readable text ("Times New Roman", 9 points on a new element); not
    // the control's font, which the element does not use.
    Font *barcodeFont() { return &m_font; }
    const Font *constBarcodeFont() const { return &m_font; }
    double barWidthMM() const { return m_barcode->barWidthMM(); }
    void setBarWidthMM(double value);
    TBarcodeOptions options() const { return m_barcode->options(); }
    void setOptions(TBarcodeOptions value);

    // Plain fields: assigning them neither re-measures nor repaints; the next paint or print
    // reads the field. The dataset is never stored (the document binds it after reading).
    const QString &dataField() const { return m_dataField; }
    void setDataField(const QString &value) { m_dataField = value; }
    Component *dataSet() const { return m_dataSet.get(); }
    void setDataSet(Component *dataSet) { m_dataSet.set(dataSet); }

    // Natural size of the symbol at the screen's resolution for the last text the barcode
    // was given (the sample until a paint or print gives another); width 0 with the full
    // height when the symbol has no width. The word "Error"'s size when that text cannot be
    // encoded.
    QSize pictureSize() const { return m_pictureSize; }
    const TZuzeBarcode &barcode() const { return *m_barcode; }

    // The design surface's painting: the frame in ColorBK, then the symbol of the current
    // record's value (the sample without data) at the picture's size. Only the frame when the
    // text cannot be encoded; the frame and the error's message when DataField names no
    // field of the dataset. Never throws.
    void paint(QPainter &painter) const override;

    // Printing and previewing: draws the value of DataField in the dataset's current record
    // in deviceRect (device pixels of the painter's device), margins and text included,
    // without filling the background. Draws nothing when the element has no data source
    // (no dataset, a closed one, or an empty DataField) or the value cannot be encoded.
    // Throws DbeError when the dataset has no field named DataField.
    void print(QPainter &painter, const QRect &deviceRect);
    // In a report run: checks that DataField names a field of an open dataset (else throws
    // VortiqError naming the element and the field), then prints each record's symbol as
    // vector bars filling the element's rectangle, drawn as on a 600 dots per inch printer.
    void beginPrint(PrintSetup &setup) override;
    void print(PrintContext &context) override;
    // The element's printed rectangle on a device: its Size values (tenths of a millimetre)
    // moved by `offsetTenths` (the band's place on the page), each edge converted to the
    // device's pixels.
    QRect printRect(const QPaintDevice &device, QPointF offsetTenths = {}) const;

    void loaded() override;

private:
    // The text of DataField in the current record; nothing without a data source. Throws
    // DbeError for a field the dataset does not have.
    std::optional<QString> fieldText() const;
    // Gives the barcode a new value of one of its settings, then re-measures and repaints.
    template <typename T, typename Setter>
    void updateSetting(const T &current, const T &value, Setter setter);
    void settingsChanged();
    void applyFont();

    std::unique_ptr<TZuzeBarcode> m_barcode;
    Font m_font;
    ColorValue m_colorBar = colors::clBlack;
    ColorValue m_colorBK = colors::clWhite;
    QSize m_pictureSize;
    QString m_dataField;
    ComponentLink<Component> m_dataSet;
};

} // namespace barcode
} // namespace vq

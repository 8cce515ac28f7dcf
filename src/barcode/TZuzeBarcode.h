#pragma once

#include "barcode/BarcodeEncoder.h"
#include "barcode/BarcodeEnums.h"
#include "barcode/BarcodeMetrics.h"
#include "engine/ReportEnums.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QPaintDevice;
class QPainter;

namespace vq {
namespace barcode {

// A linear barcode: its settings, and its drawing into a bitmap at screen resolution or onto
// any painter at that device's resolution. Each rendering starts again from text(); the only
// lasting effect of a rendering is the shortening of addOn() to 2 or 5 digits.
// Drawing needs a QGuiApplication (fonts). One barcode draws on one painter at a time.
class TZuzeBarcode
{
public:
    using ChangeHandler = std::function<void(TZuzeBarcode &)>;

    TZuzeBarcode();
    TZuzeBarcode(const TZuzeBarcode &) = delete;
    TZuzeBarcode &operator=(const TZuzeBarcode &) = delete;

    // Setters store and call onChange only when the value differs (setFont always calls).
    // Placement of the human-readable text of the styles other than EAN/UPC.
    TextAlignment alignment() const { return m_alignment; }
    void setAlignment(TextAlignment alignment);
    TBarcodeStyle style() const { return m_encoder.style(); }
    void setStyle(TBarcodeStyle style);
    TBarcodeRotation rotation() const { return m_rotation; }
    void setRotation(TBarcodeRotation rotation);
    const QString &text() const { return m_text; }
    void setText(const QString &text);
    // Add-on digits for EAN-13 and UPC-A.
    const QString &addOn() const { return m_addOn; }
    void setAddOn(const QString &addOn);
    // Natural height in millimetres, margins and text included (the width when rotated).
    double heightMM() const { return m_heightMM; }
    void setHeightMM(double heightMM);
    QColor colorBar() const { return m_colorBar; }
    void setColorBar(const QColor &color);
    QColor colorBK() const { return m_colorBK; }
    void setColorBK(const QColor &color);
    // Font of the human-readable text, and the colour it is written in.
    const QFont &font() const { return m_font; }
    void setFont(const QFont &font);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color);
    // Module width in pixels of a bitmap; on a painter, the part that does not scale.
    int density() const { return m_density; }
    void setDensity(int density);
    // Module width in millimetres, added to density() on a painter.
    double barWidthMM() const { return m_barWidthMM; }
    void setBarWidthMM(double barWidthMM);
    TBarcodeOptions options() const { return m_options; }
    void setOptions(TBarcodeOptions options);

    const ChangeHandler &onChange() const { return m_onChange; }
    void setOnChange(ChangeHandler handler) { m_onChange = std::move(handler); }

    // Natural size in pixels at module width density() with the device's resolution (the
    // screen's without one): the size renderBitmap() gives. A text that cannot be encoded
    // measures as the word "Error".
    QSize measureBarcode(const QPaintDevice *device = nullptr);
    // The symbol at screen resolution, background filled; the word "Error" when the text
    // cannot be encoded. A null image when the symbol has no width (a character without a
    // pattern while check characters are off). Throws VortiqError when memory runs out.
    QImage renderBitmap();
    // Draws onto the painter inside rect (margins included) at the device's resolution,
    // without filling the background. Draws nothing at all when the text cannot be encoded.
    // Bars run past rect when the symbol does not fit. The painter's state is kept.
    void paintOn(QPainter &painter, const QRect &rect);

    // What the last rendering encoded: its working text, and whether it could be encoded.
    const QString &workText() const { return m_encoder.workText(); }
    bool isEncoded() const { return m_encoded; }
    const BarcodeEncoder &encoder() const { return m_encoder; }

    // Pixels per millimetre of a resolution in pixels per inch (ppi / 2.53 / 10).
    static double pixelsPerMM(int pixelsPerInch);
    // The screen's pixels per inch (96 without a screen).
    static QSize screenPixelsPerInch();

private:
    void changed();
    // Stores value and notifies, unless it equals what member holds.
    template <typename T>
    void assign(T &member, const T &value);
    bool encode();
    // Fills the text measures of m_metrics for the font on a device.
    void measureText(const QPaintDevice &device, int guardDivisor);
    QSize naturalSize(const QSize &pixelsPerInch);
    QImage screenImage(const QSize &size) const;

    TextAlignment m_alignment = TextAlignment::taCenter;
    TBarcodeRotation m_rotation = br0;
    QString m_text;
    QString m_addOn;
    double m_heightMM = 20.0;
    QColor m_colorBar = Qt::black;
    QColor m_colorBK = Qt::white;
    QFont m_font;
    QColor m_fontColor = Qt::black;
    int m_density = 1;
    double m_barWidthMM = 0.2;
    TBarcodeOptions m_options = boShowText | boCheckCRC;
    ChangeHandler m_onChange;

    BarcodeEncoder m_encoder;
    BarcodeMetrics m_metrics;
    bool m_encoded = false;
};

} // namespace barcode
} // namespace vq

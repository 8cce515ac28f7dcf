/*
 * Holds a linear barcode's settings, encodes its text with BarcodeEncoder and draws it with
 * BarcodeDrawer. Every rendering resets m_metrics and fills it from scratch. measureBarcode and
 * renderBitmap take the module width from density alone and work at screen resolution; paintOn
 * adds barWidthMM scaled to the painter's device. encode() runs inside each rendering, so
 * m_encoded and the encoder's symbols reflect the last one. Every setter funnels through
 * changed(), which calls the optional onChange handler.
 */
#include "barcode/TZuzeBarcode.h"

#include "barcode/BarcodeDrawer.h"
#include "kernel/Rounding.h"
#include "kernel/VortiqError.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace vq {
namespace barcode {

namespace {

// Both the measured size and the drawn content when encoding fails.
const QString errorText = QStringLiteral("Error");

// Wider modules than this are no barcode any device shows; the cap keeps sizes in range.
constexpr int maxModuleWidth = 1000;

// br0 and br180 run the bars horizontally; the other rotations swap width and height.
bool isUpright(TBarcodeRotation rotation)
{
    return rotation == br0 || rotation == br180;
}

// Millimetres to pixels, clamped so that absurd stored values cannot overflow.
int mmToPixels(double mm, double pixelsPerMM)
{
    // e.g. 20 mm at 96 ppi: 96 / 2.53 / 10 = 3.7945 pixels per mm, so 75.89 pixels, rounded to 76.
    const double pixels = mm * pixelsPerMM;
    // std::clamp returns NaN unchanged, so NaN must be caught before it; infinities clamp to plus
    // or minus 1e6.
    if (std::isnan(pixels))
        return 0;
    return roundHalfEven(std::clamp(pixels, -1.0e6, 1.0e6));
}

} // namespace

// A new barcode encodes Code 39 in 9-point Times New Roman.
TZuzeBarcode::TZuzeBarcode() : m_font(QStringLiteral("Times New Roman"), 9), m_encoder(bsCode39) {}

void TZuzeBarcode::changed()
{
    if (m_onChange)
        m_onChange(*this);
}

template <typename T>
void TZuzeBarcode::assign(T &member, const T &value)
{
    // Uses operator==; since NaN never equals itself, assigning NaN always notifies.
    if (member == value)
        return;
    member = value;
    changed();
}

void TZuzeBarcode::setAlignment(TextAlignment alignment)
{
    assign(m_alignment, alignment);
}

void TZuzeBarcode::setStyle(TBarcodeStyle style)
{
    // The style lives in the encoder, so the comparison is against it, not against a member.
    if (style == m_encoder.style())
        return;
    m_encoder.setStyle(style);
    changed();
}

void TZuzeBarcode::setRotation(TBarcodeRotation rotation)
{
    assign(m_rotation, rotation);
}

void TZuzeBarcode::setText(const QString &text)
{
    assign(m_text, text);
}

void TZuzeBarcode::setAddOn(const QString &addOn)
{
    assign(m_addOn, addOn);
}

void TZuzeBarcode::setHeightMM(double heightMM)
{
    assign(m_heightMM, heightMM);
}

void TZuzeBarcode::setColorBar(const QColor &color)
{
    assign(m_colorBar, color);
}

void TZuzeBarcode::setColorBK(const QColor &color)
{
    assign(m_colorBK, color);
}

void TZuzeBarcode::setFont(const QFont &font)
{
    // No equality check: every call notifies.
    m_font = font;
    changed();
}

void TZuzeBarcode::setFontColor(const QColor &color)
{
    assign(m_fontColor, color);
}

void TZuzeBarcode::setDensity(int density)
{
    assign(m_density, density);
}

void TZuzeBarcode::setBarWidthMM(double barWidthMM)
{
    assign(m_barWidthMM, barWidthMM);
}

void TZuzeBarcode::setOptions(TBarcodeOptions options)
{
    assign(m_options, options);
}

double TZuzeBarcode::pixelsPerMM(int pixelsPerInch)
{
    // e.g. 600 ppi gives 600 / 2.53 / 10 = 23.715 pixels per millimetre.
    return pixelsPerInch / 2.53 / 10;
}

QSize TZuzeBarcode::screenPixelsPerInch()
{
    // Only a QGuiApplication has screens; a plain QCoreApplication, no application, or no primary
    // screen all fall back to 96 by 96.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return {qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY())};
    }
    return {96, 96};
}

bool TZuzeBarcode::encode()
{
    // Reset before encoding so an add-on width from an earlier rendering cannot carry over to a
    // text without an add-on.
    m_metrics.addOnWidth = 0;
    m_encoded = m_encoder.encode(m_text, m_addOn, m_options);
    return m_encoded;
}

void TZuzeBarcode::measureText(const QPaintDevice &device, int guardDivisor)
{
    const QFontMetrics metrics(m_font, &device);
    // The width of 'X' stands in for a digit's width.
    m_metrics.digitWidth = metrics.horizontalAdvance(QLatin1Char('X'));
    m_metrics.digitHeight = metrics.height();
    // Integer division; e.g. a 15-pixel line height gives 3 with divisor 4 (bitmap) and 5 with
    // divisor 3 (painter).
    m_metrics.guardExt = m_metrics.digitHeight / guardDivisor;
}

QSize TZuzeBarcode::naturalSize(const QSize &pixelsPerInch)
{
    // Width along the bars: modules times module width, plus a fixed 20 pixels that does not
    // scale; e.g. 100 modules at m = 2 give 200 + 20 = 220.
    const int m = m_metrics.moduleWidth;
    int run = sequenceModules(m_encoder.symbols()) * m;
    // A zero-width sequence (a key without an entry) gets neither add-on nor the 20 pixels, so its
    // width stays 0 unless EAN/UPC text margins follow.
    if (run > 0) {
        if (!m_encoder.addOnSymbols().empty()) {
            m_metrics.addOnWidth = sequenceModules(m_encoder.addOnSymbols()) * m;
            // The add-on is separated from the main symbol by one digit width plus the module gap.
            run += m_metrics.addOnWidth + m_metrics.digitWidth + m_metrics.moduleGap;
        }
        run += 20;
    }
    if (m_options.testFlag(boShowText) && isEanUpc(style()))
        run += 2 * (m_metrics.digitWidth + m_metrics.moduleGap);
    // The height runs across the bars, so it uses the vertical resolution when upright and the
    // horizontal one when rotated.
    const int across = isUpright(m_rotation) ? pixelsPerInch.height() : pixelsPerInch.width();
    const int cross = mmToPixels(m_heightMM, pixelsPerMM(across));
    return isUpright(m_rotation) ? QSize(run, cross) : QSize(cross, run);
}

// The dots-per-metre values make QFontMetrics on the image measure at screen resolution; e.g. 96
// ppi gives round(96 / 0.0254) = 3780.
QImage TZuzeBarcode::screenImage(const QSize &size) const
{
    QImage image(size, QImage::Format_RGB32);
    // A size the image cannot allocate yields a null image, which is returned unfilled.
    if (image.isNull())
        return image;
    const QSize ppi = screenPixelsPerInch();
    image.setDotsPerMeterX(qRound(ppi.width() / 0.0254));
    image.setDotsPerMeterY(qRound(ppi.height() / 0.0254));
    image.fill(m_colorBK);
    return image;
}

QSize TZuzeBarcode::measureBarcode(const QPaintDevice *device)
{
    m_metrics = {};
    // Density clamped to 1..1000 pixels per module; the gap is always two modules.
    m_metrics.moduleWidth = std::clamp(m_density, 1, maxModuleWidth);
    m_metrics.moduleGap = 2 * m_metrics.moduleWidth;
    // Without a device, a 1 by 1 screen-resolution image serves as the font metrics device; it
    // lives in this scope, so target stays valid.
    const QImage probe = device ? QImage() : screenImage({1, 1});
    const QPaintDevice &target = device ? *device : probe;
    measureText(target, 4);
    if (!encode()) {
        const QFontMetrics metrics(m_font, &target);
        // Measured with the same font and device as the text, so the picture holds exactly the
        // word.
        return {metrics.horizontalAdvance(errorText), metrics.height()};
    }
    const QSize ppi =
        device ? QSize(device->logicalDpiX(), device->logicalDpiY()) : screenPixelsPerInch();
    return naturalSize(ppi);
}

QImage TZuzeBarcode::renderBitmap()
{
    const QSize size = measureBarcode();
    // Width 0, from a sequence with a missing entry, gives a null image instead of allocating an
    // empty one.
    if (size.isEmpty())
        return {};
    QImage image = screenImage(size);
    // The size was measured, so a null image here means the allocation failed.
    if (image.isNull())
        throw VortiqError(QStringLiteral("Memória insuficiente para o código de barras!."));
    QPainter painter(&image);
    painter.setFont(m_font);
    if (!m_encoded) {
        painter.setPen(m_fontColor);
        // Drawn at the ascent so the word's top touches the image's top edge.
        painter.drawText(0, painter.fontMetrics().ascent(), errorText);
        return image;
    }
    BarcodeDrawer(painter, *this, m_encoder, m_metrics)
        .drawSymbol({0, 0, size.width(), size.height()});
    return image;
}

void TZuzeBarcode::paintOn(QPainter &painter, const QRect &rect)
{
    // An inactive painter has no device to measure, so nothing is drawn.
    const QPaintDevice *device = painter.isActive() ? painter.device() : nullptr;
    if (!device)
        return;
    const int along = isUpright(m_rotation) ? device->logicalDpiX() : device->logicalDpiY();
    m_metrics = {};
    // The module width is density plus barWidthMM in device pixels, each clamped first so the sum
    // cannot overflow; e.g. density 1 and 0.2 mm at 600 dpi give 1 + round(4.74) = 6 pixels.
    const int scaled = mmToPixels(m_barWidthMM, pixelsPerMM(along));
    m_metrics.moduleWidth = std::clamp(
        std::clamp(m_density, -maxModuleWidth, maxModuleWidth) + scaled, 1, maxModuleWidth);
    m_metrics.moduleGap = 2 * m_metrics.moduleWidth;
    // Divisor 3 here against 4 for a bitmap, so guard bars extend further on a painter.
    measureText(*device, 3);
    if (!encode())
        return;
    // Always computed here, 0 without add-on symbols, because paintOn skips naturalSize, which
    // sets it otherwise.
    m_metrics.addOnWidth = sequenceModules(m_encoder.addOnSymbols()) * m_metrics.moduleWidth;
    painter.save();
    painter.setFont(m_font);
    BarcodeDrawer(painter, *this, m_encoder, m_metrics).drawSymbol(BarRect::fromQRect(rect));
    painter.restore();
}

} // namespace barcode
} // namespace vq

/*
 * Wraps a TZuzeBarcode as a report element and publishes its settings. Each setter validates its
 * value, forwards it to the owned barcode through updateSetting, and then calls settingsChanged.
 * settingsChanged re-measures the picture at screen resolution and invalidates the element. Font
 * edits reach the barcode through the Font's change handler, which calls applyFont. The barcode's
 * text is set only when drawing happens: paint uses the data field or the sample and shows
 * encoding errors as text, print(QPainter) uses only the field, and a report run calls beginPrint
 * once, then print(PrintContext) for each record, which records onto the page at 600 dpi.
 */
#include "barcode/TVQZuzeBarcode.h"

#include "barcode/BarcodeEnumInfo.h"
#include "dbe/DataSet.h"
#include "dbe/Field.h"
#include "engine/CommonProperties.h"
#include "engine/PrintContext.h"
#include "engine/PrintField.h"
#include "engine/ReportEnums.h"
#include "engine/ReportUnits.h"
#include "engine/page/PageRecorder.h"
#include "kernel/Rounding.h"
#include "kernel/VortiqError.h"
#include "kernel/stream/StreamErrors.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vq {
namespace barcode {

namespace {

// Point size used when the stored font height is 0, and the size a new element's font starts at.
constexpr double kDefaultPoints = 9;
// Larger type is no barcode legend; the cap keeps a damaged file's font height drawable.
constexpr double kMaxPoints = 1000;

// Only indexes 0 to identifiers.size() - 1 pass, so an integer cast into an enum type that names
// no identifier throws before it reaches the barcode.
void requireValue(const EnumInfo &info, int value)
{
    if (value < 0 || value >= info.identifiers.size())
        throw stream::errors::invalidPropertyValue();
}

// NaN and infinities throw; any finite value passes, negatives included, and the
// millimetre-to-pixel conversion later clamps it.
void requireFinite(double value)
{
    if (!std::isfinite(value))
        throw stream::errors::invalidPropertyValue();
}

// The barcode draws on screens and printers with one font, so it gets a size in points.
QFont toPointFont(const Font &font)
{
    QFont f(font.name());
    // The height may be stored negative, so only its magnitude counts; e.g. 12 pixels at 96 pixels
    // per inch gives 12 * 72 / 96 = 9 points.
    const int pixels = std::abs(font.height());
    const double points =
        pixels == 0 ? kDefaultPoints : double(pixels) * 72.0 / font.pixelsPerInch();
    // A tiny height, such as 1 pixel at 600 pixels per inch (0.12 points), becomes 1 point, so the
    // font always has a usable size.
    f.setPointSizeF(std::clamp(points, 1.0, kMaxPoints));
    f.setBold(font.style() & fsBold);
    f.setItalic(font.style() & fsItalic);
    f.setUnderline(font.style() & fsUnderline);
    f.setStrikeOut(font.style() & fsStrikeOut);
    f.setFixedPitch(font.pitch() == FontPitch::fpFixed);
    return f;
}

// Tenths of a millimetre to device pixels, kept in range for any stored length.
int toDevicePixels(double tenths, int pixelsPerInch)
{
    // There are 254 tenths of a millimetre in an inch; e.g. 100 tenths at 600 dpi gives 236.2,
    // rounded to 236, and the clamp bounds the product before it becomes an int.
    return roundHalfEven(std::clamp(tenths * pixelsPerInch / 254.0, -1.0e8, 1.0e8));
}

// Options is a set, so both accessors go through int: the getter casts the options, and the setter
// rebuilds them with TBarcodeOptions::fromInt, which sends every write through setOptions.
PropertyInfo optionsProperty()
{
    PropertyInfo p;
    p.name = QStringLiteral("Options");
    p.kind = PropertyKind::Set;
    p.enumInfo = &barcodeOptionsEnum();
    p.defaultValue = int(boShowText | boCheckCRC);
    p.get = [](const Persistent &o) {
        return QVariant(int(static_cast<const TVQZuzeBarcode &>(o).options()));
    };
    p.set = [](Persistent &o, const QVariant &v) {
        static_cast<TVQZuzeBarcode &>(o).setOptions(TBarcodeOptions::fromInt(v.toInt()));
    };
    return p;
}

} // namespace

// The barcode starts with the sample text and density 1; density is not published, so it keeps
// that value.
TVQZuzeBarcode::TVQZuzeBarcode(Component *owner)
    : TVQPrintable(owner), m_barcode(std::make_unique<TZuzeBarcode>()),
      m_font(screenPixelsPerInch())
{
    m_barcode->setText(sampleText());
    m_barcode->setDensity(1);
    m_font.setName(QStringLiteral("Times New Roman"));
    m_font.setSize(int(kDefaultPoints));
    // The handler is attached after the name and size are set, so those assignments cannot call
    // applyFont; the explicit call below measures once.
    m_font.setOnChange([this] { applyFont(); });
    // A new element shows the sample at its natural size from the start.
    applyFont();
}

TVQZuzeBarcode::~TVQZuzeBarcode() = default;

const ClassInfo &TVQZuzeBarcode::staticClassInfo()
{
    using E = TVQZuzeBarcode;
    // Built once as a function-local static. DataSet is notStored, Font is published as a
    // sub-object, and Color's default is clWindow.
    static const ClassInfo info(
        QStringLiteral("TVQZuzeBarcode"), &TVQPrintable::staticClassInfo(),
        createOwned<TVQZuzeBarcode>,
        {published(QStringLiteral("Alignment"), PropertyKind::Enumeration, &E::alignment,
                   &E::setAlignment)
             .withEnum(textAlignmentEnum()),
         published(QStringLiteral("Style"), PropertyKind::Enumeration, &E::style, &E::setStyle)
             .withEnum(barcodeStyleEnum()),
         published(QStringLiteral("Rotation"), PropertyKind::Enumeration, &E::rotation,
                   &E::setRotation)
             .withEnum(barcodeRotationEnum()),
         published(QStringLiteral("AddOn"), PropertyKind::String, &E::addOn, &E::setAddOn),
         published(QStringLiteral("HeightMM"), PropertyKind::Float, &E::heightMM, &E::setHeightMM),
         published(QStringLiteral("ColorBar"), PropertyKind::Color, &E::colorBar, &E::setColorBar),
         published(QStringLiteral("ColorBK"), PropertyKind::Color, &E::colorBK, &E::setColorBK),
         publishedObject(QStringLiteral("Font"), &E::barcodeFont),
         published(QStringLiteral("BarWidthMM"), PropertyKind::Float, &E::barWidthMM,
                   &E::setBarWidthMM),
         optionsProperty(), colorProperty(colors::clWindow),
         published(QStringLiteral("DataField"), PropertyKind::String, &E::dataField,
                   &E::setDataField),
         published(QStringLiteral("DataSet"), PropertyKind::Reference, &E::dataSet, &E::setDataSet)
             .notStored()});
    return info;
}

// Assigning the current value does nothing, so no re-measure or repaint. setter is a member
// pointer into TZuzeBarcode, called on the owned instance.
template <typename T, typename Setter>
void TVQZuzeBarcode::updateSetting(const T &current, const T &value, Setter setter)
{
    if (value == current)
        return;
    ((*m_barcode).*setter)(value);
    settingsChanged();
}

void TVQZuzeBarcode::setAlignment(TextAlignment value)
{
    // Validation comes before the comparison, so an out-of-range value never reaches the barcode.
    requireValue(textAlignmentEnum(), int(value));
    updateSetting(alignment(), value, &TZuzeBarcode::setAlignment);
}

void TVQZuzeBarcode::setStyle(TBarcodeStyle value)
{
    requireValue(barcodeStyleEnum(), value);
    updateSetting(style(), value, &TZuzeBarcode::setStyle);
}

void TVQZuzeBarcode::setRotation(TBarcodeRotation value)
{
    requireValue(barcodeRotationEnum(), value);
    updateSetting(rotation(), value, &TZuzeBarcode::setRotation);
}

void TVQZuzeBarcode::setAddOn(const QString &value)
{
    updateSetting(addOn(), value, &TZuzeBarcode::setAddOn);
}

void TVQZuzeBarcode::setHeightMM(double value)
{
    requireFinite(value);
    updateSetting(heightMM(), value, &TZuzeBarcode::setHeightMM);
}

// The colour is stored here as a ColorValue and reaches the barcode converted by toQColor; the
// comparison and the getter both use the stored ColorValue, not the QColor.
void TVQZuzeBarcode::setColorBar(ColorValue value)
{
    if (value == m_colorBar)
        return;
    m_colorBar = value;
    m_barcode->setColorBar(toQColor(value));
    settingsChanged();
}

void TVQZuzeBarcode::setColorBK(ColorValue value)
{
    if (value == m_colorBK)
        return;
    m_colorBK = value;
    m_barcode->setColorBK(toQColor(value));
    settingsChanged();
}

void TVQZuzeBarcode::setBarWidthMM(double value)
{
    requireFinite(value);
    updateSetting(barWidthMM(), value, &TZuzeBarcode::setBarWidthMM);
}

void TVQZuzeBarcode::setOptions(TBarcodeOptions value)
{
    updateSetting(options(), value, &TZuzeBarcode::setOptions);
}

// Runs on every change of m_font and once from the constructor; the colour travels separately
// because QFont has none.
void TVQZuzeBarcode::applyFont()
{
    m_barcode->setFont(toPointFont(m_font));
    m_barcode->setFontColor(toQColor(m_font.color()));
    settingsChanged();
}

// Called by every setter, by applyFont and by loaded. measureBarcode with no device measures at
// screen resolution with module width density() (1 here), and expandedTo(QSize(0, 0)) lifts a
// negative component, such as a height from a negative HeightMM, to 0.
void TVQZuzeBarcode::settingsChanged()
{
    // While a report is read every entry would measure again: loaded() measures once.
    if (isLoading())
        return;
    // Text measures need the platform's fonts; without them the picture keeps its size.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // A symbol with no width (a character without pattern) keeps its height, so the text
        // still goes under where the bars would be.
        m_pictureSize = m_barcode->measureBarcode().expandedTo(QSize(0, 0));
    }
    // Runs even without a GUI application, so a changed setting still asks for a repaint at the
    // previous picture size.
    invalidate();
}

void TVQZuzeBarcode::loaded()
{
    TVQPrintable::loaded();
    // Runs after the base class's loaded(); this is the single measure that the setters skipped
    // while loading.
    settingsChanged();
}

// nullopt for an empty DataField, for a link that is null or holds no dbe::DataSet, or for an
// inactive dataset; otherwise the field's text, which may be empty.
std::optional<QString> TVQZuzeBarcode::fieldText() const
{
    const auto *data = dynamic_cast<const dbe::DataSet *>(m_dataSet.get());
    if (!data || !data->isActive() || m_dataField.isEmpty())
        return std::nullopt;
    return data->fieldByName(m_dataField)->text();
}

void TVQZuzeBarcode::paint(QPainter &painter) const
{
    // Saved and restored on both exits. Antialiasing is off so the zero-width frame lines fall on
    // whole pixels.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The frame covers columns 0 to Width - 2 and rows 0 to Height - 2.
    if (width() > 1 && height() > 1) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(toQColor(m_colorBK));
        painter.drawRect(QRect(0, 0, width() - 2, height() - 2));
    }
    try {
        // fieldText is inside the try because an unknown field throws. paint is const, but
        // m_barcode is a pointer, so the barcode keeps this text until the next paint or print.
        m_barcode->setText(fieldText().value_or(sampleText()));
    } catch (const VortiqError &error) {
        // Painting cannot raise: the surface shows why there is no symbol instead.
        painter.setPen(toQColor(m_font.color()));
        painter.setFont(m_barcode->font());
        // The message wraps inside the frame with a 2-pixel inset, in the barcode's font and the
        // font's colour.
        painter.drawText(QRect(2, 2, width() - 4, height() - 4), Qt::TextWordWrap, error.message());
        painter.restore();
        return;
    }
    // The picture starts at (1, 1), inside the frame's top and left lines, at the size measured at
    // the last settings change, possibly for a different text; e.g. a 120 by 75 picture gives
    // QRect(1, 1, 119, 74). If the current text cannot be encoded, paintOn draws nothing and only
    // the frame remains.
    m_barcode->paintOn(painter, QRect(1, 1, m_pictureSize.width() - 1, m_pictureSize.height() - 1));
    painter.restore();
}

// There is no sample fallback and no catch: without data nothing is drawn, and fieldText's
// exception reaches the caller.
void TVQZuzeBarcode::print(QPainter &painter, const QRect &deviceRect)
{
    const std::optional<QString> value = fieldText();
    if (!value)
        return;
    m_barcode->setText(*value);
    m_barcode->paintOn(painter, deviceRect);
}

// Each edge is converted on its own and the size is the difference, so elements whose edges meet
// in tenths also meet in pixels; e.g. left 100 and width 50 at 600 dpi give x0 = 236, x1 =
// round(354.33) = 354, width 118.
QRect TVQZuzeBarcode::printRect(const QPaintDevice &device, QPointF offsetTenths) const
{
    const TVQSize &size = *constSize();
    const double left = size.left() + offsetTenths.x();
    const double top = size.top() + offsetTenths.y();
    const int x0 = toDevicePixels(left, device.logicalDpiX());
    const int y0 = toDevicePixels(top, device.logicalDpiY());
    const int x1 = toDevicePixels(left + size.width(), device.logicalDpiX());
    const int y1 = toDevicePixels(top + size.height(), device.logicalDpiY());
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

void TVQZuzeBarcode::beginPrint(PrintSetup &)
{
    // Runs once before any record. The dataset is null when the link holds something other than a
    // dbe::DataSet, and the element's name goes into the error.
    printFieldIndex(dynamic_cast<const dbe::DataSet *>(m_dataSet.get()), m_dataField, name());
}

void TVQZuzeBarcode::print(PrintContext &context)
{
    // The module width follows the device's resolution, as on paper.
    constexpr double printerDotsPerInch = 600;
    // The element's place on the page, which both the recorder and the context extent use.
    const QRectF rect = pageRect(context);
    {
        // The painter is declared after the recorder, so leaving this scope destroys it first;
        // both are gone before extendTo runs.
        PageRecorder recorder(context.page(), rect, printerDotsPerInch);
        QPainter painter(&recorder);
        // The device rectangle covers the whole recorder, so the symbol is fitted to the element's
        // page rectangle.
        print(painter, QRect(0, 0, recorder.width(), recorder.height()));
    }
    // The element's bottom edge is reported to the context after drawing, even when nothing was
    // drawn for lack of data.
    context.extendTo(rect.bottom());
}

} // namespace barcode
} // namespace vq

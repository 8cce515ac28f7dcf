/*
 * Shared behaviour of text elements on the design surface and on paper. Changes to the caption,
 * the auto-size flag or the font go through textChanged, which fits an auto-sized element to its
 * text and repaints; other visual setters only invalidate. Printing runs in three steps.
 * beginPrint fetches a width table for the print font. print breaks the text at the element's page
 * width with that table, sizes it as the surface does and hands the lines to printTextLines.
 * endPrint drops the table. A FontSize entry read while loading waits until loaded applies it.
 */
#include "engine/TVQCustomLabel.h"

#include "engine/CommonProperties.h"
#include "engine/PrintContext.h"
#include "engine/PrintedText.h"
#include "engine/TVQReport.h"
#include "engine/TextLayout.h"

#include <QFontMetrics>
#include <QHash>

#include <memory>

namespace vq {

TVQCustomLabel::TVQCustomLabel(Component *owner) : TVQPrintable(owner) {}

const ClassInfo &TVQCustomLabel::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TVQCustomLabel"), &TVQPrintable::staticClassInfo());
    return info;
}

PropertyInfo TVQCustomLabel::labelProperty(const QString &name)
{
    using L = TVQCustomLabel;
    // An immediately invoked lambda builds the table once, keyed by stream name. value() returns a
    // default-constructed info for any unknown name.
    static const QHash<QString, PropertyInfo> properties = [] {
        QHash<QString, PropertyInfo> p;
        auto add = [&p](const PropertyInfo &info) { p.insert(info.name, info); };
        add(published(QStringLiteral("Alignment"), PropertyKind::Enumeration, &L::alignment,
                      &L::setAlignment)
                .withEnum(textAlignmentEnum()));
        add(published(QStringLiteral("AlignToBand"), PropertyKind::Boolean, &L::alignToBand,
                      &L::setAlignToBand));
        add(published(QStringLiteral("AutoSize"), PropertyKind::Boolean, &L::autoSize,
                      &L::setAutoSize));
        add(published(QStringLiteral("AutoStretch"), PropertyKind::Boolean, &L::autoStretch,
                      &L::setAutoStretch));
        add(published(QStringLiteral("BiDiMode"), PropertyKind::Enumeration, &L::biDiMode,
                      &L::setBiDiMode)
                .withEnum(biDiModeEnum())
                .storedOnlyWhen([](const Persistent &o) {
                    // BiDiMode is written only while the mode is not taken from the parent.
                    return !static_cast<const L &>(o).parentBiDiMode();
                }));
        add(published(QStringLiteral("ParentBiDiMode"), PropertyKind::Boolean, &L::parentBiDiMode,
                      &L::setParentBiDiMode)
                .withDefault(true));
        add(published(QStringLiteral("Caption"), PropertyKind::String, &L::caption,
                      &L::setCaption));
        add(colorProperty(colors::clWindow));
        add(fontProperty());
        add(parentFontProperty());
        add(published(QStringLiteral("Transparent"), PropertyKind::Boolean, &L::isTransparent,
                      &L::setTransparent));
        add(published(QStringLiteral("WordWrap"), PropertyKind::Boolean, &L::wordWrap,
                      &L::setWordWrap));
        add(publishedEvent<TVQElement>(QStringLiteral("OnPrint")));
        return p;
    }();
    return properties.value(name);
}

QList<DefinedProperty> TVQCustomLabel::definedProperties()
{
    // FontSize is always written. While loading, the value is parked in m_pendingFontSize.
    // Otherwise a value of 0 or below is ignored.
    return {{QStringLiteral("FontSize"), [this] { return QVariant(fontSize()); },
             [this](const QVariant &value) {
                 const int points = value.toInt();
                 if (isLoading())
                     m_pendingFontSize = points; // the Font entries may still follow
                 else if (points > 0)
                     font()->setSize(points);
             },
             [] { return true; }}};
}

void TVQCustomLabel::loaded()
{
    // Still reading: the stored size must not make the element fit its text again.
    if (m_pendingFontSize > 0)
        font()->setSize(m_pendingFontSize);
    // The pending size is cleared whether or not it was applied, so a later load starts from
    // nothing. It is applied before the base's loaded runs.
    m_pendingFontSize = 0;
    TVQPrintable::loaded();
}

void TVQCustomLabel::setParentControl(Control *parent)
{
    TVQPrintable::setParentControl(parent);
    // adjustSizeToText does nothing without a report, so an auto-sized element first fits its text
    // once it is parented within a report.
    adjustSizeToText();
}

void TVQCustomLabel::setAlignment(TextAlignment value)
{
    if (value == m_alignment)
        return;
    m_alignment = value;
    invalidate();
}

void TVQCustomLabel::setAlignToBand(bool value)
{
    m_alignToBand = value;
}

void TVQCustomLabel::setAutoSize(bool value)
{
    if (value == m_autoSize)
        return;
    m_autoSize = value;
    textChanged();
}

void TVQCustomLabel::setBiDiMode(BiDiMode value)
{
    // The parent flag is cleared even when the mode is unchanged.
    m_parentBiDiMode = false;
    if (value == m_biDiMode)
        return;
    m_biDiMode = value;
    invalidate();
}

void TVQCustomLabel::setParentBiDiMode(bool value)
{
    // Turning the flag off keeps the current mode, and neither branch invalidates.
    m_parentBiDiMode = value;
    // Bands and reports read left to right, so the parent's mode is always this one.
    if (value)
        m_biDiMode = BiDiMode::bdLeftToRight;
}

void TVQCustomLabel::setCaption(const QString &value)
{
    if (value == m_caption)
        return;
    m_caption = value;
    textChanged();
}

void TVQCustomLabel::setTransparent(bool value)
{
    if (value == m_transparent)
        return;
    m_transparent = value;
    invalidate();
}

void TVQCustomLabel::setWordWrap(bool value)
{
    if (value == m_wordWrap)
        return;
    m_wordWrap = value;
    invalidate();
}

void TVQCustomLabel::nameChanged(const QString &oldName)
{
    // A name read from a stream leaves the stored caption alone.
    if (!isLoading() && (m_caption.isEmpty() || m_caption == oldName))
        setCaption(name());
}

void TVQCustomLabel::fontChanged()
{
    textChanged();
}

void TVQCustomLabel::textChanged()
{
    adjustSizeToText();
    invalidate();
}

QStringList TVQCustomLabel::designLines() const
{
    // Without text measurement the lines are broken with an empty measure and with auto-size
    // treated as on.
    if (!canMeasureText())
        return breakTextLines(designText(), width(), m_wordWrap, true, {});
    return breakTextLines(designText(), width(), m_wordWrap, m_autoSize, fontMeasure(paintFont()));
}

void TVQCustomLabel::adjustSizeToText()
{
    // Nothing changes when auto-size is off, while loading or syncing geometry, outside a report,
    // or without text measurement.
    if (!m_autoSize || isLoading() || isSyncingGeometry() || !report() || !canMeasureText())
        return;
    const QFont font = paintFont();
    const QFontMetrics metrics(font);
    int textWidth = 0;
    for (const QString &line : breakTextLines(designText(), width(), m_wordWrap, true, {}))
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    // The frame width is scaled by the zoom and added once for each drawn side. A frame of 2 at
    // zoom 1.5 adds 3 pixels per side.
    const int frameWidth = qRound(constFrame()->width() * zoomScale());
    if (constFrame()->drawLeft())
        textWidth += frameWidth;
    if (constFrame()->drawRight())
        textWidth += frameWidth;
    // A positive change means the text needs more room. Right-justified text keeps its right edge,
    // and centred text splits the change. With a change of 3 the left edge moves 1 pixel left.
    // With a change of -3 it moves 2 pixels right, because -((3+1)/2) is -2.
    const int change = textWidth - width();
    int newLeft = left();
    if (m_alignment == TextAlignment::taRightJustify)
        newLeft -= change;
    else if (m_alignment == TextAlignment::taCenter)
        newLeft -= change >= 0 ? change / 2 : -((-change + 1) / 2); // halves toward minus infinity
    // The height never shrinks; it is at least the font's line height plus one pixel.
    const int newHeight = std::max(height(), metrics.height() + 1);
    setBounds(newLeft, top(), textWidth, newHeight);
}

void TVQCustomLabel::paintContent(QPainter &painter) const
{
    if (!canMeasureText())
        return;
    drawTextLines(painter, designLines(), clientRect(), m_alignment, paintFont(),
                  toQColor(constFont()->color()));
}

QFont TVQCustomLabel::printFont() const
{
    const Font &source = *constFont();
    QFont f(source.name());
    // The absolute pixel height is converted to points, with a floor of 1 point. A height of -13
    // at 96 pixels per inch gives 13 × 72 / 96 = 9.75 points.
    f.setPointSizeF(std::max(1.0, std::abs(source.height()) * 72.0 / source.pixelsPerInch()));
    f.setBold(source.style() & fsBold);
    f.setItalic(source.style() & fsItalic);
    f.setUnderline(source.style() & fsUnderline);
    f.setStrikeOut(source.style() & fsStrikeOut);
    f.setFixedPitch(source.pitch() == FontPitch::fpFixed);
    // Outline advances, so lines break alike on paper, screen and every export.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void TVQCustomLabel::beginPrint(PrintSetup &setup)
{
    m_printWidths = setup.textWidths(printFont());
}

void TVQCustomLabel::endPrint()
{
    // Releasing the table lets the next run fetch a fresh one from its setup.
    m_printWidths.reset();
}

QString TVQCustomLabel::printText(const PrintContext &)
{
    return m_caption;
}

void TVQCustomLabel::print(PrintContext &context)
{
    if (!m_printWidths) // printed outside a run (a single band, a test)
        m_printWidths = std::make_shared<TextWidths>(printFont());
    TextWidths &widths = *m_printWidths;
    const TextMeasure measure = [&widths](const QString &text) { return widths.width(text); };
    QRectF rect = pageRect(context);
    // The page width is multiplied by kMeasureScale into the table's units before the text is
    // broken. Widths read from the table are later divided by it.
    const QStringList lines =
        breakTextLines(printText(context), int(rect.width() * printfonts::kMeasureScale),
                       m_wordWrap, m_autoSize, measure);
    if (m_autoSize) {
        int widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, widths.width(line));
        // The widest line is converted back to page units, and the frame, scaled by printScale, is
        // added once for each drawn side.
        double textWidth = widest / printfonts::kMeasureScale;
        const double frameWidth = constFrame()->width() * printScale();
        if (constFrame()->drawLeft())
            textWidth += frameWidth;
        if (constFrame()->drawRight())
            textWidth += frameWidth;
        // This keeps the same aligned edge as on the surface, but halves the change without
        // rounding.
        const double change = textWidth - rect.width();
        if (m_alignment == TextAlignment::taRightJustify)
            rect.moveLeft(rect.left() - change);
        else if (m_alignment == TextAlignment::taCenter)
            rect.moveLeft(rect.left() - change / 2);
        rect.setWidth(textWidth);
        // At least one line and a pixel, as on the surface.
        rect.setHeight(
            std::max(rect.height(), widths.height() / printfonts::kMeasureScale + printScale()));
    }
    TextLook look;
    look.color = toQColor(constFont()->color());
    // A transparent label leaves the background at its default in the look.
    if (!m_transparent)
        look.background = toQColor(color());
    look.alignment = m_alignment;
    look.frame = constFrame();
    look.frameScale = printScale();
    look.widths = m_printWidths;
    // AutoStretch is passed on so that printTextLines can grow the box to hold every line.
    printTextLines(context, rect, lines, look, m_autoStretch);
}

} // namespace vq

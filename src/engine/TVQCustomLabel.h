#pragma once

#include "engine/ReportEnums.h"
#include "engine/TVQPrintable.h"

#include <memory>

namespace vq {

class TextWidths;

// What the six text elements share: alignment, sizing and wrapping flags, the caption (which
// follows the component's name while it is empty or equal to the old name) and the defined
// `FontSize` entry, the font size in points, applied after the font once read. A new text
// element is auto-sized, word-wrapped, not stretched and not transparent.
//
// Each concrete class publishes its own entries in its own stream order; `labelProperty()`
// gives the shared declarations by name.
class TVQCustomLabel : public TVQPrintable
{
    Q_OBJECT

public:
    explicit TVQCustomLabel(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }
    QList<DefinedProperty> definedProperties() override;

    TextAlignment alignment() const { return m_alignment; }
    void setAlignment(TextAlignment value);
    bool alignToBand() const { return m_alignToBand; }
    void setAlignToBand(bool value);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool value);
    bool autoStretch() const { return m_autoStretch; }
    void setAutoStretch(bool value) { m_autoStretch = value; }
    BiDiMode biDiMode() const { return m_biDiMode; }
    // Setting a mode stops taking it from the parent.
    void setBiDiMode(BiDiMode value);
    bool parentBiDiMode() const { return m_parentBiDiMode; }
    void setParentBiDiMode(bool value);
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &value);
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool value);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool value);

    // Points; 0 until a font is known.
    int fontSize() const { return constFont()->size(); }

    // The text the design surface shows for this element.
    virtual QString designText() const { return m_caption; }
    // The design text broken into the lines the element shows at its current width.
    QStringList designLines() const;

    // Printing: the class's text for the current record, broken into lines at the element's
    // width (measured in its font on paper), auto-sized keeping its aligned edge, drawn over its
    // background unless transparent, cut to its box, and with AutoStretch grown to hold every
    // line, continuing on the next page when the band runs out of room.
    void beginPrint(PrintSetup &setup) override;
    void print(PrintContext &context) override;
    void endPrint() override;
    // The element's font for pages, sized in points.
    QFont printFont() const;

    void loaded() override;
    // Placed on the surface, an auto-sized element takes the size of its text at once.
    void setParentControl(Control *parent) override;

    // The shared entry declarations by stream name: Alignment, AlignToBand, AutoSize,
    // AutoStretch, BiDiMode, ParentBiDiMode, Caption, Color, Font, ParentFont, Transparent,
    // WordWrap, OnPrint. Asking for another name is a programming error (empty info).
    static PropertyInfo labelProperty(const QString &name);

protected:
    void nameChanged(const QString &oldName) override;
    void fontChanged() override;
    void paintContent(QPainter &painter) const override;
    bool paintsBackground() const override { return !m_transparent; }
    // Recomputes the shown lines; an auto-sized element then takes the size of its text.
    void textChanged();
    // The text to print for the current record; carriage returns separate lines. The label's
    // caption unless a class prints something else.
    virtual QString printText(const PrintContext &context);

private:
    void adjustSizeToText();

    TextAlignment m_alignment = TextAlignment::taLeftJustify;
    bool m_alignToBand = false;
    bool m_autoSize = true;
    bool m_autoStretch = false;
    BiDiMode m_biDiMode = BiDiMode::bdLeftToRight;
    bool m_parentBiDiMode = true;
    QString m_caption;
    bool m_transparent = false;
    bool m_wordWrap = true;
    int m_pendingFontSize = 0;
    // The print font's widths, shared with the run's other elements in that font.
    std::shared_ptr<TextWidths> m_printWidths;
};

} // namespace vq

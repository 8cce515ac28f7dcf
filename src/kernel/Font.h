#pragma once

#include "kernel/Colors.h"
#include "kernel/Persistent.h"

#include <QFont>

namespace vq {

enum class FontPitch { fpDefault, fpVariable, fpFixed };
// Bit mask over fsBold, fsItalic, fsUnderline, fsStrikeOut.
enum FontStyleFlag { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

const EnumInfo &fontPitchEnum();
const EnumInfo &fontStyleEnum();

// A font as stored with elements. Height is in pixels at the font's pixels per inch (negative:
// the character height); the point size is derived from it.
class Font : public Persistent
{
public:
    explicit Font(int pixelsPerInch = 96);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    void assign(const Font &other);
    bool operator==(const Font &other) const;

    int charset() const { return m_charset; }
    void setCharset(int charset);
    ColorValue color() const { return m_color; }
    void setColor(ColorValue color);
    int height() const { return m_height; }
    void setHeight(int height);
    const QString &name() const { return m_name; }
    void setName(const QString &name);
    FontPitch pitch() const { return m_pitch; }
    void setPitch(FontPitch pitch);
    int style() const { return m_style; }
    void setStyle(int style);

    int size() const; // points
    void setSize(int points);
    int pixelsPerInch() const { return m_pixelsPerInch; }

    // The font to paint with at the given device resolution.
    QFont toQFont(int devicePixelsPerInch = 96) const;
    // Takes a chosen font's family, point size (rounded), and styles; keeps the colour,
    // character set and pitch, which a font dialog does not choose.
    void assignQFont(const QFont &font);

private:
    int m_pixelsPerInch;
    int m_charset = 1; // DEFAULT_CHARSET
    ColorValue m_color = colors::clWindowText;
    int m_height = -11;
    QString m_name = QStringLiteral("MS Sans Serif");
    FontPitch m_pitch = FontPitch::fpDefault;
    int m_style = 0;
};

} // namespace vq

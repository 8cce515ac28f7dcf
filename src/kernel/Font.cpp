/*
 * Holds a font as it is stored with elements and converts it for painting. Every setter goes
 * through assignValue, so a change fires the owner's change handler once and an equal value fires
 * nothing. Height is the stored measure, relative to the font's own pixels per inch. size and
 * setSize derive points from it, and toQFont turns it into device pixels. staticClassInfo
 * publishes Size but does not store it, so a file only ever carries Height.
 */
#include "kernel/Font.h"

#include <cmath>

namespace vq {

const EnumInfo &fontPitchEnum()
{
    // Identifier order follows the FontPitch enumerators, because an enumeration value is its
    // index in this list.
    static const EnumInfo info{
        QStringLiteral("TFontPitch"),
        {QStringLiteral("fpDefault"), QStringLiteral("fpVariable"), QStringLiteral("fpFixed")}};
    return info;
}

const EnumInfo &fontStyleEnum()
{
    // Bit i of the style mask is member i here, so the order must stay in step with fsBold = 1,
    // fsItalic = 2, fsUnderline = 4 and fsStrikeOut = 8.
    static const EnumInfo info{QStringLiteral("TFontStyles"),
                               {QStringLiteral("fsBold"), QStringLiteral("fsItalic"),
                                QStringLiteral("fsUnderline"), QStringLiteral("fsStrikeOut")}};
    return info;
}

// A resolution of zero or below falls back to 96. Every height conversion divides by this value,
// so it must never be zero.
Font::Font(int pixelsPerInch) : m_pixelsPerInch(pixelsPerInch > 0 ? pixelsPerInch : 96) {}

const ClassInfo &Font::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TFont"), nullptr, {},
        {published(QStringLiteral("Charset"), PropertyKind::Charset, &Font::charset,
                   &Font::setCharset),
         published(QStringLiteral("Color"), PropertyKind::Color, &Font::color, &Font::setColor),
         published(QStringLiteral("Height"), PropertyKind::Integer, &Font::height,
                   &Font::setHeight),
         published(QStringLiteral("Name"), PropertyKind::String, &Font::name, &Font::setName)
             .storedWhenEmpty(),
         published(QStringLiteral("Pitch"), PropertyKind::Enumeration, &Font::pitch,
                   &Font::setPitch)
             .withEnum(fontPitchEnum())
             .withDefault(int(FontPitch::fpDefault)),
         published(QStringLiteral("Style"), PropertyKind::Set, &Font::style, &Font::setStyle)
             .withEnum(fontStyleEnum()),
         // Points, for people editing fonts; files keep only Height.
         published(QStringLiteral("Size"), PropertyKind::Integer, &Font::size, &Font::setSize)
             .notStored()});
    return info;
}

void Font::assign(const Font &other)
{
    // Returns early when nothing differs, so no change notice fires.
    if (*this == other)
        return;
    m_charset = other.m_charset;
    m_color = other.m_color;
    // Keep the character size in points when the resolutions differ.
    m_height =
        other.m_pixelsPerInch == m_pixelsPerInch
            ? other.m_height
            : int(std::lround(double(other.m_height) * m_pixelsPerInch / other.m_pixelsPerInch));
    m_name = other.m_name;
    m_pitch = other.m_pitch;
    m_style = other.m_style;
    changed();
}

bool Font::operator==(const Font &o) const
{
    return m_charset == o.m_charset && m_color == o.m_color && m_height == o.m_height
           && m_name == o.m_name && m_pitch == o.m_pitch && m_style == o.m_style;
}

void Font::setCharset(int value)
{
    assignValue(m_charset, value);
}
void Font::setColor(ColorValue value)
{
    assignValue(m_color, value);
}
void Font::setHeight(int value)
{
    assignValue(m_height, value);
}
void Font::setName(const QString &value)
{
    assignValue(m_name, value);
}
void Font::setPitch(FontPitch value)
{
    assignValue(m_pitch, value);
}
void Font::setStyle(int value)
{
    assignValue(m_style, value);
}

int Font::size() const
{
    // Example: a height of -11 at 96 ppi gives 11 * 72 / 96 = 8.25, which rounds to 8 points. A
    // positive height yields a negative size.
    return int(std::lround(-double(m_height) * 72.0 / m_pixelsPerInch));
}

void Font::setSize(int points)
{
    // Always stores a negative height, that is, a character height. Example: 8 points at 96 ppi
    // gives -lround(10.67) = -11.
    setHeight(-int(std::lround(double(points) * m_pixelsPerInch / 72.0)));
}

QFont Font::toQFont(int devicePixelsPerInch) const
{
    QFont f(m_name);
    // Both signs are painted with the same pixel count.
    const int pixels = m_height < 0 ? -m_height : m_height;
    // Height in font pixels -> device pixels through the two resolutions.
    f.setPixelSize(
        std::max(1, int(std::lround(double(pixels) * devicePixelsPerInch / m_pixelsPerInch))));
    f.setBold(m_style & fsBold);
    f.setItalic(m_style & fsItalic);
    f.setUnderline(m_style & fsUnderline);
    f.setStrikeOut(m_style & fsStrikeOut);
    // Only fpFixed changes the QFont; fpDefault and fpVariable leave Qt's default pitch.
    if (m_pitch == FontPitch::fpFixed)
        f.setFixedPitch(true);
    return f;
}

void Font::assignQFont(const QFont &font)
{
    setName(font.family());
    // Point size takes precedence. A font given only in pixels is read as if at 96 ppi and
    // rescaled to this font's resolution, so 16 pixels at 96 ppi gives a height of -16.
    if (font.pointSizeF() > 0)
        setSize(int(std::lround(font.pointSizeF())));
    else if (font.pixelSize() > 0)
        setHeight(-int(std::lround(double(font.pixelSize()) * m_pixelsPerInch / 96.0)));
    int style = 0;
    if (font.bold())
        style |= fsBold;
    if (font.italic())
        style |= fsItalic;
    if (font.underline())
        style |= fsUnderline;
    if (font.strikeOut())
        style |= fsStrikeOut;
    // Replaces the whole style mask, so styles the QFont lacks are cleared.
    setStyle(style);
}

} // namespace vq

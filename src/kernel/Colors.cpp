/*
 * Converts colour, character set and cursor values to and from their identifiers, and converts
 * colours to and from QColor. Each kind has its own fixed table of value and identifier pairs.
 * Lookups scan a table linearly, and identifier lookups ignore letter case. Colours are the only
 * kind that go beyond their table: they also cover clNone and the system colours, whose index
 * selects both a name and a fixed RGB value.
 */
#include "kernel/Colors.h"
#include "kernel/IdentifierLists.h"

#include <array>
#include <utility>

namespace vq {

namespace {

// Pairs a stored integer with its identifier; the tables below hold string literals, so ident
// points to static storage.
struct Named
{
    int value;
    const char *ident;
};

// The sixteen plain colours; since lookups take the first match, equal values would resolve to the
// earlier identifier.
constexpr std::array<Named, 16> plainColors{{
    {colors::clBlack, "clBlack"},
    {colors::clMaroon, "clMaroon"},
    {colors::clGreen, "clGreen"},
    {colors::clOlive, "clOlive"},
    {colors::clNavy, "clNavy"},
    {colors::clPurple, "clPurple"},
    {colors::clTeal, "clTeal"},
    {colors::clGray, "clGray"},
    {colors::clSilver, "clSilver"},
    {colors::clRed, "clRed"},
    {colors::clLime, "clLime"},
    {colors::clYellow, "clYellow"},
    {colors::clBlue, "clBlue"},
    {colors::clFuchsia, "clFuchsia"},
    {colors::clAqua, "clAqua"},
    {colors::clWhite, "clWhite"},
}};

// Position i is system colour index i: identToColor returns colors::system(i) for the i-th name,
// and colorToIdent indexes this array with the low byte.
constexpr std::array<const char *, 25> systemColorNames{
    "clScrollBar",    "clBackground",  "clActiveCaption", "clInactiveCaption",
    "clMenu",         "clWindow",      "clWindowFrame",   "clMenuText",
    "clWindowText",   "clCaptionText", "clActiveBorder",  "clInactiveBorder",
    "clAppWorkSpace", "clHighlight",   "clHighlightText", "clBtnFace",
    "clBtnShadow",    "clGrayText",    "clBtnText",       "clInactiveCaptionText",
    "clBtnHighlight", "cl3DDkShadow",  "cl3DLight",       "clInfoText",
    "clInfoBk",
};

// A light desktop palette for the system colours, in index order.
constexpr std::array<int, 25> systemColorRgb{
    colors::rgb(200, 200, 200), colors::rgb(0, 0, 0),       colors::rgb(153, 180, 209),
    colors::rgb(191, 205, 219), colors::rgb(240, 240, 240), colors::rgb(255, 255, 255),
    colors::rgb(100, 100, 100), colors::rgb(0, 0, 0),       colors::rgb(0, 0, 0),
    colors::rgb(0, 0, 0),       colors::rgb(180, 180, 180), colors::rgb(244, 247, 252),
    colors::rgb(171, 171, 171), colors::rgb(0, 120, 215),   colors::rgb(255, 255, 255),
    colors::rgb(240, 240, 240), colors::rgb(160, 160, 160), colors::rgb(109, 109, 109),
    colors::rgb(0, 0, 0),       colors::rgb(0, 0, 0),       colors::rgb(255, 255, 255),
    colors::rgb(105, 105, 105), colors::rgb(227, 227, 227), colors::rgb(0, 0, 0),
    colors::rgb(255, 255, 225),
};

// Value lookups return the first matching entry, and identifiers are compared without letter case.
constexpr std::array<Named, 18> charsets{{
    {0, "ANSI_CHARSET"},
    {1, "DEFAULT_CHARSET"},
    {2, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},
    {128, "SHIFTJIS_CHARSET"},
    {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},
    {134, "GB2312_CHARSET"},
    {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},
    {162, "TURKISH_CHARSET"},
    {177, "HEBREW_CHARSET"},
    {178, "ARABIC_CHARSET"},
    {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"},
    {222, "THAI_CHARSET"},
    {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"},
}};

// The values are distinct, so their order only decides the order of cursorIdentifiers(), where
// crSize (-5) comes last.
constexpr std::array<Named, 23> cursors{{
    {0, "crDefault"},     {-1, "crNone"},     {-2, "crArrow"},      {-3, "crCross"},
    {-4, "crIBeam"},      {-6, "crSizeNESW"}, {-7, "crSizeNS"},     {-8, "crSizeNWSE"},
    {-9, "crSizeWE"},     {-10, "crUpArrow"}, {-11, "crHourGlass"}, {-12, "crDrag"},
    {-13, "crNoDrop"},    {-14, "crHSplit"},  {-15, "crVSplit"},    {-16, "crMultiDrag"},
    {-17, "crSQLWait"},   {-18, "crNo"},      {-19, "crAppStart"},  {-20, "crHelp"},
    {-21, "crHandPoint"}, {-22, "crSizeAll"}, {-5, "crSize"},
}};

// Returns the identifier of the first entry whose value matches, or nullopt when none does.
template <std::size_t N>
std::optional<QString> lookupIdent(const std::array<Named, N> &table, int value)
{
    for (const Named &n : table)
        if (n.value == value)
            return QString::fromLatin1(n.ident);
    return std::nullopt;
}

// Compares identifiers without letter case, so "clred" gives clRed.
template <std::size_t N>
std::optional<int> lookupValue(const std::array<Named, N> &table, const QString &ident)
{
    for (const Named &n : table)
        if (ident.compare(QLatin1String(n.ident), Qt::CaseInsensitive) == 0)
            return n.value;
    return std::nullopt;
}

template <std::size_t N>
QStringList identifiersOf(const std::array<Named, N> &table)
{
    QStringList list;
    for (const Named &n : table)
        list << QString::fromLatin1(n.ident);
    return list;
}

} // namespace

// Checks plain colours first, then clNone, then the system range.
std::optional<QString> colorToIdent(ColorValue value)
{
    if (auto plain = lookupIdent(plainColors, value))
        return plain;
    if (value == colors::clNone)
        return QStringLiteral("clNone");
    const unsigned v = unsigned(value);
    // Requires bits 8 to 31 to be exactly the top bit alone and the index to be in range; for
    // example clBtnFace, system(15), gives "clBtnFace", while system(40) or a value with other
    // high bits set gives nullopt.
    if ((v & 0xFFFFFF00u) == 0x80000000u && (v & 0xFFu) < systemColorNames.size())
        return QString::fromLatin1(systemColorNames[v & 0xFFu]);
    return std::nullopt;
}

std::optional<ColorValue> identToColor(const QString &ident)
{
    if (auto plain = lookupValue(plainColors, ident))
        return plain;
    if (ident.compare(QLatin1String("clNone"), Qt::CaseInsensitive) == 0)
        return colors::clNone;
    // The index of the matching name becomes the system colour index.
    for (std::size_t i = 0; i < systemColorNames.size(); ++i)
        if (ident.compare(QLatin1String(systemColorNames[i]), Qt::CaseInsensitive) == 0)
            return colors::system(int(i));
    return std::nullopt;
}

QStringList colorIdentifiers()
{
    // The order is plain colours, then clNone, then system colours in index order.
    QStringList list = identifiersOf(plainColors);
    list << QStringLiteral("clNone");
    for (const char *name : systemColorNames)
        list << QString::fromLatin1(name);
    return list;
}

QColor toQColor(ColorValue value)
{
    // clNone paints as fully transparent.
    if (value == colors::clNone)
        return QColor(Qt::transparent);
    unsigned v = unsigned(value);
    // Only the top bit is tested here, so any value with it set paints as the system colour in its
    // low byte, and an index past the palette paints black.
    if (v & 0x80000000u) {
        const unsigned index = v & 0xFFu;
        v = index < systemColorRgb.size() ? unsigned(systemColorRgb[index]) : 0u;
    }
    // Unpacks red from the low byte; for example clMaroon, rgb(128, 0, 0) = 128, gives QColor(128,
    // 0, 0).
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

ColorValue fromQColor(const QColor &color)
{
    // Alpha is dropped, so the result is always a plain RGB value and never clNone or a system
    // colour; transparent black becomes clBlack.
    return colors::rgb(color.red(), color.green(), color.blue());
}

std::optional<QString> charsetToIdent(int value)
{
    return lookupIdent(charsets, value);
}
std::optional<int> identToCharset(const QString &ident)
{
    return lookupValue(charsets, ident);
}
QStringList charsetIdentifiers()
{
    return identifiersOf(charsets);
}
std::optional<QString> cursorToIdent(int value)
{
    return lookupIdent(cursors, value);
}
std::optional<int> identToCursor(const QString &ident)
{
    return lookupValue(cursors, ident);
}
QStringList cursorIdentifiers()
{
    return identifiersOf(cursors);
}

} // namespace vq

#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace vq {

// A colour as stored in files: red in the low byte, then green, then blue; with the top bit
// set, the low byte is a system colour index instead.
using ColorValue = int;

namespace colors {
constexpr ColorValue rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}
constexpr ColorValue system(int index)
{
    return int(0x80000000u | unsigned(index));
}

constexpr ColorValue clBlack = rgb(0, 0, 0);
constexpr ColorValue clMaroon = rgb(128, 0, 0);
constexpr ColorValue clGreen = rgb(0, 128, 0);
constexpr ColorValue clOlive = rgb(128, 128, 0);
constexpr ColorValue clNavy = rgb(0, 0, 128);
constexpr ColorValue clPurple = rgb(128, 0, 128);
constexpr ColorValue clTeal = rgb(0, 128, 128);
constexpr ColorValue clGray = rgb(128, 128, 128);
constexpr ColorValue clSilver = rgb(192, 192, 192);
constexpr ColorValue clRed = rgb(255, 0, 0);
constexpr ColorValue clLime = rgb(0, 255, 0);
constexpr ColorValue clYellow = rgb(255, 255, 0);
constexpr ColorValue clBlue = rgb(0, 0, 255);
constexpr ColorValue clFuchsia = rgb(255, 0, 255);
constexpr ColorValue clAqua = rgb(0, 255, 255);
constexpr ColorValue clWhite = rgb(255, 255, 255);
constexpr ColorValue clWindow = system(5);
constexpr ColorValue clWindowText = system(8);
constexpr ColorValue clBtnFace = system(15);
constexpr ColorValue clNone = 0x1FFFFFFF;
} // namespace colors

// Identifier of a colour value ("clWhite", "clBtnFace"), if it has one.
std::optional<QString> colorToIdent(ColorValue value);
std::optional<ColorValue> identToColor(const QString &ident);
// The colour to paint with; system colours map to a fixed light palette.
QColor toQColor(ColorValue value);
ColorValue fromQColor(const QColor &color);

// Character sets ("ANSI_CHARSET" 0, "DEFAULT_CHARSET" 1, ...).
std::optional<QString> charsetToIdent(int value);
std::optional<int> identToCharset(const QString &ident);

// Cursors ("crDefault" 0, "crArrow" -2, ...).
std::optional<QString> cursorToIdent(int value);
std::optional<int> identToCursor(const QString &ident);

} // namespace vq

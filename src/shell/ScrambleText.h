#pragma once

#include <QString>

namespace vq {

// The key every stored configuration value is scrambled with.
inline constexpr quint8 kConfigScrambleKey = 130;

// Scrambles a text of 8-bit characters: each code c becomes the bitwise complement of
// (c - key) modulo 256, that is (key - 1 - c) modulo 256. Applying it twice restores the text,
// so the same call scrambles before writing and unscrambles after reading. Characters beyond
// 8 bits cannot be stored in the configuration file and pass through unchanged.
QString scrambleText(const QString &text, quint8 key = kConfigScrambleKey);

} // namespace vq

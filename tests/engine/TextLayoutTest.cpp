/*
 * Checks how breakTextLines splits text into lines, using a measure where each character is 10
 * units wide, so a width of 50 holds five characters.
 */
#include "QtPrinters.h"

#include "engine/TextLayout.h"

#include <gtest/gtest.h>

using namespace vq;

namespace {
// Every character is 10 units wide, so widths are easy to follow.
int measure(const QString &text)
{
    return int(text.size()) * 10;
}
} // namespace

TEST(TextLayout, BreaksAtSpacesAndHyphensWithinTheWidth)
{
    // For example, "ab cd ef" at width 60 keeps the trailing space in "ab cd " (six characters, 60
    // units). A first word too long for the line keeps only "abcd", while a later one keeps
    // "abcde".
    const struct
    {
        const char *name;
        QString text;
        int width;
        bool wordWrap;
        bool autoSize;
        QStringList lines;
    } rows[] = {
        {"fits on one line", "ab cd", 50, true, false, {"ab cd"}},
        {"wraps after a space", "ab cd ef", 60, true, false, {"ab cd ", "ef"}},
        {"wraps after a hyphen", "abc-def", 50, true, false, {"abc-", "def"}},
        {"long first word keeps what fits", "abcdefgh ij", 50, true, false, {"abcd", "ij"}},
        {"long later word gets its own cut line", "ab abcdefgh", 50, true, false, {"ab ", "abcde"}},
        {"without word wrap only the first line", "ab cd ef", 60, false, false, {"ab cd "}},
        {"without word wrap a fitting text prints", "ab cd", 60, false, false, {"ab cd"}},
        {"carriage returns split, line feeds vanish", "ab\r\ncd", 100, true, false, {"ab", "cd"}},
        {"auto size keeps each piece whole", "ab cd ef\rgh", 10, true, true, {"ab cd ef", "gh"}},
        {"empty text is one empty line", "", 50, true, false, {""}},
        {"width 0 leaves nothing of a word", "ab", 0, true, false, {""}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // With auto size, even width 10 keeps "ab cd ef" whole and breaks only at the carriage
        // return.
        EXPECT_EQ(breakTextLines(row.text, row.width, row.wordWrap, row.autoSize, measure),
                  row.lines);
    }
}

/*
 * Checks typedText, which applies one typed character to a text. It returns the new text, or no
 * value when the character is a control that editing ignores.
 */
#include "document/DocumentKeys.h"

#include <gtest/gtest.h>

using namespace vq;

TEST(DocumentKeys, TheEditingRuleAppendsRemovesOrIgnores)
{
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two units
    const struct
    {
        const char *name;
        QString text;
        QChar typed;
        std::optional<QString> expected;
    } cases[] = {
        {"letter appended", "Tota", 'l', "Total"},
        {"space appended", "a", ' ', "a "},
        {"accent appended", "a", QChar(0xE7), QString::fromUtf8("aç")},
        {"backspace removes the last", "abc", QChar(8), "ab"},
        {"backspace on empty stays empty", "", QChar(8), ""},
        {"backspace removes a whole surrogate pair", "a" + pair, QChar(8), "a"},
        {"tab ignored", "a", QChar(9), std::nullopt},
        {"enter ignored", "a", QChar(13), std::nullopt},
        {"escape ignored", "a", QChar(27), std::nullopt},
        {"delete character ignored", "a", QChar(0x7F), std::nullopt},
        {"C1 control ignored", "a", QChar(0x85), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(typedText(c.text, c.typed), c.expected);
    }
}

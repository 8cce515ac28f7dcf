/*
 * Checks the scrambling used for stored settings. Each 8-bit code c becomes (key - 1 - c) modulo
 * 256, which is the bitwise complement of c - key, so scrambling twice restores the text. Codes
 * beyond 8 bits pass through unchanged.
 */
#include "shell/ScrambleText.h"

#include <gtest/gtest.h>

using vq::scrambleText;

TEST(ScrambleText, EveryCodeBecomesTheComplementOfItsDifferenceFromTheKey)
{
    for (int key : {130, 0, 1, 255}) {
        for (int c = 0; c < 256; ++c) {
            const QString scrambled = scrambleText(QString(QChar(char16_t(c))), quint8(key));
            ASSERT_EQ(scrambled.size(), 1);
            // Adding 512 keeps the value positive before the modulo: key 0 with c = 255 gives 0 -
            // 1 - 255 + 512 = 256, which is 0 modulo 256.
            const int expected = (key - 1 - c + 512) % 256;
            EXPECT_EQ(scrambled.at(0).unicode(), expected) << "key " << key << " code " << c;
            EXPECT_EQ(expected, quint8(~quint8(c - key)));
        }
    }
    // For the configuration key, (129 - c) modulo 256.
    EXPECT_EQ(scrambleText(QStringLiteral("A")), QString(QChar(char16_t(64))));
    // The one-argument form acts as key 130. A is 65, so 129 - 65 = 64, and 200 gives 129 - 200 +
    // 512 = 441, which is 185 modulo 256.
    EXPECT_EQ(scrambleText(QString(QChar(char16_t(200)))), QString(QChar(char16_t(185))));
}

TEST(ScrambleText, ScramblingTwiceRestoresTheText)
{
    QString all;
    for (int c = 0; c < 256; ++c)
        all += QChar(char16_t(c));
    // The empty string, all 256 codes, accented text and text with wide characters each keep their
    // length and come back after two passes.
    for (const QString &text : {QString(), all, QStringLiteral("Relatório de vendas"),
                                QStringLiteral("só \u20ac e \u4e2d")}) {
        const QString once = scrambleText(text);
        EXPECT_EQ(once.size(), text.size());
        EXPECT_EQ(scrambleText(once), text);
    }
    // Characters beyond 8 bits cannot be stored and pass through unchanged.
    EXPECT_EQ(scrambleText(QStringLiteral("\u20ac")), QStringLiteral("\u20ac"));
}

TEST(ScrambleText, StoredFormsOfTheFactorySettings)
{
    // These exact stored forms are the ones the startup tests write into configuration files.
    EXPECT_EQ(scrambleText(QStringLiteral("KALIMBOTRESVOX")), QStringLiteral("6@584?2-/<.+2)"));
    EXPECT_EQ(scrambleText(QStringLiteral("F")), QStringLiteral(";"));
    EXPECT_EQ(scrambleText(QStringLiteral("T")), QStringLiteral("-"));
}

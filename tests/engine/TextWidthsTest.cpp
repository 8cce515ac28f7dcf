/*
 * Checks that TextWidths gives exactly the width of shaping the whole text with printTextWidth,
 * for hand-picked and random texts in several fonts, and that it still reports adding advances
 * afterwards. Fonts with letter spacing, word spacing or small capitals must report not adding
 * advances, yet still match. PrintSetup must hand out one shared table per distinct font value.
 */
#include "QtPrinters.h"

#include "engine/PrintContext.h"
#include "engine/TextWidths.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace vq;

namespace {

QFont pageFont(const QString &family, double points, bool bold = false, bool italic = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// What shaping the whole text gives: the widths line breaking used before they were added up.
int shaped(const QFont &font, const QString &text)
{
    return printTextWidth(printfonts::metrics(font), text);
}

// Kerned fonts, fonts with ligatures (DejaVu, Carlito: "fi", "ff") and a fixed pitch one.
const QFont kFonts[] = {
    pageFont("Liberation Sans", 9),          pageFont("Liberation Sans", 23.5, true, true),
    pageFont("Liberation Serif", 11),        pageFont("Liberation Mono", 9),
    pageFont("DejaVu Sans", 9, false, true), pageFont("Carlito", 14, true),
};

} // namespace

TEST(TextWidths, EqualShapedWidthsForTextsThatKernLigateOrMixScripts)
{
    const QString texts[] = {
        "",
        "Cliente número 12345 da Silva",
        "AVATAR Yoyo T. W. \"Ty\" L'Avenir", // kerned pairs, some across spaces
        "office affluent fluffier",          // ligatures where the font has them
        "ffi ffl fi fl ff",
        "Ωmega αβγ AΩ T α Y",            // Greek runs change how spaces between them shape
        "Жизнь T Ж A",                   // Cyrillic
        "中文 AV 中",                    // a character from a fallback font
        "e\u0301te\u0301 Ae\u0301V",     // combining accents
        "a\tb\tc",                       // tabs
        "co\u00adope\u00adra\u00adtion", // soft hyphens
        "R$ 1.234,56 € 7–8 “ok” … ’s",
        "\u200bzero\u200dwidth",
        QString(600, u'W') + "AV", // longer than a shaper's run
    };
    for (const QFont &font : kFonts) {
        TextWidths widths(font);
        for (int pass = 0; pass < 2; ++pass) // learning, then from what was learnt
            for (const QString &text : texts) {
                SCOPED_TRACE((font.family() + " / " + text.left(40)).toStdString());
                // Exact equality, not a tolerance: one unit off fails.
                EXPECT_EQ(widths.width(text), shaped(font, text));
            }
        // After all these texts the font must still report adding advances.
        EXPECT_TRUE(widths.addsAdvances()) << font.family().toStdString();
    }
}

TEST(TextWidths, EqualShapedWidthsForRandomLatin1Texts)
{
    QString alphabet;
    // The alphabet is printable ASCII from 0x20 to 0x7e, the Latin-1 characters from 0xa0 to 0xff,
    // and a few typographic, Greek, Cyrillic, CJK and combining characters.
    for (char16_t c = 0x20; c < 0x7f; ++c)
        alphabet += QChar(c);
    for (char16_t c = 0xa0; c <= 0xff; ++c)
        alphabet += QChar(c);
    alphabet += QString::fromUtf8("€–—‘’“”…•ΩЖ中\u0301");
    for (const QFont &font : kFonts) {
        // Seed 7 is fixed and reset for each font, so every font sees the same 1500 texts on every
        // run.
        QRandomGenerator random(7);
        TextWidths widths(font);
        int wrong = 0;
        for (int i = 0; i < 1500; ++i) {
            QString text;
            // Lengths run from 1 to 24 characters.
            const int length = 1 + int(random.bounded(24));
            for (int j = 0; j < length; ++j)
                text += random.bounded(5) == 0 ? QChar(u' ')
                                               : alphabet[random.bounded(int(alphabet.size()))];
            // ++wrong runs only on a mismatch, and only the first five failures per font are
            // reported, so one bad font cannot flood the log.
            if (widths.width(text) != shaped(font, text) && ++wrong <= 5)
                ADD_FAILURE() << font.family().toStdString() << ": \"" << text.toStdString()
                              << "\" is " << widths.width(text) << ", shaped "
                              << shaped(font, text);
        }
        EXPECT_TRUE(widths.addsAdvances()) << font.family().toStdString();
    }
}

TEST(TextWidths, SpacedOrCapitalisedFontsAreShapedWhole)
{
    QFont spaced = pageFont("Liberation Sans", 9);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    QFont words = pageFont("Liberation Sans", 9);
    words.setWordSpacing(12);
    QFont capitals = pageFont("Liberation Sans", 9);
    capitals.setCapitalization(QFont::SmallCaps);
    for (const QFont &font : {spaced, words, capitals}) {
        TextWidths widths(font);
        // These fonts report not adding advances, and their width must still match shaping.
        EXPECT_FALSE(widths.addsAdvances());
        EXPECT_EQ(widths.width("AVATAR da Silva"), shaped(font, "AVATAR da Silva"));
    }
}

TEST(TextWidths, ARunSharesOneTableAmongElementsOfTheSameFont)
{
    PrintSetup setup({}, nullptr);
    const QFont nine = pageFont("Liberation Sans", 9);
    const QFont ten = pageFont("Liberation Sans", 10);
    QFont fixedNine = nine;
    fixedNine.setFixedPitch(true);
    const std::shared_ptr<TextWidths> first = setup.textWidths(nine);
    // A separately built but equal font gets the same table, so the lookup goes by the font's
    // value, not by its object.
    EXPECT_EQ(setup.textWidths(pageFont("Liberation Sans", 9)), first);
    EXPECT_NE(setup.textWidths(ten), first);
    EXPECT_NE(setup.textWidths(pageFont("Liberation Sans", 9, true)), first);
    // The fixed pitch flag alone is enough to get another table.
    EXPECT_NE(setup.textWidths(fixedNine), first);
    // A table reports the font it was made for.
    EXPECT_EQ(setup.textWidths(ten)->font(), ten);
}

/*
 * Checks how TextWriter places page texts on a character grid: each text goes to a column and row
 * worked out from its box and its alignment. Overlapping texts stay apart, control characters are
 * removed, and a full export is UTF-8 with pages separated by form feeds. at() builds texts by
 * grid cell, and linesOf() runs pageLines on a page with no margins.
 */
#include "export/text/TextWriter.h"

#include "ExportRun.h"
#include "PageFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vq {
namespace {

// A page with no margins whose cells are 1/12 inch (254 / 12 tenths) by 1/6 inch.
constexpr double kCell = 254.0 / 12;
constexpr double kLine = 254.0 / 6;

PageText at(double column, double row, const QString &text, double columns = 10,
            Qt::Alignment alignment = Qt::AlignLeft)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(10);
    // The box height of 40 is just under one grid line of 254/6 = 42.3, so each text stays in one
    // row.
    return PageText{.box = QRectF(column * kCell, row * kLine, columns * kCell, 40),
                    .clip = {},
                    .text = text,
                    .font = font,
                    .alignment = alignment};
}

QStringList linesOf(std::initializer_list<PageText> texts)
{
    Page page(1, QSizeF(2100, 2970), QMarginsF());
    for (const PageText &text : texts)
        page.add(text);
    return TextWriter::pageLines(page);
}

TEST(TextWriterTest, TextsLandOnTheGridByTheirAlignment)
{
    // "Nome" starts at column 0; "1.234,56" is 8 characters right-aligned in columns 20 to 29, so
    // it starts at column 22; "abc" centred in the 6 columns from 2 starts at column 4; row 2
    // leaves row 1 empty.
    EXPECT_EQ(linesOf({at(0, 0, "Nome"), at(20, 0, "1.234,56", 10, Qt::AlignRight),
                       at(2, 2, "abc", 6, Qt::AlignHCenter)}),
              (QStringList{"Nome                  1.234,56", "", "    abc"}));
}

TEST(TextWriterTest, NoTextIsLostWhereTextsMeet)
{
    // Overlapping texts on one line stay apart by a blank, in their order.
    EXPECT_EQ(linesOf({at(0, 0, "Conceição"), at(3, 0, "Filhos")}),
              (QStringList{"Conceição Filhos"}));
    // Lines closer than the grid still get a row each.
    Page page(1, QSizeF(2100, 2970), QMarginsF());
    for (int i = 0; i < 4; ++i)
        page.add(at(0, i * 0.5, QStringLiteral("linha %1").arg(i)));
    EXPECT_EQ(TextWriter::pageLines(page),
              (QStringList{"linha 0", "linha 1", "linha 2", "linha 3"}));
}

TEST(TextWriterTest, ControlCharactersCannotBreakPagesOrLines)
{
    // The form feed, newline and \x01 vanish and the tab becomes one blank, so "a\fb\nc\td\x01"
    // gives "abc d".
    EXPECT_EQ(linesOf({at(0, 0, "a\fb\nc\td\x01")}), (QStringList{"abc d"}));
}

TEST(TextWriterTest, FileIsUtf8WithAFormFeedBetweenPages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    exportPages(path, fixturePages(3));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Three pages with a feed only between them split into exactly three parts, so no feed follows
    // the last page.
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_EQ(pages.size(), 3);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(pages[n - 1].contains(QString::fromUtf8(kFixtureCustomer)));
        EXPECT_TRUE(pages[n - 1].contains(QStringLiteral("Página %1 de 3").arg(n)));
        EXPECT_TRUE(pages[n - 1].endsWith(QLatin1Char('\n')));
    }
    // The amount is right-aligned under its right-aligned header.
    const QStringList lines = pages[0].split(QLatin1Char('\n'));
    // Finds the header line, which starts with Cliente and ends with Valor.
    const qsizetype header = lines.indexOf(QRegularExpression(QStringLiteral("^Cliente.*Valor$")));
    ASSERT_GE(header, 0) << pages[0].toStdString();
    EXPECT_TRUE(lines.at(header + 1).endsWith(QString::fromLatin1(kFixtureAmount)));
    // Equal lengths mean the amount ends in the same column as its right-aligned header.
    EXPECT_EQ(lines.at(header + 1).size(), lines.at(header).size());
}

} // namespace
} // namespace vq

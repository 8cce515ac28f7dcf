/*
 * Checks that RtfWriter keeps text and font names from breaking the RTF structure. escaped() is
 * compared with the expected bytes for braces, backslashes, control characters and non-ASCII text.
 * A whole export that uses odd font family names is then parsed back, and its font table entries
 * are counted.
 */
#include "export/rtf/RtfWriter.h"

#include "ExportRun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(RtfWriterTest, TextCannotEscapeItsGroup)
{
    const struct
    {
        const char *text;
        const char *rtf;
    } cases[] = {
        {"plain", "plain"},
        {"{\\par}", "\\{\\\\par\\}"},
        {"a\tb", "a\\tab b"},
        {"linha\nquebra\r\f", "linhaquebra"},
        {"ção", "\\u231?\\u227?o"},
        {"€ 5", "\\u8364? 5"},
        {"\xef\xbf\xbf", "\\u-1?"},                  // U+FFFF as a signed 16-bit unit
        {"\xf0\x9f\x98\x80", "\\u-10179?\\u-8704?"}, // a pair: both halves
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RtfWriter::escaped(QString::fromUtf8(c.text)), QByteArray(c.rtf));
    }
}

TEST(RtfWriterTest, FontNamesCannotBreakTheFontTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.rtf"));
    Page page(1, QSizeF(2100, 2970), QMarginsF());
    // Each family holds a character that means something in RTF: a semicolon ends a font table
    // entry, braces open and close groups, and a backslash starts a control word.
    for (const char *family : {"Fonte; Estranha", "Chaves {x}", "Barra \\ invertida"}) {
        QFont font(QString::fromLatin1(family));
        font.setPointSize(10);
        page.add(PageText{.box = QRectF(100, 100, 800, 50),
                          .clip = {},
                          .text = QStringLiteral("x"),
                          .font = font});
    }
    exportPages(path, {page});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString rtf = QString::fromLatin1(file.readAll());
    // The table's entries, read as a reader does: braces nest, a backslash escapes the next.
    const qsizetype start = rtf.indexOf(QStringLiteral("{\\fonttbl"));
    ASSERT_GE(start, 0);
    QStringList entries;
    int depth = 0;
    for (qsizetype i = start; i < rtf.size(); ++i) {
        const QChar c = rtf.at(i);
        if (c == QLatin1Char('\\')) {
            if (depth == 2)
                entries.last() += rtf.mid(i, 2);
            ++i;
        } else if (c == QLatin1Char('{')) {
            if (++depth == 2)
                entries.append(QString());
        } else if (c == QLatin1Char('}')) {
            // Closing the table's group ends the scan, so text after the table is never read.
            if (--depth == 0)
                break;
        } else if (depth == 2) {
            entries.last() += c;
        }
    }
    // Three entries, each one name ended by its only ";".
    ASSERT_EQ(entries.size(), 3) << rtf.toStdString();
    for (const QString &entry : entries)
        EXPECT_TRUE(entry.endsWith(QLatin1Char(';')) && entry.count(QLatin1Char(';')) == 1)
            << entry.toStdString();
}

} // namespace
} // namespace vq

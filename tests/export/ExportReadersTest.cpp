// Each format opened by a real reader, as users will open it.
#include "ExportRun.h"
#include "ExternalReaders.h"
#include "PageFixture.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>

namespace vq {
namespace {

// Each test gets its own QTemporaryDir, removed when the fixture is destroyed, so the exported
// files, reader profiles and screenshots of one test never reach another.
class ExportReadersTest : public testing::Test
{
protected:
    // Writes `pages` fixture pages under `name` in the temporary folder and returns that path;
    // formats that give one file per page write numbered files beside it, such as page-2.svg, and
    // the tests open those by name.
    QString exported(const QString &name, int pages = 2, const ExportOptions &options = {})
    {
        const QString path = m_dir.filePath(name);
        exportPages(path, fixturePages(pages), options);
        return path;
    }
    // Working folder handed to the readers, so their private HOME, profiles and outputs stay
    // inside the temporary folder.
    QString work() const { return m_dir.path(); }

    QTemporaryDir m_dir;
};

// Reads a file as UTF-8; a file that cannot be opened gives an empty string, so a later check
// fails on the content instead of throwing.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Why a test cannot run: the reader it needs is missing (empty when it is there).
std::string missing(const char *program, const char *package)
{
    // The result is empty when the program is on PATH, so the callers' if-with-initializer skips
    // only when there is a reason to give.
    if (hasProgram(QString::fromLatin1(program)))
        return {};
    return std::string(program) + " is not installed (Debian package " + package + ")";
}

TEST_F(ExportReadersTest, ChromiumRendersHtmlWithSelectableText)
{
    if (const std::string why = missing("chromium", "chromium"); !why.empty())
        GTEST_SKIP() << why;
    const QString html = exported(QStringLiteral("report.html"));
    // The profile folder sits inside the work folder, so every Chromium run uses a fresh profile
    // of its own.
    const QString profile = QStringLiteral("--user-data-dir=") + work() + QStringLiteral("/chrome");
    const QStringList common{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                             QStringLiteral("--disable-gpu"), profile};
    // --dump-dom prints the document as the browser serialised it, so the customer's & and < must
    // come back as entities, which shows they were read as text and not as markup.
    const ReaderRun dom = runReader(
        QStringLiteral("chromium"),
        common + QStringList{QStringLiteral("--dump-dom"), QStringLiteral("file://") + html},
        work());
    const QString text = QString::fromUtf8(dom.out);
    EXPECT_TRUE(text.contains(QStringLiteral("Conceição &amp; Filhos &lt;Ltda&gt;")))
        << dom.err.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Página 2 de 2")));
    // One element with class page for each of the two fixture pages.
    EXPECT_EQ(text.count(QStringLiteral("class=\"page\"")), 2);

    const QString shot = work() + QStringLiteral("/shot.png");
    // The result of this run is not checked; a failed screenshot leaves no file, and the isNull
    // assertion then fails.
    runReader(QStringLiteral("chromium"),
              common
                  + QStringList{QStringLiteral("--screenshot=") + shot,
                                QStringLiteral("--window-size=1280,1400"),
                                QStringLiteral("file://") + html},
              work());
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    // The sheet is white on grey, and the title, table and logo put dark and blue pixels on it.
    int white = 0;
    int dark = 0;
    int blue = 0;
    // Every second pixel in each direction is sampled, a quarter of the image, so the white
    // threshold of one sixteenth of all pixels means a quarter of the samples; at 1280 by 1400
    // that is 112000 of 448000.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            white += c == QColor(Qt::white);
            dark += c.lightness() < 80;
            // Blue means a high blue value with a low red value, which matches the logo's blue
            // half and leaves out white, whose red value is also high.
            blue += c.blue() > 200 && c.red() < 60;
        }
    EXPECT_GT(white, image.width() * image.height() / 16);
    EXPECT_GT(dark, 200);
    EXPECT_GT(blue, 20);
}

TEST_F(ExportReadersTest, LibreOfficeReadsRtfTextInPlace)
{
    if (const std::string why = missing("soffice", "libreoffice-writer-nogui"); !why.empty())
        GTEST_SKIP() << why;
    const QString rtf = exported(QStringLiteral("report.rtf"));
    const QString pdf = libreOfficeConvert(rtf, QStringLiteral("pdf"), QStringLiteral("pdf"),
                                           work() + QStringLiteral("/lo"));
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = pdfText(pdf, work());
    // Empty parts are dropped, so the list holds only the PDF pages that have text.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8(kFixtureTitle))) << text.toStdString();
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8(kFixtureCustomer)));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Página 2 de 2")));
    // Texts of one printed line stay on one line, in their order.
    const QRegularExpression row(
        QStringLiteral("Conceição & Filhos <Ltda> +007 +25/12/2026 +1.234,56"));
    // Each " +" accepts any run of spaces that -layout puts between columns, while the five fields
    // must still appear on one line and in this order.
    EXPECT_TRUE(pages[0].contains(row)) << pages[0].toStdString();
}

TEST_F(ExportReadersTest, LibreOfficeReadsXlsxNumbersAndDates)
{
    if (const std::string why = missing("soffice", "libreoffice-calc-nogui"); !why.empty())
        GTEST_SKIP() << why;
    const QString xlsx = exported(QStringLiteral("report.xlsx"));
    // Raw values, not as shown: a number cell gives its value with a decimal point.
    const QString csv = libreOfficeConvert(
        xlsx,
        QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false"),
        QStringLiteral("csv"), work() + QStringLiteral("/lo"));
    ASSERT_FALSE(csv.isEmpty());
    const QStringList rows = readAll(csv).split(QLatin1Char('\n'));
    const QStringList header = rows.filter(QStringLiteral("Cliente"));
    ASSERT_EQ(header.size(), 2) << readAll(csv).toStdString(); // one per page
    // The header row appears once per page and the first one is used; the row right after it holds
    // that page's values.
    const qsizetype at = rows.indexOf(header.first());
    // A plain comma split is enough because none of the fixture's values holds a comma, and the
    // equal column counts checked next confirm that no field was split.
    const QStringList titles = rows.at(at).split(QLatin1Char(','));
    const QStringList values = rows.at(at + 1).split(QLatin1Char(','));
    ASSERT_EQ(values.size(), titles.size()) << rows.at(at + 1).toStdString();
    // Each value under its header.
    EXPECT_EQ(values.at(titles.indexOf(QStringLiteral("Cliente"))),
              QString::fromUtf8(kFixtureCustomer));
    // The leading zeros survive, so the code was written as text and not as the number 7.
    EXPECT_EQ(values.at(titles.indexOf(QStringLiteral("Código"))), QStringLiteral("007"));
    // The printed 1.234,56 comes back with a decimal point and no grouping, so it was stored as a
    // number.
    EXPECT_EQ(values.at(titles.indexOf(QStringLiteral("Valor"))), QStringLiteral("1234.56"));
    // A date cell shows in the reader's own date format (month first in its English locale),
    // where a text would have kept the printed day-first form.
    EXPECT_EQ(values.at(titles.indexOf(QStringLiteral("Data"))), QStringLiteral("12/25/2026"));
}

TEST_F(ExportReadersTest, ImageMagickDecodesPicturesAtTheChosenResolution)
{
    if (const std::string why = missing("identify", "imagemagick"); !why.empty())
        GTEST_SKIP() << why;
    for (const char *extension : {"gif", "jpg", "bmp"}) {
        for (const double dpi : {150.0, 72.0}) {
            SCOPED_TRACE(std::string(extension) + " at " + std::to_string(dpi));
            ExportOptions options;
            options.dotsPerInch = dpi;
            const QString ext = QLatin1String(extension);
            // Naming files by resolution keeps the two runs of one format apart, for example
            // page150.gif and page72.gif.
            const QString base = QStringLiteral("page%1.%2").arg(int(dpi)).arg(ext);
            exported(base, 2, options);
            // The second page's file has -2 before its extension.
            const QString second =
                m_dir.filePath(QStringLiteral("page%1-2.%2").arg(int(dpi)).arg(ext));
            const ReaderRun run =
                runReader(QStringLiteral("identify"),
                          {QStringLiteral("-format"), QStringLiteral("%w %h"), second}, work());
            // The page is 2100 by 2970 tenths of a millimetre and an inch is 254 tenths, so at 150
            // dpi the size is 2100*150/254 = 1240.16, rounded to 1240, by 2970*150/254 = 1753.94,
            // rounded to 1754; at 72 dpi it is 595 by 842.
            const int width = int(std::lround(2100 * dpi / 254));
            const int height = int(std::lround(2970 * dpi / 254));
            EXPECT_EQ(QString::fromLatin1(run.out), QStringLiteral("%1 %2").arg(width).arg(height))
                << run.err.toStdString();
        }
    }
}

TEST_F(ExportReadersTest, SvgPagesParseWithTheirText)
{
    // No external program is needed here, so this test never skips; QXmlStreamReader checks that
    // each page file is well-formed XML.
    exported(QStringLiteral("page.svg"));
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        QFile file(m_dir.filePath(QStringLiteral("page-%1.svg").arg(n)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString text;
        QString width;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("svg"))
                width = xml.attributes().value(QStringLiteral("width")).toString();
            else if (xml.name() == QLatin1String("text"))
                text +=
                    xml.readElementText(QXmlStreamReader::IncludeChildElements) + QLatin1Char('|');
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // 210mm is the fixture's width of 2100 tenths of a millimetre.
        EXPECT_EQ(width, QStringLiteral("210mm"));
        EXPECT_TRUE(text.contains(QString::fromUtf8(kFixtureCustomer))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Página %1 de 2").arg(n)));
    }
}

TEST_F(ExportReadersTest, LibreOfficeDrawsMetafilesWithTheirText)
{
    if (const std::string why = missing("soffice", "libreoffice-draw-nogui"); !why.empty())
        GTEST_SKIP() << why;
    for (const char *extension : {"emf", "wmf"}) {
        SCOPED_TRACE(extension);
        exported(QStringLiteral("drawing.") + QLatin1String(extension));
        // Only the second page's file is converted, so the "Página 2 de 2" check shows that each
        // page gets a file with its own content.
        const QString pdf = libreOfficeConvert(
            m_dir.filePath(QStringLiteral("drawing-2.") + QLatin1String(extension)),
            QStringLiteral("pdf"), QStringLiteral("pdf"),
            work() + QStringLiteral("/lo-") + QLatin1String(extension));
        ASSERT_FALSE(pdf.isEmpty());
        const QString text = pdfText(pdf, work());
        EXPECT_TRUE(text.contains(QString::fromUtf8(kFixtureTitle))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Página 2 de 2")));
        // Clipped texts in a row share the baseline: a restored device state once dropped the
        // alignment of the texts after the first.
        const QRegularExpression row(
            QStringLiteral("Conceição & Filhos <Ltda> +007 +25/12/2026 +1.234,56"));
        EXPECT_TRUE(text.contains(row)) << text.toStdString();
    }
}

TEST_F(ExportReadersTest, LibwmfReadsWmfText)
{
    if (const std::string why = missing("wmf2svg", "libwmf-bin"); !why.empty())
        GTEST_SKIP() << why;
    exported(QStringLiteral("drawing.wmf"));
    // Only the first page's file is converted, and the SVG is written where -o points.
    const QString svg = work() + QStringLiteral("/drawing.svg");
    const ReaderRun run = runReader(
        QStringLiteral("wmf2svg"),
        {QStringLiteral("-o"), svg, m_dir.filePath(QStringLiteral("drawing-1.wmf"))}, work());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // libwmf writes the 8-bit text as it is, unescaped, one element per character placed by
    // the record's advances: read it as Latin-1 and join what the text elements hold.
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString raw = QString::fromLatin1(file.readAll());
    QString text;
    // The lazy (.*?) stops at the first closing tag, so each match is one element's content, and
    // DotMatchesEverythingOption lets that content span lines.
    const QRegularExpression element(QStringLiteral("<text[^>]*>(.*?)</text>"),
                                     QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch &m : element.globalMatch(raw))
        text += m.captured(1);
    EXPECT_TRUE(text.contains(QString::fromUtf8(kFixtureCustomer))) << text.toStdString();
    // The amount's dot and comma must survive as well as the accented customer name.
    EXPECT_TRUE(text.contains(QStringLiteral("1.234,56")));
}

} // namespace
} // namespace vq

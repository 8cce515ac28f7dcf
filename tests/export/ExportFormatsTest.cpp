/*
 * Checks the export format registry: finding a format from a file's extension, the dialog filter
 * string built from the registered formats, the order of those formats, and the VortiqError that
 * createPageWriter raises for an unknown extension or a picture resolution out of range. Each case
 * table runs under SCOPED_TRACE, so a failure names the path or value it came from.
 */
#include "export/registry/ExportFormats.h"

#include "kernel/VortiqError.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(ExportFormatsTest, FilesFindTheirFormatByExtensionInAnyCase)
{
    // The rows cover upper and lower case, both spellings of HTML and JPEG, a name with two dots
    // where only the last suffix may decide, and names with an unknown extension or none.
    const struct
    {
        const char *path;
        const char *format; // nullptr: none
    } cases[] = {
        {"/tmp/a.html", "HTML"},
        {"/tmp/a.HTM", "HTML"},
        {"a.rtf", "RTF"},
        {"a.xlsx", "Excel"},
        {"a.txt", "Texto"},
        {"a.gif", "GIF"},
        {"a.JPG", "JPEG"},
        {"a.jpeg", "JPEG"},
        {"a.bmp", "BMP"},
        {"a.svg", "SVG"},
        {"a.emf", "EMF"},
        {"a.wmf", "WMF"},
        {"a.vqp", "Páginas Vortiq"},
        {"A.VQP", "Páginas Vortiq"},
        {"relatorio.v2.txt", "Texto"},
        {"a.doc", nullptr},
        {"sem-extensao", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const ExportFormat *format = findExportFormat(QString::fromLatin1(c.path));
        // A format that is not found maps to an empty QString, and QString::fromUtf8 of a null
        // pointer is also empty, so the null rows compare equal without a branch.
        EXPECT_EQ(format ? format->name : QString(), QString::fromUtf8(c.format));
    }
}

TEST(ExportFormatsTest, DialogFiltersListEveryFormatOnce)
{
    // Splitting on ";;" gives one entry per listed format, so the size check fails if a format is
    // left out of the string or listed twice.
    const QStringList filters = exportFileFilters().split(QStringLiteral(";;"));
    ASSERT_EQ(filters.size(), qsizetype(exportFormats().size()));
    for (const ExportFormat &format : exportFormats()) {
        SCOPED_TRACE(format.name.toStdString());
        EXPECT_TRUE(filters.contains(format.filter));
        for (const QString &extension : format.extensions)
            EXPECT_TRUE(format.filter.contains(QStringLiteral("*.") + extension));
    }
}

TEST(ExportFormatsTest, PageFileIsListedLast)
{
    const std::vector<ExportFormat> &formats = exportFormats();
    // At least two formats are needed before the second-to-last one can be read.
    ASSERT_GE(formats.size(), 2u);
    EXPECT_EQ(formats.back().filter, QStringLiteral("Páginas Vortiq (*.vqp)"));
    EXPECT_EQ(formats[formats.size() - 2].name, QStringLiteral("SVG"));
    EXPECT_TRUE(exportFileFilters().endsWith(QStringLiteral(";;Páginas Vortiq (*.vqp)")));
}

TEST(ExportFormatsTest, UnknownExtensionIsRefusedListingTheKnownOnes)
{
    try {
        // The empty braces pass default ExportOptions, so the extension alone decides the outcome.
        createPageWriter(QStringLiteral("/tmp/report.doc"), {});
        FAIL() << "no error";
    } catch (const VortiqError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("report.doc")));
        EXPECT_TRUE(error.message().contains(QStringLiteral(".xlsx")));
    }
}

TEST(ExportFormatsTest, PictureResolutionOutOfRangeIsRefused)
{
    // Zero, a negative value, a very small value, a very large value and NaN must each throw; 300
    // below is the case that must be accepted.
    for (const double dpi : {0.0, -150.0, 5.0, 100000.0, std::nan("")}) {
        SCOPED_TRACE(dpi);
        ExportOptions options;
        options.dotsPerInch = dpi;
        EXPECT_THROW(createPageWriter(QStringLiteral("/tmp/page.gif"), options), VortiqError);
    }
    ExportOptions options;
    options.dotsPerInch = 300;
    EXPECT_NE(createPageWriter(QStringLiteral("/tmp/page.bmp"), options), nullptr);
}

} // namespace
} // namespace vq

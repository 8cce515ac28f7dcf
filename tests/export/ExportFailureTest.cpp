/*
 * Runs the exports against every format that exportFormats lists, each test in its own temporary
 * folder. The tests expect failures to be thrown as a VortiqError whose message contains the
 * target path. A failed, empty or abandoned run must leave no new file and must not damage an
 * existing one. A missing font must be warned about once. File-per-page formats must number their
 * files and remove stale numbered pages left by an earlier, longer run.
 */
#include "ExportRun.h"
#include "FileSizeLimit.h"
#include "PageFixture.h"

#include "export/common/PageWriter.h"
#include "kernel/VortiqError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vq {
namespace {

// Every case runs over every format the registry lists.
class ExportFailureTest : public testing::TestWithParam<ExportFormat>
{
protected:
    // Builds a path in m_dir from the stem and the format's first extension, giving
    // report.<extension> by default.
    QString target(const QString &stem = QStringLiteral("report")) const
    {
        return m_dir.filePath(stem + QLatin1Char('.') + GetParam().extensions.first());
    }
    QTemporaryDir m_dir;
};

// Returns the VortiqError message, or an empty string when the call throws nothing; other
// exception types propagate out of the test.
QString errorOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const VortiqError &error) {
        return error.message();
    }
    return QString();
}

TEST_P(ExportFailureTest, FolderThatDoesNotExistFailsNamingTheFile)
{
    const QString path =
        m_dir.filePath(QStringLiteral("missing/report.") + GetParam().extensions.first());
    const QString message = errorOf([&] { exportPages(path, fixturePages()); });
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    // The missing subfolder is not created, and nothing else is left behind.
    EXPECT_TRUE(folderEntries(m_dir.path()).isEmpty());
}

TEST_P(ExportFailureTest, PathThatIsAFolderFails)
{
    const QString path = target();
    // A folder occupies the target name; the assertion below expects it to remain the folder's
    // only entry.
    ASSERT_TRUE(QDir().mkdir(path));
    const QString message = errorOf([&] { exportPages(path, fixturePages()); });
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_EQ(folderEntries(m_dir.path()), QStringList{QFileInfo(path).fileName()});
}

TEST_P(ExportFailureTest, FullDiskKeepsThePreviousFileWhole)
{
    const QString path = target();
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous export");
    }
    QString message;
    {
        // Three pages are exported while the limit is held. The run must fail, and afterwards the
        // old bytes must still be intact with no leftover file beside them.
        const FileSizeLimit limit(64);
        message = errorOf([&] { exportPages(path, fixturePages(3)); });
    }
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("previous export"));
    EXPECT_EQ(folderEntries(m_dir.path()), QStringList{QFileInfo(path).fileName()});
}

TEST_P(ExportFailureTest, RunWithoutPagesWritesNothing)
{
    // An empty page list is itself an error, and the message still names the target.
    const QString message = errorOf([&] { exportPages(target(), {}); });
    EXPECT_TRUE(message.contains(target())) << message.toStdString();
    EXPECT_TRUE(folderEntries(m_dir.path()).isEmpty());
}

TEST_P(ExportFailureTest, AbandonedRunLeavesNoFile)
{
    {
        // The writer gets begin and addPage but no finish, so its destruction alone must leave the
        // folder empty.
        const std::unique_ptr<PageSink> writer = createPageWriter(target(), {});
        writer->begin({});
        for (const Page &page : fixturePages(2))
            writer->addPage(page);
        // Cancelled: destroyed without finish().
    }
    EXPECT_TRUE(folderEntries(m_dir.path()).isEmpty());
}

TEST_P(ExportFailureTest, MissingFontIsReportedOnceAndTheExportCompletes)
{
    std::vector<Page> pages = fixturePages(2);
    for (Page &page : pages) {
        QFont font(QStringLiteral("Fonte Que Nao Existe"));
        font.setPointSize(10);
        page.add(PageText{.box = QRectF(100, 2500, 800, 50),
                          .clip = {},
                          .text = QStringLiteral("sem fonte"),
                          .font = font});
    }
    QStringList warnings;
    ExportOptions options;
    options.warn = [&](const QString &warning) { warnings.append(warning); };
    exportPages(target(), pages, options);
    const QString ext = GetParam().extensions.first();
    // Only txt and vqp expect no warning. The remaining formats must report the missing family
    // exactly once, even though it appears on two pages.
    if (ext == QLatin1String("txt") || ext == QLatin1String("vqp"))
        EXPECT_TRUE(warnings.isEmpty()); // plain text has no fonts; page files keep their names
    else
        EXPECT_EQ(warnings.filter(QStringLiteral("Fonte Que Nao Existe")).size(), 1)
            << warnings.join(QLatin1Char('\n')).toStdString();
    // outputPaths gives the files the layout produces for two pages. The first of them must exist
    // and be non-empty.
    EXPECT_TRUE(
        QFileInfo(PageWriter::outputPaths(target(),
                                          GetParam().filePerPage ? PageWriter::Layout::FilePerPage
                                                                 : PageWriter::Layout::OneFile,
                                          2)
                      .first())
            .size()
        > 0);
}

TEST_P(ExportFailureTest, ALongerEarlierExportLeavesNoStalePageFiles)
{
    const QString ext = GetParam().extensions.first();
    const auto numbered = [&](int count) {
        QStringList names;
        for (int n = 1; n <= count; ++n)
            names << QStringLiteral("report-%1.").arg(n) + ext;
        return names;
    };
    // report-9 exists before the runs. After four pages and then two, a file-per-page format must
    // remove report-3 and report-4 yet keep report-9.
    QFile unrelated(m_dir.filePath(QStringLiteral("report-9.") + ext));
    ASSERT_TRUE(unrelated.open(QIODevice::WriteOnly));
    unrelated.close();
    exportPages(target(), fixturePages(4));
    exportPages(target(), fixturePages(2));
    QStringList expected = GetParam().filePerPage ? numbered(2) : QStringList{"report." + ext};
    expected << "report-9." + ext; // not next to the run's own files: kept
    expected.sort();
    EXPECT_EQ(folderEntries(m_dir.path()), expected);

    if (GetParam().filePerPage) {
        // A one-page run writes the plain name, so report-1 and report-2 are removed and only
        // report.<extension> and report-9 remain.
        exportPages(target(), fixturePages(1));
        EXPECT_EQ(folderEntries(m_dir.path()), (QStringList{"report-9." + ext, "report." + ext}));
    }
}

TEST_P(ExportFailureTest, PagesGiveTheFilesTheFormatPromises)
{
    exportPages(target(), fixturePages(3));
    const QString ext = GetParam().extensions.first();
    const QStringList expected =
        GetParam().filePerPage
            ? QStringList{"report-1." + ext, "report-2." + ext, "report-3." + ext}
            : QStringList{"report." + ext};
    EXPECT_EQ(folderEntries(m_dir.path()), expected);

    // One page keeps the name chosen, and files are replaced, not appended to.
    QTemporaryDir single;
    const QString path = single.filePath("one." + ext);
    exportPages(path, fixturePages(1));
    const qint64 size = QFileInfo(path).size();
    // Exporting the same page again must give the same size, which shows the file is replaced
    // rather than appended to.
    exportPages(path, fixturePages(1));
    EXPECT_EQ(folderEntries(single.path()), QStringList{"one." + ext});
    EXPECT_EQ(QFileInfo(path).size(), size);
}

// Names each instantiation after the format's first extension.
std::string formatName(const testing::TestParamInfo<ExportFormat> &info)
{
    return info.param.extensions.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, ExportFailureTest, testing::ValuesIn(exportFormats()),
                         formatName);

} // namespace
} // namespace vq

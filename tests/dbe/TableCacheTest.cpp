// The copies of CSV tables kept across processes: reused by a second process, rebuilt when the
// file changes or the copy is damaged, built safely by two processes at once, bounded.
#include "DbeTestSupport.h"
#include "FileSizeLimit.h"

#include "dbe/DbeError.h"
#include "dbe/Field.h"
#include "dbe/LocalConnection.h"
#include "dbe/Query.h"
#include "dbe/TableCache.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>

using vq::dbe::Query;
using vq::dbe::TableCache;

namespace {

// The rows of `sql` on `database`, one text per row, fields joined by '|'.
QStringList rowsOf(const QString &database, const QString &sql)
{
    Query q;
    q.setDatabaseName(database);
    q.setSqlText(sql);
    q.open();
    QStringList rows;
    // The loop reads from the current row until eof, so it relies on open() leaving the query on
    // the first row.
    for (; !q.eof(); q.next()) {
        QStringList fields;
        for (int i = 0; i < q.fieldCount(); ++i)
            fields << q.field(i)->text();
        rows << fields.join(u'|');
    }
    return rows;
}

// Builds a CSV with header N,NOME and rows "i,nome i" for i from 1 up to count; for example, count
// 2 gives "N,NOME\n1,nome 1\n2,nome 2\n".
QByteArray numbersCsv(int count)
{
    QByteArray bytes = "N,NOME\n";
    for (int i = 1; i <= count; ++i)
        bytes += QByteArray::number(i) + ",nome " + QByteArray::number(i) + '\n';
    return bytes;
}

// Returns the inode number, or 0 if stat fails. A file renamed into place gets a new inode, so an
// unchanged inode shows the copy was not replaced.
quint64 inodeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

// A child process gets its table folder, its output file and the shared cache home through these
// variables. A set folder variable is what marks a process as the child.
const char *childFolder = "VORTIQ_TEST_CACHE_CHILD_FOLDER";
const char *childOutput = "VORTIQ_TEST_CACHE_CHILD_OUTPUT";
const char *childCacheHome = "VORTIQ_TEST_CACHE_CHILD_HOME"; // the test main sets its own

} // namespace

class TableCacheTest : public DbeTest
{
protected:
    void SetUp() override
    {
        DbeTest::SetUp();
        cacheHome = scratch.filePath("cache-home");
        // Each test points XDG_CACHE_HOME at a fresh folder under scratch, so tests never share
        // copies and cacheFolder() knows where to look.
        qputenv("XDG_CACHE_HOME", cacheHome.toUtf8());
    }

    QString cacheFolder() const { return cacheHome + QStringLiteral("/vortiq/tabelas"); }

    // Only *.sqlite files count, so temporary files left by a build do not.
    QStringList copies() const { return QDir(cacheFolder()).entryList({"*.sqlite"}, QDir::Files); }

    // This test program run again as another process that reads table NUMEROS of `folder`
    // (the child test below); its rows come back through a file.
    QProcess *startChild(const QString &folder, const QString &output)
    {
        // The caller owns the returned process; the tests hold it in a unique_ptr.
        auto *child = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(childFolder, folder);
        env.insert(childOutput, output);
        env.insert(childCacheHome, cacheHome);
        child->setProcessEnvironment(env);
        // The child's stderr is forwarded to this process, so its failures show in the test log.
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Runs this same test binary, filtered down to the child test only.
        child->start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=TableCacheChild.ReadsNumbers"});
        return child;
    }

    static QStringList readOutput(const QString &output)
    {
        QFile f(output);
        // A missing output file, as when the child fails before writing, gives an empty list, so
        // the size checks fail instead of the read.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // SkipEmptyParts drops the empty entry after the trailing newline that the child writes.
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QString cacheHome;
};

// Not a test of its own: the process the tests above start.
TEST(TableCacheChild, ReadsNumbers)
{
    if (qEnvironmentVariableIsEmpty(childFolder))
        GTEST_SKIP() << "runs only as the second process of the TableCacheTest cases";
    // Replaces the cache home that the test main set with the parent's, so every child and the
    // parent use one cache folder.
    qputenv("XDG_CACHE_HOME", qgetenv(childCacheHome));
    const QStringList rows =
        rowsOf(qEnvironmentVariable(childFolder), "SELECT N, NOME FROM NUMEROS ORDER BY N");
    QFile out(qEnvironmentVariable(childOutput));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(rows.join(u'\n').toUtf8() + '\n');
}

TEST_F(TableCacheTest, ASecondProcessReusesTheCopy)
{
    const QString folder = makeFolder("dados", {{"NUMEROS.csv", numbersCsv(50)}});
    std::unique_ptr<QProcess> first(startChild(folder, scratch.filePath("first.txt")));
    ASSERT_TRUE(first->waitForFinished(60000));
    ASSERT_EQ(copies().size(), 1);
    const QString copy = cacheFolder() + u'/' + copies().first();
    // The inode is kept so the second run can show that the same file was reused.
    const quint64 inode = inodeOf(copy);

    std::unique_ptr<QProcess> second(startChild(folder, scratch.filePath("second.txt")));
    ASSERT_TRUE(second->waitForFinished(60000));
    // A new import would have renamed a new file into place.
    EXPECT_EQ(copies(), QStringList{QFileInfo(copy).fileName()});
    EXPECT_EQ(inodeOf(copy), inode);
    const QStringList rows = readOutput(scratch.filePath("second.txt"));
    ASSERT_EQ(rows.size(), 50);
    EXPECT_EQ(rows.last(), "50|nome 50");
    EXPECT_EQ(readOutput(scratch.filePath("first.txt")), rows);
}

TEST_F(TableCacheTest, AnEditedFileIsImportedAgain)
{
    const QString folder = makeFolder("dados", {{"NUMEROS.csv", numbersCsv(3)}});
    const QString sql = "SELECT N, NOME FROM NUMEROS ORDER BY N";
    EXPECT_EQ(rowsOf(folder, sql).size(), 3);
    vq::dbe::Session::instance().closeAll(); // as the next run would
    // Four rows instead of three change the file's size.
    writeFile(folder + "/NUMEROS.csv", numbersCsv(4));
    EXPECT_EQ(rowsOf(folder, sql), QStringList({"1|nome 1", "2|nome 2", "3|nome 3", "4|nome 4"}));
    // Within one run too, and with the same size: the modification time tells.
    QByteArray same = numbersCsv(4);
    // The replacement has the same length, so the file size stays equal and only the modification
    // time differs.
    same.replace("nome 4", "NOME 4");
    writeFile(folder + "/NUMEROS.csv", same);
    EXPECT_EQ(rowsOf(folder, sql).last(), "4|NOME 4");
    EXPECT_EQ(copies().size(), 1); // the copies of earlier states are gone
}

TEST_F(TableCacheTest, ADamagedCopyIsBuiltAgain)
{
    // Each case damages the cached copy in a different way. The next read must still return the
    // full, correct answer.
    const struct
    {
        const char *name;
        std::function<void(QFile &)> damage;
    } cases[] = {
        {"garbage", [](QFile &f) { f.write(QByteArray(f.size(), 'x')); }},
        {"truncated", [](QFile &f) { f.resize(f.size() / 2); }},
        {"empty", [](QFile &f) { f.resize(0); }},
        {"page overwritten",
         [](QFile &f) {
             // Overwrites the file's last 4096 bytes while keeping its size and its start
             // unchanged.
             f.seek(f.size() - 4096);
             f.write(QByteArray(4096, '\x7f'));
         }},
    };
    // For 2000 rows, SUM(N) is 2000*2001/2 = 2001000. MAX(NOME) compares text, so "nome 999" sorts
    // above "nome 2000".
    const QString folder = makeFolder("dados", {{"NUMEROS.csv", numbersCsv(2000)}});
    const QString sql = "SELECT COUNT(*), SUM(N), MAX(NOME) FROM NUMEROS";
    const QStringList expected = {"2000|2001000|nome 999"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The first pass builds the copy; later passes see the copy that the previous case
        // rebuilt.
        EXPECT_EQ(rowsOf(folder, sql), expected);
        // Closing the session releases the open copy before it is damaged, and makes the next read
        // open it again.
        vq::dbe::Session::instance().closeAll();
        ASSERT_EQ(copies().size(), 1);
        QFile copy(cacheFolder() + u'/' + copies().first());
        ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
        c.damage(copy);
        copy.close();
        EXPECT_EQ(rowsOf(folder, sql), expected);
        vq::dbe::Session::instance().closeAll();
    }
}

TEST_F(TableCacheTest, TwoProcessesStartingTogetherBothReadEveryRow)
{
    // With 100000 rows, importing is not instant, so the two children are more likely to be
    // building at the same time.
    const QString folder = makeFolder("dados", {{"NUMEROS.csv", numbersCsv(100000)}});
    std::unique_ptr<QProcess> a(startChild(folder, scratch.filePath("a.txt")));
    std::unique_ptr<QProcess> b(startChild(folder, scratch.filePath("b.txt")));
    ASSERT_TRUE(a->waitForFinished(120000));
    ASSERT_TRUE(b->waitForFinished(120000));
    for (const char *output : {"a.txt", "b.txt"}) {
        SCOPED_TRACE(output);
        const QStringList rows = readOutput(scratch.filePath(output));
        ASSERT_EQ(rows.size(), 100000);
        EXPECT_EQ(rows.first(), "1|nome 1");
        EXPECT_EQ(rows.last(), "100000|nome 100000");
    }
    EXPECT_EQ(copies().size(), 1);
    // Neither builder may leave a .tmp file behind.
    EXPECT_TRUE(QDir(cacheFolder()).entryList({"*.tmp"}, QDir::Files).isEmpty());
}

TEST_F(TableCacheTest, TheFolderKeepsTheMostRecentlyUsedCopiesWithinItsBound)
{
    const QString folder = makeFolder(
        "dados",
        {{"A.csv", numbersCsv(20000)}, {"B.csv", numbersCsv(20000)}, {"C.csv", numbersCsv(20000)}});
    // A bound of 2^40 bytes lets the probe keep anything; it is used only to measure the size of
    // one copy. All three CSVs have identical content.
    TableCache probe(scratch.filePath("probe"), qint64(1) << 40);
    const qint64 copySize = QFileInfo(probe.copyOf(folder + "/A.csv", "A")).size();
    // For example, a copySize of 1000 gives a bound of 2500: two copies fit, but three do not.
    TableCache cache(scratch.filePath("bounded"), copySize * 5 / 2); // room for two copies
    const QString a = cache.copyOf(folder + "/A.csv", "A");
    const QString b = cache.copyOf(folder + "/B.csv", "B");
    // A was used long ago, B just now.
    const timespec old[2] = {{1000000, 0}, {1000000, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(a).constData(), old, 0);
    // Building C goes past the bound, so the least recently used copy, A, is removed.
    const QString c = cache.copyOf(folder + "/C.csv", "C");
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_TRUE(QFileInfo::exists(b));
    EXPECT_TRUE(QFileInfo::exists(c));
    EXPECT_EQ(cache.buildCount(), 3);
    // Asking for B again returns its existing path without a fourth build.
    EXPECT_EQ(cache.copyOf(folder + "/B.csv", "B"), b);
    EXPECT_EQ(cache.buildCount(), 3);
}

TEST_F(TableCacheTest, AFullDiskLeavesNoCopyAndTheNextTryBuildsOne)
{
    const QString folder = makeFolder("dados", {{"NUMEROS.csv", numbersCsv(50000)}});
    TableCache cache(scratch.filePath("cheio"), qint64(1) << 40);
    {
        const FileSizeLimit disk(64 * 1024);
        // The copy of 50000 rows must fail to build while the FileSizeLimit is in scope; the scope
        // ends before the retry.
        EXPECT_THROW(cache.copyOf(folder + "/NUMEROS.csv", "NUMEROS"), vq::dbe::DbeError);
    }
    // The failed build leaves no file at all in the cache folder, neither a partial copy nor a
    // temporary one.
    EXPECT_TRUE(QDir(cache.folder()).entryList(QDir::Files).isEmpty());
    const QString copy = cache.copyOf(folder + "/NUMEROS.csv", "NUMEROS");
    EXPECT_TRUE(QFileInfo::exists(copy));
}

TEST_F(TableCacheTest, AnUnwritableCacheFolderFallsBackToAPrivateCopy)
{
    // A cache home that is a file: no folder can be made under it, even by root.
    writeFile(cacheHome, "not a folder");
    const QString folder = makeFolder("dados", {{"NUMEROS.csv", numbersCsv(3)}});
    // The query works even though the shared cache folder cannot be made.
    EXPECT_EQ(rowsOf(folder, "SELECT NOME FROM NUMEROS WHERE N = 2"), QStringList{"nome 2"});
    auto connection = std::dynamic_pointer_cast<vq::dbe::LocalConnection>(
        vq::dbe::Session::instance().connection(folder));
    ASSERT_TRUE(connection);
    const QString privateFolder = connection->cacheFolder();
    EXPECT_TRUE(privateFolder.startsWith(QDir::tempPath())) << privateFolder.toStdString();
    EXPECT_EQ(QDir(privateFolder).entryList({"*.sqlite"}, QDir::Files).size(), 1);
    // The local shared_ptr is dropped first, so that closeAll can release the last reference to
    // the connection, and the private folder goes with it.
    connection.reset();
    vq::dbe::Session::instance().closeAll();
    EXPECT_FALSE(QFileInfo::exists(privateFolder));
}

// Iterating a million-row query through the database engine: rows per second and the peak
// resident memory while doing it, for the local CSV driver (first query, which imports the
// file; a query of a new process, which finds the copy in the cache folder; later queries)
// and for PostgreSQL (VORTIQ_TEST_PG_* from scripts/test-services.sh; skipped without them).
//
// Side by side with the sqlite3 command-line shell on one generated million-row file (an
// integer, two short texts, a decimal), in CPU time (the shell's as a child process): import,
// reading and printing every row as CSV, and reading every row without printing (a dataset
// against a bare sqlite3_step loop on the same copy).
#include "dbe/CliCommands.h"
#include "dbe/Field.h"
#include "dbe/Query.h"
#include "dbe/Session.h"
#include "dbe/TableCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <QProcess>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

constexpr int rowCount = 1'000'000;

// The table copies go to a cache folder of the run's own, never the user's.
QTemporaryDir &cacheHome()
{
    static QTemporaryDir dir;
    return dir;
}

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "dbe_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    qputenv("XDG_CACHE_HOME", cacheHome().path().toUtf8());
}

void clearTableCache()
{
    vq::dbe::Session::instance().closeAll();
    QDir(vq::dbe::TableCache::defaultFolder()).removeRecursively();
}

// User and system CPU seconds of this process, or of its ended children.
double cpuSeconds(int who)
{
    rusage usage = {};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Peak resident memory of the process since the last resetPeak(), in MiB.
double peakMiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void resetPeak()
{
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// A folder with VENDAS.csv of a million rows (about 60 MB), made once per run.
const QString &csvFolder()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        QFile f(dir.filePath("VENDAS.csv"));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        QTextStream out(&f);
        out << "ID,CLIENTE,DATA,VALOR,PAGO,OBS\n";
        for (int i = 1; i <= rowCount; ++i)
            out << i << ",Cliente " << (i % 5000) << ",2024-" << (1 + i % 12) / 10
                << (1 + i % 12) % 10 << '-' << (1 + i % 28) / 10 << (1 + i % 28) % 10 << ','
                << (i % 100000) / 100.0 << ',' << (i % 2 ? "true" : "false") << ",\"obs, " << i
                << "\"\n";
        return true;
    }();
    static const QString path = made ? dir.path() : QString();
    return path;
}

qint64 iterate(const QString &database, const QString &sql)
{
    vq::dbe::Query q;
    q.setDatabaseName(database);
    q.setSqlText(sql);
    q.open();
    qint64 rows = 0;
    double sum = 0;
    for (; !q.eof(); q.next()) {
        sum += q.field(3)->value().toDouble();
        benchmark::DoNotOptimize(q.field(1)->displayText());
        ++rows;
    }
    benchmark::DoNotOptimize(sum);
    return rows;
}

void report(benchmark::State &state, qint64 rows, double baseMiB)
{
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["rows"] = double(rows);
    state.counters["peak_MiB"] = peakMiB();
    state.counters["growth_MiB"] = peakMiB() - baseMiB;
}

void BM_LocalCsvFirstQuery(benchmark::State &state)
{
    ensureApplication();
    if (csvFolder().isEmpty())
        return state.SkipWithError("cannot write the CSV file");
    qint64 rows = 0;
    double base = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearTableCache();
        resetPeak();
        base = peakMiB();
        state.ResumeTiming();
        rows = iterate(csvFolder(), "SELECT ID, CLIENTE, DATA, VALOR, PAGO, OBS FROM VENDAS");
    }
    report(state, rows, base);
}
BENCHMARK(BM_LocalCsvFirstQuery)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LocalCsvCachedQuery(benchmark::State &state)
{
    ensureApplication();
    if (csvFolder().isEmpty())
        return state.SkipWithError("cannot write the CSV file");
    iterate(csvFolder(), "SELECT COUNT(*), 1, 2, 3 FROM VENDAS"); // loads the table
    resetPeak();
    const double base = peakMiB();
    qint64 rows = 0;
    for (auto _ : state)
        rows = iterate(csvFolder(), "SELECT ID, CLIENTE, DATA, VALOR, PAGO, OBS FROM VENDAS");
    report(state, rows, base);
}
BENCHMARK(BM_LocalCsvCachedQuery)->Unit(benchmark::kMillisecond)->Iterations(2);

// What a new process pays: the engine forgets everything but the cache folder.
void BM_LocalCsvNextProcessQuery(benchmark::State &state)
{
    ensureApplication();
    if (csvFolder().isEmpty())
        return state.SkipWithError("cannot write the CSV file");
    iterate(csvFolder(), "SELECT COUNT(*), 1, 2, 3 FROM VENDAS"); // imports the table
    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vq::dbe::Session::instance().closeAll();
        state.ResumeTiming();
        rows = iterate(csvFolder(), "SELECT ID, CLIENTE, DATA, VALOR, PAGO, OBS FROM VENDAS");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_LocalCsvNextProcessQuery)->Unit(benchmark::kMillisecond)->Iterations(2);

// A folder with MEDIDAS.csv: a million rows of an integer, two short texts and a decimal.
const QString &sideBySideFolder()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        QFile f(dir.filePath("MEDIDAS.csv"));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        QByteArray block = "ID,NOME,CIDADE,VALOR\n";
        for (int i = 1; i <= rowCount; ++i) {
            block += QByteArray::number(i) + ",Cliente " + QByteArray::number(i % 5000) + ",Cidade "
                     + QByteArray::number(i % 300) + ','
                     + QByteArray::number((i % 100000) / 100.0, 'f', 2) + '\n';
            if (block.size() > (1 << 20)) {
                f.write(block);
                block.clear();
            }
        }
        f.write(block);
        return true;
    }();
    static const QString path = made ? dir.path() : QString();
    return path;
}

QString sideBySideCsv()
{
    return sideBySideFolder() + QStringLiteral("/MEDIDAS.csv");
}

// Runs the sqlite3 shell and gives its CPU time.
double runShell(const QStringList &args)
{
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    QProcess shell;
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.start(QStringLiteral("sqlite3"), args);
    if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
        return -1;
    return cpuSeconds(RUSAGE_CHILDREN) - before;
}

// The shell's own copy of MEDIDAS (all columns text, as its .import makes them).
const QString &shellDatabase()
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath("shell.db");
    return path;
}

void BM_Import_Sqlite3Shell(benchmark::State &state)
{
    ensureApplication();
    if (sideBySideFolder().isEmpty())
        return state.SkipWithError("cannot write the CSV file");
    for (auto _ : state) {
        QFile::remove(shellDatabase());
        const double seconds =
            runShell({shellDatabase(), QStringLiteral(".mode csv"),
                      QStringLiteral(".import %1 MEDIDAS").arg(sideBySideCsv())});
        if (seconds < 0)
            return state.SkipWithError("the sqlite3 shell is missing or failed");
        state.SetIterationTime(seconds);
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_Import_Sqlite3Shell)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Import_Vortiq(benchmark::State &state)
{
    ensureApplication();
    if (sideBySideFolder().isEmpty())
        return state.SkipWithError("cannot write the CSV file");
    for (auto _ : state) {
        clearTableCache();
        vq::dbe::TableCache cache(vq::dbe::TableCache::defaultFolder(), qint64(1) << 40);
        const double before = cpuSeconds(RUSAGE_SELF);
        cache.copyOf(sideBySideCsv(), QStringLiteral("MEDIDAS"));
        state.SetIterationTime(cpuSeconds(RUSAGE_SELF) - before);
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_Import_Vortiq)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ScanPrint_Sqlite3Shell(benchmark::State &state)
{
    ensureApplication();
    if (!QFileInfo::exists(shellDatabase())
        && runShell({shellDatabase(), QStringLiteral(".mode csv"),
                     QStringLiteral(".import %1 MEDIDAS").arg(sideBySideCsv())})
               < 0)
        return state.SkipWithError("the sqlite3 shell is missing or failed");
    for (auto _ : state) {
        const double seconds = runShell(
            {QStringLiteral("-csv"), shellDatabase(), QStringLiteral("SELECT * FROM MEDIDAS")});
        state.SetIterationTime(seconds);
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_ScanPrint_Sqlite3Shell)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// What `vortiq-cli sql FOLDER "SELECT * FROM MEDIDAS"` does once the table is cached.
void BM_ScanPrint_Vortiq(benchmark::State &state)
{
    ensureApplication();
    QFile sink(QProcess::nullDevice());
    if (sideBySideFolder().isEmpty() || !sink.open(QIODevice::WriteOnly))
        return state.SkipWithError("cannot write the CSV file");
    QTextStream out(&sink);
    QString errors;
    QTextStream err(&errors);
    const QStringList args = {sideBySideFolder(), QStringLiteral("SELECT * FROM MEDIDAS")};
    vq::dbe::sqlCommand({sideBySideFolder(), QStringLiteral("SELECT COUNT(*) FROM MEDIDAS")}, out,
                        err); // imports the table
    for (auto _ : state) {
        const double before = cpuSeconds(RUSAGE_SELF);
        if (vq::dbe::sqlCommand(args, out, err) != 0)
            return state.SkipWithError(qPrintable(errors));
        out.flush();
        state.SetIterationTime(cpuSeconds(RUSAGE_SELF) - before);
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_ScanPrint_Vortiq)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Every row and every column of the engine's own copy, straight from SQLite.
void BM_Scan_BareSqliteStep(benchmark::State &state)
{
    ensureApplication();
    if (sideBySideFolder().isEmpty())
        return state.SkipWithError("cannot write the CSV file");
    vq::dbe::TableCache cache(vq::dbe::TableCache::defaultFolder(), qint64(1) << 40);
    const QByteArray copy = QFile::encodeName(cache.copyOf(sideBySideCsv(), "MEDIDAS"));
    for (auto _ : state) {
        const double before = cpuSeconds(RUSAGE_SELF);
        sqlite3 *db = nullptr;
        sqlite3_open_v2(copy.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM MEDIDAS", -1, &stmt, nullptr);
        qint64 rows = 0, bytes = 0;
        double sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            bytes += sqlite3_column_int64(stmt, 0);
            bytes += sqlite3_column_bytes(stmt, 1) + sqlite3_column_bytes(stmt, 2);
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 1));
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 2));
            sum += sqlite3_column_double(stmt, 3);
            ++rows;
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        benchmark::DoNotOptimize(sum + double(bytes + rows));
        state.SetIterationTime(cpuSeconds(RUSAGE_SELF) - before);
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_Scan_BareSqliteStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The same rows through a dataset, every field's value read.
void BM_Scan_DataSet(benchmark::State &state)
{
    ensureApplication();
    if (sideBySideFolder().isEmpty())
        return state.SkipWithError("cannot write the CSV file");
    // The first use of a copy in a process checks it; that is not reading rows.
    iterate(sideBySideFolder(), "SELECT COUNT(*), 1, 2, 3 FROM MEDIDAS");
    for (auto _ : state) {
        const double before = cpuSeconds(RUSAGE_SELF);
        vq::dbe::Query q;
        q.setDatabaseName(sideBySideFolder());
        q.setSqlText("SELECT * FROM MEDIDAS");
        q.open();
        double sum = 0;
        for (; !q.eof(); q.next()) {
            sum += q.field(0)->value().toLongLong() + q.field(3)->value().toDouble();
            benchmark::DoNotOptimize(q.field(1)->value());
            benchmark::DoNotOptimize(q.field(2)->value());
        }
        benchmark::DoNotOptimize(sum);
        state.SetIterationTime(cpuSeconds(RUSAGE_SELF) - before);
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_Scan_DataSet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PostgresQuery(benchmark::State &state)
{
    ensureApplication();
    if (qEnvironmentVariableIsEmpty("VORTIQ_TEST_PG_HOST"))
        return state.SkipWithError("no PostgreSQL server (VORTIQ_TEST_PG_HOST unset)");
    const QString path = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
                             .arg(qEnvironmentVariable("VORTIQ_TEST_PG_HOST"),
                                  qEnvironmentVariable("VORTIQ_TEST_PG_PORT"),
                                  qEnvironmentVariable("VORTIQ_TEST_PG_DB"),
                                  qEnvironmentVariable("VORTIQ_TEST_PG_USER"));
    // The engine only reads: a session of the benchmark's own makes and drops the table.
    QSqlDatabase setup = QSqlDatabase::addDatabase("QPSQL", "bench-setup");
    setup.setHostName(qEnvironmentVariable("VORTIQ_TEST_PG_HOST"));
    setup.setPort(qEnvironmentVariable("VORTIQ_TEST_PG_PORT").toInt());
    setup.setDatabaseName(qEnvironmentVariable("VORTIQ_TEST_PG_DB"));
    setup.setUserName(qEnvironmentVariable("VORTIQ_TEST_PG_USER"));
    if (!setup.open()
        || !QSqlQuery(setup).exec(
            "CREATE TABLE bench_vendas AS SELECT g AS id, "
            "'Cliente ' || (g % 5000) AS cliente, date '2024-01-01' + (g % 365) AS data, "
            "(g % 100000) / 100.0 AS valor, g % 2 = 1 AS pago, 'obs, ' || g AS obs "
            "FROM generate_series(1, 1000000) g"))
        return state.SkipWithError(qPrintable(setup.lastError().text()));
    QTemporaryDir config;
    qputenv("VORTIQ_DBE_CONFIG", config.filePath("dbe.ini").toUtf8());
    vq::dbe::AliasTable table;
    table.addStandardAlias("Bench", path, "POSTGRESQL");
    table.save();
    resetPeak();
    const double base = peakMiB();
    qint64 rows = 0;
    const QString sql =
        QStringLiteral("SELECT id, cliente, data, valor, pago, obs FROM bench_vendas");
    for (auto _ : state)
        rows = iterate("Bench", sql);
    report(state, rows, base);
    // A report stopped after a few records must not wait for the rest of the rows.
    QElapsedTimer timer;
    timer.start();
    {
        vq::dbe::Query q;
        q.setDatabaseName("Bench");
        q.setSqlText(sql);
        q.open();
        for (int i = 0; i < 5; ++i)
            q.next();
    }
    state.counters["close_after_5_rows_ms"] = double(timer.elapsed());
    vq::dbe::Session::instance().closeAll();
    qunsetenv("VORTIQ_DBE_CONFIG");
    QSqlQuery(setup).exec("DROP TABLE bench_vendas");
    setup.close();
}
BENCHMARK(BM_PostgresQuery)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

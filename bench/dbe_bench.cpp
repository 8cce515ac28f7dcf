// Iterating a million-row query through the database engine: rows per second and the peak
// resident memory while doing it, for the local CSV driver (first query, which loads the
// file, and later ones on the cache) and for PostgreSQL (VORTIQ_TEST_PG_* from
// scripts/test-services.sh; skipped without them).
#include "dbe/Field.h"
#include "dbe/Query.h"
#include "dbe/Session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

constexpr int rowCount = 1'000'000;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "dbe_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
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
                << (i % 100000) / 100.0
                << ',' << (i % 2 ? "true" : "false") << ",\"obs, " << i << "\"\n";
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
        vq::dbe::Session::instance().closeAll(); // forget the loaded table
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

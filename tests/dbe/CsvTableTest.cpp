/*
 * Exercises folders of CSV files read as tables: quoting, encodings, NULL versus empty text, kind
 * inference (including kinds that change late in a file), statements naming more tables than
 * SQLite attaches, delimiter detection and header naming, error messages, reloading driven by file
 * size and time, CsvReader on its own, and an open dataset that outlives a reload. Most tests
 * build a folder with makeFolder and read it back through Table or Query; readAll gathers every
 * row of one table.
 */
#include "DbeTestSupport.h"

#include "dbe/Catalog.h"
#include "dbe/CsvReader.h"
#include "dbe/DbeError.h"
#include "dbe/Field.h"
#include "dbe/Query.h"
#include "dbe/Table.h"

#include <QDateTime>

#include <fcntl.h>
#include <sys/stat.h>

using namespace vq::dbe;
using vq::FieldKind;

using CsvTableTest = DbeTest;

namespace {

// All values of a one-table folder's table, row by row.
QList<QVariantList> readAll(const QString &folder, const QString &table,
                            QList<FieldDef> *defs = nullptr)
{
    // Opens the table by folder and name, optionally hands back its field definitions, and reads
    // from the first record to eof.
    Table t;
    t.setDatabaseName(folder);
    t.setTableName(table);
    t.open();
    if (defs)
        *defs = t.fieldDefs();
    QList<QVariantList> rows;
    for (; !t.eof(); t.next()) {
        QVariantList row;
        for (int i = 0; i < t.fieldCount(); ++i)
            row << t.field(i)->value();
        rows << row;
    }
    return rows;
}

} // namespace

TEST_F(CsvTableTest, QuotingLineBreaksNullsAndEncodings)
{
    // The first line carries a byte order mark and CRLF. Row one has a quoted comma, doubled
    // quotes and a quoted line break. Row two has a Latin-1 byte, an unquoted empty and a quoted
    // empty. A blank line follows, then a field with a quote in the middle.
    const QString folder = makeFolder(
        "q", {{"T.csv", "\xEF\xBB\xBFNOME,OBS,CIDADE\r\n"
                        "\"Silva, Ana\",\"diz \"\"olá\"\"\nsegunda linha\",S\xC3\xA3o Paulo\r\n"
                        "Bel\xE9m,,\"\"\r\n"
                        "\r\n"
                        "5\" disk,x,\r\n"}});
    // Lower-case "t" finds T.csv. Only three rows come back because the blank line is skipped.
    const auto rows = readAll(folder, "t");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][0], "Silva, Ana");
    EXPECT_EQ(rows[0][1], QString::fromUtf8("diz \"olá\"\nsegunda linha"));
    EXPECT_EQ(rows[0][2], QString::fromUtf8("São Paulo"));
    EXPECT_EQ(rows[1][0], QString::fromUtf8("Belém")); // a Latin-1 byte, read as Latin-1
    EXPECT_TRUE(rows[1][1].isNull());                  // unquoted empty: NULL
    EXPECT_EQ(rows[1][2], QString(""));                // quoted empty: an empty text
    EXPECT_FALSE(rows[1][2].isNull());
    EXPECT_EQ(rows[2][0], "5\" disk"); // a quote inside an unquoted field is a character
}

TEST_F(CsvTableTest, KindsAreInferredFromTheData)
{
    // Each column tests one rule. 1 and -3 give Integer; 2.5 and 4 give Float; ISO and dd/mm/yyyy
    // dates give Date; a date-time mixed with a plain date gives DateTime; true and FALSE give
    // Boolean. 007, "abc" with "9", and a 20-digit number stay String, and 300 characters make a
    // Memo. The all-empty last row changes no kind.
    const QString folder = makeFolder(
        "k", {{"T.csv", "INT,FLOAT,DATE,STAMP,BOOL,CODE,TEXT,BIG,LONG\n"
                        "1,2.5,2024-01-31,2024-01-31 10:00:00,true,007,abc,12345678901234567890,"
                            + QByteArray(300, 'x')
                            + "\n"
                              "-3,4,31/12/2023,2024-02-01,FALSE,12,9,1,y\n"
                              ",,,,,,,,\n"}});
    QList<FieldDef> defs;
    const auto rows = readAll(folder, "T", &defs);
    const QList<FieldKind> kinds{FieldKind::Integer,  FieldKind::Float,   FieldKind::Date,
                                 FieldKind::DateTime, FieldKind::Boolean, FieldKind::String,
                                 FieldKind::String,   FieldKind::String,  FieldKind::Memo};
    ASSERT_EQ(defs.size(), kinds.size());
    for (int i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(defs[i].kind, kinds[i]) << defs[i].name.toStdString();
    // "abc" is longer than "9", so the size is 3.
    EXPECT_EQ(defs[6].size, 3); // longest text
    // Integers come back as qint64 and floats as double, even when the text was "4".
    EXPECT_EQ(rows[0][0], QVariant(qint64(1)));
    EXPECT_EQ(rows[1][1], QVariant(4.0));
    EXPECT_EQ(rows[1][2], QVariant(QDate(2023, 12, 31)));
    // A date-only value in a DateTime column becomes midnight of that day.
    EXPECT_EQ(rows[1][3], QVariant(QDateTime(QDate(2024, 2, 1), QTime(0, 0))));
    EXPECT_EQ(rows[1][4], QVariant(false));
    EXPECT_EQ(rows[0][5], "007");                  // codes keep their leading zeros
    EXPECT_EQ(rows[0][7], "12345678901234567890"); // too long for a number: kept whole
    for (const QVariant &v : rows[2])
        EXPECT_TRUE(v.isNull());
}

// A column's kind is learnt as the rows are stored, so rows stored before it changed must end
// up as if the kind had been known from the start: the file's own texts, NULLs and empty texts.
TEST_F(CsvTableTest, KindsThatChangeLateKeepEveryValue)
{
    // 2000 rows of "+1" to "+2000" look like integers until the final "x" turns the column into
    // text, so every earlier row must come back with its "+" intact.
    QByteArray manyThenText = "V\n";
    QList<QVariant> manyThenTextValues;
    for (int i = 1; i <= 2000; ++i) {
        manyThenText += "+" + QByteArray::number(i) + '\n';
        manyThenTextValues << QStringLiteral("+%1").arg(i);
    }
    manyThenText += "x\n";
    manyThenTextValues << QStringLiteral("x");
    const QVariant null;
    // A non-null empty QString, kept apart from the null QVariant above; the check at the end of
    // the row loop relies on the difference.
    const QVariant empty = QString(QLatin1String(""));
    const struct
    {
        const char *table;
        QByteArray file;
        FieldKind kind;
        QList<QVariant> values;
        QStringList storedAs; // SQLite's typeof() of each stored value, when it matters
    } cases[] = {
        {"INT_FLOAT",
         "V\n1\n2\n2.5\n",
         FieldKind::Float,
         {1.0, 2.0, 2.5},
         {"real", "real", "real"}},
        {"INT_TEXT", "V\n1\n+5\n-0\nabc\n", FieldKind::String, {"1", "+5", "-0", "abc"}, {}},
        {"FLOAT_TEXT", "V\n1.50\n2.00\nn/d\n", FieldKind::String, {"1.50", "2.00", "n/d"}, {}},
        {"BOOL_TEXT",
         "V\nTrue\nfalse\ntalvez\n",
         FieldKind::String,
         {"True", "false", "talvez"},
         {}},
        {"DATE_TEXT",
         "V\n05/03/2024\n2024-03-06\nontem\n",
         FieldKind::String,
         {"05/03/2024", "2024-03-06", "ontem"},
         {}},
        {"DATE_STAMP",
         "V\n2024-03-05\n2024-03-06 10:30\n",
         FieldKind::DateTime,
         {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), QDateTime(QDate(2024, 3, 6), QTime(10, 30))},
         {"text", "text"}},
        {"EMPTY_INT",
         "V\n\"\"\n\n7\n\"\"\n",
         FieldKind::Integer,
         {null, null, qint64(7), null},
         {"null", "null", "integer", "null"}},
        {"EMPTY_TEXT", "V\n\"\"\n\nabc\n", FieldKind::String, {empty, null, "abc"}, {}},
        {"INT_EMPTY_TEXT", "V\n1\n\"\"\n\nabc\n", FieldKind::String, {"1", empty, null, "abc"}, {}},
        {"INT_TEXT_LAST", manyThenText, FieldKind::String, manyThenTextValues, {}},
    };
    // A key column in front, so that an empty value is no blank line (which is skipped).
    QList<std::pair<QString, QByteArray>> files;
    // Prefixes a numbered key column. "V\n1\n2\n2.5\n" becomes "K,V\n1,1\n2,2\n3,2.5\n", and the
    // empty piece after the final newline stays as it is.
    for (const auto &c : cases) {
        QList<QByteArray> lines = c.file.split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) // the last is after the final newline
            lines[i] = (i == 0 ? QByteArray("K") : QByteArray::number(i)) + ',' + lines[i];
        files.append({QString::fromLatin1(c.table) + QStringLiteral(".csv"), lines.join('\n')});
    }
    const QString folder = makeFolder("late", files);
    for (const auto &c : cases) {
        QList<FieldDef> defs;
        const auto rows = readAll(folder, c.table, &defs);
        // Each file has only K and the tested column V.
        ASSERT_EQ(defs.size(), 2) << c.table;
        EXPECT_EQ(defs[1].kind, c.kind) << c.table;
        QList<QVariant> values;
        for (const auto &row : rows)
            values << row[1];
        ASSERT_EQ(values.size(), c.values.size()) << c.table;
        for (int i = 0; i < values.size(); ++i) {
            EXPECT_EQ(values[i], c.values[i]) << c.table << " row " << i;
            // The type must match as well as the value, for example qint64(7) in EMPTY_INT and
            // double 1.0 in INT_FLOAT.
            EXPECT_EQ(values[i].typeId(), c.values[i].typeId()) << c.table << " row " << i;
            // QString comparison treats null and empty as equal, so nullness is compared on its
            // own to keep "" distinct from NULL.
            if (c.values[i].typeId() == QMetaType::QString)
                EXPECT_EQ(values[i].toString().isNull(), c.values[i].toString().isNull())
                    << c.table << " row " << i;
        }
        if (c.storedAs.isEmpty())
            continue;
        Query q;
        q.setDatabaseName(folder);
        // typeof() shows how each value was stored. INT_FLOAT must hold reals, and EMPTY_INT must
        // hold NULLs rather than empty texts.
        q.setSqlText(QStringLiteral("SELECT typeof(V) FROM %1").arg(c.table));
        q.open();
        QStringList stored;
        for (; !q.eof(); q.next())
            stored << q.field(0)->value().toString();
        EXPECT_EQ(stored, c.storedAs) << c.table;
    }
}

// SQLite attaches few databases (10 in common builds); a statement may name more tables.
TEST_F(CsvTableTest, AStatementMayNameMoreTablesThanSQLiteAttaches)
{
    // Twelve tables, more than the ten named above.
    constexpr int tables = 12;
    QList<std::pair<QString, QByteArray>> files;
    QStringList columns, from, where;
    for (int t = 1; t <= tables; ++t) {
        // The table number becomes the day, so T03 holds 2024-01-03 and 2024-02-03 for N 1 and 2.
        const QByteArray day = QByteArray::number(t).rightJustified(2, '0');
        QByteArray file = "N,D\n1,2024-01-" + day + "\n2,2024-02-" + day + '\n';
        // Table t gets t*20 extra rows with N from 100 onwards, which never join to T01's first
        // two rows: T01 has 22 rows and T12 has 242.
        for (int extra = 0; extra < t * 20; ++extra) // sizes differ: which tables are copied
            file += QByteArray::number(100 + extra) + ",2023-12-31\n";
        const QString name = QStringLiteral("T%1").arg(t, 2, 10, QLatin1Char('0'));
        files.append({name + QStringLiteral(".csv"), file});
        columns << name + QStringLiteral(".D");
        from << name;
        if (t > 1)
            where << QStringLiteral("%1.N = T01.N").arg(name);
    }
    const QString folder = makeFolder("many", files);
    // Joins every table to T01 on N and keeps N below 3, giving two rows with one date column per
    // table.
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE T01.N < 3 AND %3 ORDER BY T01.N")
            .arg(columns.join(u','), from.join(u','), where.join(QStringLiteral(" AND ")));
    auto run = [&] {
        Query q;
        q.setDatabaseName(folder);
        q.setSqlText(sql);
        q.open();
        QList<QVariantList> rows;
        for (; !q.eof(); q.next()) {
            QVariantList row;
            for (int i = 0; i < q.fieldCount(); ++i) {
                // The Date kind must survive for every column, however many tables the statement
                // names.
                EXPECT_EQ(q.field(i)->kind(), FieldKind::Date) << i;
                row << q.field(i)->value();
            }
            rows << row;
        }
        return rows;
    };
    auto rows = run();
    ASSERT_EQ(rows.size(), 2);
    for (int t = 1; t <= tables; ++t) {
        EXPECT_EQ(rows[0][t - 1], QVariant(QDate(2024, 1, t)));
        EXPECT_EQ(rows[1][t - 1], QVariant(QDate(2024, 2, t)));
    }
    // A smallest table changes: the statement sees its new rows.
    writeFile(folder + QStringLiteral("/T01.csv"), "N,D\n1,2025-05-05\n2,2025-06-06\n");
    rows = run();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][0], QVariant(QDate(2025, 5, 5)));
    EXPECT_EQ(rows[1][11], QVariant(QDate(2024, 2, 12)));
    // And statements of few tables still read them.
    Query few;
    few.setDatabaseName(folder);
    // Only two tables; N 1 and 2 match in both, so COUNT(*) is 2.
    few.setSqlText("SELECT COUNT(*) FROM T01, T12 WHERE T01.N = T12.N");
    few.open();
    EXPECT_EQ(few.field(0)->value().toLongLong(), 2);
}

TEST_F(CsvTableTest, SemicolonFilesAndOddHeaders)
{
    // The semicolons make ';' the delimiter. " a " is trimmed to "a", which clashes with "A"
    // without regard to case and becomes "a_2". The two empty headers are named CAMPO plus their
    // column position.
    const QString folder = makeFolder("s", {{"T.csv", "A; a ;;\n1;2;3;4\n"}});
    QList<FieldDef> defs;
    const auto rows = readAll(folder, "T", &defs);
    QStringList names;
    for (const FieldDef &d : defs)
        names << d.name;
    EXPECT_EQ(names, (QStringList{"A", "a_2", "CAMPO3", "CAMPO4"}));
    EXPECT_EQ(rows[0][3], QVariant(qint64(4)));
}

TEST_F(CsvTableTest, MalformedFilesGiveClearErrors)
{
    // Each case gives the file's bytes and a fragment of the expected message, which also names
    // the line.
    const struct
    {
        const char *why;
        QByteArray bytes;
        const char *message;
    } rows[] = {
        {"ragged row", "A,B\n1,2\n3\n", "linha 3: o registro tem 1 campos, mas o cabeçalho tem 2"},
        {"too many fields", "A,B\n1,2,3\n", "linha 2: o registro tem 3 campos"},
        {"quote never closes", "A,B\n1,\"abc\n2,3\n", "linha 2: as aspas abertas"},
        {"text after closing quote", "A\n\"abc\"def\n", "linha 2: texto depois das aspas"},
        {"empty file", "", "vazio"},
        {"only a byte order mark", "\xEF\xBB\xBF", "vazio"},
        // No line end in sight (or no text at all): refused before it fills the memory.
        {"record beyond 64 MB", "A,B\n1," + QByteArray((qsizetype(64) << 20) + 1, 'x') + "\n",
         "linha 2: registro maior que 64 MB"},
        {"quoted field beyond 64 MB", "A\n\"" + QByteArray((qsizetype(65) << 20), 'x'),
         "linha 2: registro maior que 64 MB"},
    };
    for (const auto &row : rows) {
        // A sound OK.csv sits beside each broken T.csv to show the damage stays with its own
        // table.
        const QString folder = makeFolder(row.why, {{"T.csv", row.bytes}, {"OK.csv", "A\n1\n"}});
        try {
            Query q;
            q.setDatabaseName(folder);
            q.setSqlText("SELECT * FROM t");
            q.open();
            ADD_FAILURE() << row.why << ": no error";
        } catch (const DbeError &e) {
            // Every message names the file in quotes.
            EXPECT_TRUE(e.message().contains("\"T.csv\"")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(row.message)))
                << row.why << ": " << e.message().toStdString();
        }
        // The folder's other tables still work.
        Query ok;
        ok.setDatabaseName(folder);
        ok.setSqlText("SELECT * FROM ok");
        EXPECT_NO_THROW(ok.open()) << row.why;
    }
}

TEST_F(CsvTableTest, HeaderOnlyFileIsAnEmptyTable)
{
    // A header line with CRLF and no data rows.
    const QString folder = makeFolder("h", {{"T.csv", "A,B\r\n"}});
    Table t;
    t.setDatabaseName(folder);
    t.setTableName("T");
    t.open();
    // An empty table is at both bof and eof, has no records, and its fields read as null.
    EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(t.eof());
    EXPECT_TRUE(t.bof());
    EXPECT_EQ(t.fieldNames(), (QStringList{"A", "B"}));
    EXPECT_EQ(t.recordCount(), 0);
    EXPECT_TRUE(t.field(0)->isNull());
}

TEST_F(CsvTableTest, ChangedFileIsLoadedAgainAndUnchangedIsNot)
{
    const QString folder = makeFolder("c", {{"T.csv", "A\n1\n2\n"}});
    // Each call opens a fresh Query, so every count goes through the folder's check for a changed
    // file.
    auto count = [&] {
        Query q;
        q.setDatabaseName(folder);
        q.setSqlText("SELECT COUNT(*) AS N FROM T");
        q.open();
        return q.fieldByName("N")->value().toLongLong();
    };
    EXPECT_EQ(count(), 2);
    // A broken file with the same size and time (to the nanosecond) would not be read again...
    const QByteArray path = QFile::encodeName(folder + "/T.csv");
    struct stat before = {};
    ASSERT_EQ(::stat(path.constData(), &before), 0);
    writeFile(folder + "/T.csv", "A\n\"xy\n");
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    EXPECT_EQ(count(), 2);
    // ...a changed one is.
    writeFile(folder + "/T.csv", "A\n1\n2\n3\n");
    EXPECT_EQ(count(), 3);
    // A table whose file is gone is gone.
    QFile::remove(folder + "/T.csv");
    // Once the file is removed, the table no longer exists.
    EXPECT_THROW(count(), DbeError);
}

TEST(CsvReader, ReportsLinesAndDetectsTabs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a\tb\n\n\"x\ny\"\tz\nlast\tline");
    f.close();
    CsvReader reader(path);
    EXPECT_EQ(reader.delimiter(), '\t');
    QStringList fields;
    QList<bool> quoted;
    ASSERT_TRUE(reader.readRecord(fields));
    // The optional list reports per field whether it was quoted.
    ASSERT_TRUE(reader.readRecord(fields, &quoted));
    EXPECT_EQ(reader.recordLine(), 3);
    EXPECT_EQ(fields, (QStringList{"x\ny", "z"}));
    EXPECT_EQ(quoted, (QList<bool>{true, false}));
    ASSERT_TRUE(reader.readRecord(fields));
    EXPECT_EQ(reader.recordLine(), 5);
    EXPECT_EQ(fields, (QStringList{"last", "line"})); // no line break at the end
    // After the last record, readRecord returns false.
    EXPECT_FALSE(reader.readRecord(fields));
}

TEST_F(CsvTableTest, BrokenFileMattersOnlyToStatementsThatUseItsTable)
{
    // NOME.csv is broken, but NOME here is a column of T, not that table.
    const QString folder = makeFolder("b", {{"T.csv", "NOME\nAna\n"}, {"NOME.csv", "A\n\"x\n"}});
    Query q;
    q.setDatabaseName(folder);
    // NOME appears only as a column of T, so the broken NOME.csv is never loaded.
    q.setSqlText("SELECT NOME FROM T");
    q.open();
    EXPECT_EQ(q.field(0)->value(), "Ana");
    q.setSqlText("SELECT * FROM nome");
    try {
        q.open();
        ADD_FAILURE();
    } catch (const DbeError &e) {
        EXPECT_TRUE(e.message().contains("\"NOME.csv\" inválido na linha 2"))
            << e.message().toStdString();
    }
    // A table that loaded once and then broke does not answer with its old rows.
    writeFile(folder + "/T.csv", "NOME\n\"Bia\n");
    q.setSqlText("SELECT * FROM T");
    EXPECT_THROW(q.open(), DbeError);
}

TEST_F(CsvTableTest, OpenDatasetKeepsReadingWhileItsFileIsLoadedAgain)
{
    // 3000 rows, so the open Table is still far from the end when the file changes.
    QByteArray rows = "N\n";
    for (int i = 1; i <= 3000; ++i)
        rows += QByteArray::number(i) + '\n';
    const QString folder = makeFolder("r", {{"T.csv", rows}});
    Table reading;
    reading.setDatabaseName(folder);
    reading.setTableName("T");
    reading.open();
    // Moves reading off its first record before the rewrite.
    reading.next();
    writeFile(folder + "/T.csv", "N\n42\n");
    Query other;
    other.setDatabaseName(folder);
    other.setSqlText("SELECT N FROM T");
    other.open(); // loads the new file while `reading` is half-way
    EXPECT_EQ(other.field(0)->value(), QVariant(qint64(42)));
    // The pass under way finishes on the rows it started with...
    qint64 count = 0;
    // first() restarts on the rows the dataset opened with, so the count is still 3000 rather than
    // 1.
    for (reading.first(); !reading.eof(); reading.next())
        ++count;
    EXPECT_EQ(count, 3000);
    // ...and the next one reads the new file.
    reading.close();
    // Reopening picks up the rewritten file: one row holding 42.
    reading.open();
    EXPECT_EQ(reading.field(0)->value(), QVariant(qint64(42)));
    EXPECT_EQ(reading.recordCount(), 1);
}

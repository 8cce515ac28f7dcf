/*
 * Runs the eval command: parseOptions turns the arguments into Options, then evalCommand opens the
 * optional CSV file as a table, moves to the chosen record, prepares the report functions and then
 * the evaluator on the same field source, optionally runs aggregate passes, and prints the value's
 * kind and text. Argument errors and every VortiqError end with exit code 2 and a message on err.
 */
#include "engine/EvalCommand.h"

#include "dbe/Table.h"
#include "engine/DataSetFieldSource.h"
#include "engine/expr/TVQEvEnvironment.h"
#include "engine/expr/TVQEvaluator.h"
#include "kernel/VortiqError.h"

#include <QFileInfo>

#include <optional>

namespace vq {

namespace {

const char usage[] = "usage: vortiq-cli eval \"EXPRESSION\" [--csv FILE [--row N] [--aggregate]] "
                     "[--function NAME=EXPRESSION]...\n";

struct Options
{
    QString expression;
    QString csvPath;
    // Zero means no --row was given; evalCommand puts the default in its place.
    int row = 0; // 0: the first record, or the last one with --aggregate
    bool aggregate = false;
    QList<std::pair<QString, QString>> functions;
};

// The options, or nothing after writing what is wrong to err.
std::optional<Options> parseOptions(const QStringList &args, QTextStream &err)
{
    Options o;
    bool haveExpression = false;
    bool haveRow = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // An option whose value is missing falls through to the unknown-option branch, so a
        // trailing "--csv" is reported as incomplete.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--csv") && hasValue) {
            o.csvPath = args[++i];
        } else if (a == QLatin1String("--row") && hasValue) {
            bool ok = false;
            // The value must parse as a number of at least 1: "0" and "x" both fail.
            o.row = args[++i].toInt(&ok);
            if (!ok || o.row < 1) {
                err << "eval: --row needs a record number from 1, not \"" << args[i] << "\"\n";
                return std::nullopt;
            }
            haveRow = true;
        } else if (a == QLatin1String("--aggregate")) {
            o.aggregate = true;
        } else if (a == QLatin1String("--function") && hasValue) {
            const QString &definition = args[++i];
            const qsizetype equals = definition.indexOf(QLatin1Char('='));
            // equals <= 0 rejects both a definition without "=" and an empty name such as "=1+2";
            // the name is trimmed, the expression kept as written.
            if (equals <= 0) {
                err << "eval: --function needs NAME=EXPRESSION, not \"" << definition << "\"\n";
                return std::nullopt;
            }
            o.functions.append({definition.left(equals).trimmed(), definition.mid(equals + 1)});
        } else if (a.startsWith(QLatin1String("--"))) {
            err << "eval: unknown or incomplete option \"" << a << "\"\n" << usage;
            return std::nullopt;
        } else if (!haveExpression) {
            o.expression = a;
            haveExpression = true;
        } else {
            err << "eval: more than one expression given (quote it as one argument)\n" << usage;
            return std::nullopt;
        }
    }
    if (!haveExpression) {
        err << usage;
        return std::nullopt;
    }
    // Checked after all arguments are read, so the order of --row, --aggregate and --csv does not
    // matter.
    if ((haveRow || o.aggregate) && o.csvPath.isEmpty()) {
        err << "eval: --row and --aggregate need --csv FILE\n";
        return std::nullopt;
    }
    return o;
}

QString kindWord(TVQEvResult::Kind kind)
{
    // kindName() lowered gives the first word of the output, as in "integer 9".
    return TVQEvResult::kindName(kind).toLower();
}

// The CSV file as a table of the local database its folder forms, named after the file when
// that name can be written in expressions ("CLIENTES.NOME").
void openCsv(dbe::Table &table, const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        throw VortiqError(QStringLiteral("Cannot read the CSV file %1").arg(path));
    // A base name that is no valid identifier leaves the table's name as it is.
    if (Component::isValidIdentifier(file.completeBaseName()))
        table.setName(file.completeBaseName());
    table.setDatabaseName(file.absolutePath());
    table.setTableName(file.fileName());
    table.open();
}

// Makes record number (from 1) current; says so when the table is shorter.
void moveToRecord(dbe::Table &table, const QString &path, int number)
{
    if (table.isEmpty())
        throw VortiqError(QStringLiteral("The CSV file %1 has no records")
                              .arg(QFileInfo(path).completeBaseName()));
    table.first();
    // Steps at most number - 1 times and stops at eof: asking for record 5 of a three-record file
    // ends at eof and throws, naming the count 3.
    for (int n = 1; n < number && !table.eof(); ++n)
        table.next();
    if (table.eof() || table.recordIndex() != number - 1)
        throw VortiqError(QStringLiteral("The CSV file %1 has no record %2 (it has %3)")
                              .arg(QFileInfo(path).completeBaseName())
                              .arg(number)
                              .arg(table.recordCount()));
}

} // namespace

int evalCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const std::optional<Options> options = parseOptions(args, err);
    if (!options)
        return 2;
    int row = options->row;
    try {
        dbe::Table table;
        // The source only refers to the table, so it sees the fields once openCsv has opened it.
        DataSetFieldSource record(table);
        QList<const FieldSource *> dataSets;
        if (!options->csvPath.isEmpty()) {
            openCsv(table, options->csvPath);
            // By default the first record, or with --aggregate the last one, so every record is
            // aggregated.
            if (row == 0)
                row = options->aggregate ? int(table.recordCount()) : 1;
            // An explicit row is checked against the file even with --aggregate; the table then
            // goes back to the first record for the aggregate loop.
            moveToRecord(table, options->csvPath, row);
            if (options->aggregate)
                table.first();
            // Without a CSV file the list stays empty and the expression sees no fields.
            dataSets << &record;
        }
        TVQEvEnvironment functions;
        functions.addReportDefaults();
        for (const auto &[name, expression] : options->functions)
            functions.setFunction(name, expression);
        // The functions are prepared against the same data sets the evaluator gets, before it is
        // given the environment.
        functions.prepare(dataSets);
        TVQEvaluator evaluator;
        evaluator.setDataSets(dataSets);
        evaluator.setEnvironment(&functions);
        evaluator.prepare(options->expression);
        if (options->aggregate) {
            evaluator.reset();
            // Record 1 is aggregated where the table stands, each later pass moves on first: row 3
            // aggregates records 1, 2 and 3 and leaves record 3 current for value().
            for (int n = 1; n <= row; ++n) {
                if (n > 1)
                    table.next();
                evaluator.aggregate();
            }
        }
        const TVQEvResult value = evaluator.value();
        // The value is taken before unpreparing, and both are unprepared while the table is still
        // open.
        evaluator.unprepare();
        functions.unprepare();
        out << kindWord(value.kind()) << ' ' << value.text() << '\n';
        // An error value is still printed before the exit code 1.
        return value.isError() ? 1 : 0;
    } catch (const VortiqError &e) {
        // Covers an unreadable or too-short CSV file and any other step that throws VortiqError.
        err << "eval: " << e.message() << '\n';
        return 2;
    }
}

} // namespace vq

/*
 * vortiq-cli's sql, tables and fields commands. Each one splits its arguments into options and
 * positional values. A wrong count prints a usage line and returns 2. Otherwise the command runs
 * the database call, and a VortiqError is written to err and returns 1. sql streams the query's
 * rows through a CsvWriter, while tables and fields print one line per entry.
 */
#include "dbe/CliCommands.h"

#include "dbe/Catalog.h"
#include "dbe/CsvWriter.h"
#include "dbe/Cursor.h"
#include "dbe/Query.h"
#include "kernel/VortiqError.h"

namespace vq::dbe {

namespace {

int usage(QTextStream &err, const char *text)
{
    // Every usage error ends with exit code 2.
    err << "usage: vortiq-cli " << text << '\n';
    return 2;
}

int failure(QTextStream &err, const vq::VortiqError &error)
{
    err << "vortiq-cli: " << error.message() << '\n';
    return 1;
}

} // namespace

int sqlCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const char *text = "sql DATABASE \"SELECT ...\" [--filter \"EXPR\"]";
    QStringList positional;
    QString filter;
    bool filtered = false;
    for (int i = 0; i < args.size(); ++i) {
        // --filter takes the following argument as its value. When --filter is the last argument,
        // the usage line is printed. When it is given twice, the later value wins.
        if (args.at(i) == u"--filter") {
            if (++i >= args.size())
                return usage(err, text);
            filter = args.at(i);
            filtered = true;
        } else {
            positional << args.at(i);
        }
    }
    // Exactly two positional values are required: the database and the SQL text.
    if (positional.size() != 2)
        return usage(err, text);
    try {
        Query query;
        query.setDatabaseName(positional.at(0));
        query.setSqlText(positional.at(1));
        query.setFilter(filter);
        // Filtering is switched on only when --filter was given, even if its expression is empty.
        query.setFiltered(filtered);
        query.open();
        auto cursor = query.openCursor();
        CsvWriter writer(out);
        writer.writeHeader(cursor->fields());
        PlainRow row;
        // Rows are written as they are fetched, so a later failure can leave part of the CSV
        // already written to out.
        while (cursor->fetchPlain(row))
            writer.writeRow(row);
    } catch (const vq::VortiqError &error) {
        // Flushes the rows already written so that they reach their stream before the error
        // message goes to err.
        out.flush();
        return failure(err, error);
    }
    return 0;
}

int tablesCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const char *text = "tables DATABASE [--system] [--extensions]";
    QStringList positional;
    bool system = false, extensions = false;
    // Flags are accepted anywhere among the arguments.
    for (const QString &a : args) {
        if (a == u"--system")
            system = true;
        else if (a == u"--extensions")
            extensions = true;
        else
            positional << a;
    }
    if (positional.size() != 1)
        return usage(err, text);
    try {
        for (const QString &name : tableNames(positional.first(), system, extensions))
            out << name << '\n';
    } catch (const vq::VortiqError &error) {
        return failure(err, error);
    }
    return 0;
}

int fieldsCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // This command takes no options: exactly a database and a table.
    if (args.size() != 2)
        return usage(err, "fields DATABASE TABLE");
    try {
        for (const FieldDef &f : fieldDefs(args.at(0), args.at(1))) {
            out << f.name << '\t' << fieldKindName(f.kind);
            // Only string fields with a positive size show it, as in "String(60)". Every other
            // kind is printed by name alone.
            if (f.kind == FieldKind::String && f.size > 0)
                out << '(' << f.size << ')';
            out << '\n';
        }
    } catch (const vq::VortiqError &error) {
        return failure(err, error);
    }
    return 0;
}

} // namespace vq::dbe

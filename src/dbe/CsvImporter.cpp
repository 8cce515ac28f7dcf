#include "dbe/CsvImporter.h"

#include "dbe/CsvColumnType.h"
#include "dbe/CsvReader.h"
#include "dbe/DbeError.h"
#include "dbe/FieldValues.h"
#include "dbe/SqliteConnection.h"

#include <QDateTime>
#include <QSet>

#include <sqlite3.h>

namespace vq::dbe {

namespace {

QString quote(const QString &name)
{
    QString escaped = name;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

void checkFieldCount(const CsvReader &reader, const QStringList &fields, qsizetype expected)
{
    if (fields.size() != expected)
        throw DbeError(QStringLiteral("Arquivo \"%1\" inválido na linha %2: o registro tem %3 "
                                      "campos, mas o cabeçalho tem %4.")
                           .arg(reader.fileName(), QString::number(reader.recordLine()),
                                QString::number(fields.size()), QString::number(expected)));
}

// Runs SQL on the raw handle; the statement texts here are the importer's own.
void exec(sqlite3 *db, const QString &sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        throw DbeError(QStringLiteral("Erro ao carregar a tabela no cache"), text);
    }
}

void bindText(sqlite3_stmt *stmt, int index, const QString &text)
{
    sqlite3_bind_text16(stmt, index, text.utf16(), int(text.size() * sizeof(char16_t)),
                        SQLITE_TRANSIENT);
}

void bind(sqlite3_stmt *stmt, int index, FieldKind kind, const QString &text, bool quoted)
{
    if (text.isEmpty()) {
        if (quoted && (kind == FieldKind::String || kind == FieldKind::Memo))
            bindText(stmt, index, text);
        else
            sqlite3_bind_null(stmt, index);
        return;
    }
    switch (kind) {
    case FieldKind::Integer:
        sqlite3_bind_int64(stmt, index, text.toLongLong());
        return;
    case FieldKind::Float:
        sqlite3_bind_double(stmt, index, text.toDouble());
        return;
    case FieldKind::Boolean:
        sqlite3_bind_int(stmt, index, text.compare(u"true", Qt::CaseInsensitive) == 0 ? 1 : 0);
        return;
    case FieldKind::Date:
        bindText(stmt, index, parseDate(text).toString(Qt::ISODate));
        return;
    case FieldKind::DateTime: {
        QDate date;
        QTime time;
        parseDateTimeParts(text, &date, &time);
        bindText(stmt, index, dateTimeText(date, time));
        return;
    }
    default:
        bindText(stmt, index, text);
    }
}

} // namespace

QStringList CsvImporter::fieldNames(const QStringList &header)
{
    QStringList names;
    QSet<QString> taken;
    for (int i = 0; i < header.size(); ++i) {
        QString base = header.at(i).trimmed();
        if (base.isEmpty())
            base = QStringLiteral("CAMPO%1").arg(i + 1);
        QString name = base;
        for (int n = 2; taken.contains(name.toLower()); ++n)
            name = base + QStringLiteral("_%1").arg(n);
        taken.insert(name.toLower());
        names << name;
    }
    return names;
}

QList<FieldDef> CsvImporter::import(const QString &filePath, const QString &table, sqlite3 *db)
{
    QStringList record;
    QList<bool> quoted;
    QList<FieldDef> defs;
    {
        CsvReader reader(filePath);
        if (!reader.readRecord(record))
            throw DbeError(QStringLiteral("Arquivo \"%1\" vazio: falta a linha de cabeçalho com "
                                          "os nomes dos campos.")
                               .arg(reader.fileName()));
        const QStringList names = fieldNames(record);
        QList<CsvColumnType> types(names.size());
        while (reader.readRecord(record)) {
            checkFieldCount(reader, record, names.size());
            for (int i = 0; i < record.size(); ++i)
                types[i].add(record.at(i));
        }
        for (int i = 0; i < names.size(); ++i)
            defs << types.at(i).def(names.at(i));
    }

    QStringList columns, marks;
    for (const FieldDef &f : defs) {
        columns << quote(f.name) + u' ' + SqliteConnection::declaredType(f);
        marks << QStringLiteral("?");
    }
    exec(db, QStringLiteral("BEGIN IMMEDIATE"));
    sqlite3_stmt *insert = nullptr;
    try {
        exec(db, QStringLiteral("DROP TABLE IF EXISTS ") + quote(table));
        exec(db, QStringLiteral("CREATE TABLE ") + quote(table) + u'(' + columns.join(u',') + u')');
        const QByteArray sql = (QStringLiteral("INSERT INTO ") + quote(table)
                                + QStringLiteral(" VALUES (") + marks.join(u',') + u')')
                                   .toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &insert, nullptr) != SQLITE_OK)
            throw DbeError(QStringLiteral("Erro ao carregar a tabela no cache"),
                           QString::fromUtf8(sqlite3_errmsg(db)));
        CsvReader reader(filePath);
        reader.readRecord(record); // the header
        while (reader.readRecord(record, &quoted)) {
            checkFieldCount(reader, record, defs.size()); // the file may change under us
            for (int i = 0; i < record.size(); ++i)
                bind(insert, i + 1, defs.at(i).kind, record.at(i), quoted.at(i));
            if (sqlite3_step(insert) != SQLITE_DONE)
                throw DbeError(QStringLiteral("Erro ao carregar a tabela no cache"),
                               QString::fromUtf8(sqlite3_errmsg(db)));
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        insert = nullptr;
        exec(db, QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_finalize(insert);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return defs;
}

} // namespace vq::dbe

#include "dbe/CsvImporter.h"

#include "dbe/CsvColumnType.h"
#include "dbe/CsvReader.h"
#include "dbe/DbeError.h"
#include "dbe/FieldValues.h"
#include "dbe/SqliteConnection.h"
#include "kernel/TextDecoding.h"

#include <QDateTime>
#include <QSet>

#include <sqlite3.h>

#include <charconv>

namespace vq::dbe {

namespace {

QString quote(const QString &name)
{
    QString escaped = name;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

void checkFieldCount(const CsvReader &reader, qsizetype count, qsizetype expected)
{
    if (count != expected)
        throw DbeError(QStringLiteral("Arquivo \"%1\" inválido na linha %2: o registro tem %3 "
                                      "campos, mas o cabeçalho tem %4.")
                           .arg(reader.fileName(), QString::number(reader.recordLine()),
                                QString::number(count), QString::number(expected)));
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

// Binds field values straight from the record's bytes, which stay put until the statement has
// stepped, so texts are not copied; only dates in other layouts and texts that are not UTF-8
// are converted.
class RowBinder
{
public:
    explicit RowBinder(sqlite3_stmt *stmt) : m_stmt(stmt) {}

    void bind(int index, FieldKind kind, QByteArrayView bytes, bool quoted)
    {
        if (bytes.isEmpty()) {
            if (quoted && (kind == FieldKind::String || kind == FieldKind::Memo))
                sqlite3_bind_text(m_stmt, index, "", 0, SQLITE_STATIC);
            else
                sqlite3_bind_null(m_stmt, index);
            return;
        }
        switch (kind) {
        case FieldKind::Integer: {
            qint64 value = 0;
            std::from_chars(bytes.data() + (bytes.at(0) == '+'), bytes.data() + bytes.size(),
                            value);
            sqlite3_bind_int64(m_stmt, index, value);
            return;
        }
        case FieldKind::Float: {
            double value = 0;
            std::from_chars(bytes.data() + (bytes.at(0) == '+'), bytes.data() + bytes.size(),
                            value);
            sqlite3_bind_double(m_stmt, index, value);
            return;
        }
        case FieldKind::Boolean:
            sqlite3_bind_int(m_stmt, index, bytes.size() == 4 ? 1 : 0); // "true" or "false"
            return;
        case FieldKind::Date: {
            const QByteArrayView t = bytes.trimmed();
            if (t.at(4) == '-') { // already yyyy-MM-dd
                bindText(index, t);
                return;
            }
            QByteArray iso; // from dd/MM/yyyy
            iso.append(t.sliced(6, 4))
                .append('-')
                .append(t.sliced(3, 2))
                .append('-')
                .append(t.sliced(0, 2));
            bindText(index, iso);
            return;
        }
        case FieldKind::DateTime: {
            QDate date;
            QTime time;
            parseDateTimeParts(QString::fromLatin1(bytes), &date, &time);
            bindText(index, dateTimeText(date, time).toLatin1());
            return;
        }
        default:
            if (bytes.isValidUtf8())
                bindText(index, bytes);
            else
                bindText(index, decodeUtf8OrLatin1(bytes).toUtf8());
        }
    }

private:
    void bindText(int index, QByteArrayView bytes)
    {
        sqlite3_bind_text(m_stmt, index, bytes.data(), int(bytes.size()), SQLITE_STATIC);
    }
    // A text made for this value, which SQLite copies.
    void bindText(int index, const QByteArray &made)
    {
        sqlite3_bind_text(m_stmt, index, made.constData(), int(made.size()), SQLITE_TRANSIENT);
    }

    sqlite3_stmt *m_stmt;
};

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
    CsvRecord record;
    QList<FieldDef> defs;
    {
        CsvReader reader(filePath);
        QStringList header;
        if (!reader.readRecord(header))
            throw DbeError(QStringLiteral("Arquivo \"%1\" vazio: falta a linha de cabeçalho com "
                                          "os nomes dos campos.")
                               .arg(reader.fileName()));
        const QStringList names = fieldNames(header);
        QList<CsvColumnType> types(names.size());
        while (reader.readRecord(record)) {
            checkFieldCount(reader, record.size(), names.size());
            for (qsizetype i = 0; i < record.size(); ++i)
                types[i].add(record.field(i));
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
        RowBinder binder(insert);
        CsvReader reader(filePath);
        reader.readRecord(record); // the header
        while (reader.readRecord(record)) {
            checkFieldCount(reader, record.size(), defs.size()); // the file may change under us
            for (qsizetype i = 0; i < record.size(); ++i)
                binder.bind(int(i) + 1, defs.at(i).kind, record.field(i), record.quoted.at(i));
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

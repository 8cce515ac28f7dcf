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

namespace {

// How a kind's values are stored: a value keeps its form while its column's kind moves
// between kinds of one form (String and Memo are both texts).
enum class Form { Text, Integer, Float, Boolean, Date, DateTime };

Form formOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Integer:
        return Form::Integer;
    case FieldKind::Float:
        return Form::Float;
    case FieldKind::Boolean:
        return Form::Boolean;
    case FieldKind::Date:
        return Form::Date;
    case FieldKind::DateTime:
        return Form::DateTime;
    default:
        return Form::Text;
    }
}

// What the single pass learns of a column besides its kind.
struct ColumnState
{
    CsvColumnType type;
    Form form = Form::Text;
    qint64 lastQuotedEmpty = 0; // the last record (from 1) with an empty text, while unseen
};

sqlite3_stmt *prepare(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw DbeError(QStringLiteral("Erro ao carregar a tabela no cache"),
                       QString::fromUtf8(sqlite3_errmsg(db)));
    return stmt;
}

void stepInsert(sqlite3 *db, sqlite3_stmt *insert)
{
    if (sqlite3_step(insert) != SQLITE_DONE)
        throw DbeError(QStringLiteral("Erro ao carregar a tabela no cache"),
                       QString::fromUtf8(sqlite3_errmsg(db)));
    sqlite3_reset(insert);
}

qint64 integerOf(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    qint64 value = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

// The table was made without declared types, so each value went in as it was bound; its
// definition now gets the kinds' types. A declared type only steers how later values are
// stored, so no stored value changes: this is the documented way to change a table's
// definition without rewriting it (the schema's text is edited and its version raised).
void declareTypes(sqlite3 *db, const QString &table, const QString &definition)
{
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
    const qint64 version = integerOf(db, "PRAGMA schema_version");
    exec(db, QStringLiteral("PRAGMA writable_schema=ON"));
    sqlite3_stmt *update = prepare(db, QStringLiteral("UPDATE sqlite_master SET sql = ?1 "
                                                      "WHERE type = 'table' AND name = ?2"));
    const QByteArray sql = definition.toUtf8();
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(update, 1, sql.constData(), int(sql.size()), SQLITE_STATIC);
    sqlite3_bind_text(update, 2, name.constData(), int(name.size()), SQLITE_STATIC);
    const int stepped = sqlite3_step(update);
    sqlite3_finalize(update);
    if (stepped != SQLITE_DONE || sqlite3_changes(db) != 1)
        throw DbeError(QStringLiteral("Erro ao carregar a tabela no cache"),
                       QString::fromUtf8(sqlite3_errmsg(db)));
    exec(db, QStringLiteral("PRAGMA schema_version=%1").arg(version + 1));
    exec(db, QStringLiteral("PRAGMA writable_schema=RESET")); // off, and the schema is reread
}

} // namespace

// One pass: each value is stored in the form of its column's kind so far. Kinds only widen
// (Integer to Float to String...), and a column whose kind changes after some records has
// those records read again and stored anew at the end; usually that is none or a few.
QList<FieldDef> CsvImporter::import(const QString &filePath, const QString &table, sqlite3 *db)
{
    CsvRecord record;
    CsvReader reader(filePath);
    QStringList header;
    if (!reader.readRecord(header))
        throw DbeError(QStringLiteral("Arquivo \"%1\" vazio: falta a linha de cabeçalho com "
                                      "os nomes dos campos.")
                           .arg(reader.fileName()));
    const QStringList names = fieldNames(header);
    const qsizetype count = names.size();
    std::vector<ColumnState> columns(std::size_t(count), ColumnState{});

    QStringList untyped, marks;
    for (const QString &name : names) {
        untyped << quote(name);
        marks << QStringLiteral("?");
    }
    exec(db, QStringLiteral("BEGIN IMMEDIATE"));
    sqlite3_stmt *insert = nullptr;
    QList<FieldDef> defs;
    try {
        exec(db, QStringLiteral("DROP TABLE IF EXISTS ") + quote(table));
        exec(db, QStringLiteral("CREATE TABLE ") + quote(table) + u'(' + untyped.join(u',') + u')');
        insert = prepare(db, QStringLiteral("INSERT INTO ") + quote(table)
                                 + QStringLiteral(" VALUES (") + marks.join(u',') + u')');
        RowBinder binder(insert);
        qint64 row = 0;
        qint64 redoBefore = 1; // records before this one were stored in a form since left
        while (reader.readRecord(record)) {
            ++row;
            checkFieldCount(reader, record.size(), count);
            for (qsizetype i = 0; i < count; ++i) {
                ColumnState &c = columns[std::size_t(i)];
                const QByteArrayView value = record.field(i);
                const bool quoted = record.quoted.at(i);
                c.type.add(value);
                const FieldKind kind = c.type.kind();
                const Form form = formOf(kind);
                if (form != c.form) {
                    // A text form left means the column had only empty values: NULLs stay
                    // NULLs in every form, empty texts do not.
                    redoBefore =
                        qMax(redoBefore, c.form == Form::Text ? c.lastQuotedEmpty + 1 : row);
                    c.form = form;
                }
                if (value.isEmpty() && quoted && form == Form::Text)
                    c.lastQuotedEmpty = row;
                binder.bind(int(i) + 1, kind, value, quoted);
            }
            stepInsert(db, insert);
        }
        sqlite3_finalize(insert);
        insert = nullptr;

        QStringList typed;
        for (qsizetype i = 0; i < count; ++i) {
            defs << columns[std::size_t(i)].type.def(names.at(i));
            typed << quote(defs.last().name) + u' ' + SqliteConnection::declaredType(defs.last());
        }
        if (redoBefore > 1) {
            exec(db, QStringLiteral("DELETE FROM ") + quote(table)
                         + QStringLiteral(" WHERE rowid < %1").arg(redoBefore));
            insert = prepare(db, QStringLiteral("INSERT INTO ") + quote(table)
                                     + QStringLiteral("(rowid,") + untyped.join(u',')
                                     + QStringLiteral(") VALUES (?,") + marks.join(u',') + u')');
            RowBinder again(insert);
            CsvReader earlier(filePath);
            earlier.readRecord(record); // the header
            for (qint64 r = 1; r < redoBefore && earlier.readRecord(record); ++r) {
                checkFieldCount(earlier, record.size(), count); // the file may change under us
                sqlite3_bind_int64(insert, 1, r);
                for (qsizetype i = 0; i < count; ++i)
                    again.bind(int(i) + 2, defs.at(i).kind, record.field(i), record.quoted.at(i));
                stepInsert(db, insert);
            }
            sqlite3_finalize(insert);
            insert = nullptr;
        }
        declareTypes(
            db, table,
            QStringLiteral("CREATE TABLE ") + quote(table) + u'(' + typed.join(u',') + u')');
        exec(db, QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_finalize(insert);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return defs;
}

} // namespace vq::dbe

#pragma once

#include "dbe/Connection.h"

struct sqlite3;

namespace vq::dbe {

// A database in one SQLite file (driver "SQLITE"); the alias path is the file. Field kinds
// come from the columns' declared types (DATE, DATETIME, BOOLEAN, MONEY, CLOB, GRAPHIC...).
class SqliteConnection : public Connection
{
public:
    // Throws DbeError when the file does not exist.
    explicit SqliteConnection(Alias alias);

    // The kind a declared column type stands for; sets `size` from "VARCHAR(n)".
    static std::optional<FieldKind> kindFromDeclaredType(const QString &declared, int *size);
    // The declared type this engine writes for a kind.
    static QString declaredType(const FieldDef &field);

protected:
    // For a file the caller makes sure exists (the local driver's cache).
    SqliteConnection(Alias alias, QString file);

    QSqlDatabase openHandle(const QString &connectionName, bool readOnly) override;
    // Reads the rows straight from SQLite (see Cursor).
    std::unique_ptr<Cursor> runStatement(int handle, const QString &statement) override;
    FieldDef columnDef(const QSqlQuery &query, int column) const override;
    QString columnType(const FieldDef &field) const override;
    QVariant storedValue(const QVariant &value) const override;
    const QString &file() const { return m_file; }
    // The SQLite handle under a session of the Qt driver; nullptr when it offers none.
    static sqlite3 *rawHandle(const QSqlDatabase &db);
    void setFile(const QString &file) { m_file = file; }

private:
    QString m_file;
};

} // namespace vq::dbe

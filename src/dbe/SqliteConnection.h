#pragma once

#include "dbe/Connection.h"

namespace vq::dbe {

// A database in one SQLite file (driver "SQLITE"); the alias path is the file. Field kinds
// come from the columns' declared types (DATE, DATETIME, BOOLEAN, MONEY, CLOB, GRAPHIC...).
class SqliteConnection : public Connection
{
public:
    // Throws DbeError when the file does not exist.
    explicit SqliteConnection(const Alias &alias);

    // The kind a declared column type stands for; sets `size` from "VARCHAR(n)".
    static std::optional<FieldKind> kindFromDeclaredType(const QString &declared, int *size);
    // The declared type this engine writes for a kind.
    static QString declaredType(const FieldDef &field);

protected:
    // For a file the caller makes sure exists (the local driver's cache).
    SqliteConnection(Alias alias, QString file);

    QSqlDatabase openHandle(const QString &connectionName, bool readOnly) override;
    FieldDef columnDef(const QSqlQuery &query, int column) const override;
    QString columnType(const FieldDef &field) const override;
    QVariant storedValue(const QVariant &value) const override;
    const QString &file() const { return m_file; }
    void setFile(const QString &file) { m_file = file; }

private:
    QString m_file;
};

} // namespace vq::dbe

#pragma once

#include <QObject>
#include <QStringList>

class QAbstractItemModel;

namespace vq {

// The builder's database binding: which database the builder works on, its tables with their
// aliases, the fields of a table, and the result query that the results page shows. The base
// keeps the lists; a variant reaches a real database through the protected functions.
// Everything that talks to a database throws VortiqError with the database's message.
class TSQBEngine : public QObject
{
    Q_OBJECT

public:
    explicit TSQBEngine(QObject *parent = nullptr);

    // Alias name or directory. Setting it empties the table list and closes the result query.
    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString &name);
    bool showSystemTables() const { return m_showSystemTables; }
    void setShowSystemTables(bool show) { m_showSystemTables = show; }
    bool useTableAliases() const { return m_useTableAliases; }
    void setUseTableAliases(bool use) { m_useTableAliases = use; }

    // Lists the tables of databaseName() into tableNames() and computes tableAliases().
    void loadTables();
    const QStringList &tableNames() const { return m_tableNames; }
    const QStringList &tableAliases() const { return m_tableAliases; }
    // The alias of a table: from the table list (exact, then without regard to case), else the
    // first alias free of the list's and of inUse (the model's boxes).
    QString aliasOf(const QString &tableName, const QStringList &inUse = {}) const;

    // The check list of a table: "*" first, then its fields in field order.
    QStringList fieldNames(const QString &tableName);

    // The database aliases the database choice dialog offers.
    virtual QStringList aliasNames() = 0;

    // The result query: its SQL text is set and it is opened in one step.
    virtual void openResult(const QStringList &sql) = 0;
    // Closes the result query and clears its SQL text.
    virtual void closeResult() = 0;
    virtual bool isResultOpen() const = 0;
    // The rows of the open result query for the results page; owned by the binding, valid for
    // its lifetime (empty while closed).
    virtual QAbstractItemModel *resultModel() = 0;
    // Copies the rows of the open result query into a new table file (".csv" or ".txt").
    virtual void saveResults(const QString &fileName) = 0;

protected:
    virtual QStringList readTableNames() = 0;
    virtual QStringList readFieldNames(const QString &tableName) = 0;

private:
    QString m_databaseName;
    bool m_showSystemTables = false;
    bool m_useTableAliases = true;
    QStringList m_tableNames;
    QStringList m_tableAliases;
};

} // namespace vq

#pragma once

#include "dbe/FieldDef.h"
#include "dbe/RowWindow.h"
#include "kernel/Component.h"

#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace vq::dbe {

class Connection;
class Cursor;
class Field;

// The records of a query or a table, read one at a time. Records are fetched as navigation
// reaches them; only a window of the most recent ones stays in memory, enough to move back
// (moving back beyond it runs the statement again). A filter is an SQL boolean expression over
// the dataset's fields, applied to the statement's rows while Filtered is on.
//
// Navigation, counting and field access throw DbeError on a closed dataset.
class DataSet : public Component
{
    Q_OBJECT

public:
    explicit DataSet(Component *owner = nullptr);
    ~DataSet() override;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    // An alias name or a directory. Changing it closes the dataset.
    const QString &databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString &name);

    // Runs the statement and goes to the first record; does nothing when already open.
    // Throws DbeError (FilterError for a bad filter); the dataset then stays closed.
    void open();
    void close();
    bool isActive() const { return m_active; }
    void setActive(bool active);

    void first();
    void next();
    void prior();
    void last();
    // True once next() found no further record (and after last()), or when there is none.
    bool eof() const;
    // True on the first record after open() or first(), and after prior() on the first.
    bool bof() const;
    bool isEmpty() const;
    // The current record's position from 0; -1 when there is none.
    qint64 recordIndex() const;
    // The number of records (filter applied); 1 when the database cannot tell.
    qint64 recordCount() const;

    int fieldCount() const { return int(m_fields.size()); }
    // Throws DbeError for an index out of range.
    Field *field(int index) const;
    // Letter case ignored. fieldByName throws DbeError naming the field when there is none;
    // findField returns nullptr.
    Field *fieldByName(const QString &name) const;
    Field *findField(const QString &name) const;
    QStringList fieldNames() const;
    QList<FieldDef> fieldDefs() const;

    // Setting a filter checks that it is one expression (else FilterError, the old filter
    // kept); on an open, filtered dataset it rereads the records from the first, and when the
    // database rejects it the dataset stays as it was and FilterError is raised.
    const QString &filter() const { return m_filter; }
    void setFilter(const QString &filter);
    bool isFiltered() const { return m_filtered; }
    void setFiltered(bool filtered);

    // A new pass over the records from the first, filter applied, that leaves the current
    // record alone (result grids and copies). Throws DbeError.
    std::unique_ptr<Cursor> openCursor() const;

    // Records kept for moving back (at least 2; 100 by default).
    int windowSize() const { return m_windowSize; }
    void setWindowSize(int rows) { m_windowSize = qMax(rows, 2); }

    // Field `index` of the current record; Field::value() reads it here.
    QVariant currentValue(int index) const;

    // "Query1", or the class name when the dataset has no name; used in error texts.
    QString describe() const;

signals:
    // Opened, closed, or reread under a new filter.
    void stateChanged();

protected:
    // The statement behind the dataset, without the filter. Throws DbeError when it cannot
    // be made (no SQL, a missing table).
    virtual QString selectStatement(Connection &connection) const = 0;

private:
    struct Execution
    {
        QString statement;
        std::unique_ptr<Cursor> cursor;
    };

    Execution execute(Connection &connection) const;
    void start(Execution execution);
    void applyFilter(const QString &filter, bool filtered);
    bool fetchNext();
    void moveTo(qint64 target);
    void requireActive() const;
    void reset();

    QString m_databaseName;
    QString m_filter;
    bool m_filtered = false;
    bool m_active = false;
    int m_windowSize = 100;

    std::shared_ptr<Connection> m_connection;
    QString m_statement;
    std::unique_ptr<Cursor> m_cursor;
    std::vector<std::unique_ptr<Field>> m_fields;
    RowWindow m_window; // rows as read; fields convert their values when asked
    qint64 m_windowStart = 0;
    qsizetype m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    mutable std::optional<qint64> m_count;
};

} // namespace vq::dbe

/*
 * Reads records through a Cursor as navigation moves forward and keeps the newest ones in a
 * RowWindow, with m_windowStart as the record index of its oldest row and m_current as a position
 * inside it. open() gets a connection by name from Session, execute() builds the statement
 * (wrapped by the filter when one applies), and start() sets up the fields and reads the first
 * record. Moving back past the window runs the statement again through moveTo(). The record count
 * is cached in m_count, either found when the cursor runs out or asked of the connection. Filter
 * changes go through applyFilter(), which restores the old filter when the new one fails.
 */
#include "dbe/DataSet.h"

#include "dbe/Connection.h"
#include "dbe/Cursor.h"
#include "dbe/Field.h"
#include "dbe/FilterError.h"
#include "dbe/Session.h"

namespace vq::dbe {

DataSet::DataSet(Component *owner) : Component(owner) {}

DataSet::~DataSet()
{
    reset(); // quietly: nobody should hear from an object being destroyed
}

const ClassInfo &DataSet::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TDataSet"), &Component::staticClassInfo(), {},
                                {published(QStringLiteral("DatabaseName"), PropertyKind::String,
                                           &DataSet::databaseName, &DataSet::setDatabaseName)
                                     .withDefault(QString()),
                                 published(QStringLiteral("Filter"), PropertyKind::String,
                                           &DataSet::filter, &DataSet::setFilter)
                                     .withDefault(QString()),
                                 published(QStringLiteral("Filtered"), PropertyKind::Boolean,
                                           &DataSet::isFiltered, &DataSet::setFiltered)
                                     .withDefault(false)});
    return info;
}

QString DataSet::describe() const
{
    return name().isEmpty() ? classInfo().className() : name();
}

void DataSet::setDatabaseName(const QString &name)
{
    if (name == m_databaseName)
        return;
    close();
    m_databaseName = name;
}

void DataSet::setActive(bool active)
{
    if (active)
        open();
    else
        close();
}

DataSet::Execution DataSet::execute(Connection &connection) const
{
    const QString base = connection.checkedStatement(selectStatement(connection));
    if (!m_filtered || m_filter.trimmed().isEmpty())
        return {base, connection.openCursor(base)};

    // The check uses the connection's dialect; setFilter() has already checked against the
    // standard one.
    const QString problem = SqlScanner::filterProblem(m_filter, connection.dialect());
    if (!problem.isEmpty())
        throw FilterError(
            QStringLiteral("Expressão de filtro inválida em %1: \"%2\"").arg(describe(), m_filter),
            problem);
    // The filter closes no parenthesis it did not open, so it stays inside this WHERE.
    const QString wrapped = QStringLiteral("SELECT * FROM (\n") + base
                            + QStringLiteral("\n) vq_filtro WHERE (\n") + m_filter
                            + QStringLiteral("\n)");
    // With base "SELECT * FROM t" and filter "a > 1" this runs "SELECT * FROM (\nSELECT * FROM
    // t\n) vq_filtro WHERE (\na > 1\n)". The line breaks stop a trailing -- comment in either part
    // from hiding the text after it.
    try {
        return {wrapped, connection.openCursor(wrapped)};
    } catch (const DbeError &error) {
        // Blame the statement when it fails on its own, else the filter.
        QList<QVariant> none;
        // A probe that keeps no rows. When the base statement itself fails, the probe throws that
        // DbeError and it escapes here. Otherwise the filter is blamed, with the driver text of
        // the first failure.
        connection
            .openCursor(QStringLiteral("SELECT * FROM (\n") + base
                        + QStringLiteral("\n) vq_filtro WHERE 1 = 0"))
            ->fetch(none);
        throw FilterError(
            QStringLiteral("Expressão de filtro inválida em %1: \"%2\"").arg(describe(), m_filter),
            error.driverText());
    }
}

void DataSet::start(Execution execution)
{
    QList<FieldDef> defs = execution.cursor->fields();
    // Field objects are kept when the definitions match, so Field pointers held elsewhere stay
    // valid across a new filter.
    if (defs != fieldDefs()) {
        m_fields.clear();
        for (int i = 0; i < defs.size(); ++i)
            m_fields.push_back(std::make_unique<Field>(this, i, defs.at(i)));
    }
    m_statement = std::move(execution.statement);
    m_cursor = std::move(execution.cursor);
    m_window.clear();
    m_windowStart = 0;
    m_count.reset();
    m_current = -1;
    // The first record is read at once, so eof() is already true on an empty result.
    m_current = fetchNext() ? 0 : -1;
    m_bof = true;
    m_eof = m_current < 0;
}

void DataSet::open()
{
    if (m_active)
        return;
    std::shared_ptr<Connection> connection = Session::instance().connection(m_databaseName);
    // The statement is run before m_connection is set, so a failure leaves the dataset closed and
    // unchanged. A failure in start() is cleaned up by reset().
    Execution execution = execute(*connection);
    m_connection = std::move(connection);
    try {
        start(std::move(execution));
    } catch (...) {
        reset();
        throw;
    }
    m_active = true;
    emit stateChanged();
}

void DataSet::reset()
{
    m_cursor.reset();
    m_window.clear();
    m_fields.clear();
    m_connection.reset();
    m_statement.clear();
    m_windowStart = 0;
    m_current = -1;
    m_bof = m_eof = true;
    m_count.reset();
    m_active = false;
}

void DataSet::close()
{
    if (!m_active)
        return;
    reset();
    emit stateChanged();
}

void DataSet::requireActive() const
{
    if (!m_active)
        throw DbeError(QStringLiteral("Operação não permitida: o conjunto de dados %1 está "
                                      "fechado.")
                           .arg(describe()));
}

bool DataSet::fetchNext()
{
    if (!m_cursor)
        return false;
    // A full window lends its oldest row's storage to the next one: no allocation per row.
    const bool recycled = m_window.size() >= m_windowSize && m_current > 0;
    // Recycling needs m_current > 0, so the current row is never the one given away. Example: with
    // a window of 100 holding records 0 to 99 and m_current at 99, the next fetch drops record 0,
    // m_windowStart becomes 1 and m_current becomes 98, which is the same record. next() then
    // moves to 99, the new row.
    RawRow &row = m_window.prepareNext(recycled);
    bool fetched = false;
    try {
        fetched = m_cursor->fetch(row);
    } catch (...) {
        if (recycled) { // the oldest row's storage may now hold part of another row
            m_window.dropOldest();
            ++m_windowStart;
            --m_current;
        }
        throw;
    }
    if (!fetched) { // the window stays as it was
        m_cursor.reset();
        // Example: with m_windowStart at 150 and 100 rows in the window, the count becomes 250, so
        // recordCount() no longer asks the database.
        m_count = m_windowStart + qint64(m_window.size());
        return false;
    }
    m_window.commitNext();
    if (recycled) {
        ++m_windowStart;
        --m_current;
    }
    return true;
}

void DataSet::moveTo(qint64 target)
{
    m_cursor = m_connection->openCursor(m_statement);
    m_window.clear();
    m_windowStart = 0;
    m_current = -1;
    // Reads forward until the window reaches the target and keeps the newest row current, which
    // allows recycling. Example: target 149 with a window of 100 reads records 0 to 149 and ends
    // with records 50 to 149 held and m_current at 99. When there are fewer records, the last one
    // read is current.
    while (m_windowStart + qint64(m_window.size()) <= target && fetchNext())
        m_current = m_window.size() - 1;
}

void DataSet::first()
{
    requireActive();
    // The statement is only run again when record 0 has left the window.
    if (m_windowStart != 0)
        moveTo(0);
    m_current = m_window.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_current < 0;
}

void DataSet::next()
{
    requireActive();
    if (m_eof)
        return;
    if (m_current + 1 < m_window.size() || fetchNext()) {
        ++m_current;
        m_bof = false;
    } else {
        m_eof = true;
    }
}

void DataSet::prior()
{
    requireActive();
    if (m_current < 0)
        return;
    m_eof = false;
    if (m_current > 0) {
        --m_current;
        m_bof = false;
    } else if (m_windowStart > 0) {
        moveTo(m_windowStart - 1);
        m_bof = false;
    } else {
        m_bof = true;
    }
}

void DataSet::last()
{
    requireActive();
    while (fetchNext())
        m_current = m_window.size() - 1;
    if (!m_window.empty()) {
        m_current = m_window.size() - 1;
        // The first record is also the last only when there is exactly one.
        m_bof = m_windowStart + m_current == 0;
    }
    m_eof = true;
}

bool DataSet::eof() const
{
    return !m_active || m_eof;
}

bool DataSet::bof() const
{
    return !m_active || m_bof;
}

bool DataSet::isEmpty() const
{
    requireActive();
    return m_window.empty();
}

qint64 DataSet::recordIndex() const
{
    requireActive();
    return m_current < 0 ? -1 : m_windowStart + m_current;
}

qint64 DataSet::recordCount() const
{
    requireActive();
    // When countRows gives no number, nothing is cached, so the next call asks again; the caller
    // gets 1 either way.
    if (!m_count)
        m_count = m_connection->countRows(m_statement);
    return m_count.value_or(1);
}

QVariant DataSet::currentValue(int index) const
{
    if (!m_active || m_current < 0 || index < 0 || index >= fieldCount())
        return {};
    // Values are kept as the database gave them and are typed by the field's kind on every read.
    return m_window[m_current].value(index, m_fields[std::size_t(index)]->kind());
}

Field *DataSet::field(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw DbeError(QStringLiteral("Índice de campo %1 fora do intervalo em %2.")
                           .arg(QString::number(index), describe()));
    return m_fields.at(index).get();
}

Field *DataSet::findField(const QString &name) const
{
    Field *caseless = nullptr;
    // An exact match wins even after a caseless one. For fields "Nome" and "NOME", the name "NOME"
    // finds the second field and "nome" finds the first.
    for (const auto &f : m_fields) {
        if (f->name() == name)
            return f.get();
        if (!caseless && f->name().compare(name, Qt::CaseInsensitive) == 0)
            caseless = f.get();
    }
    return caseless;
}

Field *DataSet::fieldByName(const QString &name) const
{
    if (Field *f = findField(name))
        return f;
    throw DbeError(QStringLiteral("Campo \"%1\" não encontrado em %2.").arg(name, describe()));
}

QStringList DataSet::fieldNames() const
{
    QStringList names;
    for (const auto &f : m_fields)
        names << f->name();
    return names;
}

QList<FieldDef> DataSet::fieldDefs() const
{
    QList<FieldDef> defs;
    for (const auto &f : m_fields)
        defs << f->def();
    return defs;
}

std::unique_ptr<Cursor> DataSet::openCursor() const
{
    requireActive();
    return m_connection->openCursor(m_statement);
}

void DataSet::applyFilter(const QString &filter, bool filtered)
{
    const QString oldFilter = m_filter;
    const bool oldFiltered = m_filtered;
    m_filter = filter;
    m_filtered = filtered;
    if (!m_active)
        return;
    Execution execution;
    try {
        // execute() reads m_filter and m_filtered, so they are set first. If it throws, the old
        // cursor and window have not been touched.
        execution = execute(*m_connection);
    } catch (...) {
        m_filter = oldFilter; // the old records are still there
        m_filtered = oldFiltered;
        throw;
    }
    try {
        start(std::move(execution));
    } catch (...) {
        m_filter = oldFilter;
        m_filtered = oldFiltered;
        reset(); // the old records are gone and the new ones cannot be read
        emit stateChanged();
        throw;
    }
    emit stateChanged();
}

void DataSet::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    // An early check for what no dialect accepts; the database's own rules apply at open.
    const QString problem = SqlScanner::filterProblem(filter, SqlScanner::Dialect::Standard);
    if (!problem.isEmpty())
        throw FilterError(
            QStringLiteral("Expressão de filtro inválida em %1: \"%2\"").arg(describe(), filter),
            problem);
    // While Filtered is off the filter does not change the statement, so it is only stored.
    if (!m_filtered) {
        m_filter = filter;
        return;
    }
    applyFilter(filter, m_filtered);
}

void DataSet::setFiltered(bool filtered)
{
    if (filtered == m_filtered)
        return;
    // A blank filter never changes the statement, so switching Filtered on or off does not read
    // the records again.
    if (m_filter.trimmed().isEmpty()) {
        m_filtered = filtered;
        return;
    }
    applyFilter(m_filter, filtered);
}

} // namespace vq::dbe

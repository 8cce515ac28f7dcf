/*
 * Stores the filter grid's texts as one array per column, each array holding the nine visible rows
 * and the spare row 9, and builds the filter text from them. The cell accessors are
 * bounds-checked: reads outside 4 by 10 return an empty text and writes there are ignored. The
 * column and spare-row methods copy whole columns or the spare row in and out for the file format,
 * and filterText reads rows 1 to 9 directly.
 */
#include "reportfile/FilterGrid.h"

namespace vq {

namespace {
// Returned by reference for out-of-range cells, so it has to outlive every caller's use of the
// reference.
const QString empty;
// Admits the spare row 9, which the visible-row loops below never reach.
bool validCell(int column, int row)
{
    return column >= 0 && column < FilterGrid::ColumnCount && row >= 0
           && row < FilterGrid::StoredRowCount;
}
} // namespace

QStringList FilterGrid::headers()
{
    return {QStringLiteral("DESCRIÇÃO"), QStringLiteral("CAMPOS DE DADOS"),
            QStringLiteral("OPERADORES"), QStringLiteral("VALOR")};
}

QStringList FilterGrid::operators()
{
    return {QStringLiteral("="),  QStringLiteral(">"),  QStringLiteral("<"),
            QStringLiteral("<>"), QStringLiteral(">="), QStringLiteral("<=")};
}

const QString &FilterGrid::cell(int column, int row) const
{
    return validCell(column, row) ? m_cells[column][row] : empty;
}

void FilterGrid::setCell(int column, int row, const QString &text)
{
    if (validCell(column, row))
        m_cells[column][row] = text;
}

void FilterGrid::writeHeaders()
{
    // Fills row 0 only; the header list has exactly ColumnCount entries.
    const QStringList h = headers();
    for (int c = 0; c < ColumnCount; ++c)
        m_cells[c][0] = h.at(c);
}

void FilterGrid::clearRow(int row)
{
    for (int c = 0; c < ColumnCount; ++c)
        setCell(c, row, QString());
}

void FilterGrid::clear()
{
    for (auto &column : m_cells)
        for (QString &text : column)
            text.clear();
}

QStringList FilterGrid::column(int column) const
{
    QStringList items;
    for (int r = 0; r < RowCount; ++r)
        items << cell(column, r);
    return items;
}

void FilterGrid::replaceColumn(int column, const QStringList &items)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // Clears rows 0 to 8, header included, then fills from row 0, so nine items lay out the header
    // plus eight rows; the spare row keeps its text.
    for (int r = 0; r < RowCount; ++r)
        m_cells[column][r].clear();
    int row = 0;
    for (const QString &item : items) {
        if (row >= RowCount)
            break;
        // A single space marks a stored but empty cell; filterText trims it, so such a cell still
        // counts as blank.
        m_cells[column][row++] = item.isEmpty() ? QStringLiteral(" ") : item;
    }
}

QStringList FilterGrid::spareRow() const
{
    QStringList items;
    for (int c = 0; c < ColumnCount; ++c)
        items << cell(c, RowCount);
    return items;
}

void FilterGrid::replaceSpareRow(const QStringList &items)
{
    // Cells past the end of items become empty rather than a space; e.g. items {"a", ""} give "a",
    // " ", "", "".
    for (int c = 0; c < ColumnCount; ++c)
        m_cells[c][RowCount] = c < items.size()
                                   ? (items.at(c).isEmpty() ? QStringLiteral(" ") : items.at(c))
                                   : QString();
}

QString FilterGrid::filterText() const
{
    QStringList conditions;
    // Row 0 holds the headers and is skipped; the spare row 9 is included.
    for (int r = 1; r < StoredRowCount; ++r) {
        const QString &field = m_cells[FieldName][r];
        const QString &op = m_cells[Operator][r];
        const QString &value = m_cells[Value][r];
        if (field.trimmed().isEmpty() || op.trimmed().isEmpty() || value.trimmed().isEmpty())
            continue;
        // No separator is added: field "Valor", operator ">=" and value "10" give "Valor>=10".
        conditions << field + op + value;
    }
    return conditions.join(QStringLiteral(" AND "));
}

} // namespace vq

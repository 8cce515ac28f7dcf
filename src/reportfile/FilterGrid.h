#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace vq {

// The texts of a document's record filter grid: 4 columns by 9 visible rows (row 0 holds the
// headers) plus row 9, which exists only as stored data but still takes part in the filter.
class FilterGrid
{
public:
    static constexpr int ColumnCount = 4;
    static constexpr int RowCount = 9;        // visible rows, header included
    static constexpr int StoredRowCount = 10; // with the spare row
    enum Column { Description = 0, FieldName = 1, Operator = 2, Value = 3 };

    static QStringList headers();   // "DESCRIÇÃO", "CAMPOS DE DADOS", "OPERADORES", "VALOR"
    static QStringList operators(); // "=", ">", "<", "<>", ">=", "<="

    const QString &cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);
    void writeHeaders();
    void clearRow(int row);
    void clear();

    // Column c as stored: all its visible rows, top to bottom, header included.
    QStringList column(int column) const;
    // Replaces column c by filling its first empty cells in order; empty items become a
    // single space so the cell counts as occupied; items beyond the visible rows are dropped.
    void replaceColumn(int column, const QStringList &items);
    QStringList spareRow() const;
    void replaceSpareRow(const QStringList &items);

    // The filter text: every complete row (field, operator and value not blank) from row 1 to
    // the spare row, each the three cells joined untrimmed, joined by " AND ".
    QString filterText() const;

    bool operator==(const FilterGrid &other) const { return m_cells == other.m_cells; }

private:
    std::array<std::array<QString, StoredRowCount>, ColumnCount> m_cells;
};

} // namespace vq

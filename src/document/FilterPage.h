#pragma once

#include "reportfile/FilterGrid.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QTableWidget;

namespace vq {

struct DocumentRunState;

// The "Filtrar Registro" page: up to eight conditions (field, operator, value) in a grid whose
// header row is row 0, and the OK button that applies them. Field cells choose from the
// dataset's field names, operator cells from the six operators; description and value cells
// take typing. The grid's texts live in a FilterGrid, which report files carry.
class FilterPage : public QWidget
{
    Q_OBJECT

public:
    explicit FilterPage(DocumentRunState &state, QWidget *parent = nullptr);

    const FilterGrid &grid() const { return m_grid; }
    void setGrid(const FilterGrid &grid);
    // Rewrites the four headers and fits the row height (each time the document activates).
    void refreshHeaders();
    // Names offered in the field cells.
    void setFieldNames(const QStringList &names) { m_fieldNames = names; }
    // "Excluir": empties the four cells of the row last selected.
    void deleteSelectedRow();

    QTableWidget *table() const { return m_table; }
    QPushButton *okButton() const { return m_ok; }

    // Called with the filter text when OK is pressed.
    std::function<void(const QString &filterText)> onApply;
    // Called after the user changed a cell.
    std::function<void()> onEdited;

private:
    void showGrid();

    DocumentRunState &m_state;
    FilterGrid m_grid;
    QStringList m_fieldNames;
    QTableWidget *m_table;
    QPushButton *m_ok;
    bool m_showing = false;
};

} // namespace vq

#pragma once

#include <QTableWidget>

class QMenu;

namespace vq {

class SqbModel;

// The column grid: a fixed first column of row titles ("Campo", "Tabela", "Exibir",
// "Organizar", "Função", "Grupo") and one column per column of the model, numbered from 1.
// Cells are read-only; columns are resized and dragged to a new order on the header, set
// through per-row context menus, and fields dropped on the grid insert a column there.
// With no columns it keeps one blank column and reports isEmptyGrid().
class TSQBGrid : public QTableWidget
{
    Q_OBJECT

public:
    enum Row { FieldRow, TableRow, ShowRow, SortRow, FunctionRow, GroupRow };

    explicit TSQBGrid(SqbModel &model, QWidget *parent = nullptr);

    bool isEmptyGrid() const { return m_empty; }
    // The context menu of a cell; leaves menu empty where the cell has none.
    void fillMenu(QMenu &menu, int column, int row);
    // Where a field dropped at pos (viewport coordinates) goes: the column under it, or the
    // end past the last column.
    int dropPosition(QPoint pos) const;
    // Widths of new columns: the wider of field and table text plus 8 pixels.
    int defaultWidth(const QString &field, const QString &table) const;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void syncFromModel();
    void onSectionMoved(int logical, int oldVisual, int newVisual);

    SqbModel &m_model;
    bool m_empty = true;
    bool m_syncing = false;
};

} // namespace vq

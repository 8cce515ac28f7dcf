#pragma once

#include <QFrame>
#include <QPoint>

class QLabel;
class QListWidget;
class QMenu;
class QMimeData;
class QToolButton;

namespace vq {

class Messages;
class SqbModel;

// A table box on the model area: the title, the "Close" and "Unlink" buttons and the check
// list of the table's items. It shows its box of the model and edits it: ticks, links made by
// dragging one field onto another, moving by the title, and its context menu.
class TSQBTable : public QFrame
{
    Q_OBJECT

public:
    // The box must exist in model; showAlias adds " : " and the alias to the title.
    TSQBTable(const QString &tableName, SqbModel &model, Messages &messages, bool showAlias,
              QWidget *parent = nullptr);

    const QString &tableName() const { return m_tableName; }
    QString title() const;
    QListWidget *checkList() const { return m_list; }
    QToolButton *closeButton() const { return m_close; }
    QToolButton *unlinkButton() const { return m_unlink; }

    // Brings ticks, bold linked fields, position and size in line with the model.
    void syncFromModel();
    // Where a link meets the item's row, in the parent's coordinates: just outside the right
    // or the left edge. Rows scrolled out of sight clamp to the list's edge.
    QPoint anchor(int item, bool rightSide) const;
    // "Seleciona Todos", "Desfazer", separator, "Desligar", "Fechar".
    void fillMenu(QMenu &menu);

    // A field dragged from any box over this box's check list at pos (viewport coordinates):
    // accepted on a real field other than the dragged one. Dropping links the dragged field
    // to the one under pos, or shows why not ("Tabela já ligada."); drop events do it once
    // the drag has finished, through the event loop.
    bool acceptsFieldAt(const QMimeData *mime, QPoint pos) const;
    void dropFieldAt(const QMimeData *mime, QPoint pos);

signals:
    // The box is being dragged by its title: links follow it.
    void moving();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resizeToFit();
    void startFieldDrag(int row);
    void onItemChanged(int row, bool checked);

    QString m_tableName;
    SqbModel &m_model;
    Messages &m_messages;
    bool m_showAlias;
    QLabel *m_title;
    QToolButton *m_unlink;
    QToolButton *m_close;
    QListWidget *m_list;
    bool m_syncing = false;
    bool m_sized = false;
    QPoint m_grab; // where the title was pressed, in box coordinates
    bool m_dragging = false;
    int m_pressRow = -1; // check list row pressed, for starting a field drag
    QPoint m_pressPos;
};

} // namespace vq

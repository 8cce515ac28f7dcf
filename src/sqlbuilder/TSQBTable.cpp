/*
 * A table box widget that mirrors one box of the model and sends every edit back to the model
 * instead of changing itself. Ticks, the title buttons, menu actions, field drops and the box's
 * final position after a move all go through SqbModel, and syncFromModel redraws the box from it.
 * The check list's viewport is filtered here: a left press and move on a row starts a field drag,
 * and drops on a row are checked with canLink and applied later through the event loop. m_syncing
 * keeps the list's own itemChanged signals from being echoed back as model edits during a sync.
 * m_dragging keeps syncFromModel from pulling the box back to the model's position while the user
 * drags it.
 */
#include "sqlbuilder/TSQBTable.h"

#include "kernel/VortiqError.h"
#include "sqlbuilder/SqbMime.h"
#include "sqlbuilder/model/SqbModel.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace vq {

// The widgets are built first, and then one syncFromModel fills items, ticks, position and size
// from the model. If the table has no box in the model, that sync returns early and the list stays
// empty and unsized.
TSQBTable::TSQBTable(const QString &tableName, SqbModel &model, Messages &messages, bool showAlias,
                     QWidget *parent)
    : QFrame(parent), m_tableName(tableName), m_model(model), m_messages(messages),
      m_showAlias(showAlias)
{
    // Gives each box an object name unique to its table, for example "TSQBTable_Clientes", since
    // the model holds at most one box per table.
    setObjectName(QStringLiteral("TSQBTable_") + tableName);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);

    m_title = new QLabel(title(), this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setContentsMargins(2, 0, 2, 0);
    auto makeButton = [this](const QString &hint, QStyle::StandardPixmap icon) {
        auto *b = new QToolButton(this);
        b->setToolTip(hint);
        b->setIcon(style()->standardIcon(icon));
        b->setIconSize({10, 10});
        b->setFixedSize(14, 14);
        b->setAutoRaise(true);
        return b;
    };
    m_unlink = makeButton(QStringLiteral("Unlink"), QStyle::SP_DialogResetButton);
    m_close = makeButton(QStringLiteral("Close"), QStyle::SP_TitleBarCloseButton);
    // Both buttons only change the model by table name; the click itself does not touch this
    // widget.
    connect(m_unlink, &QToolButton::clicked, this, [this] { m_model.unlinkTable(m_tableName); });
    connect(m_close, &QToolButton::clicked, this, [this] { m_model.removeTable(m_tableName); });

    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setAcceptDrops(true);
    // Drag and drop events arrive at the viewport, not the list, so the viewport accepts drops and
    // is filtered by eventFilter below.
    m_list->viewport()->setAcceptDrops(true);
    m_list->viewport()->installEventFilter(this);
    m_list->setContextMenuPolicy(Qt::NoContextMenu); // the box's menu serves the list too
    // setCheckState and setFont during syncFromModel also fire itemChanged; the m_syncing test
    // lets only user clicks reach the model.
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (!m_syncing)
            onItemChanged(m_list->row(item), item->checkState() == Qt::Checked);
    });

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(1);
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_unlink);
    titleRow->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addLayout(titleRow);
    layout->addWidget(m_list, 1);

    syncFromModel();
}

// With showAlias and a box in the model, the title is for example "Clientes : C"; otherwise it is
// just the table name.
QString TSQBTable::title() const
{
    const SqbTableBox *box = m_model.table(m_tableName);
    if (m_showAlias && box)
        return m_tableName + QStringLiteral(" : ") + box->alias;
    return m_tableName;
}

void TSQBTable::syncFromModel()
{
    const SqbTableBox *box = m_model.table(m_tableName);
    if (!box)
        return;
    m_syncing = true;
    // Rows are recreated only when the number of items differs; otherwise the existing rows are
    // kept and only their check state and font are updated.
    if (m_list->count() != box->items.size()) {
        m_list->clear();
        for (const SqbItem &item : box->items) {
            auto *i = new QListWidgetItem(item.name, m_list);
            i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        }
    }
    for (int row = 0; row < box->items.size(); ++row) {
        const SqbItem &item = box->items.at(row);
        QListWidgetItem *i = m_list->item(row);
        i->setCheckState(item.ticked ? Qt::Checked : Qt::Unchecked);
        QFont font = m_list->font();
        font.setBold(item.linked);
        // The font is set only when it differs, which avoids a needless item change and repaint on
        // every sync.
        if (i->font() != font)
            i->setFont(font);
    }
    m_syncing = false;
    // While the box is being dragged, the model still holds the old position (it is written only
    // on release), so moving here would snap the box back.
    if (!m_dragging)
        move(box->position);
    // The size is computed once, on the first sync that finds the box; later syncs never resize
    // it.
    if (!m_sized)
        resizeToFit();
}

// Sizes the box so every row fits in bold. The width is at least 110 + check width + 20, or the
// title width + 34 for the two 14 px buttons. For example, with a 13 px check the minimum is 143.
// Height example: 5 rows of 16 px with a list frame of 1 give a list of 80 + 2 + 2 = 84. Adding a
// 14 px title, 2 * 2 for the line width and 6 gives 108.
void TSQBTable::resizeToFit()
{
    m_sized = true;
    const int checkWidth = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_list);
    QFont bold = m_list->font();
    bold.setBold(true);
    const QFontMetrics fm(bold); // linked fields grow bold: leave room for it
    const int titleWidth = m_title->fontMetrics().horizontalAdvance(title());
    int width = std::max(110 + checkWidth + 20, titleWidth + 34);
    // Horizontal space taken by the box and list frames. For example, line width 2 and list frame
    // 1 give 2 * 3 + 4 = 10.
    const int frame = 2 * (lineWidth() + m_list->frameWidth()) + 4;
    for (int row = 0; row < m_list->count(); ++row)
        width = std::max(width,
                         fm.horizontalAdvance(m_list->item(row)->text()) + checkWidth + 20 + frame);
    // Uses the first row's height for all rows; an empty list gets 0, so only frames and margins
    // count.
    const int rowHeight = m_list->count() > 0 ? m_list->sizeHintForRow(0) : 0;
    const int listHeight = rowHeight * m_list->count() + 2 * m_list->frameWidth() + 2;
    // The minimum height keeps the layout from shrinking the list below all of its rows.
    m_list->setMinimumHeight(listHeight);
    const int titleHeight = std::max(m_title->sizeHint().height(), 14);
    const int height = titleHeight + listHeight + 2 * lineWidth() + 6;
    resize(width, height);
}

// The y is the row's centre, clamped into the visible viewport, so a row scrolled away anchors at
// the top or bottom edge. A row that does not exist anchors at the top. The x is width() or -1,
// one pixel past the right or left frame edge.
QPoint TSQBTable::anchor(int item, bool rightSide) const
{
    QRect r;
    if (QListWidgetItem *i = m_list->item(item))
        r = m_list->visualItemRect(i);
    const QRect view = m_list->viewport()->rect();
    const int y = r.isValid() ? std::clamp(r.center().y(), view.top(), view.bottom()) : view.top();
    const QPoint inBox = m_list->viewport()->mapTo(this, QPoint(0, y));
    const int x = rightSide ? width() : -1;
    return mapToParent(QPoint(x, inBox.y()));
}

// Each action names the table rather than holding a pointer, so it acts on whatever box the model
// holds under that name when triggered.
void TSQBTable::fillMenu(QMenu &menu)
{
    menu.addAction(QStringLiteral("Seleciona Todos"), this,
                   [this] { m_model.selectAll(m_tableName); });
    menu.addAction(QStringLiteral("Desfazer"), this, [this] { m_model.deselectAll(m_tableName); });
    menu.addSeparator();
    menu.addAction(QStringLiteral("Desligar"), this, [this] { m_model.unlinkTable(m_tableName); });
    menu.addAction(QStringLiteral("Fechar"), this, [this] { m_model.removeTable(m_tableName); });
}

void TSQBTable::onItemChanged(int row, bool checked)
{
    m_model.setTicked(m_tableName, row, checked);
}

// pos is mapped to a row in the viewport; empty space below the last row gives an invalid index
// and is refused. canLink also refuses row 0 and a field dropped on itself.
bool TSQBTable::acceptsFieldAt(const QMimeData *mime, QPoint pos) const
{
    const auto from = fieldFromMime(mime);
    const QModelIndex index = m_list->indexAt(pos);
    return from && index.isValid()
           && m_model.canLink(from->table, from->item, m_tableName, index.row());
}

// This runs queued, after the drag has finished, so the test is repeated against the model as it
// is now. An addLink refusal, for example a duplicate link, is shown through Messages rather than
// propagated.
void TSQBTable::dropFieldAt(const QMimeData *mime, QPoint pos)
{
    if (!acceptsFieldAt(mime, pos))
        return;
    const auto from = fieldFromMime(mime);
    try {
        m_model.addLink(from->table, from->item, m_tableName, m_list->indexAt(pos).row());
    } catch (const VortiqError &e) {
        m_messages.inform(e.message());
    }
}

// The mime data carries this table's name and the row. exec runs the drag to its end before
// returning.
void TSQBTable::startFieldDrag(int row)
{
    auto *drag = new QDrag(this);
    drag->setMimeData(fieldMime({m_tableName, row}).release());
    drag->exec(Qt::CopyAction);
}

bool TSQBTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list->viewport())
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        // Only a left press on a row arms a field drag; any other button, or a press below the
        // rows (row -1), leaves m_pressRow at -1.
        m_pressRow =
            e->button() == Qt::LeftButton ? m_list->indexAt(e->position().toPoint()).row() : -1;
        m_pressPos = e->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        // The drag starts only once the pointer has moved the platform's start-drag distance
        // (Manhattan length) from the press point with the left button still held.
        if (m_pressRow >= 0 && (e->buttons() & Qt::LeftButton)
            && (e->position().toPoint() - m_pressPos).manhattanLength()
                   >= QApplication::startDragDistance()) {
            const int row = m_pressRow;
            // Disarmed before the drag starts, so moves delivered during or after it cannot start
            // a second drag.
            m_pressRow = -1;
            startFieldDrag(row);
            // Consuming the move keeps the list from also treating it as a selection drag.
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_pressRow = -1;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *e = static_cast<QDragMoveEvent *>(event);
        if (acceptsFieldAt(e->mimeData(), e->position().toPoint()))
            e->acceptProposedAction();
        else
            e->ignore();
        // Always consumed, so QListWidget's own drop handling never acts on these events.
        return true;
    }
    case QEvent::Drop: {
        auto *e = static_cast<QDropEvent *>(event);
        const bool accepted = acceptsFieldAt(e->mimeData(), e->position().toPoint());
        if (accepted)
            e->acceptProposedAction();
        else
            e->ignore();
        if (accepted) {
            // A refusal shows a message box: let the drag finish before it opens.
            std::shared_ptr<QMimeData> mime = fieldMime(*fieldFromMime(e->mimeData()));
            const QPoint pos = e->position().toPoint();
            QMetaObject::invokeMethod(
                this, [this, mime, pos] { dropFieldAt(mime.get(), pos); }, Qt::QueuedConnection);
        }
        return true;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

// Presses reaching the frame itself (title and border) start moving the box. m_grab is the press
// point inside the box, and raise() brings the box above the others.
void TSQBTable::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_grab = event->position().toPoint();
        m_dragging = true;
        raise();
    }
    QFrame::mousePressEvent(event);
}

void TSQBTable::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        // New top-left is the pointer in parent coordinates minus the grab offset, clamped at 0.
        // For example, grab (10, 5) and pointer (200, 100) put the box at (190, 95).
        const QPoint to = mapToParent(event->position().toPoint()) - m_grab;
        move(std::max(0, to.x()), std::max(0, to.y()));
        emit moving();
    }
    QFrame::mouseMoveEvent(event);
}

void TSQBTable::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        // The model hears of the move only here, once; moveTable ignores an unchanged position.
        m_model.moveTable(m_tableName, pos());
    }
    QFrame::mouseReleaseEvent(event);
}

// A new menu is built for each request and runs modally at the pointer.
void TSQBTable::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu;
    fillMenu(menu);
    menu.exec(event->globalPos());
}

} // namespace vq

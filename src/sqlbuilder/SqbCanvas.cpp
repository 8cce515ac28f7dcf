/*
 * Shows an SqbModel as child TSQBTable widgets and draws the links between them. The model's
 * signals drive the boxes: each added table gets a box kept in m_boxes by table name, and a
 * removed table loses its box. Any change repaints and emits extentChanged so the enclosing area
 * can resize the canvas. Links are not stored here; linkShape rebuilds each one from the current
 * boxes for painting, hit-testing and the context menu. Dropped table names are only passed on
 * through tableDropped.
 */
#include "sqlbuilder/SqbCanvas.h"

#include "sqlbuilder/SqbMime.h"
#include "sqlbuilder/TSQBTable.h"
#include "sqlbuilder/model/SqbModel.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

namespace vq {

namespace {

constexpr int margin = 20;

} // namespace

SqbCanvas::SqbCanvas(SqbModel &model, Messages &messages, QWidget *parent)
    : QWidget(parent), m_model(model), m_messages(messages)
{
    setObjectName(QStringLiteral("SqbCanvas"));
    setAcceptDrops(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(p);
    setAutoFillBackground(true);

    connect(&m_model, &SqbModel::tableAdded, this, &SqbCanvas::addBox);
    connect(&m_model, &SqbModel::tableRemoved, this, &SqbCanvas::removeBox);
    connect(&m_model, &SqbModel::tableChanged, this, [this](const QString &name) {
        if (TSQBTable *b = box(name))
            b->syncFromModel();
        update();
        emit extentChanged();
    });
    connect(&m_model, &SqbModel::linksChanged, this, qOverload<>(&QWidget::update));
    connect(&m_model, &SqbModel::cleared, this, &SqbCanvas::removeAllBoxes);
    // Boxes for tables the model already holds are made here, since tableAdded reports only later
    // ones.
    for (const SqbTableBox &t : m_model.tables())
        addBox(t.tableName);
}

TSQBTable *SqbCanvas::box(const QString &tableName) const
{
    // Gives nullptr both for an unknown name and for a box already deleted, since the QPointer is
    // then null.
    return m_boxes.value(tableName);
}

QSize SqbCanvas::extent() const
{
    QRect all;
    for (const QPointer<TSQBTable> &b : m_boxes)
        if (b)
            all |= b->geometry();
    // The union's right and bottom edges plus the margin. A box at (10, 10) of 100 x 50 ends at
    // 109, 59 and gives 129 x 79; with no boxes, the null rect gives 19 x 19.
    return QSize(all.right() + margin, all.bottom() + margin);
}

void SqbCanvas::addBox(const QString &tableName)
{
    auto *b = new TSQBTable(tableName, m_model, m_messages, m_showAliases, this);
    // Dragging a box moves its link ends and may grow the extent, so both are refreshed.
    connect(b, &TSQBTable::moving, this, [this] {
        update();
        emit extentChanged();
    });
    m_boxes.insert(tableName, b);
    b->show();
    update();
    emit extentChanged();
}

void SqbCanvas::removeBox(const QString &tableName)
{
    // The box may be running the menu or button that closed it: delete it once that is done.
    if (QPointer<TSQBTable> b = m_boxes.take(tableName)) {
        // Hidden at once so the box vanishes now, although deletion waits for the event loop.
        b->hide();
        b->deleteLater();
    }
    update();
    emit extentChanged();
}

void SqbCanvas::removeAllBoxes()
{
    // The names are copied first because removeBox takes entries out of m_boxes while the loop
    // runs.
    const QStringList names = m_boxes.keys();
    for (const QString &name : names)
        removeBox(name);
}

TSQBLink SqbCanvas::linkShape(int index) const
{
    const SqbLink &l = m_model.links().at(index);
    const TSQBTable *b1 = box(l.table1);
    const TSQBTable *b2 = box(l.table2);
    // A link whose boxes are missing yields an empty shape.
    if (!b1 || !b2)
        return {};
    return TSQBLink::between(*b1, l.item1, *b2, l.item2);
}

int SqbCanvas::linkAt(QPoint p) const
{
    // Searches from the last link, which is painted last and so lies on top.
    for (int i = m_model.links().size() - 1; i >= 0; --i)
        if (linkShape(i).hit(p))
            return i;
    return -1;
}

void SqbCanvas::fillLinkMenu(QMenu &menu, int index)
{
    const SqbLink &l = m_model.links().at(index);
    menu.addAction(l.table1 + QStringLiteral(" :: ") + l.table2)->setEnabled(false);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Opções"), this,
                   [this, index] { emit linkOptionsRequested(index); });
    menu.addAction(QStringLiteral("Desligar"), this, [this, index] { m_model.removeLink(index); });
}

void SqbCanvas::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The background comes from autoFillBackground. The links are drawn on it, and the boxes,
    // being child widgets, appear over them.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_model.links().size(); ++i)
        linkShape(i).paint(painter);
}

void SqbCanvas::dragEnterEvent(QDragEnterEvent *event)
{
    if (tableFromMime(event->mimeData()))
        event->acceptProposedAction();
}

void SqbCanvas::dragMoveEvent(QDragMoveEvent *event)
{
    // Ignoring other data on every move keeps the drop refused anywhere on the canvas.
    if (tableFromMime(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SqbCanvas::dropEvent(QDropEvent *event)
{
    const auto table = tableFromMime(event->mimeData());
    if (!table)
        return;
    event->acceptProposedAction();
    // Placing may show a message box: let the drag finish before it opens.
    const QPoint at = event->position().toPoint();
    QMetaObject::invokeMethod(
        this, [this, name = *table, at] { emit tableDropped(name, at); }, Qt::QueuedConnection);
}

void SqbCanvas::contextMenuEvent(QContextMenuEvent *event)
{
    // Only a right-click over a link opens a menu; exec blocks until the menu closes.
    const int index = linkAt(event->pos());
    if (index < 0)
        return;
    QMenu menu;
    fillLinkMenu(menu, index);
    menu.exec(event->globalPos());
}

} // namespace vq

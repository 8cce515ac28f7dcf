#pragma once

#include "sqlbuilder/TSQBLink.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QMenu;

namespace vq {

class Messages;
class SqbModel;
class TSQBTable;

// The surface inside the model area: holds a TSQBTable per box of the model, draws the links
// between their fields, takes table names dropped from the table list and gives each link its
// menu. Its coordinates are the area's (scroll offsets included).
class SqbCanvas : public QWidget
{
    Q_OBJECT

public:
    SqbCanvas(SqbModel &model, Messages &messages, QWidget *parent = nullptr);

    // Titles show " : alias" when set; applies to boxes placed afterwards.
    void setShowAliases(bool show) { m_showAliases = show; }

    TSQBTable *box(const QString &tableName) const;
    // The smallest size that holds every box, with a margin.
    QSize extent() const;

    TSQBLink linkShape(int index) const;
    // The link drawn under p, or -1.
    int linkAt(QPoint p) const;
    // The table names (disabled), separator, "Opções", "Desligar".
    void fillLinkMenu(QMenu &menu, int index);

signals:
    // A table name was dropped at position (canvas coordinates).
    void tableDropped(const QString &tableName, QPoint position);
    void linkOptionsRequested(int index);
    void extentChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void addBox(const QString &tableName);
    void removeBox(const QString &tableName);
    void removeAllBoxes();

    SqbModel &m_model;
    Messages &m_messages;
    bool m_showAliases = true;
    QHash<QString, QPointer<TSQBTable>> m_boxes;
};

} // namespace vq

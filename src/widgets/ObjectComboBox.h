#pragma once

#include "kernel/Component.h"

#include <QList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace vq {

// A drop-down list of objects by name that also shows which of them are selected: the closed
// box names the selected object (or how many), the open list marks them. A click picks one
// object; Ctrl+click adds or removes one and keeps the list open. Objects are not owned: the
// caller removes an object before it is freed.
class ObjectComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit ObjectComboBox(QWidget *parent = nullptr);

    // Replaces the listed objects in one batch; the selection empties.
    void setObjects(const QList<Component *> &objects);
    const QList<Component *> &objects() const { return m_objects; }
    // Marks exactly these (listed ones) as selected.
    void setSelected(const QList<Component *> &selected);
    const QList<Component *> &selected() const { return m_selected; }
    // Removes one object from both lists.
    void removeObject(Component *object);
    // Re-reads the objects' names.
    void refreshNames();

    QString text() const;
    bool isPopupVisible() const;
    void showPopup();
    void hidePopup();
    QListWidget *list() const { return m_list; }

signals:
    // The user changed the selection in the list; `picked` is the new selection.
    void picked(const QList<Component *> &picked);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void itemClicked(QListWidgetItem *item);
    void updateText();
    void markSelected();

    QList<Component *> m_objects;
    QList<Component *> m_selected;
    QToolButton *m_button;
    QWidget *m_popup;
    QListWidget *m_list;
};

} // namespace vq

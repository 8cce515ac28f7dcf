/*
 * Shows a list of Component pointers as a button whose text names the selection and a popup list
 * of check boxes that marks it. m_objects and the list rows share indices, and setObjects,
 * removeObject and refreshNames keep them in step. m_selected holds only listed objects. A click
 * in the popup rewrites m_selected, re-marks the check boxes, updates the button text and emits
 * picked.
 */
#include "widgets/ObjectComboBox.h"

#include "kernel/Component.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace vq {

ObjectComboBox::ObjectComboBox(QWidget *parent)
    : QWidget(parent), m_button(new QToolButton(this)), m_popup(new QWidget(this, Qt::Popup)),
      m_list(new QListWidget(m_popup))
{
    setObjectName(QStringLiteral("ObjectComboBox1"));
    m_button->setObjectName(QStringLiteral("ObjectComboBoxButton"));
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setArrowType(Qt::NoArrow);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_button->setAccessibleName(tr("Elementos"));
    m_button->setAccessibleDescription(
        tr("Lista dos elementos do relatório; Ctrl+clique seleciona vários"));
    m_button->setFocusPolicy(Qt::StrongFocus);
    // Focus given to this widget goes to the button.
    setFocusProxy(m_button);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    connect(m_button, &QToolButton::clicked, this, &ObjectComboBox::showPopup);

    m_list->setObjectName(QStringLiteral("ObjectList"));
    m_list->setAccessibleName(tr("Elementos"));
    // The list view keeps no selection of its own: the check marks carry it, and they are set only
    // from m_selected.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    auto *popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(0, 0, 0, 0);
    popupLayout->addWidget(m_list);
    connect(m_list, &QListWidget::itemClicked, this, &ObjectComboBox::itemClicked);
    // Activating an item from the keyboard takes the same path as a click.
    connect(m_list, &QListWidget::itemActivated, this, &ObjectComboBox::itemClicked);
    updateText();
}

void ObjectComboBox::setObjects(const QList<Component *> &objects)
{
    m_objects = objects;
    m_selected.clear();
    // One batch: the list is filled while it does not repaint.
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    for (Component *c : objects) {
        auto *item = new QListWidgetItem(c->name(), m_list);
        // Each row carries its object, which itemClicked reads back.
        item->setData(Qt::UserRole, QVariant::fromValue(c));
        // A check state the user toggles directly is overwritten by markSelected after the click
        // is handled.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_list->setUpdatesEnabled(true);
    updateText();
}

void ObjectComboBox::setSelected(const QList<Component *> &selected)
{
    m_selected.clear();
    for (Component *c : selected)
        if (m_objects.contains(c))
            m_selected << c;
    markSelected();
    updateText();
}

void ObjectComboBox::removeObject(Component *object)
{
    // The position in m_objects is the row in the list, so the same index is removed from both.
    const qsizetype at = m_objects.indexOf(object);
    if (at < 0)
        return;
    m_objects.removeAt(at);
    m_selected.removeAll(object);
    // takeItem detaches the row without freeing it, so it is deleted here.
    delete m_list->takeItem(int(at));
    updateText();
}

void ObjectComboBox::refreshNames()
{
    // Row i shows m_objects[i]; this relies on the two being in step.
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setText(m_objects.at(i)->name());
    updateText();
}

QString ObjectComboBox::text() const
{
    return m_button->text();
}

void ObjectComboBox::markSelected()
{
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(m_selected.contains(m_objects.at(i)) ? Qt::Checked
                                                                            : Qt::Unchecked);
}

void ObjectComboBox::updateText()
{
    QString text;
    // No selection gives an empty text; for example, three selected give "3 elementos
    // selecionados".
    if (m_selected.size() == 1)
        text = m_selected.first()->name();
    else if (m_selected.size() > 1)
        text = tr("%1 elementos selecionados").arg(m_selected.size());
    m_button->setText(text);
    m_button->setToolTip(text);
}

bool ObjectComboBox::isPopupVisible() const
{
    return m_popup->isVisible();
}

void ObjectComboBox::showPopup()
{
    // An empty list never opens.
    if (m_objects.isEmpty())
        return;
    refreshNames(); // elements are listed as they are inserted, before they are named
    const QPoint below = mapToGlobal(QPoint(0, height()));
    // The popup is at most 12 rows tall. For example, 30 objects with 20-pixel rows give 12 × 20 +
    // 6 = 246 pixels. It is at least 160 pixels wide, or as wide as the box.
    const int rows = std::min(12, int(m_objects.size()));
    // Falls back to the font height when the first row's size hint is smaller.
    const int rowHeight = std::max(m_list->sizeHintForRow(0), fontMetrics().height());
    m_popup->setGeometry(below.x(), below.y(), std::max(width(), 160), rows * rowHeight + 6);
    m_popup->show();
    m_list->setFocus();
    // Starts on the first selected object's row, or on row 0; a missing object's -1 is clamped to
    // 0.
    const qsizetype first = m_selected.isEmpty() ? 0 : m_objects.indexOf(m_selected.first());
    m_list->setCurrentRow(int(std::max<qsizetype>(0, first)));
}

void ObjectComboBox::hidePopup()
{
    m_popup->hide();
}

void ObjectComboBox::itemClicked(QListWidgetItem *item)
{
    auto *c = item->data(Qt::UserRole).value<Component *>();
    if (!c)
        return;
    // The modifiers are read when the item is handled, so keyboard activation with Ctrl held also
    // toggles.
    if (QApplication::keyboardModifiers() & Qt::ControlModifier) {
        if (m_selected.contains(c))
            m_selected.removeAll(c);
        else
            m_selected << c;
    } else {
        // A plain click replaces the selection with this one object and closes the popup.
        m_selected = {c};
        hidePopup();
    }
    markSelected();
    updateText();
    // Carries the whole new selection, which is empty after a Ctrl+click removed the last object.
    emit picked(m_selected);
}

void ObjectComboBox::keyPressEvent(QKeyEvent *event)
{
    // Down, F4 and Space open the popup; any other key goes to QWidget.
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_F4
        || event->key() == Qt::Key_Space) {
        showPopup();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace vq

/*
 * Builds a horizontal bar of checkable tool buttons in one exclusive QButtonGroup whose ids are
 * the buttons' indices. Buttons sit before a trailing stretch so they pack to the left.
 */
#include "widgets/SpeedBar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

namespace vq {

SpeedBar::SpeedBar(QSize buttonSize, int offset, QWidget *parent)
    : QWidget(parent), m_buttonSize(buttonSize), m_group(new QButtonGroup(this)),
      m_layout(new QHBoxLayout(this))
{
    m_group->setExclusive(true);
    m_layout->setContentsMargins(offset, offset, offset, offset);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // idToggled also fires for the button going up; forwarding only checked ones gives one
        // signal per switch.
        if (checked)
            emit checkedIndexChanged(id);
    });
}

int SpeedBar::addButton(const QString &name, const QString &caption, const QIcon &icon)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFixedSize(m_buttonSize);
    button->setIcon(icon);
    // The icon is 3 pixels smaller each way: 24×24 in a 27×27 button.
    button->setIconSize(m_buttonSize - QSize(3, 3));
    button->setToolTip(caption);
    button->setAccessibleName(caption);
    // The index is taken before adding, so ids run 0, 1, 2, ... and each new button goes in front
    // of the stretch.
    const int index = count();
    m_group->addButton(button, index);
    m_layout->insertWidget(index, button);
    return index;
}

int SpeedBar::count() const
{
    return int(m_group->buttons().size());
}

QToolButton *SpeedBar::button(int index) const
{
    return qobject_cast<QToolButton *>(m_group->button(index));
}

int SpeedBar::checkedIndex() const
{
    return m_group->checkedId();
}

void SpeedBar::setCheckedIndex(int index)
{
    // An unknown index changes nothing, and checking the button already down emits no signal.
    if (QAbstractButton *b = m_group->button(index))
        b->setChecked(true);
}

} // namespace vq

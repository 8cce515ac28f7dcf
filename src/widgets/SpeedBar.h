#pragma once

#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QIcon;
class QToolButton;

namespace vq {

// One row of flat toggle buttons in one exclusive group: once a button is down, exactly one
// stays down (pressing the down button keeps it down).
class SpeedBar : public QWidget
{
    Q_OBJECT

public:
    // buttonSize: each button's size in pixels; offset: the gap to the bar's edges.
    explicit SpeedBar(QSize buttonSize = QSize(27, 27), int offset = 3, QWidget *parent = nullptr);

    // Adds a button named name whose hint is its caption; returns its index.
    int addButton(const QString &name, const QString &caption, const QIcon &icon);
    int count() const;
    QToolButton *button(int index) const;

    // The index of the button that is down, -1 while none is.
    int checkedIndex() const;
    void setCheckedIndex(int index);

signals:
    void checkedIndexChanged(int index);

private:
    QSize m_buttonSize;
    QButtonGroup *m_group;
    QHBoxLayout *m_layout;
};

} // namespace vq

#pragma once

#include <QWidget>

class QToolButton;

namespace vq {

// The editor of one value cell of the property grid: an input (line edit, spin box or list)
// and, for values with a dialog, a "..." button. `isTouched()` tells whether the user changed
// the input, so leaving a cell whose objects disagree does not give them all one value.
class PropertyCellEditor : public QWidget
{
    Q_OBJECT

public:
    // `input` may be null (a dialog only); `dialogName` is the accessible name of the "..."
    // button, none when empty.
    PropertyCellEditor(QWidget *input, const QString &dialogName, QWidget *parent);

    QWidget *input() const { return m_input; }
    QToolButton *dialogButton() const { return m_dialogButton; }
    bool isTouched() const { return m_touched; }
    void touch() { m_touched = true; }

signals:
    void dialogRequested();

private:
    QWidget *m_input;
    QToolButton *m_dialogButton = nullptr;
    bool m_touched = false;
};

} // namespace vq

/*
 * Lays out one grid cell's editor as a single row: the input stretched to fill the cell, then the
 * optional "..." button. Keyboard focus goes to the input, or to the button when there is no
 * input.
 */
#include "widgets/PropertyCellEditor.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace vq {

PropertyCellEditor::PropertyCellEditor(QWidget *input, const QString &dialogName, QWidget *parent)
    : QWidget(parent), m_input(input)
{
    auto *layout = new QHBoxLayout(this);
    // No margins and no spacing, so the row fits exactly the rectangle the delegate gives the
    // cell.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_input) {
        m_input->setParent(this);
        layout->addWidget(m_input, 1);
        setFocusProxy(m_input);
    } else {
        layout->addStretch(1);
    }
    if (!dialogName.isEmpty()) {
        m_dialogButton = new QToolButton(this);
        m_dialogButton->setText(QStringLiteral("..."));
        m_dialogButton->setAccessibleName(dialogName);
        m_dialogButton->setToolTip(dialogName);
        // With an input beside it the button takes no focus, so Tab and typing stay in the input.
        // On its own it must take focus so it can be pressed from the keyboard.
        m_dialogButton->setFocusPolicy(m_input ? Qt::NoFocus : Qt::StrongFocus);
        layout->addWidget(m_dialogButton);
        if (!m_input)
            setFocusProxy(m_dialogButton);
        connect(m_dialogButton, &QToolButton::clicked, this, &PropertyCellEditor::dialogRequested);
    }
    // Paints its own background so the cell's drawn text does not show through behind the editor.
    setAutoFillBackground(true);
}

} // namespace vq

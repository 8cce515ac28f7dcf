/*
 * Implements the Messages interface with modal QMessageBox dialogs, with one icon and a fixed
 * title for each kind of message. showBox builds each box on the stack over the stored parent and
 * returns the button that closed it. ask then maps that button to an Answer.
 */
#include "widgets/QtMessages.h"

#include <QMessageBox>

namespace vq {

namespace {

QMessageBox::StandardButton showBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                    const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Enter answers with the default button, so in ask a plain Enter means Yes.
    box.setDefaultButton(defaultButton);
    // For a box with only standard buttons, exec returns the pressed button's StandardButton
    // value, which is what makes this cast hold.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

QtMessages::QtMessages(QWidget *parent) : m_parent(parent) {}

Messages::Answer QtMessages::ask(const QString &text, bool withCancel)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    const auto pressed = showBox(m_parent, QMessageBox::Question, QStringLiteral("Confirmação"),
                                 text, buttons, QMessageBox::Yes);
    switch (pressed) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        // Closing a Yes/No box without Cancel cannot happen; treat any other way out as Cancel
        // when it exists, and as the safe No otherwise.
        return withCancel ? Answer::Cancel : Answer::No;
    }
}

void QtMessages::inform(const QString &text)
{
    // The result is ignored, since a lone Ok button is the only answer.
    showBox(m_parent, QMessageBox::Information, QStringLiteral("Informação"), text, QMessageBox::Ok,
            QMessageBox::Ok);
}

void QtMessages::warn(const QString &text)
{
    showBox(m_parent, QMessageBox::Warning, QStringLiteral("Aviso"), text, QMessageBox::Ok,
            QMessageBox::Ok);
}

void QtMessages::error(const QString &text)
{
    showBox(m_parent, QMessageBox::Critical, QStringLiteral("Erro"), text, QMessageBox::Ok,
            QMessageBox::Ok);
}

} // namespace vq

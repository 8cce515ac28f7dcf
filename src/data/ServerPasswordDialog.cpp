/*
 * Modal password prompt for one alias: a masked line edit under a label that names the alias, with
 * OK and Cancel buttons; ask() runs it and returns the text or nothing.
 */
#include "data/ServerPasswordDialog.h"

#include "dbe/AliasTable.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vq {

ServerPasswordDialog::ServerPasswordDialog(const dbe::Alias &alias, QWidget *parent)
    : QDialog(parent), m_password(new QLineEdit(this))
{
    setObjectName(QStringLiteral("ServerPasswordDialog"));
    setWindowTitle(tr("Senha do Banco de Dados"));
    // The & makes S the mnemonic that moves focus to the buddy field.
    auto *label = new QLabel(tr("&Senha para \"%1\":").arg(alias.name), this);
    label->setBuddy(m_password);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setAccessibleName(tr("Senha para \"%1\":").arg(alias.name));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_password);
    layout->addWidget(buttons);
    m_password->setFocus();
}

QString ServerPasswordDialog::password() const
{
    return m_password->text();
}

std::optional<QString> ServerPasswordDialog::ask(const dbe::Alias &alias, QWidget *parent)
{
    ServerPasswordDialog dialog(alias, parent);
    // The dialog lives on the stack and is gone when ask returns; only the returned text survives.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // OK on an empty field returns an empty string, which differs from the nullopt that Cancel
    // gives.
    return dialog.password();
}

} // namespace vq

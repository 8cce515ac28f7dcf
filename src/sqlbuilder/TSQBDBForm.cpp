/*
 * A dialog that asks which database to open. It offers a drop-down of aliases, a system-tables
 * check box, and a directory line whose browse button opens TSQBDirForm. After exec the caller
 * reads databaseName and showSystemTables, and a typed or picked directory takes precedence over
 * the alias.
 */
#include "sqlbuilder/TSQBDBForm.h"

#include "sqlbuilder/TSQBDirForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vq {

TSQBDBForm::TSQBDBForm(const QStringList &aliasNames, bool showSystemTables, QWidget *parent)
    : QDialog(parent), m_aliases(new QComboBox(this)),
      m_systemTables(new QCheckBox(QStringLiteral("Incluir Tabela de Sistema."), this)),
      m_directory(new QLineEdit(this)), m_browse(new QToolButton(this))
{
    setWindowTitle(QStringLiteral("Conexão"));
    m_aliases->addItems(aliasNames);
    // With no aliases, nothing is chosen, so databaseName gives empty text unless a directory is
    // entered.
    m_aliases->setCurrentIndex(aliasNames.isEmpty() ? -1 : 0);
    m_aliases->setEnabled(!aliasNames.isEmpty());
    m_systemTables->setChecked(showSystemTables);
    m_systemTables->setEnabled(!aliasNames.isEmpty());
    m_browse->setText(QStringLiteral("..."));
    connect(m_browse, &QToolButton::clicked, this, &TSQBDBForm::browse);

    auto *directoryRow = new QHBoxLayout;
    directoryRow->addWidget(m_directory, 1);
    directoryRow->addWidget(m_browse);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Banco"), m_aliases);
    form->addRow(QString(), m_systemTables);
    form->addRow(QStringLiteral("Diretório"), directoryRow);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QString TSQBDBForm::databaseName() const
{
    // Example: with an alias chosen and the directory box empty, the result is the alias name; any
    // text in the box wins instead.
    return m_directory->text().isEmpty() ? m_aliases->currentText() : m_directory->text();
}

bool TSQBDBForm::showSystemTables() const
{
    return m_systemTables->isChecked();
}

void TSQBDBForm::browse()
{
    // The picker starts at the process's working directory, not at the text already in the box.
    // Cancelling leaves the box as it was.
    TSQBDirForm picker(QDir::currentPath(), this);
    if (picker.exec() == QDialog::Accepted)
        m_directory->setText(picker.directory());
}

} // namespace vq

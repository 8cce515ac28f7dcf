/*
 * Lets the user pick one field name from a dataset's fields. execute refills the list through
 * prepare, centres the dialog and runs it modally. Ok is enabled only while an item is selected,
 * and a double click selects and accepts at once. The chosen name reaches the caller through field
 * only on a confirmed, non-empty choice.
 */
#include "document/TdlgFields.h"

#include "dbe/DataSet.h"
#include "document/DialogPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vq {

TdlgFields::TdlgFields(QWidget *parent)
    : QDialog(parent), m_caption(new QLabel(tr("Selecione os campos desejados"), this)),
      m_list(new QListWidget(this)), m_ok(new QPushButton(tr("Ok"), this)),
      m_cancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("dlgFields"));
    setWindowTitle(tr("Campos de Dados"));
    setFixedSize(266, 234);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_ok->setObjectName(QStringLiteral("Button1"));
    m_cancel->setObjectName(QStringLiteral("Button2"));
    m_caption->setBuddy(m_list);
    m_list->setAccessibleName(m_caption->text());
    m_ok->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &TdlgFields::updateOkButton);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (item) {
            m_list->setCurrentItem(item);
            accept();
        }
    });
}

bool TdlgFields::execute(dbe::DataSet *dataSet, QString &field)
{
    prepare(dataSet);
    centreOnScreen(*this);
    if (exec() != QDialog::Accepted)
        return false;
    // Return with no item selected cannot confirm: "Ok" is disabled, but the default button
    // may still be reached by the keyboard.
    const QString chosen = selectedField();
    if (chosen.isEmpty())
        return false;
    field = chosen;
    return true;
}

void TdlgFields::prepare(dbe::DataSet *dataSet)
{
    m_list->clear();
    // A null dataset leaves the list empty, so Ok stays disabled and no field can be chosen.
    if (dataSet)
        m_list->addItems(dataSet->fieldNames());
    // Clearing both the current row and the selection means nothing is preselected and Ok starts
    // disabled, even when the same dialog was used before.
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
    updateOkButton();
    m_list->setFocus();
}

QString TdlgFields::selectedField() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    // QListWidget selects one item at a time by default, so the first selected item is the choice.
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void TdlgFields::updateOkButton()
{
    m_ok->setEnabled(!m_list->selectedItems().isEmpty());
}

} // namespace vq

/*
 * Shows a link's two tables and fields as labels, with two rows of radio buttons for operator and
 * join type. Each button's id is its position in the SqbLink text list. The accessors return
 * QButtonGroup::checkedId, which is -1 while nothing is checked. The setters ignore ids that have
 * no button, so an out-of-range stored value opens the dialog with that group unchecked.
 */
#include "sqlbuilder/TSQBLinkForm.h"

#include "sqlbuilder/model/SqbLink.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vq {

namespace {

// The group box owns the radio buttons; the button group only tracks them and gives each one its
// list index as its id.
QGroupBox *radioGroup(const QString &title, const QStringList &choices, QButtonGroup *group,
                      QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    auto *grid = new QGridLayout(box);
    for (int i = 0; i < choices.size(); ++i) {
        auto *radio = new QRadioButton(choices.at(i), box);
        group->addButton(radio, i);
        grid->addWidget(radio, 0, i); // one row: as many columns as choices
    }
    return box;
}

} // namespace

TSQBLinkForm::TSQBLinkForm(const SqbLink &link, QWidget *parent)
    : QDialog(parent), m_operators(new QButtonGroup(this)), m_joins(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Opções"));
    // The form layout has no parent until it is added to the dialog's layout below.
    auto *names = new QFormLayout;
    names->addRow(QStringLiteral("Tabela 1"), new QLabel(link.table1, this));
    names->addRow(QStringLiteral("Coluna 1"), new QLabel(link.field1, this));
    names->addRow(QStringLiteral("Tabela 2"), new QLabel(link.table2, this));
    names->addRow(QStringLiteral("Coluna 2"), new QLabel(link.field2, this));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(names);
    layout->addWidget(
        radioGroup(QStringLiteral("Operador"), SqbLink::operatorTexts(), m_operators, this));
    layout->addWidget(radioGroup(QStringLiteral("Tipo"), SqbLink::joinCaptions(), m_joins, this));
    layout->addWidget(buttons);

    // The initial choices are set after both groups exist, since each setter looks its button up
    // by id.
    setOperatorIndex(link.operatorIndex);
    setJoinType(link.joinType);
}

int TSQBLinkForm::operatorIndex() const
{
    return m_operators->checkedId();
}

int TSQBLinkForm::joinType() const
{
    return m_joins->checkedId();
}

void TSQBLinkForm::setOperatorIndex(int index)
{
    if (QAbstractButton *b = m_operators->button(index))
        b->setChecked(true);
}

void TSQBLinkForm::setJoinType(int type)
{
    if (QAbstractButton *b = m_joins->button(type))
        b->setChecked(true);
}

} // namespace vq

/*
 * Lays out an SQL editor, an OK button and a read-only result grid, and leaves running the query
 * to the owner. OK only calls onRun, and the owner passes the resulting dataset to showDataSet,
 * which hands it to the grid's model.
 */
#include "document/SqlPage.h"

#include "dbe/DataSetModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vq {

SqlPage::SqlPage(QWidget *parent)
    : QWidget(parent), m_memo(new QPlainTextEdit(this)), m_ok(new QPushButton(tr("OK"), this)),
      m_grid(new QTableView(this)), m_model(new dbe::DataSetModel(this))
{
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_ok->setObjectName(QStringLiteral("BitBtn2"));
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setModel(m_model);
    // The rows can only be read here; the view opens no editor on the dataset.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->setStyleSheet(QStringLiteral("QTableView { background-color: rgb(255, 255, 223); }"));
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (onRun)
            onRun();
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_memo, 1);
    layout->addLayout(buttons);
    // Stretch factors 1 and 2 give the grid twice the memo's share of spare height.
    layout->addWidget(m_grid, 2);
}

QString SqlPage::sqlText() const
{
    return m_memo->toPlainText();
}

void SqlPage::setSqlText(const QString &text)
{
    m_memo->setPlainText(text);
}

void SqlPage::showDataSet(dbe::DataSet *dataSet)
{
    m_model->setDataSet(dataSet);
}

} // namespace vq

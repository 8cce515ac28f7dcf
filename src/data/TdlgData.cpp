/*
 * Four-page wizard that ends in an open dataset for a report. The pages are an alias, then table
 * or query, then a table name or SQL text, then a preview grid. The pages are stacked panels and
 * only the one at m_page is visible. Next runs leavePage for the page being left under runGuarded,
 * and an error thrown there is shown and keeps the wizard on that page. Leaving the third page
 * opens the dataset into m_result and attaches it to the grid's model, and finish hands it to the
 * caller on OK or destroys it on Cancel. start must run before the modal loop and finish after it,
 * as execute does.
 */
#include "data/TdlgData.h"

#include "dbe/AliasTable.h"
#include "dbe/Catalog.h"
#include "dbe/DataSetModel.h"
#include "dbe/Query.h"
#include "dbe/Table.h"
#include "document/TfrmDoc.h"
#include "kernel/VortiqError.h"
#include "widgets/Messages.h"
#include "widgets/RunGuarded.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vq {

namespace {

// Index of the preview page, where Next becomes Ok and accepts.
constexpr int kLastPage = 3;

// Panels start hidden; showPage makes one visible at a time.
QFrame *panel(const QString &name, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->hide();
    return frame;
}

// Joins the texts into one label, one text per line, aligned to the top left.
QLabel *lines(const QStringList &texts, QWidget *parent)
{
    auto *label = new QLabel(texts.join(QLatin1Char('\n')), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TdlgData::TdlgData(Messages &messages, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_aliasList(new QListWidget),
      m_tableChoice(new QRadioButton(tr("Table"))), m_queryChoice(new QRadioButton(tr("Query"))),
      m_tableList(new QListWidget), m_sqlEdit(new QPlainTextEdit),
      m_model(new dbe::DataSetModel(this)), m_grid(new QTableView),
      m_cancel(new QPushButton(tr("Cancel"), this)), m_back(new QPushButton(tr("<< Back"), this)),
      m_next(new QPushButton(tr("Next >>"), this))
{
    setObjectName(QStringLiteral("dlgData"));
    setWindowTitle(tr("Data for report"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(362, 295);

    static const char *const names[] = {"Panel1", "Panel2", "Panel3", "Panel6"};
    // All four pages share the same rectangle, so they lie on top of one another.
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = panel(QString::fromLatin1(names[i]), this);
        m_panels[i]->setGeometry(8, 8, 337, 241);
    }

    // Page 0: the alias.
    auto *aliasHeading = heading(tr("Alias names"), m_panels[0]);
    aliasHeading->setBuddy(m_aliasList);
    m_aliasList->setObjectName(QStringLiteral("ListBox1"));
    m_aliasList->setAccessibleName(tr("Alias names"));
    auto *aliasColumn = new QVBoxLayout;
    aliasColumn->addWidget(aliasHeading);
    aliasColumn->addWidget(m_aliasList);
    auto *page0 = new QHBoxLayout(m_panels[0]);
    page0->addLayout(aliasColumn, 3);
    page0->addWidget(lines({tr("Select an alias from the"), tr("Alias names list for the"),
                            tr("report data, then click"), tr("Next to continue.")},
                           m_panels[0]),
                     2);

    // Page 1: table or query.
    m_tableChoice->setObjectName(QStringLiteral("RadioButton1"));
    m_queryChoice->setObjectName(QStringLiteral("RadioButton2"));
    m_tableChoice->setChecked(true);
    auto *page1 = new QVBoxLayout(m_panels[1]);
    page1->addWidget(lines({tr("You can build report with table or query data. "),
                            tr("Chouse below wich type of data will be used")},
                           m_panels[1]));
    page1->addWidget(m_tableChoice);
    page1->addWidget(m_queryChoice);
    page1->addStretch();
    page1->addWidget(
        lines({tr("Click 'Back' to return to the previous screen"), tr("or 'Next' to continue")},
              m_panels[1]));

    // Page 2: the table or the SQL text.
    m_tablePanel = panel(QStringLiteral("Panel4"), m_panels[2]);
    m_queryPanel = panel(QStringLiteral("Panel5"), m_panels[2]);
    auto *tableHeading = heading(tr("Table names list"), m_tablePanel);
    tableHeading->setBuddy(m_tableList);
    m_tableList->setObjectName(QStringLiteral("ListBox2"));
    m_tableList->setAccessibleName(tr("Table names list"));
    auto *tableColumn = new QVBoxLayout;
    tableColumn->addWidget(tableHeading);
    tableColumn->addWidget(m_tableList);
    auto *tablePage = new QHBoxLayout(m_tablePanel);
    tablePage->setContentsMargins(0, 0, 0, 0);
    tablePage->addLayout(tableColumn, 3);
    tablePage->addWidget(
        lines({tr("Select Table from"), tr("Table names list, then"), tr("click 'Next' to data"),
               tr("preview or 'Back' to"), tr("return to previous page.")},
              m_tablePanel),
        2);
    auto *sqlLabel = new QLabel(tr("Enter query SQL text below:"), m_queryPanel);
    sqlLabel->setBuddy(m_sqlEdit);
    m_sqlEdit->setObjectName(QStringLiteral("Memo1"));
    m_sqlEdit->setAccessibleName(tr("Enter query SQL text below:"));
    auto *queryHint = new QLabel(
        tr("Click 'Next' to data preview or 'Back' to return to previous page"), m_queryPanel);
    queryHint->setWordWrap(true);
    auto *queryPage = new QVBoxLayout(m_queryPanel);
    queryPage->setContentsMargins(0, 0, 0, 0);
    queryPage->addWidget(sqlLabel);
    queryPage->addWidget(m_sqlEdit, 1);
    queryPage->addWidget(queryHint);
    auto *page2 = new QVBoxLayout(m_panels[2]);
    page2->addWidget(m_tablePanel);
    page2->addWidget(m_queryPanel);

    // Page 3: the preview.
    auto *navigator = new QHBoxLayout;
    navigator->setSpacing(0);
    const std::pair<QStyle::StandardPixmap, QString> moves[] = {
        {QStyle::SP_MediaSkipBackward, tr("First record")},
        {QStyle::SP_MediaSeekBackward, tr("Prior record")},
        {QStyle::SP_MediaSeekForward, tr("Next record")},
        {QStyle::SP_MediaSkipForward, tr("Last record")},
    };
    // Button i calls navigate(i): 0 first, 1 prior, 2 next, 3 last.
    for (int i = 0; i < 4; ++i) {
        auto *button = new QToolButton(m_panels[3]);
        button->setIcon(style()->standardIcon(moves[i].first));
        button->setToolTip(moves[i].second);
        button->setAccessibleName(moves[i].second);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, i] { navigate(i); });
        m_navigator[i] = button;
        navigator->addWidget(button);
    }
    navigator->addStretch();
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setAccessibleName(tr("Data preview page"));
    m_grid->setModel(m_model);
    // The preview is read-only and selects single whole rows, so the selection marks the current
    // record.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    auto *page3 = new QVBoxLayout(m_panels[3]);
    page3->addWidget(heading(tr("Data preview page"), m_panels[3]));
    page3->addLayout(navigator);
    page3->addWidget(m_grid, 1);
    auto *okHint = new QLabel(
        tr("Click 'Ok' to chouse this data or 'Back' to return to previous page."), m_panels[3]);
    okHint->setWordWrap(true);
    page3->addWidget(okHint);

    m_cancel->setObjectName(QStringLiteral("Button1"));
    m_back->setObjectName(QStringLiteral("Button2"));
    m_next->setObjectName(QStringLiteral("Button3"));
    m_cancel->setGeometry(110, 260, 75, 25);
    m_back->setGeometry(190, 260, 75, 25);
    m_next->setGeometry(270, 260, 75, 25);
    m_back->setEnabled(false);
    m_next->setDefault(true);
    m_next->setAutoDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_back, &QPushButton::clicked, this, &TdlgData::back);
    connect(m_next, &QPushButton::clicked, this, &TdlgData::next);
    // A double click acts as Next: on the alias list it leaves page 0, and on the table list it
    // leaves page 2 and opens the table.
    connect(m_aliasList, &QListWidget::itemDoubleClicked, this, &TdlgData::next);
    connect(m_tableList, &QListWidget::itemDoubleClicked, this, &TdlgData::next);
}

TdlgData::~TdlgData()
{
    // The model is detached while m_result still exists, because members are destroyed before the
    // child model; otherwise the model would point at a freed dataset.
    m_model->setDataSet(nullptr);
}

bool TdlgData::execute(std::unique_ptr<dbe::DataSet> &dataSet, TfrmDoc *document)
{
    start(document);
    m_next->setFocus();
    // finish runs whatever exec returns, so the caller's pointer is always set, either to the
    // dataset or to null.
    return finish(exec() == QDialog::Accepted, dataSet);
}

void TdlgData::start(TfrmDoc *document)
{
    // A dataset left from an earlier run is destroyed before the new run starts.
    destroyResult();
    m_document = document;
    // Hides every page, including one left showing when the last run ended on a later page.
    showPage(-1);
    m_page = 0;
    updateButtons();
    // Only the SQL text is cleared; the table or query choice and the table list keep their state
    // from the earlier run.
    m_sqlEdit->clear();
    listAliases();
    showPage(0);
}

bool TdlgData::finish(bool accepted, std::unique_ptr<dbe::DataSet> &dataSet)
{
    // On cancel the result is destroyed, so dataSet below receives null.
    if (!accepted)
        destroyResult();
    m_model->setDataSet(nullptr);
    // On OK ownership moves to the caller and m_result is left empty.
    dataSet = std::move(m_result);
    m_document = nullptr;
    return accepted;
}

void TdlgData::listAliases()
{
    m_aliasList->clear();
    // An engine failure is shown and leaves the list empty; Next then stops at the alias check.
    runGuarded(m_messages, [this] {
        dbe::AliasTable aliases;
        aliases.load();
        m_aliasList->addItems(aliases.aliasNames());
    });
    // The report's own database is the likeliest choice.
    const dbe::DataSet *current = m_document ? m_document->dataSet() : nullptr;
    if (current) {
        // MatchFixedString ignores letter case, so a database named "sales" selects an alias
        // listed as "SALES".
        const auto found = m_aliasList->findItems(current->databaseName(), Qt::MatchFixedString);
        if (!found.isEmpty())
            m_aliasList->setCurrentItem(found.first());
    }
}

void TdlgData::showPage(int page)
{
    // Any index outside 0 to 3, such as -1, hides all pages.
    for (int i = 0; i < 4; ++i)
        m_panels[i]->setVisible(i == page);
}

void TdlgData::updateButtons()
{
    m_back->setEnabled(m_page > 0);
    m_next->setEnabled(true);
    m_next->setText(m_page == kLastPage ? tr("Ok") : tr("Next >>"));
}

void TdlgData::next()
{
    // On the preview page Next is Ok and closes the dialog with accept.
    if (m_page == kLastPage) {
        accept();
        return;
    }
    // leavePage throws on bad input; runGuarded shows the message and returns false, so the page
    // does not change.
    if (!runGuarded(m_messages, [this] { leavePage(m_page); }))
        return;
    ++m_page;
    showPage(m_page);
    updateButtons();
}

void TdlgData::back()
{
    // Going back runs no checks and destroys nothing; a dataset already open stays until the next
    // openResult or destroyResult.
    if (m_page <= 0)
        return;
    --m_page;
    showPage(m_page);
    updateButtons();
}

void TdlgData::leavePage(int page)
{
    switch (page) {
    case 0:
        // No current item means no alias was picked.
        if (!m_aliasList->currentItem())
            throw VortiqError(tr("Select an alias from the Alias names list!."));
        break;
    case 1:
        // Tables are listed only for the table choice, and an alias without tables throws here,
        // which keeps the wizard on page 1.
        if (m_tableChoice->isChecked())
            listTables();
        m_tablePanel->setVisible(m_tableChoice->isChecked());
        m_queryPanel->setVisible(!m_tableChoice->isChecked());
        break;
    case 2:
        // A dataset that cannot open keeps the wizard on page 2.
        openResult();
        break;
    default:
        break;
    }
}

void TdlgData::listTables()
{
    const QString alias = m_aliasList->currentItem()->text();
    const QStringList tables = dbe::tableNames(alias);
    if (tables.isEmpty())
        throw VortiqError(tr("The database \"%1\" has no tables!.").arg(alias));
    // The earlier table name survives the refill: with "ORDERS" chosen before and present again it
    // stays current, otherwise the first table is chosen. The list cannot be empty here, so item 0
    // exists.
    const QListWidgetItem *before = m_tableList->currentItem();
    const QString chosen = before ? before->text() : QString();
    m_tableList->clear();
    m_tableList->addItems(tables);
    const auto again = m_tableList->findItems(chosen, Qt::MatchFixedString);
    m_tableList->setCurrentItem(again.isEmpty() ? m_tableList->item(0) : again.first());
}

void TdlgData::openResult()
{
    // The previous result goes first, so a failure below leaves no dataset from an earlier
    // attempt.
    destroyResult();
    const QString alias = m_aliasList->currentItem()->text();
    std::unique_ptr<dbe::DataSet> made;
    if (m_tableChoice->isChecked()) {
        if (!m_tableList->currentItem())
            throw VortiqError(tr("Select a table from the Table names list!."));
        auto table = std::make_unique<dbe::Table>();
        table->setTableName(m_tableList->currentItem()->text());
        made = std::move(table);
    } else {
        // SQL made only of spaces or line breaks counts as empty.
        if (m_sqlEdit->toPlainText().trimmed().isEmpty())
            throw VortiqError(tr("Enter the query SQL text!."));
        auto query = std::make_unique<dbe::Query>();
        query->setSqlText(m_sqlEdit->toPlainText());
        made = std::move(query);
    }
    // Both kinds of dataset read from the alias chosen on page 0.
    made->setDatabaseName(alias);
    // A dataset the database refuses is destroyed here and the page stays.
    made->open();
    m_result = std::move(made);
    m_model->setDataSet(m_result.get());
    // The first row is selected so the grid marks the current record.
    m_grid->selectRow(0);
}

void TdlgData::destroyResult()
{
    // The model lets go of the dataset before the dataset is freed.
    m_model->setDataSet(nullptr);
    m_result.reset();
}

void TdlgData::navigate(int index)
{
    dbe::DataSet *data = m_result.get();
    // With no result, or a closed one, the buttons do nothing.
    if (!data || !data->isActive())
        return;
    runGuarded(m_messages, [&] {
        switch (index) {
        case 0:
            data->first();
            break;
        case 1:
            data->prior();
            break;
        case 2:
            data->next();
            break;
        default:
            data->last();
            break;
        }
        const qint64 row = data->recordIndex();
        // The model may hold fewer rows than the dataset. After Last reaches a record at index 250
        // with 100 rows loaded, fetchMore repeats until rowCount passes 250 or nothing more can be
        // fetched, so the row can then be selected.
        while (m_model->rowCount() <= row && m_model->canFetchMore())
            m_model->fetchMore();
        m_grid->selectRow(int(row));
    });
}

} // namespace vq

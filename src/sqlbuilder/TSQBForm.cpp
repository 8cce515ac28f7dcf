/*
 * Builds the SQL builder window and routes each tool bar command to one public slot. The actions
 * are kept by Tool in m_tools. The model area and table list share a horizontal splitter, and the
 * column grid, SQL text and result view are tabs in a vertical splitter below. Database listing,
 * table placement, SQL generation and model file reading and writing go through m_session, while
 * opening, closing and saving results go to the engine directly. Most slots catch VortiqError and
 * show it through m_messages. The remembered table-list width and page height set the first
 * splitter sizes, are written into model files by placement() and are read back by
 * applyPlacement().
 */
#include "sqlbuilder/TSQBForm.h"

#include "kernel/VortiqError.h"
#include "sqlbuilder/SqbCanvas.h"
#include "sqlbuilder/SqbTableList.h"
#include "sqlbuilder/TSQBArea.h"
#include "sqlbuilder/TSQBDBForm.h"
#include "sqlbuilder/TSQBGrid.h"
#include "sqlbuilder/TSQBLinkForm.h"
#include "sqlbuilder/model/SqbModelFile.h"
#include "sqlbuilder/model/TSQBEngine.h"
#include "widgets/Dialogs.h"
#include "widgets/Messages.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace vq {

namespace {

// Description and pattern pairs separated by '|', shared by openModel and saveModel so both
// dialogs offer the same choices.
const QString modelFilter = QStringLiteral("SQL Builder model (*.qb)|*.qb|All files (*.*)|*.*");

} // namespace

// m_model is declared before m_session, so the model already exists when the session is built on
// it.
TSQBForm::TSQBForm(TSQBEngine &engine, Messages &messages, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_engine(engine), m_messages(messages), m_dialogs(dialogs),
      m_session(engine, m_model)
{
    setObjectName(QStringLiteral("TSQBForm"));
    setWindowTitle(QStringLiteral("Construtor SQL"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    // The tool bar must exist before any addTool call, because addTool adds its action to
    // m_toolBar.
    m_toolBar = new QToolBar(this);
    addTool(Tool::SelectDatabase, QStringLiteral("Selecionar o Banco"), QStyle::SP_DriveHDIcon);
    addTool(Tool::NewModel, QStringLiteral("Modelo Novo"), QStyle::SP_FileIcon);
    addTool(Tool::OpenModel, QStringLiteral("Abrir Modelo"), QStyle::SP_DialogOpenButton);
    addTool(Tool::SaveModel, QStringLiteral("Salvar Modelo"), QStyle::SP_DialogSaveButton);
    m_toolBar->addSeparator();
    addTool(Tool::ShowPages, QStringLiteral("Exibir Guias"), QStyle::SP_FileDialogDetailedView);
    addTool(Tool::ShowTables, QStringLiteral("Exibir Tabelas"), QStyle::SP_FileDialogListView);
    m_toolBar->addSeparator();
    addTool(Tool::GenerateSql, QStringLiteral("Gerar SQL"), QStyle::SP_FileDialogContentsView);
    addTool(Tool::RunSql, QStringLiteral("Executar SQL"), QStyle::SP_MediaPlay);
    addTool(Tool::SaveResults, QStringLiteral("Save Results"), QStyle::SP_DriveFDIcon);
    m_toolBar->addSeparator();
    addTool(Tool::Ok, QStringLiteral("OK"), QStyle::SP_DialogOkButton);
    addTool(Tool::Cancel, QStringLiteral("Cancelar"), QStyle::SP_DialogCancelButton);
    // setButtonsShown never touches this action, so nothing in this class shows it again.
    toolAction(Tool::SaveResults)->setVisible(false);
    // Both toggles are checked before their toggled handlers are connected below, so no handler
    // runs during construction and both panes start visible.
    for (Tool toggle : {Tool::ShowPages, Tool::ShowTables}) {
        toolAction(toggle)->setCheckable(true);
        toolAction(toggle)->setChecked(true);
    }

    m_tableList = new SqbTableList(this);
    m_area = new TSQBArea(m_model, m_messages, this);
    // The canvas shows table aliases only when the engine uses them; this is read once, at
    // construction.
    m_area->canvas()->setShowAliases(m_engine.useTableAliases());
    m_grid = new TSQBGrid(m_model, this);
    m_memoSql = new QPlainTextEdit(this);
    m_memoSql->setObjectName(QStringLiteral("MemoSQL"));
    m_memoSql->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_resultGrid = new QTableView(this);
    m_resultGrid->setObjectName(QStringLiteral("ResDBGrid"));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("Pages"));
    m_pages->addTab(m_grid, QStringLiteral("Colunas"));
    m_pages->addTab(m_memoSql, QStringLiteral("SQL"));
    m_pages->addTab(m_resultGrid, QStringLiteral("Resultados"));

    // Stretch factor 1 on the area means a resized window widens the area and leaves the table
    // list's width alone. Non-collapsible children cannot be dragged down to nothing.
    m_topSplit = new QSplitter(Qt::Horizontal, this);
    m_topSplit->addWidget(m_area);
    m_topSplit->addWidget(m_tableList);
    m_topSplit->setStretchFactor(0, 1);
    m_topSplit->setChildrenCollapsible(false);
    m_pageSplit = new QSplitter(Qt::Vertical, this);
    m_pageSplit->addWidget(m_topSplit);
    m_pageSplit->addWidget(m_pages);
    m_pageSplit->setStretchFactor(0, 1);
    m_pageSplit->setChildrenCollapsible(false);
    // Every splitter drag records the new table-list width and page height, for placement() and
    // for re-showing hidden panes.
    connect(m_topSplit, &QSplitter::splitterMoved, this, &TSQBForm::rememberSplitSizes);
    connect(m_pageSplit, &QSplitter::splitterMoved, this, &TSQBForm::rememberSplitSizes);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_pageSplit, 1);
    resize(820, 600);
    // With the defaults the area gets 820 - 150 = 670 and the table list 150; the top part gets
    // 560 - 180 = 380 and the pages 180.
    m_topSplit->setSizes({820 - m_tablesWidth, m_tablesWidth});
    m_pageSplit->setSizes({560 - m_pagesHeight, m_pagesHeight});

    connect(toolAction(Tool::SelectDatabase), &QAction::triggered, this, &TSQBForm::chooseDatabase);
    connect(toolAction(Tool::NewModel), &QAction::triggered, this, &TSQBForm::newModel);
    connect(toolAction(Tool::OpenModel), &QAction::triggered, this, &TSQBForm::openModel);
    connect(toolAction(Tool::SaveModel), &QAction::triggered, this, &TSQBForm::saveModel);
    // The sizes are remembered before hiding, because rememberSplitSizes only records a pane while
    // it is still visible.
    connect(toolAction(Tool::ShowPages), &QAction::toggled, this, [this](bool on) {
        rememberSplitSizes();
        m_pages->setVisible(on);
    });
    connect(toolAction(Tool::ShowTables), &QAction::toggled, this, [this](bool on) {
        rememberSplitSizes();
        m_tableList->setVisible(on);
    });
    connect(toolAction(Tool::GenerateSql), &QAction::triggered, this, &TSQBForm::generateSql);
    connect(toolAction(Tool::RunSql), &QAction::triggered, this, &TSQBForm::runQuery);
    connect(toolAction(Tool::SaveResults), &QAction::triggered, this, &TSQBForm::saveResults);
    connect(toolAction(Tool::Ok), &QAction::triggered, this, &QDialog::accept);
    connect(toolAction(Tool::Cancel), &QAction::triggered, this, &QDialog::reject);
    // A table dragged from the list onto the canvas, and a request for a link's options, both come
    // back here.
    connect(m_area->canvas(), &SqbCanvas::tableDropped, this, &TSQBForm::placeTable);
    connect(m_area->canvas(), &SqbCanvas::linkOptionsRequested, this, &TSQBForm::editLinkOptions);

    // showDatabase sets the model again after each database load.
    m_resultGrid->setModel(m_engine.resultModel());
}

// m_pageSplit parents m_topSplit and m_pages, so this delete takes the area, table list, grid, SQL
// text and result view with it while m_model still lives.
TSQBForm::~TSQBForm()
{
    // Boxes and grid watch the model, which members destroy first: drop them beforehand.
    delete m_pageSplit;
}

// The icon travels as an int and is cast back to a standard pixmap. Inserting under an existing
// tool replaces the earlier action in m_tools.
QAction *TSQBForm::addTool(Tool tool, const QString &hint, int icon)
{
    QAction *a = m_toolBar->addAction(style()->standardIcon(QStyle::StandardPixmap(icon)), hint);
    a->setToolTip(hint);
    m_tools.insert(tool, a);
    return a;
}

// Empty text gives no lines rather than one empty line. "a\nb" gives two lines, and "a\n" gives
// "a" and "".
QStringList TSQBForm::sqlLines() const
{
    const QString text = m_memoSql->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// "Modelo Novo", the view toggles, "Gerar SQL", OK, Cancel and "Save Results" keep their current
// visibility.
void TSQBForm::setButtonsShown(bool selectDatabase, bool openModel, bool saveModel, bool runQuery)
{
    toolAction(Tool::SelectDatabase)->setVisible(selectDatabase);
    toolAction(Tool::OpenModel)->setVisible(openModel);
    toolAction(Tool::SaveModel)->setVisible(saveModel);
    toolAction(Tool::RunSql)->setVisible(runQuery);
}

// A listing failure is swallowed, so showDatabase still runs and captions the window with what the
// engine holds.
void TSQBForm::loadDatabase()
{
    try {
        m_session.loadDatabase();
    } catch (const VortiqError &) {
        // The window opens with whatever was listed; placing a table reports the cause.
    }
    showDatabase();
}

void TSQBForm::showDatabase()
{
    // The caption reads "Construtor SQL [name]" for a database called name.
    m_tableList->setTableNames(m_engine.tableNames());
    m_resultGrid->setModel(m_engine.resultModel());
    setWindowTitle(QStringLiteral("Construtor SQL [") + m_engine.databaseName() + u']');
}

// If the aliases cannot be listed, the error is shown and the dialog still opens with an empty
// list.
void TSQBForm::chooseDatabase()
{
    QStringList aliases;
    try {
        aliases = m_engine.aliasNames();
    } catch (const VortiqError &e) {
        m_messages.error(e.message());
    }
    TSQBDBForm dialog(aliases, m_engine.showSystemTables(), this);
    if (dialog.exec() == QDialog::Accepted)
        applyDatabaseChoice(dialog.databaseName(), dialog.showSystemTables());
}

// The engine is switched first, then the model, SQL text and result are cleared. The list is
// emptied so that a failed load, which loadDatabase swallows, leaves no table names from the old
// database.
void TSQBForm::applyDatabaseChoice(const QString &databaseName, bool showSystemTables)
{
    m_engine.setDatabaseName(databaseName);
    m_engine.setShowSystemTables(showSystemTables);
    newModel();
    m_tableList->clear();
    loadDatabase();
}

// A problem text returned by the session is shown as an error; a thrown VortiqError is shown only
// as information.
void TSQBForm::placeTable(const QString &tableName, QPoint position)
{
    try {
        const QString problem = m_session.addTable(tableName, position);
        if (!problem.isEmpty())
            m_messages.error(problem);
    } catch (const VortiqError &e) {
        m_messages.inform(e.message());
    }
}

void TSQBForm::editLinkOptions(int index)
{
    // The index comes from the canvas signal; one outside the model's links opens nothing.
    if (index < 0 || index >= m_model.links().size())
        return;
    TSQBLinkForm dialog(m_model.links().at(index), this);
    // The dialog's checked button ids are stored as the link's operator index and join type.
    if (dialog.exec() == QDialog::Accepted)
        m_model.setLinkOptions(index, dialog.operatorIndex(), dialog.joinType());
}

// The SQL tab is brought forward only when generation succeeds; on failure the old text stays.
void TSQBForm::generateSql()
{
    try {
        m_memoSql->setPlainText(m_session.generateSql().join(u'\n'));
        m_pages->setCurrentWidget(m_memoSql);
    } catch (const VortiqError &e) {
        m_messages.inform(e.message());
    }
}

// The SQL page's text is run as it stands, so hand edits count. The previous result is closed
// first, and on failure the results tab is not brought forward.
void TSQBForm::runQuery()
{
    try {
        m_engine.closeResult();
        m_engine.openResult(sqlLines());
        m_pages->setCurrentWidget(m_resultGrid);
    } catch (const VortiqError &e) {
        m_messages.error(e.message());
    }
}

void TSQBForm::saveResults()
{
    // With no open result there is nothing to save, so the file dialog is never shown.
    if (!m_engine.isResultOpen()) {
        m_messages.inform(QStringLiteral("Data is not selected. Please, run query."));
        return;
    }
    Dialogs::FileRequest request;
    request.title = QStringLiteral("Save query results data to external table");
    request.filter = QStringLiteral("CSV files (*.csv)|*.csv|ASCII files (*.txt)|*.txt");
    request.defaultSuffix = QStringLiteral("csv");
    const auto file = m_dialogs.saveFile(request);
    // An empty answer means the file dialog was cancelled.
    if (!file)
        return;
    try {
        m_engine.saveResults(*file);
    } catch (const VortiqError &e) {
        m_messages.error(e.message());
    }
}

// Clears the model, the SQL text and the open result, then shows the "Colunas" page.
void TSQBForm::newModel()
{
    m_model.clear();
    m_memoSql->clear();
    m_engine.closeResult();
    m_pages->setCurrentWidget(m_grid);
}

void TSQBForm::openModel()
{
    Dialogs::FileRequest request;
    request.title = QStringLiteral("Open Query");
    request.filter = modelFilter;
    request.defaultSuffix = QStringLiteral("qb");
    if (const auto file = m_dialogs.openFile(request))
        openModelFile(*file);
}

void TSQBForm::saveModel()
{
    Dialogs::FileRequest request;
    request.title = QStringLiteral("Save Query");
    request.filter = modelFilter;
    request.defaultSuffix = QStringLiteral("qb");
    const auto file = m_dialogs.saveFile(request);
    if (!file)
        return;
    const QString question = QStringLiteral("Arquivo %1 já existe. Deseja substituí-lo ?");
    // The question is asked only when the file already exists; any answer other than Yes keeps the
    // existing file and saves nothing.
    if (QFileInfo::exists(*file) && m_messages.ask(question.arg(*file)) != Messages::Answer::Yes)
        return;
    saveModelFile(*file);
}

// The file is read completely before anything is cleared, so a read failure leaves the current
// model, SQL and result untouched.
bool TSQBForm::openModelFile(const QString &path)
{
    SqbFileContent content;
    try {
        content = SqbModelFile::read(path);
    } catch (const VortiqError &e) {
        m_messages.inform(e.message());
        return false;
    }
    newModel();
    // The placement is applied before the session applies the content. showDatabase then refreshes
    // the table list, result view and caption from the engine.
    applyPlacement(content.window);
    const QStringList problems = m_session.apply(content);
    showDatabase();
    // Problems reported by the session are only warnings; the file still counts as read.
    if (!problems.isEmpty())
        m_messages.warn(problems.join(u'\n'));
    return true;
}

bool TSQBForm::saveModelFile(const QString &path)
{
    try {
        m_session.writeFile(path, placement());
        return true;
    } catch (const VortiqError &e) {
        m_messages.error(e.message());
        return false;
    }
}

// Hidden or zero-sized panes are skipped, so hiding a pane never overwrites its remembered size
// with 0.
void TSQBForm::rememberSplitSizes()
{
    if (m_tableList->isVisible() && m_tableList->width() > 0)
        m_tablesWidth = m_tableList->width();
    if (m_pages->isVisible() && m_pages->height() > 0)
        m_pagesHeight = m_pages->height();
}

SqbFileContent::Window TSQBForm::placement() const
{
    SqbFileContent::Window w;
    w.maximized = isMaximized();
    const QRect g = geometry();
    w.top = g.top();
    w.left = g.left();
    w.height = g.height();
    w.width = g.width();
    w.tablesShown = toolAction(Tool::ShowTables)->isChecked();
    // A hidden pane reports its last remembered size, so the file keeps the size to restore when
    // the pane is shown again.
    w.tablesWidth = m_tableList->isVisible() ? m_tableList->width() : m_tablesWidth;
    w.pagesShown = toolAction(Tool::ShowPages)->isChecked();
    w.pagesHeight = m_pages->isVisible() ? m_pages->height() : m_pagesHeight;
    return w;
}

// The size is bounded first so that each clamp's upper limit is never below its lower one. For
// example, with an available area of 0,0 1920x1040 and a placement of 1800,100 500x400, the left
// edge is clamped to 1919 - 500 + 1 = 1420.
QRect TSQBForm::onScreen(QRect placement) const
{
    // A model file may come from a larger screen, or be edited by hand: keep the window whole
    // and visible on this one.
    const QScreen *current = screen();
    if (!current)
        return placement;
    const QRect available = current->availableGeometry();
    placement.setSize(placement.size().boundedTo(available.size()));
    placement.moveLeft(
        std::clamp(placement.left(), available.left(), available.right() - placement.width() + 1));
    placement.moveTop(
        std::clamp(placement.top(), available.top(), available.bottom() - placement.height() + 1));
    return placement;
}

// Geometry is set only for a non-maximized window with a positive size, and remembered pane sizes
// change only when the file gives positive ones.
void TSQBForm::applyPlacement(const SqbFileContent::Window &window)
{
    if (window.maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        setWindowState(windowState() & ~Qt::WindowMaximized);
        if (window.width > 0 && window.height > 0)
            setGeometry(onScreen(QRect(window.left, window.top, window.width, window.height)));
    }
    if (window.tablesWidth > 0)
        m_tablesWidth = window.tablesWidth;
    if (window.pagesHeight > 0)
        m_pagesHeight = window.pagesHeight;
    // Checking the actions fires their toggled handlers only when the state changes, which shows
    // or hides the panes.
    toolAction(Tool::ShowTables)->setChecked(window.tablesShown);
    toolAction(Tool::ShowPages)->setChecked(window.pagesShown);
    // The splitter's current total is split again so the table list gets its remembered width and
    // the area the rest, floored at 0. For example, a total of 820 with a width of 200 gives 620
    // and 200.
    const QList<int> across = m_topSplit->sizes();
    const int width = across.value(0) + across.value(1);
    m_topSplit->setSizes({std::max(0, width - m_tablesWidth), m_tablesWidth});
    const QList<int> down = m_pageSplit->sizes();
    const int height = down.value(0) + down.value(1);
    m_pageSplit->setSizes({std::max(0, height - m_pagesHeight), m_pagesHeight});
}

} // namespace vq

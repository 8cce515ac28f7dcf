/*
 * Builds the frame window and sends every command through one path. createCommands makes one
 * QAction per CommandSpec, and the menus, toolbars and menu aliases all reuse those actions. Each
 * trigger calls execute(), which checks the command's update rule again and then runs the handler
 * registered under its name. Because of this, handlers can be set at any time after
 * createCommands, both by setDefaultHandlers and by the command objects the constructor creates.
 * Update rules are applied again whenever the event loop is about to block. The long-lived windows
 * come later from createLongLivedWindows, and the handlers that need them do nothing until then.
 */
#include "shell/TfrmMain.h"
#include "data/ServerPasswordDialog.h"
#include "data/TOpenDatabaseDlg.h"
#include "data/TdlgData.h"
#include "dbe/Session.h"
#include "document/TdlgFields.h"
#include "document/TdlgLinesEditor.h"
#include "shell/DesignerCommands.h"
#include "shell/DocumentCommands.h"
#include "shell/PreviewCommand.h"
#include "shell/PrintCommand.h"

#include "charts/TEditChart.h"
#include "data/TdlgReportProps.h"
#include "document/DocumentView.h"
#include "engine/TVQChart.h"
#include "shell/CommandSpec.h"
#include "shell/ComponentPalette.h"
#include "shell/FrameIcons.h"
#include "shell/HelpCommand.h"
#include "shell/MemoryStatus.h"
#include "shell/TAboutDialog.h"
#include "shell/TAutoriza.h"
#include "shell/TSplash.h"
#include "shell/TfrmProps.h"
#include "shell/WindowArranger.h"
#include "shell/ZoomControl.h"
#include "widgets/Messages.h"
#include "widgets/RunGuarded.h"
#include "widgets/TFormStorage.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace vq {

namespace {

// The first toolbar shows no hints.
class ToolTipBlocker : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true for a tooltip event swallows it before the watched button shows a hint; every
    // other event goes on to the default handling.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::ToolTip || QObject::eventFilter(watched, event);
    }
};

// Null both for a null window and for a subwindow whose widget is not a DocumentView;
// documentWindows and closeAllDocuments rely on this to tell document windows apart.
DocumentView *documentOf(const QMdiSubWindow *window)
{
    return window ? dynamic_cast<DocumentView *>(window->widget()) : nullptr;
}

} // namespace

TfrmMain::TfrmMain(Messages &messages, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), m_messages(messages), m_dialogs(dialogs),
      m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vortiq Professional"));
    setWindowIcon(FrameIcons::windowIcon());

    m_palette = new ComponentPalette;
    m_documentArea = new QMdiArea;
    m_documentArea->setObjectName(QStringLiteral("DocumentArea"));
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_palette);
    layout->addWidget(m_documentArea, 1);
    setCentralWidget(central);

    // The order matters: the menus, toolbars and setDefaultHandlers look actions up in m_actions,
    // which createCommands fills, and setCommandHandler asserts that the action exists.
    createCommands();
    createMenus();
    createToolBars();
    createStatusBar();
    setDefaultHandlers();
    // These objects are created after every action exists; four of them receive the
    // DocumentCommands instance, so it has to be created first.
    m_documents = new DocumentCommands(*this);
    m_designerCommands = new DesignerCommands(*this, *m_documents);
    m_previewCommand = new PreviewCommand(*this, *m_documents);
    m_zoom = new ZoomControl(*this, *m_documents);
    new PrintCommand(*this, *m_documents); // owned by the frame
    // Sets the initial enabled and checked states before the first idle moment arrives.
    updateCommands();

    // Update rules follow the application into every idle moment, modal loops included.
    if (auto *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &TfrmMain::updateCommands);
}

TfrmMain::~TfrmMain() = default;

StartupOutcome TfrmMain::startUp(const QString &programDir, dbe::AliasTable &aliases)
{
    // When runStartupSequence calls this callback, exec() blocks until the splash closes itself
    // after TSplash::kShowMilliseconds.
    return runStartupSequence(m_state, programDir, m_messages, aliases, [] {
        TSplash splash;
        splash.exec();
    });
}

void TfrmMain::createLongLivedWindows()
{
    // A second call returns at once, so each long-lived window is created only once; frmProps
    // serves as the marker because it is the first one created.
    if (m_windows.frmProps)
        return;
    m_windows.frmProps = new TfrmProps(m_messages, m_dialogs, this);
    m_windows.frmProps->show();
    // The field chooser comes first: the lines editor inserts field names through it.
    m_windows.dlgFields = new TdlgFields(this);
    m_windows.dlgLinesEditor = new TdlgLinesEditor(*m_windows.dlgFields, this);
    // The property grid's lines editor is connected here, once both windows exist.
    m_windows.frmProps->setLinesEditor(m_windows.dlgLinesEditor);
    m_editors.fields = m_windows.dlgFields;
    m_editors.linesEditor = m_windows.dlgLinesEditor;
    m_editors.dialogs = &m_dialogs;
    m_windows.dlgReportProps = new TdlgReportProps(m_messages, m_dialogs, this);
    m_windows.openDatabaseDlg = new TOpenDatabaseDlg(
        m_state.sqlDatabaseName, m_messages, m_dialogs, m_state.programDir,
        std::make_unique<TFormStorage>(QStringLiteral("OpenDatabaseDlg")), this);
    // m_designerCommands is read when the builder is called; the constructor has already set it by
    // then.
    m_windows.openDatabaseDlg->setSqlBuilder(
        [this](const QString &database) { return m_designerCommands->runSqlBuilder(database); });
    // The about box describes the machine as it was when the program started.
    const std::optional<MemoryStatus> memory = readMemoryStatus();
    // A null pointer is passed when readMemoryStatus found nothing; the opener goes through
    // m_openUrl on each call, so a later setUrlOpener still applies to this dialog.
    m_windows.aboutDialog = new TAboutDialog(
        memory ? &*memory : nullptr, [this](const QUrl &url) { return m_openUrl(url); }, this);
    m_windows.editChart = new TEditChart(m_messages, this);
    // When the chart element holds no chart, the editor is never opened and the edit reports
    // false.
    m_editors.editChart = [editor = m_windows.editChart](TVQChart &chart) {
        return chart.chart() && editor->editChart(*chart.chart());
    };
    m_windows.autoriza = new TAutoriza(m_state, m_messages, this);
    m_windows.dlgData = new TdlgData(m_messages, this);
    // Server passwords are asked for when needed and never kept beyond the connection.
    dbe::Session::instance().setPasswordProvider(
        [frame = QPointer<TfrmMain>(this)](const dbe::Alias &alias) -> std::optional<QString> {
            // The provider is kept by the session, which can outlive the frame; the QPointer
            // becomes null once the frame is destroyed, and the request then yields no password.
            if (!frame)
                return std::nullopt;
            return ServerPasswordDialog::ask(alias, frame);
        });
}

QAction *TfrmMain::action(const QString &name) const
{
    // QHash::value returns nullptr for an unknown name.
    return m_actions.value(name);
}

void TfrmMain::setCommandHandler(const QString &name, std::function<void()> handler)
{
    Q_ASSERT(m_actions.contains(name));
    // QHash::emplace replaces the value under an existing key, so a handler set after
    // setDefaultHandlers replaces the default one for that command.
    m_handlers.emplace(name, std::move(handler));
}

void TfrmMain::resetPalette()
{
    m_palette->resetPalette();
}

void TfrmMain::paletteClass(QString &className) const
{
    m_palette->paletteClass(className);
}

QList<QMdiSubWindow *> TfrmMain::documentWindows() const
{
    // Subwindows whose widget is not a document are dropped; the remaining ones keep their
    // creation order.
    QList<QMdiSubWindow *> windows = m_documentArea->subWindowList(QMdiArea::CreationOrder);
    windows.removeIf([](const QMdiSubWindow *w) { return !documentOf(w); });
    return windows;
}

DocumentView *TfrmMain::activeDocument() const
{
    // The current subwindow stays current while a dialog or the property window has the focus.
    return documentOf(m_documentArea->currentSubWindow());
}

bool TfrmMain::closeAllDocuments()
{
    // The list is copied first because closing windows changes the area's own list; a QPointer
    // entry becomes null if its window is destroyed during the loop, and those entries are
    // skipped.
    QList<QPointer<QMdiSubWindow>> order;
    for (QMdiSubWindow *w : m_documentArea->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (documentOf(w))
            order << w;
    for (const QPointer<QMdiSubWindow> &w : order)
        if (w && !w->close())
            return false;
    return true;
}

RuleContext TfrmMain::ruleContext() const
{
    RuleContext context;
    context.activeDocument = activeDocument();
    context.documentCount = int(documentWindows().size());
    // False until createLongLivedWindows has made the property window.
    context.propertiesVisible = m_windows.frmProps && m_windows.frmProps->isVisible();
    return context;
}

void TfrmMain::updateCommands()
{
    const RuleContext context = ruleContext();
    // createCommands made one action for each spec in this same list, so every lookup here finds
    // an action.
    for (const CommandSpec &spec : CommandSpec::all())
        applyRule(spec, m_actions.value(spec.name), context);
}

void TfrmMain::applyRule(const CommandSpec &spec, QAction *action, const RuleContext &context)
{
    const CommandState state = spec.rule(context);
    action->setEnabled(state.enabled);
    if (spec.checkable)
        action->setChecked(state.checked);
}

void TfrmMain::execute(const QString &name)
{
    const CommandSpec *spec = CommandSpec::find(name);
    QAction *action = m_actions.value(name);
    // The rule is evaluated once more right before the command runs.
    applyRule(*spec, action, ruleContext());
    if (!action->isEnabled())
        return;
    if (const auto handler = m_handlers.value(name))
        runGuarded(m_messages, handler);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the frame open when any document refused to close.
    if (closeAllDocuments())
        event->accept();
    else
        event->ignore();
}

void TfrmMain::createCommands()
{
    for (const CommandSpec &spec : CommandSpec::all()) {
        auto *action = new QAction(spec.caption, this);
        action->setObjectName(spec.name);
        action->setShortcut(spec.shortcut);
        action->setIcon(FrameIcons::commandIcon(spec.name));
        action->setCheckable(spec.checkable);
        // Shortcuts work from anywhere in the frame, also for commands without a menu entry.
        addAction(action);
        // The slot carries only the name, so execute looks up the rule and the handler at trigger
        // time; handlers registered later still run.
        connect(action, &QAction::triggered, this, [this, name = spec.name] { execute(name); });
        m_actions.insert(spec.name, action);
    }
}

QAction *TfrmMain::menuEntry(const QString &name)
{
    const CommandSpec *spec = CommandSpec::find(name);
    QAction *target = m_actions.value(name);
    // actChangeData always gets an alias, an invisible one, so its menu slot exists without
    // showing, while the command action keeps its shortcut.
    const bool hidden = name == QLatin1String("actChangeData");
    // A command without its own menu caption appears in menus as the command action itself.
    if (spec->menuCaption.isEmpty() && !hidden)
        return target;
    // The alias is cached, so a command listed in two menus, such as the Edit menu and the context
    // menu, shares one alias.
    if (QAction *alias = m_menuAliases.value(name))
        return alias;
    // A menu entry with its own text (or hidden) that mirrors and invokes its command; hiding
    // the command itself would switch off its shortcut.
    auto *alias = new QAction(spec->menuText(), this);
    alias->setObjectName(name + QStringLiteral("MenuItem"));
    alias->setVisible(!hidden);
    // Copies the enabled state and the icon now and after every change of the command; the checked
    // state is not copied.
    const auto mirror = [alias, target] {
        alias->setEnabled(target->isEnabled());
        alias->setIcon(target->icon());
    };
    mirror();
    connect(target, &QAction::changed, alias, mirror);
    // Triggering the alias triggers the command, so it passes through execute and its rule just as
    // a shortcut or a toolbar click does.
    connect(alias, &QAction::triggered, target, &QAction::trigger);
    m_menuAliases.insert(name, alias);
    return alias;
}

void TfrmMain::createMenus()
{
    // "-" adds a separator and "Align" inserts the shared align submenu; any other entry is a
    // command name resolved by menuEntry.
    const auto fill = [this](QMenu *menu, const QStringList &names) {
        for (const QString &name : names) {
            if (name == QLatin1String("-"))
                menu->addSeparator();
            else if (name == QLatin1String("Align"))
                menu->addMenu(m_alignMenu);
            else
                menu->addAction(menuEntry(name));
        }
    };
    using namespace Qt::StringLiterals;

    // This menu must exist before the Edit menu and the context menu are filled, because both
    // insert it.
    m_alignMenu = new QMenu(u"Alig&n"_s, this);
    fill(m_alignMenu, {u"actALLeft"_s, u"actALRight"_s, u"actALHSpace"_s, u"actALHCenter"_s,
                       u"actALHCenterWindow"_s, u"-"_s, u"actALTop"_s, u"actALBottom"_s,
                       u"actALVSpace"_s, u"actALVCenter"_s, u"actALVCenterWindow"_s});

    QMenuBar *bar = menuBar();
    fill(bar->addMenu(u"&Arquivo"_s), {u"actNew"_s, u"actOpen"_s, u"actSave"_s, u"actSaveAs"_s,
                                       u"actClose"_s, u"actCloseAll"_s, u"-"_s, u"Sair1"_s});
    fill(bar->addMenu(u"Editar"_s),
         {u"actEnabled"_s, u"actEnableAll"_s, u"-"_s, u"actCut"_s, u"actCopy"_s, u"actPaste"_s,
          u"actDelete"_s, u"actSelectAll"_s, u"-"_s, u"Align"_s, u"actAlignToGrid"_s,
          u"actBringToFront"_s, u"actSendToBack"_s, u"-"_s, u"actLock"_s, u"actUnlock"_s,
          u"actUnlockAll"_s});
    fill(bar->addMenu(u"&Visualizar"_s), {u"actPropsView"_s, u"actZoom100"_s});
    fill(bar->addMenu(u"&Ferramentas"_s),
         {u"actPreview"_s, u"actPrint"_s, u"-"_s, u"actChangeData"_s, u"actRepProps"_s, u"acSQL"_s,
          u"ProtegerRelatorio1"_s});
    fill(bar->addMenu(u"&Window"_s),
         {u"WindowCascade1"_s, u"WindowTileHorizontal1"_s, u"WindowTileVertical1"_s,
          u"WindowArrange1"_s, u"WindowMinimizeAll1"_s});
    fill(bar->addMenu(u"Ajuda"_s), {u"AjudadoVortiq1"_s, u"SobreVortiq1"_s});

    // The context menu reuses the same command actions and aliases as the Edit menu, so its
    // entries follow the same rules.
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(u"PopupMenu1"_s);
    fill(m_contextMenu,
         {u"actEnabled"_s, u"-"_s, u"actCut"_s, u"actCopy"_s, u"actPaste"_s, u"actDelete"_s, u"-"_s,
          u"Align"_s, u"actAlignToGrid"_s, u"actBringToFront"_s, u"actSendToBack"_s, u"-"_s,
          u"actLock"_s, u"actUnlock"_s});
}

void TfrmMain::createToolBars()
{
    using namespace Qt::StringLiterals;
    auto *first = addToolBar(u"ToolBar1"_s);
    first->setObjectName(u"ToolBar1"_s);
    first->setMovable(false);
    first->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Toolbar buttons use the command actions directly, never the menu aliases, so they show the
    // command's own caption and icon.
    for (const QString &name : {u"actNew"_s,
                                u"actOpen"_s,
                                u"actSaveSaveAll"_s,
                                u"-"_s,
                                u"actPreview"_s,
                                u"actPrint"_s,
                                u"-"_s,
                                u"actCut"_s,
                                u"actCopy"_s,
                                u"actPaste"_s,
                                u"-"_s,
                                u"actDelete"_s,
                                u"actAlignToGrid"_s,
                                u"actBringToFront"_s,
                                u"actSendToBack"_s,
                                u"-"_s,
                                u"actLock"_s,
                                u"actUnlock"_s,
                                u"-"_s,
                                u"actPropsView"_s,
                                u"-"_s}) {
        if (name == QLatin1String("-"))
            first->addSeparator();
        else
            first->addAction(m_actions.value(name));
    }
    m_zoomBox = new QComboBox;
    m_zoomBox->setObjectName(u"ComboBox1"_s);
    m_zoomBox->setEditable(false);
    m_zoomBox->setFixedWidth(78);
    m_zoomBox->addItems({u"25 %"_s, u"50 %"_s, u"75 %"_s, u"100 %"_s, u"150 %"_s, u"200 %"_s});
    // Index -1 leaves the box blank until a zoom is selected.
    m_zoomBox->setCurrentIndex(-1);
    // activated is emitted only when the user chooses an entry, even the same entry again; index
    // changes made by code do not reach zoomBoxChanged.
    connect(m_zoomBox, &QComboBox::activated, this, &TfrmMain::zoomBoxChanged);
    first->addWidget(m_zoomBox);
    m_zoomBox->setAccessibleName(QStringLiteral("Zoom"));
    // The blocker is a child of the toolbar and is installed on every widget on it, the zoom box
    // included.
    auto *blocker = new ToolTipBlocker(first);
    for (QAction *a : first->actions())
        if (QWidget *w = first->widgetForAction(a)) {
            w->installEventFilter(blocker);
            // Icon-only buttons are named by their command's caption.
            if (w->accessibleName().isEmpty() && !a->text().isEmpty())
                w->setAccessibleName(QString(a->text()).remove(u'&'));
        }

    // Puts the second toolbar on its own row below the first.
    addToolBarBreak();
    auto *second = addToolBar(u"ToolBar2"_s);
    second->setObjectName(u"ToolBar2"_s);
    second->setMovable(false);
    for (const QString &name :
         {u"actALLeft"_s, u"actALRight"_s, u"actALHSpace"_s, u"actALHCenter"_s,
          u"actALHCenterWindow"_s, u"-"_s, u"actALTop"_s, u"actALBottom"_s, u"actALVSpace"_s,
          u"actALVCenter"_s, u"actALVCenterWindow"_s}) {
        if (name == QLatin1String("-"))
            second->addSeparator();
        else
            second->addAction(m_actions.value(name));
    }
    // Separators are skipped; other buttons take the caption exactly as it is, ampersands
    // included.
    for (QAction *a : second->actions())
        if (QWidget *w = second->widgetForAction(a); w && !a->isSeparator())
            w->setAccessibleName(a->text());
}

void TfrmMain::createStatusBar()
{
    // Two fixed-width sunken panels; the second one stays empty.
    auto *version = new QLabel(QStringLiteral("VERSÃO 2.0"));
    version->setObjectName(QStringLiteral("StatusPanel0"));
    version->setFixedWidth(80);
    version->setAlignment(Qt::AlignCenter);
    version->setFrameShape(QFrame::Panel);
    version->setFrameShadow(QFrame::Sunken);
    auto *empty = new QLabel;
    empty->setObjectName(QStringLiteral("StatusPanel1"));
    empty->setFixedWidth(50);
    empty->setFrameShape(QFrame::Panel);
    empty->setFrameShadow(QFrame::Sunken);
    statusBar()->addWidget(version);
    statusBar()->addWidget(empty);
}

void TfrmMain::setDefaultHandlers()
{
    using namespace Qt::StringLiterals;
    // close() goes through closeEvent, so Exit also asks every document to close and stops if one
    // refuses.
    setCommandHandler(u"Sair1"_s, [this] { close(); });
    setCommandHandler(u"actPropsView"_s, [this] { toggleProperties(); });
    setCommandHandler(u"WindowCascade1"_s, [this] { WindowArranger::cascade(*m_documentArea); });
    setCommandHandler(u"WindowTileHorizontal1"_s,
                      [this] { WindowArranger::tileHorizontally(*m_documentArea); });
    setCommandHandler(u"WindowTileVertical1"_s,
                      [this] { WindowArranger::tileVertically(*m_documentArea); });
    setCommandHandler(u"WindowArrange1"_s,
                      [this] { WindowArranger::arrangeIcons(*m_documentArea); });
    setCommandHandler(u"WindowMinimizeAll1"_s,
                      [this] { WindowArranger::minimizeAll(*m_documentArea); });
    // Until createLongLivedWindows has run, this command and the About command do nothing.
    setCommandHandler(u"ProtegerRelatorio1"_s, [this] {
        if (m_windows.autoriza)
            m_windows.autoriza->execute();
    });
    setCommandHandler(u"SobreVortiq1"_s, [this] {
        if (m_windows.aboutDialog)
            m_windows.aboutDialog->exec();
    });
    setCommandHandler(u"AjudadoVortiq1"_s, [this] {
        // The opener is read from m_openUrl at call time, so a replacement set through
        // setUrlOpener applies here.
        showHelp(m_state.programDir, m_messages,
                 [this](const QUrl &url) { return m_openUrl(url); });
    });
}

void TfrmMain::toggleProperties()
{
    // Does nothing before the property window exists.
    if (TfrmProps *props = m_windows.frmProps)
        props->setVisible(!props->isVisible());
}

void TfrmMain::zoomBoxChanged()
{
    // The box's choice is handled by ZoomControl.
    m_zoom->boxChanged();
}

} // namespace vq

#pragma once

#include "document/ElementEditors.h"
#include "shell/LongLivedWindows.h"
#include "shell/RuleContext.h"
#include "shell/RunState.h"
#include "shell/StartupSequence.h"

#include <QHash>
#include <QMainWindow>

#include <functional>

class QAction;
class QComboBox;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QUrl;

namespace vq {

class ComponentPalette;
class DesignerCommands;
class PreviewCommand;
class DocumentCommands;
class Dialogs;
class DocumentView;
class Messages;
class ZoomControl;
struct CommandSpec;

// The frame window: a multiple-document main window with the menus, two toolbars with the
// zoom box, the component palette, the document area and the status bar. It owns every
// command, the run-wide state and the long-lived windows. A document window is a subwindow of
// the document area whose widget implements DocumentView; the frame keeps no other list.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    // messages and dialogs must outlive the frame.
    TfrmMain(Messages &messages, Dialogs &dialogs, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The start-up sequence, with the splash shown for its full time. On Terminate the frame
    // must not be shown and the program ends.
    StartupOutcome startUp(const QString &programDir, dbe::AliasTable &aliases);
    // Creates the long-lived windows once each, in order, and shows the property window.
    void createLongLivedWindows();
    const LongLivedWindows &windows() const { return m_windows; }
    // The long-lived editors the documents open on double click and Enter; the chart edit is
    // connected here once the chart editor exists.
    ElementEditors &elementEditors() { return m_editors; }

    RunState &runState() { return m_state; }
    Messages &messages() { return m_messages; }
    Dialogs &dialogs() { return m_dialogs; }

    // The command named name (its action name, "actNew"), or nullptr.
    QAction *action(const QString &name) const;
    // What the command does when it runs; its update rule stays. Failures it raises go to the
    // standard error box.
    void setCommandHandler(const QString &name, std::function<void()> handler);

    ComponentPalette *componentPalette() const { return m_palette; }
    void resetPalette();
    void paletteClass(QString &className) const;

    QMdiArea *documentArea() const { return m_documentArea; }
    // Document windows in creation order.
    QList<QMdiSubWindow *> documentWindows() const;
    // The active document window's document, or nullptr.
    DocumentView *activeDocument() const;
    // Asks every document window to close, the least recently activated first and the active
    // one last; stops at the first that refuses. Returns whether all closed.
    bool closeAllDocuments();

    // The design surfaces' context menu.
    QMenu *contextMenu() const { return m_contextMenu; }
    QComboBox *zoomBox() const { return m_zoomBox; }
    // The file commands and the frame's side of every document window.
    DocumentCommands *documentCommands() const { return m_documents; }
    // The editing commands on the active document.
    DesignerCommands *designerCommands() const { return m_designerCommands; }
    PreviewCommand *previewCommand() const { return m_previewCommand; }
    // The zoom box, Zoom to 100 % and Ctrl+wheel.
    ZoomControl *zoomControl() const { return m_zoom; }

    RuleContext ruleContext() const;
    // How the help file and web addresses are opened: the desktop's opener unless replaced
    // (tests record instead).
    void setUrlOpener(std::function<bool(const QUrl &)> open) { m_openUrl = std::move(open); }
    // Evaluates every update rule; runs whenever the application becomes idle.
    void updateCommands();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createCommands();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void setDefaultHandlers();
    QAction *menuEntry(const QString &name);
    void applyRule(const CommandSpec &spec, QAction *action, const RuleContext &context);
    void execute(const QString &name);
    void toggleProperties();
    void zoomBoxChanged();

    Messages &m_messages;
    Dialogs &m_dialogs;
    RunState m_state;
    LongLivedWindows m_windows;
    ElementEditors m_editors;
    QHash<QString, QAction *> m_actions;
    QHash<QString, std::function<void()>> m_handlers;
    QHash<QString, QAction *> m_menuAliases;
    ComponentPalette *m_palette = nullptr;
    DocumentCommands *m_documents = nullptr;
    DesignerCommands *m_designerCommands = nullptr;
    PreviewCommand *m_previewCommand = nullptr;
    ZoomControl *m_zoom = nullptr;
    QMdiArea *m_documentArea = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QMenu *m_alignMenu = nullptr;
    QMenu *m_contextMenu = nullptr;
    std::function<bool(const QUrl &)> m_openUrl;
};

} // namespace vq

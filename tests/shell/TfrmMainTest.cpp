/*
 * Tests the main frame window through its commands, component palette, menus, zoom box and
 * document area. The fixture builds one TfrmMain around scripted message and dialog objects, then
 * adds FakeDocument widgets as active sub-windows that write their close outcomes into m_closeLog.
 * Command handlers are swapped with setCommandHandler so a test can count runs or throw. Enabled
 * and checked states only change when updateCommands runs or the event loop goes idle, so each
 * test does one or the other before it reads an action.
 */
#include "shell/TfrmMain.h"

#include "FakeDocument.h"
#include "ScriptedDialogs.h"
#include "ScriptedMessages.h"
#include "charts/TEditChart.h"
#include "data/TOpenDatabaseDlg.h"
#include "data/TdlgData.h"
#include "data/TdlgReportProps.h"
#include "document/TdlgFields.h"
#include "document/TdlgLinesEditor.h"
#include "kernel/VortiqError.h"
#include "shell/ComponentPalette.h"
#include "shell/TAboutDialog.h"
#include "shell/TAutoriza.h"
#include "shell/TfrmProps.h"
#include "widgets/TKorvaLabel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using vq::ComponentPalette;
using vq::ScriptedMessages;
using vq::TfrmMain;

namespace {

// m_messages and m_dialogs are declared before m_frame because members are built in declaration
// order and the frame takes references to both in its constructor.
class TfrmMainTest : public testing::Test
{
protected:
    // Each new document becomes the active sub-window, so activation history follows the order of
    // calls unless a test activates another window later.
    FakeDocument *addDocument(const QString &name)
    {
        auto *doc = new FakeDocument(name, &m_closeLog);
        QMdiSubWindow *window = m_frame.documentArea()->addSubWindow(doc);
        // Closing the sub-window deletes it together with its document, but the deletion is
        // deferred until posted delete events run.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        m_frame.documentArea()->setActiveSubWindow(window);
        return doc;
    }

    // Returns nullptr once the document's sub-window has been deleted or was never added.
    QMdiSubWindow *windowOf(FakeDocument *doc)
    {
        for (QMdiSubWindow *w : m_frame.documentArea()->subWindowList())
            if (w->widget() == doc)
                return w;
        return nullptr;
    }

    // Counts the runs of a command's handler.
    int &countRuns(const QString &name)
    {
        // operator[] adds a zero count on first use, and std::map keeps element references valid
        // across later inserts, so the lambda's captured reference stays good for the whole test.
        int &runs = m_runs[name];
        m_frame.setCommandHandler(name, [&runs] { ++runs; });
        return runs;
    }

    ScriptedMessages m_messages;
    vq::ScriptedDialogs m_dialogs;
    TfrmMain m_frame{m_messages, m_dialogs};
    QStringList m_closeLog;
    std::map<QString, int> m_runs;
};

// Runs the event loop until it has been idle (waiting for events) for a moment.
void idle()
{
    QEventLoop loop;
    // The timer is parented to the loop, so it only quits this loop; events already posted are
    // handled before the 20 ms run out.
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

// Separators become "-" and invisible actions get " (hidden)", so one list comparison checks both
// texts and visibility.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *a : menu->actions()) {
        if (a->isSeparator())
            texts << QStringLiteral("-");
        else
            texts << a->text() + (a->isVisible() ? QString() : QStringLiteral(" (hidden)"));
    }
    return texts;
}

// The title is compared with its & mnemonic included; nullptr comes back when no menu has that
// exact text.
const QMenu *menuNamed(const QMenuBar *bar, const QString &title)
{
    for (const QAction *a : bar->actions())
        if (a->text() == title)
            return a->menu();
    return nullptr;
}

} // namespace

// With no document open, only commands that need none are enabled, the palette rests on button 0
// and the zoom box has no current item.
TEST_F(TfrmMainTest, PointerIsDownAndDocumentCommandsDisabledAfterStart)
{
    // Called directly because the rules would otherwise only run at the next idle moment.
    m_frame.updateCommands();
    EXPECT_EQ(m_frame.windowTitle(), QStringLiteral("Vortiq Professional"));
    EXPECT_EQ(m_frame.componentPalette()->checkedIndex(), 0);
    for (const char *name :
         {"actSave", "actSaveAs", "actSaveSaveAll", "actClose", "actCut", "actDelete", "actEnabled",
          "actPreview", "actChangeData", "WindowCascade1"})
        EXPECT_FALSE(m_frame.action(QString::fromLatin1(name))->isEnabled()) << name;
    for (const char *name : {"actNew", "actOpen", "Sair1", "actPropsView"})
        EXPECT_TRUE(m_frame.action(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_EQ(m_frame.zoomBox()->currentIndex(), -1);
}

// The 14 palette buttons act as one exclusive group, and paletteClass only writes its argument
// when a button other than button 0 is down.
TEST_F(TfrmMainTest, PaletteKeepsExactlyOneButtonDown)
{
    ComponentPalette *palette = m_frame.componentPalette();
    ASSERT_EQ(palette->count(), 14);
    QString cls = QStringLiteral("unchanged");
    m_frame.paletteClass(cls);
    EXPECT_EQ(cls, QStringLiteral("unchanged")); // the pointer leaves it as it was

    palette->button(4)->click(); // "Campo Texto"
    palette->button(4)->click(); // pressing the down button keeps it down
    int down = 0;
    for (int i = 0; i < palette->count(); ++i)
        down += palette->button(i)->isChecked();
    EXPECT_EQ(down, 1);
    EXPECT_EQ(palette->button(4)->toolTip(), QStringLiteral("Campo Texto"));
    m_frame.paletteClass(cls);
    EXPECT_EQ(cls, QStringLiteral("TVQDBText"));

    // Pressing button 13 releases button 4, and the class that is reported changes from TVQDBText
    // to TVQChart.
    palette->button(13)->click();
    EXPECT_FALSE(palette->button(4)->isChecked());
    m_frame.paletteClass(cls);
    EXPECT_EQ(cls, QStringLiteral("TVQChart"));

    // After resetPalette, button 0 is down again and paletteClass once more leaves the string as
    // it was.
    m_frame.resetPalette();
    EXPECT_TRUE(palette->button(0)->isChecked());
    cls = QStringLiteral("unchanged");
    m_frame.paletteClass(cls);
    EXPECT_EQ(cls, QStringLiteral("unchanged"));
}

// The Editar menu's last entry shows a text that differs from actUnlockAll's own text, and the
// change-data entry stays in the Ferramentas menu but is hidden.
TEST_F(TfrmMainTest, MenusShowTheirOwnTextsAndHideChangeData)
{
    const QMenuBar *bar = m_frame.menuBar();
    EXPECT_EQ(menuTexts(menuNamed(bar, QStringLiteral("&Arquivo"))),
              QStringList({"&Novo...", "&Abrir...", "&Salvar", "Salvar &como...", "&Fechar",
                           "Fechar &Todos", "-", "Sai&r"}));
    const QStringList edit = menuTexts(menuNamed(bar, QStringLiteral("Editar")));
    EXPECT_EQ(edit.last(), QStringLiteral("Desbloquear &Todos"));
    EXPECT_EQ(m_frame.action(QStringLiteral("actUnlockAll"))->text(),
              QStringLiteral("Bloquear &Todos"));
    EXPECT_EQ(menuTexts(menuNamed(bar, QStringLiteral("&Ferramentas"))),
              QStringList({"&Visualizar", "&Imprimir", "-", "&Alterar dados... (hidden)",
                           "&Propriedades", "Construtor &SQL", "Proteger Relatório"}));
}

// The hidden change-data command still fires from Ctrl+F10, but only once a document has enabled
// it.
TEST_F(TfrmMainTest, ChangeDataIsReachedThroughItsShortcutWithADocument)
{
    m_frame.show();
    // Key clicks only reach the window's shortcuts once it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_frame));
    int &runs = countRuns(QStringLiteral("actChangeData"));
    QTest::keyClick(&m_frame, Qt::Key_F10, Qt::ControlModifier);
    EXPECT_EQ(runs, 0);

    addDocument(QStringLiteral("doc"));
    // Enables the command before the key press, since no idle moment happens between addDocument
    // and keyClick.
    m_frame.updateCommands();
    QTest::keyClick(&m_frame, Qt::Key_F10, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
}

// No updateCommands call here: idle() alone must refresh the actions. A document with a file but
// no changes enables close and not save, and setting modified enables save at the next idle
// moment.
TEST_F(TfrmMainTest, RulesAreEvaluatedWheneverTheApplicationIsIdle)
{
    QAction *close = m_frame.action(QStringLiteral("actClose"));
    QAction *save = m_frame.action(QStringLiteral("actSave"));
    FakeDocument *doc = addDocument(QStringLiteral("doc"));
    doc->file = QStringLiteral("/r/a.rpt");
    idle();
    EXPECT_TRUE(close->isEnabled());
    EXPECT_FALSE(save->isEnabled());
    doc->modified = true;
    idle();
    EXPECT_TRUE(save->isEnabled());
}

// Deleting the sub-window removes the document at once, while actClose still looks enabled from
// the last update. Triggering it must re-run the rule and skip the handler, so runs stays 0.
TEST_F(TfrmMainTest, ADisabledCommandCannotRunAndTheRuleIsCheckedRightBefore)
{
    int &runs = countRuns(QStringLiteral("actClose"));
    FakeDocument *doc = addDocument(QStringLiteral("doc"));
    m_frame.updateCommands();
    ASSERT_TRUE(m_frame.action(QStringLiteral("actClose"))->isEnabled());

    // The document goes away before the next idle moment: the stale enabled state must not
    // let the command run.
    delete windowOf(doc);
    m_frame.action(QStringLiteral("actClose"))->trigger();
    EXPECT_EQ(runs, 0);
}

// The thrown VortiqError is caught by the frame, and its message goes to the error box unchanged.
TEST_F(TfrmMainTest, AFailingCommandShowsTheErrorBox)
{
    m_frame.setCommandHandler(QStringLiteral("actNew"), [] {
        throw vq::VortiqError(QStringLiteral("Banco de dados inacessível!."));
    });
    m_frame.action(QStringLiteral("actNew"))->trigger();
    EXPECT_EQ(m_messages.texts(ScriptedMessages::Kind::Error),
              QStringList({QStringLiteral("Banco de dados inacessível!.")}));
}

// The history is a, b, c, then b again, which gives a, c, b. Inactive windows close first in that
// order and the active window closes last.
TEST_F(TfrmMainTest, CloseAllClosesTheActiveWindowLastAndStopsAtARefusal)
{
    addDocument(QStringLiteral("a"));
    FakeDocument *b = addDocument(QStringLiteral("b"));
    addDocument(QStringLiteral("c"));
    m_frame.documentArea()->setActiveSubWindow(windowOf(b)); // activation order a, c, b

    EXPECT_TRUE(m_frame.closeAllDocuments());
    EXPECT_EQ(m_closeLog, QStringList({"a", "c", "b"}));
}

// The frame's close asks each document in turn. a closes, b refuses and c is never asked, so
// close() returns false and the frame stays visible.
TEST_F(TfrmMainTest, ACancelledPromptKeepsTheRestAndTheFrameOpen)
{
    m_frame.show();
    addDocument(QStringLiteral("a"));
    FakeDocument *b = addDocument(QStringLiteral("b"));
    addDocument(QStringLiteral("c"));
    b->refuseClose = true;

    EXPECT_FALSE(m_frame.close());
    EXPECT_TRUE(m_frame.isVisible());
    EXPECT_EQ(m_closeLog, QStringList({"a", "b refused"}));
    // a's deletion is deferred, so posted deletes are flushed before counting; b and c remain.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_frame.documentWindows().size(), 2);

    // Once b allows closing, the second close() goes through every remaining document and hides
    // the frame.
    b->refuseClose = false;
    EXPECT_TRUE(m_frame.close());
    EXPECT_FALSE(m_frame.isVisible());
}

TEST_F(TfrmMainTest, WindowCommandsArrangeTheDocumentWindows)
{
    m_frame.resize(800, 600);
    m_frame.show();
    // Geometry checks need the frame exposed, so the viewport has its real size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
    FakeDocument *a = addDocument(QStringLiteral("a"));
    FakeDocument *b = addDocument(QStringLiteral("b"));
    // Window commands start disabled with no document, and a disabled command does not run, so the
    // rules are refreshed before triggering.
    m_frame.updateCommands();
    const QRect area = m_frame.documentArea()->viewport()->rect();

    m_frame.action(QStringLiteral("WindowTileHorizontal1"))->trigger();
    // Horizontal tiling stacks the two windows: a takes the top half at full width and b reaches
    // the bottom edge.
    EXPECT_EQ(windowOf(a)->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    EXPECT_EQ(windowOf(b)->geometry().bottom(), area.bottom());

    m_frame.action(QStringLiteral("WindowTileVertical1"))->trigger();
    // Vertical tiling places them side by side, with a taking the left half at full height.
    EXPECT_EQ(windowOf(a)->geometry(), QRect(0, 0, area.width() / 2, area.height()));

    m_frame.action(QStringLiteral("WindowMinimizeAll1"))->trigger();
    EXPECT_TRUE(windowOf(a)->isMinimized());
    EXPECT_TRUE(windowOf(b)->isMinimized());
    m_frame.action(QStringLiteral("WindowArrange1"))->trigger();
    // Arranging minimized windows lines them up along the bottom edge from the left, b starting
    // the pixel after a ends.
    EXPECT_EQ(windowOf(a)->geometry().bottom(), area.bottom());
    EXPECT_EQ(windowOf(a)->geometry().left(), 0);
    EXPECT_EQ(windowOf(b)->geometry().left(), windowOf(a)->geometry().right() + 1);
}

// A second createLongLivedWindows call keeps the same properties window. That window is shown with
// a rotated caption strip, while every dialog is created hidden, and the element editors share the
// same dialog objects.
TEST_F(TfrmMainTest, LongLivedWindowsAreCreatedOnceInOrder)
{
    m_frame.createLongLivedWindows();
    const vq::LongLivedWindows first = m_frame.windows();
    m_frame.createLongLivedWindows();
    EXPECT_EQ(m_frame.windows().frmProps, first.frmProps);

    ASSERT_TRUE(first.frmProps);
    EXPECT_TRUE(first.frmProps->isVisible());
    EXPECT_EQ(first.frmProps->windowTitle(), QStringLiteral("Propriedades"));
    EXPECT_EQ(first.frmProps->captionStrip()->caption(), QStringLiteral("Object Inspector"));
    EXPECT_EQ(first.frmProps->captionStrip()->angle(), vq::TKorvaLabel::ag90);
    EXPECT_EQ(first.frmProps->captionStrip()->width(), 41);

    ASSERT_TRUE(first.dlgLinesEditor && first.dlgFields);
    EXPECT_EQ(m_frame.elementEditors().fields, first.dlgFields);
    EXPECT_EQ(m_frame.elementEditors().linesEditor, first.dlgLinesEditor);
    const QDialog *dialogs[] = {first.dlgLinesEditor,  first.dlgFields,   first.dlgReportProps,
                                first.openDatabaseDlg, first.aboutDialog, first.editChart,
                                first.autoriza};
    const char *titles[] = {"Editor",
                            "Campos de Dados",
                            "Propriedades do Relatório",
                            "Conexão do Banco de Dados",
                            "SOBRE VORTIQ ",
                            "Editor Gráfico",
                            "Proteger Relatório"};
    // The seven entries of dialogs and titles line up index by index.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(dialogs[i]);
        EXPECT_EQ(dialogs[i]->windowTitle(), QString::fromUtf8(titles[i]));
        EXPECT_FALSE(dialogs[i]->isVisible());
    }
    // dlgData is checked on its own because its title is not in the list above.
    ASSERT_TRUE(first.dlgData);
    EXPECT_EQ(first.dlgData->windowTitle(), QStringLiteral("Data for report"));
}

// actPropsView shows or hides the properties window on each trigger, and its checked state follows
// the window's visibility only after updateCommands.
TEST_F(TfrmMainTest, PropertiesCommandTogglesTheWindowAndFollowsIt)
{
    m_frame.createLongLivedWindows();
    QAction *view = m_frame.action(QStringLiteral("actPropsView"));
    m_frame.updateCommands();
    EXPECT_TRUE(view->isChecked());

    view->trigger();
    EXPECT_FALSE(m_frame.windows().frmProps->isVisible());
    m_frame.updateCommands();
    EXPECT_FALSE(view->isChecked());
    view->trigger();
    EXPECT_TRUE(m_frame.windows().frmProps->isVisible());

    // Closing the properties window through its own close box leaves the check to follow at the
    // next update.
    m_frame.windows().frmProps->close(); // its close box only hides it
    m_frame.updateCommands();
    EXPECT_FALSE(view->isChecked());
}

TEST_F(TfrmMainTest, PickingAZoomWithoutDocumentLeavesTheBoxEmpty)
{
    QComboBox *box = m_frame.zoomBox();
    ASSERT_EQ(box->count(), 6);
    box->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand as if a user had
    // picked item 2. With no document, the frame clears the box back to -1.
    emit box->activated(2);
    EXPECT_EQ(box->currentIndex(), -1);
}

/*
 * Drives a shown report document through real mouse, key and double-click events on its design
 * surface, and checks which editor each element opens, what that editor changes and when the
 * document counts as modified. EditingHost supplies the field chooser, the lines editor and
 * scripted file dialogs through elementEditors(), and it counts documentChanged calls, which the
 * tests compare to see how often values were re-read. ModalScript answers each modal dialog an
 * action opens, in the order the dialogs show, so a test registers its answers before sending the
 * event that opens them. The fixture builds every element through its class factory, gives it a
 * unique name and places it on one band under an open demo query.
 */
#include "DemoQuery.h"
#include "ModalScript.h"
#include "ScriptedDialogs.h"
#include "ScriptedHost.h"

#include "ScriptedDialogs.h"
#include "barcode/TVQZuzeBarcode.h"
#include "designer/TDesignPanel.h"
#include "designer/TDesignPanelForm.h"
#include "designer/TDesigner.h"
#include "designer/TDsgEngine.h"
#include "document/ElementEditors.h"
#include "document/TdlgFields.h"
#include "document/TdlgLinesEditor.h"
#include "engine/ReportClasses.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQBand.h"
#include "engine/TVQChart.h"
#include "engine/TVQDBChart.h"
#include "engine/TVQDBImage.h"
#include "engine/TVQDBText.h"
#include "engine/TVQExpr.h"
#include "engine/TVQExprMemo.h"
#include "engine/TVQImage.h"
#include "engine/TVQLabel.h"
#include "engine/TVQMemo.h"
#include "engine/TVQShape.h"
#include "engine/TVQSysData.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vq;
using barcode::TVQZuzeBarcode;

namespace {

// A frame stand-in that lends the document real long-lived editors and scripted file dialogs.
class EditingHost : public ScriptedHost
{
public:
    EditingHost()
    {
        // The editors struct only points at members of this host, so the host has to outlive any
        // document that uses elementEditors(); the fixture declares host before doc, so host is
        // destroyed after doc.
        editors.fields = &fields;
        editors.linesEditor = &linesEditor;
        editors.dialogs = &dialogs;
    }

    const ElementEditors *elementEditors() override { return &editors; }
    // Each call counts as one edit that reached the document; the tests compare this counter
    // before and after an action to tell a confirmed edit from a cancelled one.
    void documentChanged(TfrmDoc &) override { ++changes; }

    TdlgFields fields;
    // The lines editor takes the field chooser by reference, so fields must be declared above it,
    // because members are built in declaration order.
    TdlgLinesEditor linesEditor{fields};
    ScriptedDialogs dialogs;
    ElementEditors editors;
    int changes = 0;
};

// Picks `name` in the field chooser and confirms.
std::function<void(QDialog &)> pickField(const QString &name)
{
    // An exact match must find the name once; if the ASSERT fails, the lambda returns without
    // clicking OK, and ModalScript then rejects the dialog that was left open.
    return [name](QDialog &shown) {
        auto &chooser = static_cast<TdlgFields &>(shown);
        const QList<QListWidgetItem *> found = chooser.listBox()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        chooser.listBox()->setCurrentItem(found.first());
        chooser.okButton()->click();
    };
}

// Replaces the lines editor's text and confirms.
std::function<void(QDialog &)> editTo(const QString &text)
{
    return [text](QDialog &shown) {
        auto &editor = static_cast<TdlgLinesEditor &>(shown);
        // setPlainText replaces the whole text, and each newline becomes a line break that the
        // memo cases read back as separate lines.
        editor.memo()->setPlainText(text);
        editor.okButton()->click();
    };
}

} // namespace

// A shown document with an open query and one band, whose surface the tests drive with real
// mouse and key events.
class ElementEditingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registers the report element classes together with the barcode class passed in, so
        // add<TVQZuzeBarcode> can find a factory for it.
        registerReportClasses(&TVQZuzeBarcode::staticClassInfo());
        doc = std::make_unique<TfrmDoc>(host);
        doc->resize(700, 500);
        doc->show();
        // Every test sends events to the surface of this window and maps positions to global ones,
        // so setup stops here if the window is never exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(doc.get()));
        // The demo query supplies the fields NOME, CIDADE and VALOR that the field chooser offers
        // in the data tests.
        doc->setDataSet(demo.open());
        // All test elements go on this band, which is wide enough for the 350 by 150 chart case
        // and for elements placed side by side at x 20 and x 200.
        band = add<TVQBand>(doc->report(), QRect(0, 40, 600, 200));
    }

    template <typename T>
    T *add(Control *parent, QRect bounds = QRect(20, 20, 80, 30))
    {
        TNotifyReport *report = doc->report();
        // The factory builds the element inside the report, and static_cast relies on the factory
        // of T returning a T.
        auto *element = static_cast<T *>(T::staticClassInfo().factory()(report));
        // Asks the report for a name not yet in use, based on the class name, so several elements
        // of one class get distinct names.
        element->setName(report->uniqueComponentName(T::staticClassInfo().className()));
        element->setParentControl(parent);
        element->setBounds(bounds);
        return element;
    }

    QWidget *surface() { return doc->designPanel()->surface(); }

    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
    {
        // The fourth argument is the button that caused the event, always the left one, and the
        // fifth is the button state after it, so a release passes NoButton.
        QMouseEvent event(type, QPointF(pos), QPointF(surface()->mapToGlobal(pos)), Qt::LeftButton,
                          buttons, {});
        QApplication::sendEvent(surface(), &event);
    }
    QPoint inside(const Control *control)
    {
        // Aims 4 pixels right and down from the control's client origin so the point falls inside
        // the control rather than on its edge; for example, an origin of (20, 60) gives (24, 64).
        return doc->designer()->engine()->clientOrigin(control) + QPoint(4, 4);
    }
    void click(const Control *control)
    {
        mouse(QEvent::MouseButtonPress, inside(control), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, inside(control), Qt::NoButton);
    }
    // A double click as the platform delivers it: press, release, double click, release.
    void doubleClick(const Control *control)
    {
        // The full click first makes the control the selection, so the double click that follows
        // acts on that one control.
        click(control);
        mouse(QEvent::MouseButtonDblClick, inside(control), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, inside(control), Qt::NoButton);
    }
    void select(const QList<Component *> &elements) { doc->designer()->selectComponents(elements); }
    // keyClick sends both the press and the release of a named key.
    void key(int key) { QTest::keyClick(surface(), Qt::Key(key)); }
    void type(QChar ch)
    {
        // Sends only a press whose key code is 0 and whose text is the character, so the surface
        // sees a typed character; control characters such as 8 (backspace) arrive the same way.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(surface(), &press);
    }

    // Declared before doc, so the query source and the host are both still alive while the
    // document is destroyed.
    DemoQuery demo;
    EditingHost host;
    std::unique_ptr<TfrmDoc> doc;
    TVQBand *band = nullptr;
};

TEST_F(ElementEditingTest, DoubleClickOnADataTextChoosesItsFieldAndMarksModified)
{
    auto *text = add<TVQDBText>(band);
    ModalScript script;
    QStringList offered;
    // Collects every offered field before picking one, so the test can check which fields the
    // chooser lists and in what order.
    script.expect([&](QDialog &shown) {
        QListWidget *list = static_cast<TdlgFields &>(shown).listBox();
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
        pickField("CIDADE")(shown);
    });
    doubleClick(text);
    EXPECT_EQ(offered, QStringList({"NOME", "CIDADE", "VALOR"}));
    EXPECT_EQ(text->dataField(), "CIDADE");
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(host.changes, 1); // the property window re-read the values once
    EXPECT_TRUE(script.allAnswered());
}

TEST_F(ElementEditingTest, DoubleClickWithTwoSelectedOpensNothing)
{
    auto *first = add<TVQDBText>(band, QRect(20, 20, 80, 30));
    auto *second = add<TVQDBText>(band, QRect(200, 20, 80, 30));
    select({first, second});
    ModalScript script;
    // No click comes first, so the two-element selection stays; with two selected, no dialog may
    // open, and ModalScript would record the title of any that did.
    mouse(QEvent::MouseButtonDblClick, inside(first), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, inside(first), Qt::NoButton);
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(", ").toStdString();
    EXPECT_TRUE(first->dataField().isEmpty());
    EXPECT_FALSE(doc->isModified());
}

// Each element class opens its own editor, tested in a fixed order that includes descendants.
TEST_F(ElementEditingTest, EachElementOpensItsOwnEditor)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath("logo.png");
    // The 12 by 8 size lets the image case recognise this file by its width after loading.
    QImage(12, 8, QImage::Format_RGB32).save(picture);
    int chartEdits = 0;
    // Replaces the chart editor so nothing real opens; it counts its calls and returns true, and
    // the case then expects one change to be reported.
    host.editors.editChart = [&](TVQChart &) { return ++chartEdits > 0; };

    const struct
    {
        const char *name;
        std::function<Control *()> make;
        std::function<void(QDialog &)> answer; // empty: no dialog expected
        std::function<bool(Control *)> edited;
    } cases[] = {
        {"data text", [&] { return add<TVQDBText>(band); }, pickField("NOME"),
         [](Control *c) { return static_cast<TVQDBText *>(c)->dataField() == "NOME"; }},
        {"data image", [&] { return add<TVQDBImage>(band); }, pickField("VALOR"),
         [](Control *c) { return static_cast<TVQDBImage *>(c)->dataField() == "VALOR"; }},
        {"barcode", [&] { return add<TVQZuzeBarcode>(band); }, pickField("NOME"),
         [](Control *c) { return static_cast<TVQZuzeBarcode *>(c)->dataField() == "NOME"; }},
        {"memo", [&] { return add<TVQMemo>(band); }, editTo("um\ndois"),
         [](Control *c) {
             return static_cast<TVQMemo *>(c)->constLines()->lines() == QStringList({"um", "dois"});
         }},
        {"expression memo", [&] { return add<TVQExprMemo>(band); }, editTo("{NOME}"),
         [](Control *c) {
             return static_cast<TVQExprMemo *>(c)->constLines()->lines() == QStringList({"{NOME}"});
         }},
        {"expression", [&] { return add<TVQExpr>(band); }, editTo("VALOR *\n2"),
         [](Control *c) { return static_cast<TVQExpr *>(c)->expression() == "VALOR *\n2"; }},
        {"image",
         [&] {
             // The image editor asks the scripted dialogs for a file instead of showing a modal
             // dialog, which is why this case has no answer and queues the file before the element
             // exists.
             host.dialogs.queueOpenFile(picture);
             return add<TVQImage>(band);
         },
         {},
         [](Control *c) { return static_cast<TVQImage *>(c)->picture()->image().width() == 12; }},
        {"chart",
         [&] { return add<TVQChart>(band, QRect(20, 20, 350, 150)); },
         {},
         [&](Control *) { return chartEdits == 1; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Control *element = c.make();
        select({element});
        const int changesBefore = host.changes;
        ModalScript script;
        if (c.answer)
            script.expect(c.answer);
        // Calls the double-click handler directly, so it acts on the current selection without any
        // mouse position.
        doc->designer()->onDblClick(doc->designer());
        EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(", ").toStdString();
        EXPECT_TRUE(script.allAnswered());
        EXPECT_TRUE(c.edited(element));
        // Every case confirms its editor, so each must report exactly one change, no more.
        EXPECT_EQ(host.changes, changesBefore + 1);
    }
    // Only the image case asked for a file, so exactly one OpenFile request was made, and its
    // filter has to list SVG among the picture types.
    EXPECT_EQ(host.dialogs.shown(),
              QList<ScriptedDialogs::Kind>({ScriptedDialogs::Kind::OpenFile}));
    EXPECT_TRUE(host.dialogs.fileRequests().first().filter.contains("*.svg"));
}

TEST_F(ElementEditingTest, ElementsWithoutAnEditorOpenNothingOnDoubleClick)
{
    const QList<Control *> plain = {add<TVQLabel>(band), add<TVQSysData>(band), add<TVQShape>(band),
                                    band};
    for (Control *element : plain) {
        SCOPED_TRACE(element->classInfo().className().toStdString());
        select({element});
        ModalScript script;
        doc->designer()->onDblClick(doc->designer());
        QTest::qWait(20); // time for a dialog to show, if one wrongly did
        EXPECT_TRUE(script.unexpected.isEmpty());
    }
    EXPECT_FALSE(doc->isModified());
}

TEST_F(ElementEditingTest, CancellingTheLinesEditorLeavesTheMemoAndTheModifiedFlag)
{
    auto *memo = add<TVQMemo>(band);
    memo->lines()->setLines({"primeira", "segunda"});
    ModalScript script;
    script.expect([](QDialog &shown) {
        auto &editor = static_cast<TdlgLinesEditor &>(shown);
        editor.memo()->setPlainText("alterada");
        // The text is altered before Cancel, so a kept memo proves that the edit was dropped and
        // not merely never made.
        editor.cancelButton()->click();
    });
    doubleClick(memo);
    EXPECT_TRUE(script.allAnswered());
    EXPECT_EQ(memo->constLines()->lines(), QStringList({"primeira", "segunda"}));
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(host.changes, 0);
}

TEST_F(ElementEditingTest, ADamagedPictureKeepsTheOldOneAndShowsTheError)
{
    QTemporaryDir folder;
    const QString good = folder.filePath("good.png");
    QImage(12, 8, QImage::Format_RGB32).save(good);
    const QString damaged = folder.filePath("damaged.png");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Content that cannot be read as a picture, under a picture file name, so loading it fails.
    file.write("\x89PNG\r\n\x1a\n-- not really --");
    file.close();

    auto *image = add<TVQImage>(band);
    // Both answers are queued at once: the first double click takes the good file, and the second
    // takes the damaged one.
    host.dialogs.queueOpenFile(good);
    host.dialogs.queueOpenFile(damaged);
    doubleClick(image);
    const QByteArray before = image->constPicture()->graphicData();
    ASSERT_FALSE(before.isEmpty());
    const int changes = host.changes;
    doubleClick(image);
    // A failed load must keep the old graphic data, count no change, and show exactly one error
    // that names the file.
    EXPECT_EQ(image->constPicture()->graphicData(), before);
    EXPECT_EQ(host.changes, changes);
    const QStringList errors = host.scriptedMessages.texts(ScriptedMessages::Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("damaged.png")) << errors.first().toStdString();
}

TEST_F(ElementEditingTest, DeleteEmptiesALabelFirstAndRemovesItSecond)
{
    auto *label = add<TVQLabel>(band);
    label->setCaption("Total");
    QPointer<TVQLabel> alive(label);
    click(label);
    // The first Delete on a label with a caption only empties it; the label stays alive and the
    // document is marked modified.
    key(Qt::Key_Delete);
    ASSERT_TRUE(alive);
    EXPECT_EQ(label->caption(), "");
    EXPECT_TRUE(doc->isModified());
    // The second Delete finds the caption empty and destroys the label, which QPointer sees by
    // turning null.
    key(Qt::Key_Delete);
    EXPECT_FALSE(alive);
}

TEST_F(ElementEditingTest, DeleteWithTwoLabelsSelectedRemovesBothAtOnce)
{
    auto *first = add<TVQLabel>(band, QRect(20, 20, 80, 30));
    auto *second = add<TVQLabel>(band, QRect(200, 20, 80, 30));
    first->setCaption("um");
    second->setCaption("dois");
    QPointer<TVQLabel> a(first), b(second);
    select({first, second});
    // With two selected, one Delete removes both labels at once, without emptying their captions
    // first.
    key(Qt::Key_Delete);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(ElementEditingTest, TypingAppendsToACaptionAndBackspaceOnEmptyStillMarksModified)
{
    auto *label = add<TVQLabel>(band);
    label->setAutoSize(false); // keeps its size, so the click finds it without a caption
    label->setCaption("");
    label->setBounds(20, 20, 80, 30);
    click(label);
    type('x');
    EXPECT_EQ(label->caption(), "x");
    EXPECT_EQ(host.changes, 1);
    // Backspace removes the last character, so the caption goes from "x" back to empty; that is
    // the second change.
    type(QChar(8));
    EXPECT_EQ(label->caption(), "");
    type(QChar(8));
    EXPECT_EQ(label->caption(), "");
    // The backspace on an empty caption changes no text but still counts, so the three changes are
    // x, the first backspace and the second one.
    EXPECT_EQ(host.changes, 3);
    type(QChar(27)); // a control character changes nothing
    type(QChar(13));
    EXPECT_EQ(label->caption(), "");
    EXPECT_EQ(host.changes, 3);
    EXPECT_TRUE(doc->isModified());
}

TEST_F(ElementEditingTest, TypingOnABandChangesNothing)
{
    click(band);
    // Neither a character nor a backspace may change a band, so the document stays unmodified.
    type('x');
    type(QChar(8));
    EXPECT_FALSE(doc->isModified());
}

TEST_F(ElementEditingTest, EnterOnADataTextOpensTheFieldChooser)
{
    auto *text = add<TVQDBText>(band);
    text->setDataField("NOM");
    click(text);
    // Typing on a data text appends to its field name: NOM followed by E gives NOME.
    type('E');
    EXPECT_EQ(text->dataField(), "NOME");
    ModalScript script;
    script.expect(pickField("VALOR"));
    // Return on a data text opens the field chooser instead of appending a character.
    key(Qt::Key_Return);
    EXPECT_TRUE(script.allAnswered());
    EXPECT_EQ(text->dataField(), "VALOR");
}

TEST_F(ElementEditingTest, EnterOnAMemoOpensTheLinesEditorAndOtherCharactersDoNothing)
{
    auto *memo = add<TVQMemo>(band);
    click(memo);
    // Typing a character on a memo changes nothing; only Return opens its editor.
    type('x');
    EXPECT_FALSE(doc->isModified());
    ModalScript script;
    script.expect(editTo("linha"));
    key(Qt::Key_Return);
    EXPECT_EQ(memo->constLines()->lines(), QStringList({"linha"}));
    EXPECT_TRUE(doc->isModified());
}

TEST_F(ElementEditingTest, HoverHintOfAMemoAndADataTextShowTheirContent)
{
    auto *memo = add<TVQMemo>(band);
    memo->lines()->setLines({"um", "dois"});
    auto *text = add<TVQDBText>(band, QRect(200, 20, 80, 30));
    text->setDataField("NOME");
    TDesigner *designer = doc->designer();
    QString hint = QStringLiteral("VQMemo1: TVQMemo");
    // The handler appends to the hint it is given; parts are separated by carriage returns, and
    // memo lines are indented by two spaces under Lines:.
    designer->onComponentHint(designer, memo, hint);
    EXPECT_EQ(hint, "VQMemo1: TVQMemo\rLines:\r  um\r  dois");
    hint = QStringLiteral("VQDBText1: TVQDBText");
    designer->onComponentHint(designer, text, hint);
    EXPECT_EQ(hint, "VQDBText1: TVQDBText\rData field: NOME");
}

// The inner chart that fills a chart element is a part of it: a click selects the element,
// which the double click, typing, the hint and Delete act on. (The property window's list can
// still select the inner chart itself.)
TEST_F(ElementEditingTest, AClickOnAChartSelectsTheChartElementWhole)
{
    auto *chart = add<TVQChart>(band, QRect(20, 20, 350, 150));
    chart->setName("Vendas");
    TVQChart *edited = nullptr;
    host.editors.editChart = [&](TVQChart &c) {
        edited = &c;
        return true;
    };
    // The double click is aimed at the chart element's area, and the editor must get the element
    // itself rather than the inner chart.
    doubleClick(chart);
    EXPECT_EQ(edited, chart);
    EXPECT_TRUE(doc->isModified());

    const int changes = host.changes;
    // Typing counts as one change once the chart element is the selection.
    type('x');
    EXPECT_EQ(host.changes, changes + 1);

    TDesigner *designer = doc->designer();
    // Exactly one item is selected, and it is the element, not the inner chart that fills it.
    ASSERT_EQ(designer->selection().count(), 1);
    EXPECT_EQ(designer->selection().items(0), chart);
    QString hint = QStringLiteral("Vendas: TVQChart");
    designer->onComponentHint(designer, chart, hint);
    EXPECT_EQ(hint, "Vendas: TVQChart\rChart Name: Vendas");

    // The inner chart's name is read before Delete, since afterwards it is gone; the element and
    // its inner chart must both be removed from the report.
    const QString inner = chart->chart()->name();
    key(Qt::Key_Delete);
    EXPECT_EQ(doc->report()->findComponent(QStringLiteral("Vendas")), nullptr);
    EXPECT_EQ(doc->report()->findComponent(inner), nullptr);
}

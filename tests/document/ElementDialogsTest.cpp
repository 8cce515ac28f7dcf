/*
 * Drives the field chooser and the lines editor as modal dialogs. Each ModalScript expectation
 * answers the next dialog shown, in order, so a nested chooser opened from the editor takes the
 * following expectation. DemoQuery supplies an open query with the fields NOME, CIDADE and VALOR.
 */
#include "DemoQuery.h"
#include "ModalScript.h"

#include "document/TdlgFields.h"
#include "document/TdlgLinesEditor.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace vq;

namespace {

// Selects the item named `name` the way a click does.
void clickItem(TdlgFields &dialog, const QString &name)
{
    // The ASSERT only ends this helper, not the calling test, when the name is not listed exactly
    // once.
    QListWidget *list = dialog.listBox();
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

} // namespace

TEST(TdlgFields, ListsTheFieldsInOrderAndEnablesOkOnlyWithASelection)
{
    DemoQuery demo;
    const auto query = demo.open();
    TdlgFields dialog;
    EXPECT_EQ(dialog.windowTitle(), "Campos de Dados");
    EXPECT_EQ(dialog.size(), QSize(266, 234));

    // The previous use's list and selection are gone; the field passed in preselects nothing.
    dialog.prepare(query.get());
    dialog.listBox()->setCurrentRow(0);
    ModalScript script;
    QStringList listed;
    bool okBefore = true;
    bool okAfter = false;
    script.expect([&](QDialog &shown) {
        auto &fields = static_cast<TdlgFields &>(shown);
        for (int i = 0; i < fields.listBox()->count(); ++i)
            listed << fields.listBox()->item(i)->text();
        okBefore = fields.okButton()->isEnabled();
        clickItem(fields, "CIDADE");
        okAfter = fields.okButton()->isEnabled();
        fields.okButton()->click();
    });
    QString field = QStringLiteral("VALOR");
    EXPECT_TRUE(dialog.execute(query.get(), field));
    EXPECT_EQ(listed, QStringList({"NOME", "CIDADE", "VALOR"}));
    EXPECT_FALSE(okBefore);
    EXPECT_TRUE(okAfter);
    EXPECT_EQ(field, "CIDADE");
    EXPECT_TRUE(script.unexpected.isEmpty());
}

TEST(TdlgFields, DoubleClickingAnItemConfirmsItAndCancelKeepsTheField)
{
    DemoQuery demo;
    const auto query = demo.open();
    TdlgFields dialog;
    ModalScript script;
    script.expect([](QDialog &shown) {
        auto &fields = static_cast<TdlgFields &>(shown);
        QListWidget *list = fields.listBox();
        // Item 2 is VALOR. The double click alone confirms the dialog, with no OK click.
        const QPoint at = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    script.expect([](QDialog &shown) {
        clickItem(static_cast<TdlgFields &>(shown), "NOME");
        static_cast<TdlgFields &>(shown).cancelButton()->click();
    });
    QString field;
    EXPECT_TRUE(dialog.execute(query.get(), field));
    EXPECT_EQ(field, "VALOR");
    // Cancel returns false and leaves the field at VALOR even though NOME was clicked.
    EXPECT_FALSE(dialog.execute(query.get(), field));
    EXPECT_EQ(field, "VALOR");
}

TEST(TdlgFields, ADataSetWithoutFieldsGivesAnEmptyListThatOnlyCancelCloses)
{
    const struct
    {
        const char *name;
        bool withDataSet;
    } cases[] = {{"closed query", true}, {"no dataset", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dbe::Query closed;
        TdlgFields dialog;
        ModalScript script;
        int count = -1;
        bool okEnabled = true;
        script.expect([&](QDialog &shown) {
            auto &fields = static_cast<TdlgFields &>(shown);
            count = fields.listBox()->count();
            okEnabled = fields.okButton()->isEnabled();
            // Return reaches the default button, which must not confirm an empty choice.
            QTest::keyClick(&fields, Qt::Key_Return);
        });
        QString field = QStringLiteral("kept");
        EXPECT_FALSE(dialog.execute(c.withDataSet ? &closed : nullptr, field));
        EXPECT_EQ(count, 0);
        EXPECT_FALSE(okEnabled);
        EXPECT_EQ(field, "kept");
    }
}

TEST(TdlgLinesEditor, OkCopiesTheLinesBackAndCancelLeavesThem)
{
    TdlgFields fields;
    TdlgLinesEditor editor(fields);
    EXPECT_EQ(editor.windowTitle(), "Editor");
    EXPECT_EQ(editor.size(), QSize(386, 305));

    ModalScript script;
    QString shownText;
    script.expect([&](QDialog &shown) {
        auto &lines = static_cast<TdlgLinesEditor &>(shown);
        shownText = lines.memo()->toPlainText();
        // Return in the memo breaks the line instead of confirming.
        QTest::keyClick(lines.memo(), Qt::Key_Return);
        EXPECT_TRUE(lines.isVisible());
        EXPECT_EQ(lines.memo()->toPlainText(), "\na\n\nb");
        // A trailing newline adds no empty fourth line when the text is copied back.
        lines.memo()->setPlainText("um\ndois\ntrês\n");
        lines.okButton()->click();
    });
    script.expect([](QDialog &shown) {
        auto &lines = static_cast<TdlgLinesEditor &>(shown);
        lines.memo()->setPlainText("descartado");
        lines.cancelButton()->click();
    });
    QStringList lines = {"a", "", "b"};
    EXPECT_TRUE(editor.execute(lines, nullptr));
    EXPECT_EQ(shownText, "a\n\nb");
    EXPECT_EQ(lines, QStringList({"um", "dois", "três"}));
    EXPECT_FALSE(editor.execute(lines, nullptr));
    EXPECT_EQ(lines, QStringList({"um", "dois", "três"}));
    EXPECT_TRUE(script.unexpected.isEmpty());
}

TEST(TdlgLinesEditor, InsertingAFieldReplacesTheSelectionAndSelectsTheName)
{
    DemoQuery demo;
    const auto query = demo.open();
    TdlgFields fields;
    TdlgLinesEditor editor(fields);
    ModalScript script;
    QString textAfter;
    QString selectedAfter;
    script.expect([&](QDialog &shown) {
        auto &lines = static_cast<TdlgLinesEditor &>(shown);
        QTextCursor cursor = lines.memo()->textCursor();
        // Positions 6 to 11 cover "[old]", which the inserted name replaces; afterwards the name
        // itself is selected from the same start.
        cursor.setPosition(6); // "Total [old] + 1": select "[old]"
        cursor.setPosition(11, QTextCursor::KeepAnchor);
        lines.memo()->setTextCursor(cursor);
        lines.insertButton()->click();
        textAfter = lines.memo()->toPlainText();
        selectedAfter = lines.memo()->textCursor().selectedText();
        EXPECT_EQ(lines.memo()->textCursor().selectionStart(), 6);
        lines.okButton()->click();
    });
    script.expect([](QDialog &shown) {
        auto &chooser = static_cast<TdlgFields &>(shown);
        clickItem(chooser, "VALOR");
        chooser.okButton()->click();
    });
    QString text = QStringLiteral("Total [old] + 1");
    EXPECT_TRUE(editor.executeText(text, query.get()));
    EXPECT_EQ(textAfter, "Total VALOR + 1");
    EXPECT_EQ(selectedAfter, "VALOR");
    EXPECT_EQ(text, "Total VALOR + 1");
    EXPECT_TRUE(script.allAnswered());
}

TEST(TdlgLinesEditor, InsertIsDisabledWithoutADataSetAndCancelledChoiceInsertsNothing)
{
    DemoQuery demo;
    const auto query = demo.open();
    TdlgFields fields;
    TdlgLinesEditor editor(fields);
    // The insert button is enabled only when a dataset is given.
    editor.prepareText("abc", nullptr);
    EXPECT_FALSE(editor.insertButton()->isEnabled());
    editor.prepareText("abc", query.get());
    EXPECT_TRUE(editor.insertButton()->isEnabled());

    ModalScript script;
    script.expect([](QDialog &shown) { static_cast<TdlgFields &>(shown).cancelButton()->click(); });
    // A cancelled choice leaves the text unchanged.
    editor.insertDataField();
    EXPECT_EQ(editor.text(), "abc");

    // The remembered dataset is forgotten when it is freed with its document.
    EXPECT_EQ(editor.dataSet(), query.get());
    auto gone = demo.open();
    editor.prepareText("", gone.get());
    // Freeing the dataset clears the editor's remembered pointer, with no further call to the
    // editor.
    gone.reset();
    EXPECT_EQ(editor.dataSet(), nullptr);
}

/*
 * Drives the SQL builder window through its widgets, with an in-memory engine and recorded message
 * boxes and file dialogs in place of a database and real dialogs. The fixture loads three tables,
 * builds the form from a TSqlBuilderDialog and waits until it is on screen. Each test then acts as
 * a user would: synthetic drag and drop onto the canvas, check lists and grid, check state
 * changes, and menu and tool actions. Results are checked in the widgets, in form->model(), and in
 * what the fake engine and recorders captured, so view and model must stay in step.
 */
#include "TestServices.h"
#include "model/FakeEngine.h"

#include "sqlbuilder/SqbCanvas.h"
#include "sqlbuilder/SqbMime.h"
#include "sqlbuilder/SqbTableList.h"
#include "sqlbuilder/TSQBArea.h"
#include "sqlbuilder/TSQBForm.h"
#include "sqlbuilder/TSQBGrid.h"
#include "sqlbuilder/TSQBTable.h"
#include "sqlbuilder/TSqlBuilderDialog.h"

#include <QAction>
#include <QDropEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vq;

namespace {

// Sends a whole drag and drop of mime to target at pos, as a drag from another widget would.
bool dropOn(QWidget *target, QPoint pos, const QMimeData *mime)
{
    // A target decides in its enter and move handlers whether it takes the data. The drop is
    // delivered only when the move was accepted, as in a real drag, so a refusing target never
    // sees a drop.
    QDragEnterEvent enter(pos, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(pos, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(pos), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    if (move.isAccepted())
        QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents(); // drops finish their work once the drag is over
    // True only when both the move and the drop were accepted. Tests use false to show that a
    // target refused the data.
    return move.isAccepted() && drop.isAccepted();
}

// Lists a menu's entries in order, with each separator as "-", so a whole menu can be compared
// against one QStringList.
QStringList actionTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *a : menu.actions())
        texts.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// Returns the first action whose text matches exactly, or null when none does.
QAction *actionNamed(const QMenu &menu, const QString &text)
{
    for (QAction *a : menu.actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

class TSQBFormTest : public testing::Test
{
protected:
    // The tables are loaded in the order the table list must show them. The builder is bound to
    // the engine and asks for the open, save and run buttons. The form is shown and exposed before
    // any test runs, so item rectangles and header positions are real geometry.
    void SetUp() override
    {
        engine.addTable("CLIENTES", {"CODIGO", "NOME", "CIDADE"});
        engine.addTable("CIDADES", {"CODIGO", "NOME"});
        engine.addTable("PEDIDOS", {"NUMERO", "CLIENTE", "VALOR"});
        engine.setDatabaseName("ReportDemo");
        builder.setSqbEngine(&engine);
        builder.setShowButtons(TSqlBuilderDialog::bOpenDialog | TSqlBuilderDialog::bSaveDialog
                               | TSqlBuilderDialog::bRunQuery);
        form = builder.createForm();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Drags the table's entry from the table list onto the model area.
    bool dragTable(const QString &name, QPoint at)
    {
        // Builds the mime data the table list itself exports for the item, so the drop goes
        // through the same format. When the list gives no data, tableMime(name) builds it instead.
        const auto items = form->tableList()->findItems(name, Qt::MatchExactly);
        std::unique_ptr<QMimeData> mime(form->tableList()->mimeData(
            items.isEmpty() ? QList<QListWidgetItem *>{} : QList{items.first()}));
        if (!mime)
            mime = tableMime(name);
        return dropOn(form->area()->canvas(), at, mime.get());
    }
    // Looks a box up on the canvas by table name; tests treat null as the box being absent.
    TSQBTable *box(const QString &name) { return form->area()->canvas()->box(name); }
    // Row 0 of a box's check list is the "*" entry, so field rows start at 1 in the table's field
    // order: for CLIENTES, 1 is CODIGO, 2 is NOME and 3 is CIDADE.
    QListWidgetItem *item(const QString &table, int row)
    {
        return box(table)->checkList()->item(row);
    }
    // Drags field fromItem of one box onto field toItem of another, as a drag between the
    // check lists does.
    bool linkByDrag(const QString &from, int fromItem, const QString &to, int toItem)
    {
        QListWidget *list = box(to)->checkList();
        // The drop point is the centre of the target row's rectangle in viewport coordinates, so
        // the list can map it back to that row.
        const QPoint at = list->visualItemRect(list->item(toItem)).center();
        // The mime data carries only the source table and row; the target follows from where it
        // lands.
        return dropOn(list->viewport(), at, fieldMime({from, fromItem}).get());
    }
    // Gives an empty string when the cell has no item, so unset cells compare directly.
    QString gridText(int row, int column)
    {
        QTableWidgetItem *i = form->grid()->item(row, column);
        return i ? i->text() : QString();
    }

    // Declared in this order so the engine and recorders outlive the builder and the form, which
    // are destroyed first.
    FakeEngine engine;
    RecordedMessages messages;
    RecordedDialogs dialogs;
    TSqlBuilderDialog builder{messages, dialogs};
    std::unique_ptr<TSQBForm> form;
};

TEST_F(TSQBFormTest, opensOnTheBindingsDatabase)
{
    // A fresh form shows the bound database in its title, lists the tables in engine order and
    // hides the tools not requested in SetUp.
    EXPECT_EQ(form->windowTitle(), "Construtor SQL [ReportDemo]");
    EXPECT_EQ(form->tableList()->tableNames(), QStringList({"CLIENTES", "CIDADES", "PEDIDOS"}));
    EXPECT_FALSE(form->toolAction(TSQBForm::Tool::SelectDatabase)->isVisible());
    EXPECT_TRUE(form->toolAction(TSQBForm::Tool::OpenModel)->isVisible());
    EXPECT_FALSE(form->toolAction(TSQBForm::Tool::SaveResults)->isVisible());
    EXPECT_EQ(form->toolAction(TSQBForm::Tool::GenerateSql)->toolTip(), "Gerar SQL");
    EXPECT_EQ(form->pages()->tabText(0), "Colunas");
    EXPECT_TRUE(form->grid()->isEmptyGrid());
    // An empty grid keeps one placeholder column rather than zero. Later tests rely on the count
    // returning to 1 when the last field is unticked.
    EXPECT_EQ(form->grid()->columnCount(), 1);
}

TEST_F(TSQBFormTest, draggingATableFromTheListPlacesItsBoxOnce)
{
    ASSERT_TRUE(dragTable("CIDADES", {40, 30}));
    TSQBTable *b = box("CIDADES");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->pos(), QPoint(40, 30));
    // The expected alias is C2, not C, as if aliases were given over the listed tables in order
    // (CLIENTES C, CIDADES C2, PEDIDOS P) rather than over the boxes placed.
    EXPECT_EQ(b->title(), "CIDADES : C2");
    // Three rows: the "*" entry plus the two fields.
    EXPECT_EQ(b->checkList()->count(), 3);
    EXPECT_EQ(b->checkList()->item(0)->text(), "*");
    // Width is checked only as a lower bound. The list must reach the last row's bottom, so that
    // no field needs scrolling.
    EXPECT_GE(b->width(), 110 + 20);
    EXPECT_GE(b->checkList()->height(),
              b->checkList()->visualItemRect(b->checkList()->item(2)).bottom());
    EXPECT_EQ(b->closeButton()->toolTip(), "Close");
    EXPECT_EQ(b->unlinkButton()->toolTip(), "Unlink");
    EXPECT_EQ(form->model().table("CIDADES")->position, QPoint(40, 30));

    // A second drop of the same table is still accepted as a drop, but it only informs: no second
    // table is added and the first box stays put.
    ASSERT_TRUE(dragTable("CIDADES", {300, 30}));
    EXPECT_EQ(messages.informed, QStringList({"Tabela já inserida."}));
    EXPECT_EQ(form->model().tables().size(), 1);
    EXPECT_EQ(b->pos(), QPoint(40, 30));
}

TEST_F(TSQBFormTest, aTableThatCannotBeOpenedGetsAnEmptyBoxAndTheMessage)
{
    // A name added to the list but unknown to the engine still gets a box, with no rows. The
    // engine's exception text reaches the error message box.
    form->tableList()->addItem("SUMIDA");
    ASSERT_TRUE(dragTable("SUMIDA", {10, 10}));
    EXPECT_EQ(messages.errors, QStringList({"Tabela SUMIDA não encontrada."}));
    ASSERT_TRUE(box("SUMIDA"));
    EXPECT_EQ(box("SUMIDA")->checkList()->count(), 0);
}

TEST_F(TSQBFormTest, tickingFieldsFillsTheGrid)
{
    dragTable("CLIENTES", {10, 10});
    // Ticking NOME (row 2) and then CIDADE (row 3) adds grid columns in tick order. Header labels
    // count from 1, so column 1 is labelled "2".
    item("CLIENTES", 2)->setCheckState(Qt::Checked);
    item("CLIENTES", 3)->setCheckState(Qt::Checked);
    ASSERT_EQ(form->grid()->columnCount(), 2);
    EXPECT_FALSE(form->grid()->isEmptyGrid());
    EXPECT_EQ(form->grid()->horizontalHeaderItem(1)->text(), "2");
    EXPECT_EQ(gridText(TSQBGrid::FieldRow, 0), "NOME");
    EXPECT_EQ(gridText(TSQBGrid::TableRow, 0), "CLIENTES");
    EXPECT_EQ(gridText(TSQBGrid::ShowRow, 0), "Exibir");
    EXPECT_EQ(gridText(TSQBGrid::SortRow, 0), "");
    EXPECT_EQ(form->grid()->columnWidth(0), form->grid()->defaultWidth("NOME", "CLIENTES"));
    EXPECT_EQ(form->grid()->item(0, 0)->flags(), Qt::ItemIsEnabled) << "cells are read-only";

    // Unticking NOME removes its column, and CIDADE moves down to column 0.
    item("CLIENTES", 2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(gridText(TSQBGrid::FieldRow, 0), "CIDADE");
    item("CLIENTES", 3)->setCheckState(Qt::Unchecked);
    // Removing the last column returns the grid to its empty one-column state.
    EXPECT_TRUE(form->grid()->isEmptyGrid());
    EXPECT_EQ(form->grid()->columnCount(), 1);
}

TEST_F(TSQBFormTest, draggingAFieldOntoAnotherLinksThemOnce)
{
    dragTable("CLIENTES", {10, 10});
    dragTable("PEDIDOS", {300, 60});
    // Row 0 is "*" on either side, so these drops are refused and add nothing; a field dropped on
    // itself is refused too.
    EXPECT_FALSE(linkByDrag("CLIENTES", 1, "PEDIDOS", 0)) << "* takes no link";
    EXPECT_FALSE(linkByDrag("CLIENTES", 0, "PEDIDOS", 2)) << "* takes no link";
    EXPECT_FALSE(linkByDrag("CLIENTES", 1, "CLIENTES", 1)) << "not onto itself";
    EXPECT_TRUE(form->model().links().isEmpty());

    // Links CODIGO of CLIENTES to CLIENTE of PEDIDOS. Both linked rows turn bold, other rows stay
    // plain, and no message of any kind is raised.
    ASSERT_TRUE(linkByDrag("CLIENTES", 1, "PEDIDOS", 2));
    ASSERT_EQ(form->model().links().size(), 1);
    EXPECT_EQ(form->model().links().first().field1, "CODIGO");
    EXPECT_EQ(form->model().links().first().field2, "CLIENTE");
    EXPECT_TRUE(item("CLIENTES", 1)->font().bold());
    EXPECT_TRUE(item("PEDIDOS", 2)->font().bold());
    EXPECT_FALSE(item("PEDIDOS", 1)->font().bold());
    EXPECT_TRUE(messages.all().isEmpty());

    // Dragging the same two fields back the other way does not make a second link: the model keeps
    // one and an information message is recorded.
    linkByDrag("PEDIDOS", 2, "CLIENTES", 1);
    EXPECT_EQ(messages.informed, QStringList({"Tabela já ligada."}));
    EXPECT_EQ(form->model().links().size(), 1);
}

TEST_F(TSQBFormTest, aLinkIsPickedForItsMenu)
{
    dragTable("CLIENTES", {10, 10});
    dragTable("PEDIDOS", {300, 60});
    linkByDrag("CLIENTES", 1, "PEDIDOS", 2);
    SqbCanvas *canvas = form->area()->canvas();
    // The link is drawn as a four-point path from just past CLIENTES' right edge to just before
    // PEDIDOS' left edge. Hit testing is tried at the midpoint of the middle segment.
    const QPolygon path = canvas->linkShape(0).path();
    ASSERT_EQ(path.size(), 4);
    EXPECT_EQ(path.first().x(), box("CLIENTES")->geometry().right() + 1);
    EXPECT_EQ(path.last().x(), box("PEDIDOS")->x() - 1);
    const QPoint middle = (path.at(1) + path.at(2)) / 2;
    // linkAt gives the link's index, or -1 off every link, as here 30 pixels below the path.
    EXPECT_EQ(canvas->linkAt(middle), 0);
    EXPECT_EQ(canvas->linkAt(middle + QPoint(0, 30)), -1);

    QMenu menu;
    canvas->fillLinkMenu(menu, 0);
    // The first entry names the two tables and is disabled, serving as a heading.
    EXPECT_EQ(actionTexts(menu), QStringList({"CLIENTES :: PEDIDOS", "-", "Opções", "Desligar"}));
    EXPECT_FALSE(menu.actions().first()->isEnabled());
    // Unlinking removes the link and also clears the bold font on the linked fields.
    actionNamed(menu, "Desligar")->trigger();
    EXPECT_TRUE(form->model().links().isEmpty());
    EXPECT_FALSE(item("CLIENTES", 1)->font().bold());
}

TEST_F(TSQBFormTest, boxesMoveByTheirTitleAndCloseFromTheirMenu)
{
    dragTable("CLIENTES", {10, 10});
    dragTable("PEDIDOS", {300, 10});
    TSQBTable *b = box("CLIENTES");
    // The grab point lies in the title strip. Dragging it by (50, 40) moves the box from (10, 10)
    // to (60, 50), and the model's stored position follows.
    const QPoint grab(20, 6);
    QTest::mousePress(b, Qt::LeftButton, {}, grab);
    QTest::mouseMove(b, grab + QPoint(50, 40));
    QTest::mouseRelease(b, Qt::LeftButton, {}, grab + QPoint(50, 40));
    EXPECT_EQ(form->model().table("CLIENTES")->position, QPoint(60, 50));

    item("CLIENTES", 2)->setCheckState(Qt::Checked);
    item("PEDIDOS", 3)->setCheckState(Qt::Checked);
    linkByDrag("CLIENTES", 1, "PEDIDOS", 2);
    QMenu menu;
    b->fillMenu(menu);
    EXPECT_EQ(actionTexts(menu),
              QStringList({"Seleciona Todos", "Desfazer", "-", "Desligar", "Fechar"}));
    // Selecting all ticks the box's field rows but leaves "*" unticked.
    actionNamed(menu, "Seleciona Todos")->trigger();
    EXPECT_EQ(form->model().columns().size(), 5);
    EXPECT_EQ(item("CLIENTES", 1)->checkState(), Qt::Checked);
    EXPECT_EQ(item("CLIENTES", 0)->checkState(), Qt::Unchecked);

    // The box goes away only after pending events run. Closing also drops its links and grid
    // columns, and the bold on the other end of each link.
    actionNamed(menu, "Fechar")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(box("CLIENTES"));
    EXPECT_TRUE(form->model().links().isEmpty());
    EXPECT_EQ(form->model().columns().size(), 1);
    EXPECT_FALSE(item("PEDIDOS", 2)->font().bold());

    // The title's close button takes the same path; with no boxes left the grid is empty again.
    box("PEDIDOS")->closeButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->model().tables().isEmpty());
    EXPECT_TRUE(form->grid()->isEmptyGrid());
}

TEST_F(TSQBFormTest, gridColumnsReorderByDragAndTakeFieldsDroppedOnThem)
{
    dragTable("CLIENTES", {10, 10});
    for (int i = 1; i <= 3; ++i)
        item("CLIENTES", i)->setCheckState(Qt::Checked);
    TSQBGrid *grid = form->grid();
    // Moving header section 0 to position 2 is applied to the model and the header follows, so
    // visual and logical order agree: CODIGO ends in column 2 in both.
    grid->horizontalHeader()->moveSection(0, 2);
    EXPECT_EQ(gridText(TSQBGrid::FieldRow, 0), "NOME");
    EXPECT_EQ(gridText(TSQBGrid::FieldRow, 2), "CODIGO");
    EXPECT_EQ(grid->horizontalHeader()->logicalIndex(2), 2) << "the header follows the model";
    EXPECT_EQ(form->model().columns().at(2).field, "CODIGO");

    dragTable("PEDIDOS", {300, 10});
    // A field dropped over a column is inserted there and pushes the others right; its row in the
    // box becomes ticked.
    const QPoint overSecond(grid->columnViewportPosition(1) + 2, 5);
    ASSERT_TRUE(dropOn(grid->viewport(), overSecond, fieldMime({"PEDIDOS", 3}).get()));
    EXPECT_EQ(gridText(TSQBGrid::FieldRow, 1), "VALOR");
    EXPECT_EQ(gridText(TSQBGrid::FieldRow, 2), "CIDADE");
    EXPECT_EQ(item("PEDIDOS", 3)->checkState(), Qt::Checked);
    // Before this drop the columns are NOME, VALOR, CIDADE, CODIGO (0 to 3). A drop past the right
    // edge of column 3 appends at 4, and dropping row 0 this way gives a "*" column.
    const QPoint pastTheEnd(grid->columnViewportPosition(3) + grid->columnWidth(3) + 5, 5);
    ASSERT_TRUE(dropOn(grid->viewport(), pastTheEnd, fieldMime({"PEDIDOS", 0}).get()));
    EXPECT_EQ(gridText(TSQBGrid::FieldRow, 4), "*");
}

TEST_F(TSQBFormTest, gridMenusSetEachRow)
{
    dragTable("PEDIDOS", {10, 10});
    // Ticking VALOR and then "*" gives column 0 for VALOR and column 1 for "*".
    item("PEDIDOS", 3)->setCheckState(Qt::Checked);
    item("PEDIDOS", 0)->setCheckState(Qt::Checked);
    TSQBGrid *grid = form->grid();

    // Cases run in order on column 0 and build on one another. The first Exibir turns display off,
    // leaving the cell empty and nothing checked; the second turns it back on. Limpar clears the
    // function but is itself shown checked afterwards.
    const struct
    {
        int row;
        QStringList texts;
        QString choose;
        QString cell;
        bool checkedAfter; // the chosen entry shows the check mark afterwards
    } cases[] = {
        {TSQBGrid::ShowRow, {"Exibir"}, "Exibir", "", false},
        {TSQBGrid::ShowRow, {"Exibir"}, "Exibir", "Exibir", true},
        {TSQBGrid::SortRow, {"Limpar", "Ascending", "Descending"}, "Descending", "Desc", true},
        {TSQBGrid::SortRow, {"Limpar", "Ascending", "Descending"}, "Ascending", "Asc", true},
        {TSQBGrid::FunctionRow,
         {"Limpar", "Average", "Count", "Maximum", "Minimum", "Sum"},
         "Sum",
         "Sum",
         true},
        {TSQBGrid::FunctionRow,
         {"Limpar", "Average", "Count", "Maximum", "Minimum", "Sum"},
         "Limpar",
         "",
         true},
        {TSQBGrid::GroupRow, {"Grupo"}, "Grupo", "Grupo", true},
        {TSQBGrid::TableRow, {}, "", "", false},
    };
    for (const auto &c : cases) {
        QMenu menu;
        grid->fillMenu(menu, 0, c.row);
        // The row number is streamed so that a failure says which row's menu differed.
        ASSERT_EQ(actionTexts(menu), c.texts) << c.row;
        if (c.choose.isEmpty())
            continue;
        actionNamed(menu, c.choose)->trigger();
        EXPECT_EQ(gridText(c.row, 0), c.cell) << c.choose.toStdString();
        QMenu again;
        grid->fillMenu(again, 0, c.row);
        // Only the entry just chosen may carry the check mark, and only when checkedAfter is set.
        for (QAction *a : again.actions())
            EXPECT_EQ(a->isChecked(), a->text() == c.choose && c.checkedAfter)
                << a->text().toStdString();
    }

    // Column 1 holds "*", whose display, sort and group menus are empty.
    for (int row : {TSQBGrid::ShowRow, TSQBGrid::SortRow, TSQBGrid::GroupRow}) {
        QMenu menu;
        grid->fillMenu(menu, 1, row);
        EXPECT_TRUE(menu.isEmpty()) << "a * column has only the Campo menu";
    }
    QMenu remove;
    grid->fillMenu(remove, 1, TSQBGrid::FieldRow);
    // Remove unticks the field's row in its box, which removes the column.
    ASSERT_EQ(actionTexts(remove), QStringList({"Remove"}));
    remove.actions().first()->trigger();
    EXPECT_EQ(item("PEDIDOS", 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(grid->columnCount(), 1);
}

TEST_F(TSQBFormTest, generatesAndRunsTheSql)
{
    // With nothing placed, generating SQL and saving results only raise information messages.
    form->generateSql();
    EXPECT_EQ(messages.informed, QStringList({"Colunas não selecionadas."}));
    form->saveResults();
    EXPECT_EQ(messages.informed.last(), "Data is not selected. Please, run query.");

    dragTable("CLIENTES", {10, 10});
    dragTable("PEDIDOS", {300, 10});
    item("CLIENTES", 2)->setCheckState(Qt::Checked);
    linkByDrag("CLIENTES", 1, "PEDIDOS", 2);
    // Generating switches to the SQL page. The lines use lower-case names and aliases, with the
    // link as the WHERE condition.
    form->toolAction(TSQBForm::Tool::GenerateSql)->trigger();
    const QStringList sql{"SELECT  c.nome", "FROM  clientes c, pedidos p",
                          "WHERE  c.codigo=p.cliente"};
    EXPECT_EQ(form->sqlLines(), sql);
    EXPECT_EQ(form->pages()->currentWidget(), form->memoSql());

    // Running hands the exact lines to the engine and switches to the result grid, which shows the
    // fake's single row.
    form->toolAction(TSQBForm::Tool::RunSql)->trigger();
    EXPECT_EQ(engine.openedSql, sql);
    EXPECT_TRUE(engine.isResultOpen());
    EXPECT_EQ(form->pages()->currentWidget(), (QWidget *)form->resultGrid());
    EXPECT_EQ(form->resultGrid()->model()->rowCount(), 1);

    // The queued name answers the save dialog; its title is read back from the recorded request.
    dialogs.saveFiles.enqueue("/tmp/resultado.csv");
    form->saveResults();
    EXPECT_EQ(engine.savedFiles, QStringList({"/tmp/resultado.csv"}));
    EXPECT_EQ(dialogs.requests.last().title, "Save query results data to external table");

    // The fake throws for any SQL containing erro, and the form turns that into an error message.
    form->memoSql()->setPlainText("SELECT erro");
    form->runQuery();
    EXPECT_EQ(messages.errors, QStringList({"Erro de sintaxe no SQL."}));

    // Starting a new model, once pending events have run, clears tables and SQL, closes the open
    // result and returns to the grid page.
    form->toolAction(TSQBForm::Tool::NewModel)->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->model().tables().isEmpty());
    EXPECT_TRUE(form->sqlLines().isEmpty());
    EXPECT_FALSE(engine.isResultOpen());
    EXPECT_EQ(form->pages()->currentWidget(), (QWidget *)form->grid());
}

TEST_F(TSQBFormTest, okHandsTheSqlPageToTheCaller)
{
    form->memoSql()->setPlainText("SELECT  c.nome\nFROM  clientes c");
    // A result is left open so that finishing can be seen to close it.
    engine.openResult({"SELECT 1"});
    // Cancelling returns false, leaves builder.sql() empty and still closes the result; accepting
    // copies the SQL page line by line.
    EXPECT_FALSE(builder.finish(*form, false));
    EXPECT_TRUE(builder.sql().isEmpty());
    EXPECT_FALSE(engine.isResultOpen());
    EXPECT_TRUE(builder.finish(*form, true));
    EXPECT_EQ(builder.sql(), QStringList({"SELECT  c.nome", "FROM  clientes c"}));

    TSqlBuilderDialog unbound(messages, dialogs);
    // A dialog with no engine cannot execute.
    EXPECT_FALSE(unbound.execute());
    {
        // This engine is destroyed at the end of the block; sqbEngine() then returns null rather
        // than the old address.
        FakeEngine gone;
        unbound.setSqbEngine(&gone);
    }
    EXPECT_EQ(unbound.sqbEngine(), nullptr);
}

TEST_F(TSQBFormTest, modelFilesThroughTheWindow)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("modelo.qb");
    dragTable("CLIENTES", {10, 10});
    item("CLIENTES", 2)->setCheckState(Qt::Checked);
    // Hiding the table list before saving lets the reload show that the panel state comes from the
    // file.
    form->toolAction(TSQBForm::Tool::ShowTables)->setChecked(false);
    dialogs.saveFiles.enqueue(file);
    form->saveModel();
    EXPECT_TRUE(QFileInfo::exists(file));

    // Replacing asks first; No keeps the file.
    dialogs.saveFiles.enqueue(file);
    // The moved position never reaches disk, because RecordedMessages answers No when its queue is
    // empty, so the reload still shows (10, 10).
    form->model().moveTable("CLIENTES", {99, 99});
    form->saveModel();
    EXPECT_EQ(messages.asked.size(), 1);

    form->newModel();
    // The list is shown again before opening, so only the file can hide it afterwards.
    form->toolAction(TSQBForm::Tool::ShowTables)->setChecked(true);
    dialogs.openFiles.enqueue(file);
    form->openModel();
    QCoreApplication::processEvents();
    ASSERT_TRUE(box("CLIENTES"));
    EXPECT_EQ(box("CLIENTES")->pos(), QPoint(10, 10));
    EXPECT_EQ(item("CLIENTES", 2)->checkState(), Qt::Checked);
    EXPECT_EQ(gridText(TSQBGrid::FieldRow, 0), "NOME");
    EXPECT_FALSE(form->toolAction(TSQBForm::Tool::ShowTables)->isChecked());
    EXPECT_TRUE(form->tableList()->isHidden());
    EXPECT_EQ(dialogs.requests.last().title, "Open Query");

    // A file whose first line is not the builder's header is refused, and the open model is kept
    // as it was.
    const QString other = dir.filePath("outro.qb");
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("# Outro\r\n");
    f.close();
    EXPECT_FALSE(form->openModelFile(other));
    EXPECT_EQ(messages.informed.last(), "Arquivo " + other + " não é um Vortiq.");
    EXPECT_TRUE(box("CLIENTES"));
    EXPECT_EQ(form->model().columns().size(), 1);
}

TEST_F(TSQBFormTest, aPlacementBeyondTheScreenIsBroughtOntoIt)
{
    const QRect screen = form->screen()->availableGeometry();
    SqbFileContent::Window window;
    // Coordinates far outside any screen. The form must end up within the available area, while
    // the 300-pixel height, which fits, is kept.
    window.left = 1000000;
    window.top = -1000000;
    window.width = 1000000;
    window.height = 300;
    form->applyPlacement(window);
    EXPECT_TRUE(screen.contains(form->geometry())) << form->geometry().x();
    EXPECT_EQ(form->geometry().height(), 300);
}

} // namespace

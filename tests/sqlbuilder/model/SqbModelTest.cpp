/*
 * Checks how SqbModel keeps table items, grid columns and links consistent with each other. The
 * fixture places two tables whose item 0 is "*", so field items are numbered from 1. Each test
 * drives the model through its public calls and reads the result back through small helpers. The
 * helpers flatten the grid to "TABLE.FIELD" strings, read an item's ticked or linked mark, and
 * turn a thrown VortiqError into its message.
 */
#include "sqlbuilder/model/SqbModel.h"
#include "kernel/VortiqError.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vq;

namespace {

// Every test starts with CLIENTES and PEDIDOS placed and nothing ticked, linked or on the grid.
class SqbModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        model.addTable("CLIENTES", "C", {"*", "CODIGO", "NOME", "CIDADE"}, {10, 10});
        model.addTable("PEDIDOS", "P", {"*", "CODIGO", "CLIENTE", "VALOR"}, {200, 10});
    }

    // Lists the grid columns in order, so a whole grid layout can be compared with a single
    // EXPECT_EQ.
    QStringList columnNames() const
    {
        QStringList names;
        for (const SqbColumn &c : model.columns())
            names.append(c.table + "." + c.field);
        return names;
    }
    // Uses at(), so an item index outside the table's list is not tolerated here.
    bool ticked(const QString &table, int item) const
    {
        return model.table(table)->items.at(item).ticked;
    }
    bool linked(const QString &table, int item) const
    {
        return model.table(table)->items.at(item).linked;
    }
    // Returns an empty string when the action throws nothing. Exceptions of other types pass
    // through to the test.
    QString messageOf(const std::function<void()> &action)
    {
        try {
            action();
        } catch (const VortiqError &e) {
            return e.message();
        }
        return {};
    }

    SqbModel model;
};

TEST_F(SqbModelTest, tickingAddsAColumnAndUntickingRemovesTheFieldEverywhere)
{
    model.setTicked("CLIENTES", 1, true);
    model.setTicked("CLIENTES", 2, true);
    model.setTicked("PEDIDOS", 1, true);
    // Columns appear in the order the fields were ticked, not grouped by table.
    EXPECT_EQ(columnNames(), QStringList({"CLIENTES.CODIGO", "CLIENTES.NOME", "PEDIDOS.CODIGO"}));
    const SqbColumn &c = model.columns().first();
    EXPECT_TRUE(c.shown);
    EXPECT_EQ(c.sort, SqbSort::None);
    EXPECT_EQ(c.function, SqbFunction::None);
    EXPECT_FALSE(c.grouped);

    // CODIGO of CLIENTES goes, and so does the CODIGO column of PEDIDOS, whose tick stays.
    model.setTicked("CLIENTES", 1, false);
    EXPECT_EQ(columnNames(), QStringList({"CLIENTES.NOME"}));
    EXPECT_TRUE(ticked("PEDIDOS", 1));
}

TEST_F(SqbModelTest, tableIsPlacedOnce)
{
    // Placing a name that is already on the canvas throws, and the table count stays at two.
    EXPECT_EQ(messageOf([&] { model.addTable("CLIENTES", "C", {"*"}, {}); }),
              "Tabela já inserida.");
    EXPECT_EQ(model.tables().size(), 2);
}

TEST_F(SqbModelTest, selectAllAddsEveryFieldAgainAndDeselectAllClearsTheTable)
{
    model.setTicked("CLIENTES", 2, true);
    model.setTicked("PEDIDOS", 3, true);
    // selectAll appends every field of CLIENTES except "*", even NOME, which is already shown, so
    // NOME ends up on the grid twice.
    model.selectAll("CLIENTES");
    EXPECT_EQ(columnNames(), QStringList({"CLIENTES.NOME", "PEDIDOS.VALOR", "CLIENTES.CODIGO",
                                          "CLIENTES.NOME", "CLIENTES.CIDADE"}));
    EXPECT_FALSE(ticked("CLIENTES", 0));

    model.setTicked("CLIENTES", 0, true);
    // Unlike selectAll, deselectAll also clears the "*" tick and removes every CLIENTES column,
    // leaving the PEDIDOS column in place.
    model.deselectAll("CLIENTES");
    EXPECT_EQ(columnNames(), QStringList({"PEDIDOS.VALOR"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(ticked("CLIENTES", i)) << i;
}

TEST_F(SqbModelTest, linksMarkFieldsAndRefuseTheSamePairTwice)
{
    // Item 0 is refused because it is "*". Index 9 is refused because PEDIDOS has only four items,
    // while two distinct fields of one table are allowed.
    EXPECT_FALSE(model.canLink("CLIENTES", 0, "PEDIDOS", 2)) << "* is no field";
    EXPECT_FALSE(model.canLink("CLIENTES", 1, "CLIENTES", 1)) << "an item onto itself";
    EXPECT_FALSE(model.canLink("CLIENTES", 1, "PEDIDOS", 9));
    EXPECT_TRUE(model.canLink("CLIENTES", 1, "CLIENTES", 3)) << "two fields of one box";

    model.addLink("CLIENTES", 1, "PEDIDOS", 2);
    ASSERT_EQ(model.links().size(), 1);
    const SqbLink &l = model.links().first();
    EXPECT_EQ(l.field1, "CODIGO");
    EXPECT_EQ(l.field2, "CLIENTE");
    // A new link starts with operator 0 and an inner join.
    EXPECT_EQ(l.operatorIndex, 0);
    EXPECT_EQ(l.joinType, SqbLink::Inner);
    EXPECT_TRUE(linked("CLIENTES", 1));
    EXPECT_TRUE(linked("PEDIDOS", 2));
    EXPECT_FALSE(linked("PEDIDOS", 1));

    EXPECT_EQ(messageOf([&] { model.addLink("CLIENTES", 1, "PEDIDOS", 2); }), "Tabela já ligada.");
    // The pair given in reverse order counts as the same link.
    EXPECT_EQ(messageOf([&] { model.addLink("PEDIDOS", 2, "CLIENTES", 1); }), "Tabela já ligada.");
    EXPECT_EQ(model.links().size(), 1);
}

TEST_F(SqbModelTest, removingALinkKeepsMarksOtherLinksUse)
{
    model.addLink("CLIENTES", 1, "PEDIDOS", 2);
    model.addLink("CLIENTES", 1, "PEDIDOS", 1);
    // CLIENTES item 1 keeps its mark because the second link still uses it. PEDIDOS item 2 is used
    // by no remaining link, so its mark goes.
    model.removeLink(0);
    EXPECT_TRUE(linked("CLIENTES", 1));
    EXPECT_FALSE(linked("PEDIDOS", 2));
    EXPECT_TRUE(linked("PEDIDOS", 1));
    // unlinkTable drops every link touching PEDIDOS and clears the marks on the far side of those
    // links too.
    model.unlinkTable("PEDIDOS");
    EXPECT_TRUE(model.links().isEmpty());
    EXPECT_FALSE(linked("CLIENTES", 1));
}

TEST_F(SqbModelTest, closingATableTakesItsLinksAndColumns)
{
    model.addTable("ITENS", "I", {"*", "PEDIDO"}, {});
    model.setTicked("CLIENTES", 2, true);
    model.setTicked("PEDIDOS", 3, true);
    model.addLink("CLIENTES", 1, "PEDIDOS", 2);
    model.addLink("PEDIDOS", 1, "ITENS", 1);
    // The spy counts tableRemoved emissions so the test can check the signal fires exactly once.
    QSignalSpy removed(&model, &SqbModel::tableRemoved);
    // Removing CLIENTES takes its column and its link. PEDIDOS.CLIENTE loses its mark, while the
    // PEDIDOS–ITENS link keeps PEDIDOS item 1 marked.
    model.removeTable("CLIENTES");
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(model.tableIndex("CLIENTES"), -1);
    EXPECT_EQ(columnNames(), QStringList({"PEDIDOS.VALOR"}));
    ASSERT_EQ(model.links().size(), 1);
    EXPECT_EQ(model.links().first().table1, "PEDIDOS");
    EXPECT_FALSE(linked("PEDIDOS", 2));
    EXPECT_TRUE(linked("PEDIDOS", 1));
}

TEST_F(SqbModelTest, gridColumnsAreInsertedMovedAndRemoved)
{
    model.setTicked("CLIENTES", 1, true);
    model.setTicked("CLIENTES", 2, true);
    // Dropping an item inserts its column at the given index (here between the two CLIENTES
    // columns) and ticks the item.
    model.dropItemOnGrid("PEDIDOS", 3, 1);
    EXPECT_EQ(columnNames(), QStringList({"CLIENTES.CODIGO", "PEDIDOS.VALOR", "CLIENTES.NOME"}));
    EXPECT_TRUE(ticked("PEDIDOS", 3));
    // An index past the end appends the column.
    model.dropItemOnGrid("PEDIDOS", 2, 99);
    EXPECT_EQ(columnNames().last(), "PEDIDOS.CLIENTE");

    // Column 0 (CLIENTES.CODIGO) is taken out and placed at index 3, the last of four.
    model.moveColumn(0, 3);
    EXPECT_EQ(columnNames(), QStringList({"PEDIDOS.VALOR", "CLIENTES.NOME", "PEDIDOS.CLIENTE",
                                          "CLIENTES.CODIGO"}));

    // Remove unticks the field unless another column shows a field of that name.
    model.setTicked("PEDIDOS", 1, true);
    // The grid is now VALOR, NOME, CLIENTE, CLIENTES.CODIGO and PEDIDOS.CODIGO. Removing index 3
    // leaves PEDIDOS.CODIGO showing a field named CODIGO, so CLIENTES item 1 stays ticked.
    model.removeColumn(3);
    EXPECT_TRUE(ticked("CLIENTES", 1));
    // Index 3 now holds PEDIDOS.CODIGO. No CODIGO column remains after it goes, so PEDIDOS item 1
    // is unticked.
    model.removeColumn(3);
    EXPECT_FALSE(ticked("PEDIDOS", 1));
    model.removeColumn(0);
    EXPECT_FALSE(ticked("PEDIDOS", 3));
    EXPECT_EQ(columnNames(), QStringList({"CLIENTES.NOME", "PEDIDOS.CLIENTE"}));
}

TEST_F(SqbModelTest, badLinkOptionsLeaveTheLinkAsItWas)
{
    model.addLink("CLIENTES", 1, "PEDIDOS", 2);
    // Operator 5 with a full outer join is accepted and becomes the state the failed calls below
    // must leave untouched.
    model.setLinkOptions(0, 5, SqbLink::FullOuter);
    // Operator index 6 and join type 4 are both refused with an error message.
    EXPECT_FALSE(messageOf([&] { model.setLinkOptions(0, 6, 0); }).isEmpty());
    EXPECT_FALSE(messageOf([&] { model.setLinkOptions(0, 0, 4); }).isEmpty());
    EXPECT_EQ(model.links().first().operatorIndex, 5);
    EXPECT_EQ(model.links().first().joinType, SqbLink::FullOuter);
}

} // namespace

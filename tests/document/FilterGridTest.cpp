#include "document/FilterGrid.h"

#include <gtest/gtest.h>

using vq::FilterGrid;

TEST(FilterGrid, FilterJoinsCompleteRowsOnlyIncludingTheSpareRow)
{
    FilterGrid g;
    g.writeHeaders();
    auto row = [&](int r, const char *field, const char *op, const char *value) {
        g.setCell(FilterGrid::FieldName, r, field);
        g.setCell(FilterGrid::Operator, r, op);
        g.setCell(FilterGrid::Value, r, value);
    };
    row(1, "CIDADE", "=", "'Recife'");
    row(2, "VALOR", ">", "");     // empty value: ignored
    row(3, "VALOR", ">", "   ");  // blank value: ignored
    row(4, " ", " ", " ");        // cells read from a file as single spaces
    row(9, "CODIGO", "<>", "7");  // the stored row takes part
    EXPECT_EQ(g.filterText(), "CIDADE='Recife' AND CODIGO<>7");

    g.clearRow(9);
    EXPECT_EQ(g.filterText(), "CIDADE='Recife'");
    g.clear();
    EXPECT_EQ(g.filterText(), "");
}

TEST(FilterGrid, ReplacingAColumnMarksEmptyItemsAndDropsTheSurplus)
{
    FilterGrid g;
    g.replaceColumn(1, {"CAMPOS DE DADOS", "", "NOME", "", "", "", "", "", "", "extra"});
    EXPECT_EQ(g.cell(1, 0), "CAMPOS DE DADOS");
    EXPECT_EQ(g.cell(1, 1), " ");
    EXPECT_EQ(g.cell(1, 2), "NOME");
    EXPECT_EQ(g.cell(1, 8), " ");
    EXPECT_EQ(g.cell(1, 9), ""); // the spare row is not part of a column
    EXPECT_EQ(g.column(1).size(), FilterGrid::RowCount);

    g.replaceSpareRow({"a", "", "=", "1"});
    EXPECT_EQ(g.spareRow(), QStringList({"a", " ", "=", "1"}));
}

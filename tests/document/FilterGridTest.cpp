/*
 * Checks FilterGrid, which holds filter conditions as field, operator and value cells by row, and
 * FilterPage, the table page that edits such a grid. filterText joins with AND only the rows whose
 * cells are all non-blank, including the spare row that is kept apart from the columns.
 * replaceColumn and replaceSpareRow store empty items as single spaces, the way a report file
 * does. The page test checks that moving the current cell, or deleting on the header row, neither
 * alters cells nor reports an edit.
 */
#include "reportfile/FilterGrid.h"
#include "document/DocumentRunState.h"
#include "document/FilterPage.h"

#include <QTableWidget>

#include <gtest/gtest.h>

using vq::DocumentRunState;
using vq::FilterGrid;
using vq::FilterPage;

TEST(FilterGrid, FilterJoinsCompleteRowsOnlyIncludingTheSpareRow)
{
    FilterGrid g;
    g.writeHeaders();
    auto row = [&](int r, const char *field, const char *op, const char *value) {
        g.setCell(FilterGrid::FieldName, r, field);
        g.setCell(FilterGrid::Operator, r, op);
        g.setCell(FilterGrid::Value, r, value);
    };
    // Row 0 holds the headers written above, so conditions start at row 1.
    row(1, "CIDADE", "=", "'Recife'");
    row(2, "VALOR", ">", "");    // empty value: ignored
    row(3, "VALOR", ">", "   "); // blank value: ignored
    row(4, " ", " ", " ");       // cells read from a file as single spaces
    row(9, "CODIGO", "<>", "7"); // the stored row takes part
    // Rows 2 to 4 are left out because at least one of their cells is empty or blank.
    EXPECT_EQ(g.filterText(), "CIDADE='Recife' AND CODIGO<>7");

    g.clearRow(9);
    EXPECT_EQ(g.filterText(), "CIDADE='Recife'");
    g.clear();
    EXPECT_EQ(g.filterText(), "");
}

TEST(FilterGrid, ReplacingAColumnMarksEmptyItemsAndDropsTheSurplus)
{
    FilterGrid g;
    // The item at index 9 falls on the spare row, which a column does not include, so it is
    // dropped and the column keeps RowCount items.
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

TEST(FilterPage, PassingThroughCellsAndExcluirOnTheHeaderChangeNothing)
{
    DocumentRunState state;
    FilterPage page(state);
    FilterGrid grid;
    grid.writeHeaders();
    // Fills every cell below the header with a single space, so a page that wrote back empty cells
    // would show up as a changed cell.
    for (int r = 1; r < FilterGrid::RowCount; ++r)
        for (int c = 0; c < FilterGrid::ColumnCount; ++c)
            grid.setCell(c, r, QStringLiteral(" ")); // as a report file stores empty cells
    page.setGrid(grid);
    int edits = 0;
    page.onEdited = [&] { ++edits; };
    page.show();

    page.table()->setCurrentCell(2, FilterGrid::Operator);
    page.table()->setCurrentCell(2, FilterGrid::Value);
    page.table()->setCurrentCell(3, FilterGrid::Value);
    EXPECT_EQ(page.grid().cell(FilterGrid::Operator, 2), QStringLiteral(" "));
    EXPECT_EQ(edits, 0);

    page.table()->setCurrentCell(0, FilterGrid::FieldName);
    // Row 0 is the header row, so deleting there must leave the header text and count no edit.
    page.deleteSelectedRow();
    EXPECT_EQ(page.grid().cell(FilterGrid::FieldName, 0), QStringLiteral("CAMPOS DE DADOS"));
    EXPECT_EQ(edits, 0);
}

/*
 * Checks that changeData swaps a document's dataset: the old one is freed, the report and each
 * data-bound element switch to the new one, and the SQL page and chart editor follow.
 */
#include "document/ChangeData.h"

#include "ScriptedHost.h"
#include "barcode/TVQZuzeBarcode.h"
#include "dbe/Query.h"
#include "dbe/Table.h"
#include "document/SqlPage.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQBand.h"
#include "engine/TVQDBImage.h"
#include "engine/TVQDBText.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace vq;

namespace {

// Creates an element through its class factory, with the document's report as the factory's
// argument, then parents it to the given control.
template <typename T>
T *place(TfrmDoc &doc, Control *parent)
{
    auto *element = dynamic_cast<T *>(T::staticClassInfo().factory()(doc.report()));
    element->setParentControl(parent);
    return element;
}

} // namespace

TEST(ChangeData, TheNewDataReplacesTheOldAndEveryDataElementFollows)
{
    ScriptedHost host;
    TfrmDoc doc(host);
    auto old = std::make_unique<dbe::Query>();
    old->setSqlText(QStringLiteral("SELECT 1"));
    // The QPointer becomes null once the old query is freed, which the test uses to see that
    // changeData frees it.
    QPointer<dbe::DataSet> previous = old.get();
    doc.setDataSet(std::move(old));
    doc.sqlPage()->setSqlText(QStringLiteral("SELECT 1"));
    auto *band = place<TVQBand>(doc, doc.report());
    auto *text = place<TVQDBText>(doc, band);
    auto *image = place<TVQDBImage>(doc, band);
    auto *code = place<barcode::TVQZuzeBarcode>(doc, band);

    auto query = std::make_unique<dbe::Query>();
    query->setSql({QStringLiteral("SELECT NOME"), QStringLiteral("FROM CLIENTES")});
    dbe::Query *made = query.get();
    host.calls.clear();
    changeData(doc, std::move(query));
    EXPECT_TRUE(previous.isNull());
    EXPECT_EQ(doc.dataSet(), made);
    EXPECT_EQ(doc.report()->dataSet(), made);
    EXPECT_EQ(text->dataSet(), made);
    EXPECT_EQ(image->dataSet(), made);
    EXPECT_EQ(code->dataSet(), made);
    // The query's SQL lines are joined with newlines on the SQL page.
    EXPECT_EQ(doc.sqlPage()->sqlText(), QStringLiteral("SELECT NOME\nFROM CLIENTES"));
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(host.chartData, made) << "the chart editor's query follows the new data";

    // A table has no SQL: the page must not keep the query's, which running would apply.
    auto table = std::make_unique<dbe::Table>();
    dbe::Table *tableMade = table.get();
    changeData(doc, std::move(table));
    EXPECT_EQ(text->dataSet(), tableMade);
    EXPECT_TRUE(doc.sqlPage()->sqlText().isEmpty());
}

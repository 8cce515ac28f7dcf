/*
 * Checks elementHint, which appends an element's content to a given surface text with carriage
 * returns as separators. Each line of a memo is indented by two spaces, and an element with
 * nothing to add returns the surface text unchanged.
 */
#include "document/DocumentHints.h"

#include "barcode/TVQZuzeBarcode.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQChart.h"
#include "engine/TVQDBImage.h"
#include "engine/TVQDBText.h"
#include "engine/TVQExpr.h"
#include "engine/TVQExprMemo.h"
#include "engine/TVQLabel.h"
#include "engine/TVQMemo.h"
#include "engine/TVQShape.h"

#include <gtest/gtest.h>

using namespace vq;

TEST(DocumentHints, EachElementAddsItsContentAfterTheSurfaceText)
{
    TNotifyReport report;
    auto *memo = new TVQExprMemo(&report);
    memo->lines()->setLines({"{NOME}", "", "fim"});
    auto *emptyMemo = new TVQMemo(&report);
    auto *label = new TVQLabel(&report);
    label->setCaption("Total:");
    auto *image = new TVQDBImage(&report);
    image->setDataField("FOTO");
    auto *code = new barcode::TVQZuzeBarcode(&report);
    code->setDataField("CODIGO");
    auto *chart = new TVQChart(&report);
    chart->setName("Vendas");
    auto *expression = new TVQExpr(&report);
    expression->setExpression("SUM(VALOR)");
    auto *shape = new TVQShape(&report);

    const struct
    {
        const char *name;
        const Component *element;
        QString expected;
    } cases[] = {
        {"expression memo", memo, "S\rLines:\r  {NOME}\r  \r  fim"},
        {"memo without lines", emptyMemo, "S\rLines:"},
        {"fixed text", label, "S\rCaption: Total:"},
        {"data image", image, "S\rData field: FOTO"},
        {"barcode", code, "S\rData field: CODIGO"},
        {"chart", chart, "S\rChart Name: Vendas"},
        {"expression", expression, "S\rExpression: SUM(VALOR)"},
        {"shape keeps the surface text", shape, "S"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(elementHint(*c.element, QStringLiteral("S")), c.expected);
    }
}

/*
 * Builds an element's hover hint by appending one part after the surface's hint, separated by
 * kLineBreak. The part is the memo lines, the caption, the data field, the chart name or the
 * expression. Other elements keep the surface hint unchanged.
 */
#include "document/DocumentHints.h"

#include "barcode/TVQZuzeBarcode.h"
#include "engine/TVQChart.h"
#include "engine/TVQDBImage.h"
#include "engine/TVQDBText.h"
#include "engine/TVQExpr.h"
#include "engine/TVQExprMemo.h"
#include "engine/TVQLabel.h"
#include "engine/TVQMemo.h"

#include <QCoreApplication>

#include <optional>

namespace vq {

namespace {

constexpr QChar kLineBreak(13);

QString tr(const char *text)
{
    return QCoreApplication::translate("vq::DocumentHints", text);
}

QString memoLines(const TVQCustomMemo &memo)
{
    QString text = tr("Lines:");
    for (const QString &line : memo.constLines()->lines())
        text += kLineBreak + QStringLiteral("  ") + line;
    return text;
}

// What the hint adds for `element`; nothing for elements without content to show.
std::optional<QString> content(const Component &element)
{
    // The first matching type decides the content.
    if (auto *memo = dynamic_cast<const TVQMemo *>(&element))
        return memoLines(*memo);
    if (auto *memo = dynamic_cast<const TVQExprMemo *>(&element))
        return memoLines(*memo);
    if (auto *label = dynamic_cast<const TVQLabel *>(&element))
        return tr("Caption: ") + label->caption();
    if (auto *text = dynamic_cast<const TVQDBText *>(&element))
        return tr("Data field: ") + text->dataField();
    if (auto *image = dynamic_cast<const TVQDBImage *>(&element))
        return tr("Data field: ") + image->dataField();
    if (auto *code = dynamic_cast<const barcode::TVQZuzeBarcode *>(&element))
        return tr("Data field: ") + code->dataField();
    if (dynamic_cast<const TVQChart *>(&element))
        return tr("Chart Name: ") + element.name();
    if (auto *expression = dynamic_cast<const TVQExpr *>(&element))
        return tr("Expression: ") + expression->expression();
    return std::nullopt;
}

} // namespace

QString elementHint(const Component &element, const QString &surfaceHint)
{
    const std::optional<QString> added = content(element);
    // Without content the surface hint is returned unchanged, with no separator added.
    return added ? surfaceHint + kLineBreak + *added : surfaceHint;
}

} // namespace vq

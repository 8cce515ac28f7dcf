/*
 * Opens the editor that fits an element and writes the result back only when the user confirms.
 * Each editor first checks that the context carries its borrowed dialog and returns false when it
 * does not. It then edits a copy of the element's value and stores that copy only on acceptance,
 * after which confirm runs the edited callback. editOnDoubleClick picks the editor by
 * dynamic_cast, while the Enter key in DocumentKeys calls the single editors directly.
 */
#include "document/DoubleClickEditors.h"

#include "barcode/TVQZuzeBarcode.h"
#include "document/ElementEditors.h"
#include "document/PictureFile.h"
#include "document/TdlgFields.h"
#include "document/TdlgLinesEditor.h"
#include "engine/TVQChart.h"
#include "engine/TVQDBImage.h"
#include "engine/TVQDBText.h"
#include "engine/TVQExpr.h"
#include "engine/TVQExprMemo.h"
#include "engine/TVQImage.h"
#include "engine/TVQMemo.h"
#include "widgets/Dialogs.h"

#include <QCoreApplication>

namespace vq {

namespace {

void confirm(Component &element, const EditorContext &context)
{
    if (context.edited)
        context.edited(element);
}

bool editChart(TVQChart &chart, const EditorContext &context)
{
    // The editChart callback changes the chart itself. An empty function, before the chart editor
    // is connected, opens nothing and reports no edit.
    if (!context.editors || !context.editors->editChart || !context.editors->editChart(chart))
        return false;
    confirm(chart, context);
    return true;
}

} // namespace

bool editOnDoubleClick(Component &element, const EditorContext &context)
{
    // dynamic_cast accepts descendants, so an element deriving from more than one of these classes
    // gets the editor of the first check that matches.
    if (auto *text = dynamic_cast<TVQDBText *>(&element))
        return chooseDataField(element, context,
                               [text](const QString &field) { text->setDataField(field); });
    if (auto *image = dynamic_cast<TVQDBImage *>(&element))
        return chooseDataField(element, context,
                               [image](const QString &field) { image->setDataField(field); });
    if (auto *chart = dynamic_cast<TVQChart *>(&element))
        return editChart(*chart, context);
    if (auto *code = dynamic_cast<barcode::TVQZuzeBarcode *>(&element))
        return chooseDataField(element, context,
                               [code](const QString &field) { code->setDataField(field); });
    if (auto *image = dynamic_cast<TVQImage *>(&element))
        return choosePicture(*image, context);
    if (auto *memo = dynamic_cast<TVQMemo *>(&element))
        return editMemoLines(*memo, context);
    if (auto *memo = dynamic_cast<TVQExprMemo *>(&element))
        return editMemoLines(*memo, context);
    if (auto *expression = dynamic_cast<TVQExpr *>(&element))
        return editExpression(*expression, context);
    return false;
}

bool chooseDataField(Component &element, const EditorContext &context,
                     const std::function<void(const QString &)> &setField)
{
    if (!context.editors || !context.editors->fields)
        return false;
    QString field;
    // On Cancel, or on OK with nothing selected, setField is never called and the element keeps
    // its field name.
    if (!context.editors->fields->execute(context.dataSet, field))
        return false;
    setField(field);
    confirm(element, context);
    return true;
}

bool editMemoLines(TVQCustomMemo &memo, const EditorContext &context)
{
    if (!context.editors || !context.editors->linesEditor)
        return false;
    // The lines are copied, so a cancelled editor leaves the memo untouched; setLines runs only
    // after execute returns true.
    QStringList lines = memo.constLines()->lines();
    if (!context.editors->linesEditor->execute(lines, context.dataSet))
        return false;
    memo.lines()->setLines(lines);
    confirm(memo, context);
    return true;
}

bool editExpression(TVQExpr &expression, const EditorContext &context)
{
    if (!context.editors || !context.editors->linesEditor)
        return false;
    QString text = expression.expression();
    if (!context.editors->linesEditor->executeText(text, context.dataSet))
        return false;
    expression.setExpression(text);
    confirm(expression, context);
    return true;
}

bool choosePicture(TVQImage &image, const EditorContext &context)
{
    if (!context.editors || !context.editors->dialogs)
        return false;
    Dialogs::FileRequest request;
    request.title = QCoreApplication::translate("vq::DoubleClickEditors", "Abrir imagem");
    request.filter = pictureFileFilter();
    const std::optional<QString> chosen = context.editors->dialogs->openFile(request);
    if (!chosen)
        return false;
    // When the file is bad this throws before the picture changes, so confirm is skipped and the
    // exception reaches the caller.
    loadPictureFile(*chosen, *image.picture());
    confirm(image, context);
    return true;
}

} // namespace vq

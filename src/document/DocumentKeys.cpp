/*
 * Turns keys pressed on a selected element into edits, chosen by the element's exact class. A
 * static table pairs each class that takes typing with closures that read and write one text
 * property. clearOnDelete and keyPressed look the element up there first, then fall back to exact
 * checks for images, charts and memos. Each change ends in confirm, which runs the context's
 * edited callback when one is set. Enter instead hands off to the shared editors in
 * DoubleClickEditors.
 */
#include "document/DocumentKeys.h"

#include "barcode/TVQZuzeBarcode.h"
#include "document/DoubleClickEditors.h"
#include "engine/TVQChart.h"
#include "engine/TVQDBImage.h"
#include "engine/TVQDBText.h"
#include "engine/TVQExpr.h"
#include "engine/TVQExprMemo.h"
#include "engine/TVQImage.h"
#include "engine/TVQLabel.h"
#include "engine/TVQMemo.h"

#include <functional>
#include <vector>

namespace vq {

namespace {

constexpr QChar kBackspace(8);
constexpr QChar kEnter(13);

// The one text property typing edits and Delete empties, for an exact class.
struct TypedProperty
{
    const ClassInfo *exactClass;
    std::function<QString(Component &)> get;
    std::function<void(Component &, const QString &)> set;
    // Whether Enter opens the field chooser instead of typing.
    bool dataField;
};

template <typename T, typename Get, typename Set>
TypedProperty property(Get get, Set set, bool dataField)
{
    // The static_cast in each closure holds only because rows are reached after typedPropertyOf
    // matched exactClass; QString(...) accepts any getter result convertible to QString.
    return {&T::staticClassInfo(),
            [get](Component &c) { return QString((static_cast<T &>(c).*get)()); },
            [set](Component &c, const QString &value) { (static_cast<T &>(c).*set)(value); },
            dataField};
}

const std::vector<TypedProperty> &typedProperties()
{
    using barcode::TVQZuzeBarcode;
    static const std::vector<TypedProperty> table = {
        property<TVQLabel>(&TVQLabel::caption, &TVQLabel::setCaption, false),
        property<TVQExpr>(&TVQExpr::expression, &TVQExpr::setExpression, false),
        property<TVQDBText>(&TVQDBText::dataField, &TVQDBText::setDataField, true),
        property<TVQDBImage>(&TVQDBImage::dataField, &TVQDBImage::setDataField, true),
        property<TVQZuzeBarcode>(&TVQZuzeBarcode::dataField, &TVQZuzeBarcode::setDataField, true),
    };
    return table;
}

const TypedProperty *typedPropertyOf(const Component &element)
{
    // Compares ClassInfo addresses, so only the exact class matches and a subclass of TVQLabel
    // finds no row.
    for (const TypedProperty &row : typedProperties())
        if (&element.classInfo() == row.exactClass)
            return &row;
    return nullptr;
}

template <typename T>
T *exactly(Component &element)
{
    return &element.classInfo() == &T::staticClassInfo() ? static_cast<T *>(&element) : nullptr;
}

void confirm(Component &element, const EditorContext &context)
{
    if (context.edited)
        context.edited(element);
}

} // namespace

std::optional<QString> typedText(const QString &text, QChar typed)
{
    if (typed == kBackspace) {
        qsizetype cut = text.size() - 1;
        // Example: "a" followed by an emoji is three UTF-16 units. cut starts at 2, finds a low
        // surrogate after a high one and drops to 1, leaving "a". On an empty text cut is -1 and
        // qMax keeps left() at 0.
        if (cut > 0 && text.at(cut).isLowSurrogate() && text.at(cut - 1).isHighSurrogate())
            --cut;
        return text.left(qMax<qsizetype>(cut, 0));
    }
    // Besides codes below 32 this also rejects DEL and the C1 controls, whose category is
    // Other_Control; Enter (13) ends here, so it never enters a caption as text.
    if (typed.unicode() < 32 || typed.category() == QChar::Other_Control)
        return std::nullopt;
    return text + typed;
}

bool clearOnDelete(Component &element, const EditorContext &context)
{
    if (const TypedProperty *row = typedPropertyOf(element)) {
        // An already empty property returns false so that Delete falls through to deleting the
        // element itself.
        if (row->get(element).isEmpty())
            return false;
        row->set(element, QString());
    } else if (TVQImage *image = exactly<TVQImage>(element)) {
        if (image->constPicture()->isEmpty())
            return false;
        image->picture()->clear();
    } else {
        return false;
    }
    confirm(element, context);
    return true;
}

void keyPressed(Component &element, QChar typed, const EditorContext &context)
{
    if (const TypedProperty *row = typedPropertyOf(element)) {
        // The chooser's lambda writes through row, which points into the static table and so
        // outlives this call.
        if (typed == kEnter && row->dataField) {
            chooseDataField(element, context,
                            [&](const QString &field) { row->set(element, field); });
        } else if (typed == kEnter && exactly<TVQExpr>(element)) {
            editExpression(*exactly<TVQExpr>(element), context);
        } else if (const std::optional<QString> text = typedText(row->get(element), typed)) {
            row->set(element, *text);
            confirm(element, context);
        }
    } else if (exactly<TVQChart>(element)) {
        confirm(element, context);
    } else if (TVQMemo *memo = exactly<TVQMemo>(element); memo && typed == kEnter) {
        editMemoLines(*memo, context);
    } else if (TVQExprMemo *memo = exactly<TVQExprMemo>(element); memo && typed == kEnter) {
        editMemoLines(*memo, context);
    }
}

} // namespace vq

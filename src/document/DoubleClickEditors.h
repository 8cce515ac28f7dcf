#pragma once

#include <QString>

#include <functional>

namespace vq::dbe {
class DataSet;
}

namespace vq {

class Component;
class TVQCustomMemo;
class TVQExpr;
class TVQImage;
struct ElementEditors;

// What an element editor needs of the document it edits for.
struct EditorContext
{
    // Null: no editor opens (a document outside the frame).
    const ElementEditors *editors = nullptr;
    // The document's dataset (may be null): its fields are offered.
    dbe::DataSet *dataSet = nullptr;
    // Called after every confirmed edit with the element: repaint it, refresh the property
    // window and mark the document modified.
    std::function<void(Component &element)> edited;
};

// The double click on a single selected element: the first of data text, data image, chart,
// barcode, image, memo, expression memo and expression that `element` is (descendants
// included) opens its editor. Returns whether an edit was confirmed. Other elements open
// nothing. Throws VortiqError when a picture file cannot be loaded (the picture stays).
bool editOnDoubleClick(Component &element, const EditorContext &context);

// The single editors, shared by the double click and the Enter key; each returns whether the
// user confirmed, and has then changed the element and called `edited`.
// The field chooser on the dataset; on OK `setField` gets the chosen name.
bool chooseDataField(Component &element, const EditorContext &context,
                     const std::function<void(const QString &)> &setField);
// The lines editor on a memo's or expression memo's lines.
bool editMemoLines(TVQCustomMemo &memo, const EditorContext &context);
// The lines editor on an expression's text.
bool editExpression(TVQExpr &expression, const EditorContext &context);
// The picture dialog; the chosen file replaces the picture. Throws VortiqError when the file
// cannot be loaded, leaving the old picture.
bool choosePicture(TVQImage &image, const EditorContext &context);

} // namespace vq

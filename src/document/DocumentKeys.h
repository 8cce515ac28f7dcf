#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace vq {

class Component;
struct EditorContext;

// The editing rule of typing on the surface: a printable character is appended, backspace
// removes the last character (a surrogate pair as one; an empty text stays empty), other
// control characters change nothing (no value). There is no caret: typing works at the end.
std::optional<QString> typedText(const QString &text, QChar typed);

// The Delete key on the single selected element: when its exact class is a fixed text,
// expression, data text, data image, barcode or image and its edited property (caption,
// expression, data field, picture) is not empty, empties it, calls `edited` and returns true:
// the key is then used up and the element stays. Otherwise returns false and the surface
// deletes the selection.
bool clearOnDelete(Component &element, const EditorContext &context);

// A character typed on the single selected element, by its exact class: edits a fixed text's
// caption, an expression, or a data field name by the editing rule; Enter (13) opens the
// editor of expressions, data elements, memos and expression memos; any character on a chart
// counts as an edit. Other classes ignore it. Throws what the opened editor throws.
void keyPressed(Component &element, QChar typed, const EditorContext &context);

} // namespace vq

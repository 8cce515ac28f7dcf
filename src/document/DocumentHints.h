#pragma once

#include <QString>

namespace vq {

class Component;

// The hover hint of an element: the surface's text ("VQMemo1: TVQMemo") followed, after a
// carriage return, by what the element holds: a memo's "Lines:" (each line on its own,
// indented by two spaces), a fixed text's "Caption: ", a data element's "Data field: ", a
// chart's "Chart Name: " or an expression's "Expression: ". Descendants count as their base
// class; other elements keep the surface's text.
QString elementHint(const Component &element, const QString &surfaceHint);

} // namespace vq

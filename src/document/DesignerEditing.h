#pragma once

#include "document/DoubleClickEditors.h"

#include <functional>

namespace vq {

class TDesigner;

// Gives the designer the document's answers to its double click (the element editors), its
// Delete key (emptying before deleting), typed characters and hover hints. Double click, keys
// and typing act only on a single selected element. `context` is asked at every event, so it
// follows the document's current dataset.
void installElementEditing(TDesigner &designer, const std::function<EditorContext()> &context);

} // namespace vq

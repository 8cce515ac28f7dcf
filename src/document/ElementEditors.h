#pragma once

#include <functional>

namespace vq {

class Dialogs;
class TVQChart;
class TdlgFields;
class TdlgLinesEditor;

// The editors a document opens on double click and Enter. The dialogs are the run's
// long-lived ones, owned by the frame; a document only borrows them.
struct ElementEditors
{
    TdlgFields *fields = nullptr;
    TdlgLinesEditor *linesEditor = nullptr;
    // Shows the picture dialog for image elements.
    Dialogs *dialogs = nullptr;
    // The chart edit on a chart element: true when confirmed, after it changed the chart.
    // Empty until the chart editor is connected; a chart then opens nothing.
    std::function<bool(TVQChart &chart)> editChart;
};

} // namespace vq

#pragma once

#include <QString>

#include <optional>

namespace vq {

// What the frame's command rules ask of a document window. The widget of every document
// subwindow of the frame implements it; the frame never holds a list of its own.
class DocumentView
{
public:
    virtual ~DocumentView() = default;

    // Set by every change to the report, cleared by a successful save.
    virtual bool isModified() const = 0;
    // The report file; empty while the report was never saved or opened.
    virtual QString fileName() const = 0;

    // The designer's clipboard availability for its current selection and target.
    virtual bool canCut() const = 0;
    virtual bool canCopy() const = 0;
    virtual bool canPaste() const = 0;

    // Number of elements selected on the design surface.
    virtual int selectionCount() const = 0;
    // Whether the selection's current element is the report itself.
    virtual bool isReportSelected() const = 0;
    // The Enabled property of the selection's current element when it is a control; nothing
    // when there is no current element or it is not a control.
    virtual std::optional<bool> currentControlEnabled() const = 0;
};

} // namespace vq

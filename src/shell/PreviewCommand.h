#pragma once

#include <QObject>

#include <functional>

namespace vq {

class DocumentCommands;
class PreviewWindow;
class TfrmDoc;
class TfrmMain;

// Preview (F9): takes the property window out of the way, opens the active document's
// dataset, runs its report into the preview window while that window is already showing the
// first pages, and waits until the user closes it. The property window comes back as it was,
// also when the run fails; a failure goes to the standard error box and nothing is previewed.
class PreviewCommand : public QObject
{
    Q_OBJECT

public:
    // Installs the command handler on the frame; frame and documents must outlive this object.
    PreviewCommand(TfrmMain &frame, DocumentCommands &documents);

    void preview(TfrmDoc &doc);

    // How the window is shown once its run ended: modally until closed. Tests look at the
    // window and close it instead.
    void setPresenter(std::function<void(PreviewWindow &)> present);

private:
    TfrmMain &m_frame;
    DocumentCommands &m_documents;
    std::function<void(PreviewWindow &)> m_present;
};

} // namespace vq

#pragma once

#include <QObject>

namespace vq {

class DocumentCommands;
class TfrmDoc;
class TfrmMain;

// The frame's zoom: the zoom box, Zoom to 100 % and Ctrl+wheel on a design surface. The zoom
// is the active report's own Zoom; changing it does not mark the document modified.
class ZoomControl : public QObject
{
    Q_OBJECT

public:
    // The frame and documents must outlive this object.
    ZoomControl(TfrmMain &frame, DocumentCommands &documents);

    // The box's items in order: 25, 50, 75, 100, 150 and 200 %.
    static int percentOfItem(int index);
    // The item showing `percent`, or -1.
    static int itemOfPercent(int percent);

    // The user picked an item: the report takes that zoom and moves to the surface's top left.
    void boxChanged();
    // Zoom 100 % where the report is, and the box shows "100 %".
    void zoomTo100();
    // The next item up (steps > 0) or down from the report's zoom, as if picked in the box.
    void step(int steps);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(TfrmDoc &doc);

    TfrmMain &m_frame;
    DocumentCommands &m_documents;
};

} // namespace vq

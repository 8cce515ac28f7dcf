/*
 * Drives the active document's report zoom from three inputs: the frame's zoom box, the actZoom100
 * command and Ctrl+wheel over a design surface. The preset percentages live in kItemPercents,
 * whose positions match the box's item indexes. step turns a wheel notch into the next preset and
 * then goes through boxChanged, the same path as a pick in the box. Each activated document
 * sub-window gets this object installed as an event filter on its design surface, which is how
 * wheel events reach eventFilter.
 */
#include "shell/ZoomControl.h"

#include "designer/TDesignPanel.h"
#include "designer/TDesignPanelForm.h"
#include "designer/TDesigner.h"
#include "document/TfrmDoc.h"
#include "engine/TNotifyReport.h"
#include "shell/DocumentCommands.h"
#include "shell/TfrmMain.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWheelEvent>

#include <array>

namespace vq {

namespace {
constexpr std::array<int, 6> kItemPercents{25, 50, 75, 100, 150, 200};
} // namespace

ZoomControl::ZoomControl(TfrmMain &frame, DocumentCommands &documents)
    : QObject(&frame), m_frame(frame), m_documents(documents)
{
    frame.setCommandHandler(QStringLiteral("actZoom100"), [this] { zoomTo100(); });
    connect(frame.documentArea(), &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow *window) {
                // A null window (activation lost) and sub-windows whose widget is not a TfrmDoc
                // are ignored.
                if (auto *doc = window ? qobject_cast<TfrmDoc *>(window->widget()) : nullptr)
                    watch(*doc);
            });
}

int ZoomControl::percentOfItem(int index)
{
    // Any index outside the six items, -1 included, gives 0.
    return index >= 0 && index < int(kItemPercents.size()) ? kItemPercents[std::size_t(index)] : 0;
}

int ZoomControl::itemOfPercent(int percent)
{
    for (std::size_t i = 0; i < kItemPercents.size(); ++i)
        if (kItemPercents[i] == percent)
            return int(i);
    return -1;
}

void ZoomControl::boxChanged()
{
    QComboBox *box = m_frame.zoomBox();
    TfrmDoc *doc = m_documents.activeDocument();
    if (!doc) {
        // With no document, the box shows no item.
        box->setCurrentIndex(-1);
        return;
    }
    TNotifyReport *report = doc->report();
    const int index = box->currentIndex();
    // With no item chosen (-1), the report keeps its zoom but is still moved back to the top left.
    report->setZoom(index >= 0 ? percentOfItem(index) : report->zoom());
    report->setBounds(0, 0, report->width(), report->height());
    // Selection handles are refreshed so they match the report at its new scale.
    doc->designer()->selection().refreshHandles();
}

void ZoomControl::zoomTo100()
{
    TfrmDoc *doc = m_documents.activeDocument();
    if (!doc)
        return;
    // Unlike boxChanged, this does not reset the bounds, so the report keeps its position.
    doc->report()->setZoom(100);
    doc->designer()->selection().refreshHandles();
    m_frame.zoomBox()->setCurrentIndex(itemOfPercent(100));
}

void ZoomControl::step(int steps)
{
    TfrmDoc *doc = m_documents.activeDocument();
    if (!doc || steps == 0)
        return;
    const int zoom = doc->report()->zoom();
    int target = -1;
    // From a zoom between two items, one step reaches the nearer item in that direction.
    if (steps > 0) {
        // Example: at zoom 60, a step up finds 75 (item 2) and a step down finds 50 (item 1). At
        // 200, a step up finds nothing and the method returns.
        for (std::size_t i = 0; i < kItemPercents.size() && target < 0; ++i)
            if (kItemPercents[i] > zoom)
                target = int(i);
    } else {
        for (int i = int(kItemPercents.size()) - 1; i >= 0 && target < 0; --i)
            if (kItemPercents[std::size_t(i)] < zoom)
                target = i;
    }
    if (target < 0)
        return;
    m_frame.zoomBox()->setCurrentIndex(target);
    boxChanged();
}

void ZoomControl::watch(TfrmDoc &doc)
{
    // Installing again only moves the filter to the front.
    doc.designPanel()->surface()->installEventFilter(this);
}

bool ZoomControl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int delta = wheel->angleDelta().y();
            if (delta != 0)
                step(delta > 0 ? 1 : -1);
            // Ctrl+wheel is consumed even when it scrolls only sideways (zero vertical delta), so
            // the surface never scrolls on it. Each event moves one item, however far the wheel
            // turned.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vq

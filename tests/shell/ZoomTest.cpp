/*
 * Checks the zoom box against the active report document. Picking an item sets that report's own
 * zoom, moves its origin to (0, 0) and leaves it unmodified. The zoom is saved with the file and
 * comes back when the file reopens. A zoom set elsewhere shows as an empty box after the next
 * document switch. actZoom100 and Ctrl+wheel step through the same percentages.
 */
#include "ShellFixture.h"

#include "designer/TDesignPanel.h"
#include "designer/TDesignPanelForm.h"
#include "shell/TfrmProps.h"
#include "shell/ZoomControl.h"
#include "widgets/TPropertyInspector.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QWheelEvent>

using namespace vq;

namespace {

class ZoomTest : public ShellFixture
{
protected:
    QComboBox *box() { return m_frame.zoomBox(); }
    // The user picks an item of the zoom box.
    void pick(int index)
    {
        box()->setCurrentIndex(index);
        emit box()->activated(index);
    }
};

// Item 4 is 150 %. The report was moved to (30, 40) beforehand, and picking the item returns it to
// (0, 0).
TEST_F(ZoomTest, APickedZoomIsTheReportsOwnIsSavedAndComesBackWithTheFile)
{
    QTemporaryDir dir;
    TfrmDoc *doc = newDocument();
    addLabel(doc, QRect(10, 10, 40, 20));
    doc->report()->setBounds(30, 40, doc->report()->width(), doc->report()->height());
    pick(4);
    EXPECT_EQ(doc->report()->zoom(), 150);
    EXPECT_EQ(doc->report()->boundsRect().topLeft(), QPoint(0, 0));
    EXPECT_FALSE(doc->isModified()); // zoom is a view, not an edit

    const QString file = dir.filePath(QStringLiteral("zoom.rpt"));
    doc->saveAs(file);
    close(doc);
    // Once the only window closes, the box shows no item; after the reopen it shows 150 % again
    // from the file.
    EXPECT_EQ(box()->currentIndex(), -1); // the last window closed
    m_frame.documentCommands()->openDocumentFile(file);
    EXPECT_EQ(m_frame.documentCommands()->activeDocument()->report()->zoom(), 150);
    EXPECT_EQ(box()->currentText(), QStringLiteral("150 %"));
}

// Setting 80 through the property grid leaves the box on "100 %" until a switch away and back. The
// box then shows no item, because 80 is not among its entries, and picking item 1 sets 50.
TEST_F(ZoomTest, AZoomWithoutItemShowsAnEmptyBoxAfterTheNextSwitch)
{
    TfrmDoc *first = newDocument();
    TfrmDoc *second = newDocument();
    activate(first);
    first->designer()->selectComponents({first->report()});
    PropertyRow *zoom = m_frame.windows().frmProps->grid()->model().findRow(QStringLiteral("Zoom"));
    ASSERT_NE(zoom, nullptr);
    m_frame.windows().frmProps->grid()->model().assign(*zoom, 80);
    EXPECT_EQ(first->report()->zoom(), 80);
    EXPECT_EQ(box()->currentText(), QStringLiteral("100 %")); // the grid does not touch it
    activate(second);
    activate(first);
    EXPECT_EQ(box()->currentIndex(), -1);
    pick(1);
    EXPECT_EQ(first->report()->zoom(), 50);
}

// Unlike a picked item, actZoom100 keeps the report at (30, 40), while a later pick of item 3
// moves it back to (0, 0).
TEST_F(ZoomTest, ZoomTo100KeepsThePlaceWhereTheBoxMovesToTheTopLeft)
{
    TfrmDoc *doc = newDocument();
    pick(0);
    doc->report()->setBounds(30, 40, doc->report()->width(), doc->report()->height());
    run("actZoom100");
    EXPECT_EQ(doc->report()->zoom(), 100);
    EXPECT_EQ(doc->report()->boundsRect().topLeft(), QPoint(30, 40));
    EXPECT_EQ(box()->currentText(), QStringLiteral("100 %"));
    pick(3);
    EXPECT_EQ(doc->report()->boundsRect().topLeft(), QPoint(0, 0));
}

TEST_F(ZoomTest, CtrlWheelStepsThroughTheBoxesZooms)
{
    TfrmDoc *doc = newDocument();
    QWidget *surface = doc->designPanel()->surface();
    const auto turn = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(20, 20);
        QWheelEvent wheel(at, surface->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(surface, &wheel);
    };
    struct Step
    {
        int delta;
        int zoom;
    };
    // Starting from 100, each +120 step rises (150, then 200) and stops at 200; -120 drops to 150,
    // and the -240 turn ends on 100.
    const Step steps[] = {{120, 150}, {120, 200}, {120, 200}, {-120, 150}, {-240, 100}};
    for (const Step &s : steps) {
        turn(s.delta, Qt::ControlModifier);
        EXPECT_EQ(doc->report()->zoom(), s.zoom);
        EXPECT_EQ(box()->currentIndex(), ZoomControl::itemOfPercent(s.zoom));
    }
    // Without Ctrl the wheel turn leaves the zoom at 100.
    turn(-120, Qt::NoModifier); // a plain turn scrolls
    EXPECT_EQ(doc->report()->zoom(), 100);
}

} // namespace

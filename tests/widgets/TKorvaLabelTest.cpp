/*
 * Tests TKorvaLabel, a widget that draws its caption turned by one of eight 45-degree steps. The
 * tests cover its defaults, the escapement and caption-origin arithmetic, where rendered ink
 * lands, transparency, parent colour, raised and etched looks, when it repaints, and its enter and
 * leave signals. Rendering tests grab the widget into an RGB32 image and find the text by scanning
 * for pixels that differ from a known background colour. For that reason each of them first sets
 * that colour through setColor or makeBig.
 */
#include "widgets/TKorvaLabel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using vq::TKorvaLabel;

namespace {

// Background used by the rendering tests; any pixel of another colour counts as caption ink.
const QColor kBackground(0, 128, 0);

// Centre of the pixels that differ from the background, or (-1, -1) when there are none.
QPointF inkCentre(const QImage &image, const QColor &background)
{
    // Averages the coordinates of every ink pixel, e.g. ink at (10,4) and (12,6) gives a centre of
    // (11,5).
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background.rgb()) {
                sx += x;
                sy += y;
                ++n;
            }
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

QRect inkBounds(const QImage &image, const QColor &background)
{
    // Starts null; uniting each 1x1 ink pixel grows it to the smallest rectangle holding all ink,
    // and it stays invalid when there is none.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background.rgb())
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Exact RGB match, so antialiased edge pixels rarely count, which is why makeBig uses bold
// 30-pixel glyphs.
bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                return true;
    return false;
}

QImage render(TKorvaLabel &label)
{
    // RGB32 makes pixel() return opaque values that compare directly with QColor::rgb().
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A label with a big bold caption, so glyphs have solid interiors of the exact colour.
void makeBig(TKorvaLabel &label, const QString &caption)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(30);
    f.setBold(true);
    label.setFont(f);
    label.setCaption(caption);
    // Background set to kBackground so the ink helpers can tell caption from background.
    label.setColor(kBackground);
}

} // namespace

TEST(TKorvaLabel, NewLabelIsOpaqueNavyArialAt45Degrees)
{
    TKorvaLabel label;
    // Defaults: 90 by 90 at the origin, 10-point bold Arial in navy (0,0,128), colour taken from
    // the parent.
    EXPECT_EQ(label.geometry(), QRect(0, 0, 90, 90));
    EXPECT_FALSE(label.isTransparent());
    EXPECT_FALSE(label.isText3D());
    EXPECT_EQ(label.angle(), TKorvaLabel::ag45);
    EXPECT_EQ(label.escapement(), 450);
    EXPECT_EQ(label.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(label.font().pointSize(), 10);
    EXPECT_TRUE(label.font().bold());
    EXPECT_EQ(label.fontColor(), QColor(0, 0, 128));
    EXPECT_TRUE(label.parentColor());
}

TEST(TKorvaLabel, EscapementIsOrdinalTimes450)
{
    TKorvaLabel label;
    // Ordinals 0 to 7 give 0 up to 3150, e.g. ordinal 3 (ag135) gives 1350.
    for (int ordinal = 0; ordinal < 8; ++ordinal) {
        label.setAngle(TKorvaLabel::TUgao(ordinal));
        EXPECT_EQ(label.escapement(), ordinal * 450);
    }
}

TEST(TKorvaLabel, CaptionOriginFollowsTheAngleTable)
{
    // Label 60 by 302, caption 101 by 22: odd sizes show the truncating divisions.
    const QSize label(60, 302);
    const QSize text(101, 22);
    struct Row
    {
        TKorvaLabel::TUgao angle;
        QPoint origin;
    };
    // For ag90, x = (60-22)/2 = 19 centres the text height across the strip, and y = 302 -
    // (302-101)/2 = 302 - 100 = 202 starts it low so it reads upward; ag180 uses 60+20 = 80 and
    // 22+140 = 162.
    const Row rows[] = {
        {TKorvaLabel::ag0, {(60 - 101) / 2, (302 - 22) / 2}}, // -20: truncated toward zero
        {TKorvaLabel::ag45, {7, 280}},
        {TKorvaLabel::ag90, {19, 302 - 100}},
        {TKorvaLabel::ag135, {38, 295}},
        {TKorvaLabel::ag180, {60 + 20, 22 + 140}},
        {TKorvaLabel::ag225, {53, 22}},
        {TKorvaLabel::ag270, {22 + 19, 100}},
        {TKorvaLabel::ag315, {22, 7}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(TKorvaLabel::captionOrigin(row.angle, label, text), row.origin)
            << "angle " << int(row.angle);
    // Checked on its own because -41/2 must give -20, not the floored -21.
    EXPECT_EQ(TKorvaLabel::captionOrigin(TKorvaLabel::ag0, label, text).x(), -20);
}

TEST(TKorvaLabel, CaptionStartsWhereItsAngleSays)
{
    // The ink of "M" followed by blanks sits at the start of the caption, so its position tells
    // where the text starts and which way it runs.
    struct Row
    {
        TKorvaLabel::TUgao angle;
        int column; // -1 left third, 0 middle, 1 right third
        int row;    // -1 top third, 0 middle, 1 bottom third
    };
    const Row rows[] = {
        {TKorvaLabel::ag0, -1, 0},   {TKorvaLabel::ag45, -1, 1},   {TKorvaLabel::ag90, 0, 1},
        {TKorvaLabel::ag135, 1, 1},  {TKorvaLabel::ag180, 1, 0},   {TKorvaLabel::ag225, 1, -1},
        {TKorvaLabel::ag270, 0, -1}, {TKorvaLabel::ag315, -1, -1},
    };
    for (const Row &r : rows) {
        TKorvaLabel label;
        // A 240 by 240 label splits into thirds at 80 and 160, and the trailing blanks keep the
        // ink at the caption's start, e.g. ag90 puts it in the middle column and bottom row.
        label.resize(240, 240);
        makeBig(label, QStringLiteral("M            "));
        label.setAngle(r.angle);
        const QPointF centre = inkCentre(render(label), kBackground);
        const auto third = [](double v) { return v < 80 ? -1 : v >= 160 ? 1 : 0; };
        EXPECT_EQ(third(centre.x()), r.column) << "angle " << int(r.angle) << " x " << centre.x();
        EXPECT_EQ(third(centre.y()), r.row) << "angle " << int(r.angle) << " y " << centre.y();
    }
}

TEST(TKorvaLabel, VerticalStripCaptionIsCentredAndReadsUpward)
{
    TKorvaLabel label;
    label.resize(60, 302);
    label.setAngle(TKorvaLabel::ag90);
    label.setColor(kBackground);
    label.setFontColor(Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(19);
    f.setBold(true);
    label.setFont(f);
    label.setCaption(QStringLiteral("CONFIGURAÇÃO"));

    const QRect ink = inkBounds(render(label), kBackground);
    ASSERT_TRUE(ink.isValid());
    EXPECT_GT(ink.height(), 3 * ink.width()); // turned: runs along the strip
    // 30 and 151 are half of 60 and 302, with some tolerance for glyph shapes.
    EXPECT_NEAR(ink.center().x(), 30, 4);
    EXPECT_NEAR(ink.center().y(), 151, 6);
}

TEST(TKorvaLabel, TransparentLabelPaintsOnlyItsCaption)
{
    // A red parent that fills its background: a transparent label must leave red where it paints
    // nothing and never show kBackground.
    QWidget parent;
    parent.resize(120, 120);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, Qt::red);
    parent.setPalette(pal);
    parent.setAutoFillBackground(true);
    auto *label = new TKorvaLabel(&parent);
    label->setColor(kBackground);
    label->setTransparent(true);
    label->setCaption(QStringLiteral("Ab"));

    // Grabbing the parent also draws the child label; pixel (1,1) lies inside the label's default
    // 90 by 90 area, away from the caption.
    const QImage image = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(hasColour(image, kBackground));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));

    // With transparency off, the label's own colour must show at the same pixel.
    label->setTransparent(false);
    const QImage opaque = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(opaque.pixelColor(1, 1), kBackground);
}

TEST(TKorvaLabel, ParentColourIsUsedUntilAColourIsSet)
{
    QWidget parent;
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, Qt::red);
    parent.setPalette(pal);
    // With a parent and no colour set, the label both reports and paints the parent's Window
    // colour.
    TKorvaLabel label(&parent);
    EXPECT_EQ(label.color(), QColor(Qt::red));
    EXPECT_EQ(render(label).pixelColor(1, 1), QColor(Qt::red));

    // setColor clears parentColor, and setParentColor(true) switches back to the parent's colour.
    label.setColor(Qt::blue);
    EXPECT_FALSE(label.parentColor());
    EXPECT_EQ(render(label).pixelColor(1, 1), QColor(Qt::blue));
    label.setParentColor(true);
    EXPECT_EQ(label.color(), QColor(Qt::red));
}

TEST(TKorvaLabel, RaisedAndEtchedLooks)
{
    TKorvaLabel label;
    label.resize(200, 80);
    label.setAngle(TKorvaLabel::ag0);
    makeBig(label, QStringLiteral("HIH"));
    // The plain render must lack the highlight colour, so finding it later proves the 3D copies
    // were drawn.
    const QColor highlight = label.palette().color(QPalette::Active, QPalette::Light);
    const QColor shadow = label.palette().color(QPalette::Active, QPalette::Dark);
    const QColor navy(0, 0, 128);

    QImage plain = render(label);
    EXPECT_TRUE(hasColour(plain, navy));
    EXPECT_FALSE(hasColour(plain, highlight));

    label.setText3D(true);
    QImage raised = render(label);
    EXPECT_TRUE(hasColour(raised, navy));
    EXPECT_TRUE(hasColour(raised, highlight));
    // The highlight copy lies one pixel up and left: the ink grows at the top-left corner.
    EXPECT_EQ(inkBounds(raised, kBackground).topLeft(),
              inkBounds(plain, kBackground).topLeft() - QPoint(1, 1));

    label.setEnabled(false); // Text3D stays set but has no effect while disabled
    QImage etched = render(label);
    EXPECT_FALSE(hasColour(etched, navy));
    EXPECT_TRUE(hasColour(etched, shadow));
    EXPECT_TRUE(hasColour(etched, highlight));
    // Etched text has no navy: a shadow copy grows the ink one pixel at the bottom-right, while
    // the top-left stays where the plain text was.
    EXPECT_EQ(inkBounds(etched, kBackground).bottomRight(),
              inkBounds(plain, kBackground).bottomRight() + QPoint(1, 1));
    EXPECT_EQ(inkBounds(etched, kBackground).topLeft(), inkBounds(plain, kBackground).topLeft());
}

TEST(TKorvaLabel, RepaintsOnlyWhenSomethingChanged)
{
    // Counts paint events reaching the label without consuming them.
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    };
    TKorvaLabel label;
    // Shown, exposed and flushed first, so paints from start-up are not counted.
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    QApplication::processEvents();
    PaintCounter counter;
    label.installEventFilter(&counter);
    // Resets the count, applies the change, then processes events so any queued update is
    // delivered before counting.
    const auto paintsAfter = [&](const std::function<void()> &change) {
        counter.paints = 0;
        change();
        QApplication::processEvents();
        return counter.paints;
    };

    // Setting the angle and transparency to values they already hold must cause no paint.
    EXPECT_EQ(paintsAfter([&] { label.setAngle(TKorvaLabel::ag45); }), 0);
    EXPECT_EQ(paintsAfter([&] { label.setTransparent(false); }), 0);
    EXPECT_GT(paintsAfter([&] { label.setText3D(false); }), 0);
    EXPECT_GT(paintsAfter([&] { label.setAngle(TKorvaLabel::ag90); }), 0);
    EXPECT_GT(paintsAfter([&] { label.setCaption(QStringLiteral("x")); }), 0);
    EXPECT_GT(paintsAfter([&] { label.setFont(QFont(QStringLiteral("Arial"), 14)); }), 0);
    EXPECT_GT(paintsAfter([&] { label.setEnabled(false); }), 0);
    EXPECT_GT(paintsAfter([&] { label.setColor(Qt::yellow); }), 0);
}

TEST(TKorvaLabel, MouseEnteringAndLeavingAreReportedOnceEach)
{
    TKorvaLabel label;
    // Each signal carries the label itself as its single argument, checked below.
    QSignalSpy entered(&label, &TKorvaLabel::mouseEntered);
    QSignalSpy exited(&label, &TKorvaLabel::mouseExited);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // Events are sent directly, so no real mouse or shown window is needed.
    QApplication::sendEvent(&label, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    ASSERT_EQ(entered.count(), 1);
    ASSERT_EQ(exited.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).value<TKorvaLabel *>(), &label);
    EXPECT_EQ(exited.at(0).at(0).value<TKorvaLabel *>(), &label);
}

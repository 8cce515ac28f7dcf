/*
 * Draws every command image, palette glyph and the window icon with QPainter onto a transparent
 * pixmap, so no image files are needed. Each public function compares the name it gets against
 * fixed strings and hands a drawing lambda to drawn(). drawn() sets antialiasing and the ink pen,
 * and scales a 24-unit grid to the requested pixel size. Small helpers draw shared motifs in grid
 * units: page, textLines, cylinder, letter, picture, alignment and padlock. cylinder, picture and
 * padlock clear the brush they set, and letter puts back the ink pen, so later strokes in the same
 * lambda keep the defaults. Unknown names give a null QIcon.
 */
#include "shell/FrameIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace vq {

namespace {

// The colours shared by all drawings; kInk at width 1.2 is the default pen that drawn() sets and
// that letter and padlock return to.
const QColor kInk(40, 40, 40);
const QColor kBlue(30, 80, 170);
const QColor kPaper(250, 250, 245);
const QColor kYellow(235, 190, 60);
const QColor kRed(200, 40, 40);
const QColor kGreen(50, 140, 60);

// The pixmap is size by size pixels, and scaling by size/24 lets every drawing use 24-unit
// coordinates: at 32 pixels (the window icon) one unit is about 1.33 pixels, and at 16 (the chart
// glyph) two thirds of a pixel. Filling with transparent first keeps everything outside the drawn
// shapes see-through.
QIcon drawn(int size, const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawings are made on a 24 by 24 grid.
    p.scale(size / 24.0, size / 24.0);
    p.setPen(QPen(kInk, 1.2));
    draw(p);
    return QIcon(pixmap);
}

// A sheet with its top-right corner folded: the outline cuts a 5-unit corner off, is filled with
// paper and stroked, and the two extra lines draw the crease of the fold.
void page(QPainter &p, QRectF r)
{
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - 5, r.top());
    path.lineTo(r.right(), r.top() + 5);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.fillPath(path, kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.top() + 5));
    p.drawLine(QPointF(r.right() - 5, r.top() + 5), QPointF(r.right(), r.top() + 5));
}

// Each of the count lines sits in the middle of its own band of height r.height()/count, and every
// second line is a third of the width shorter. Example: r {6,4,12,12} with count 4 gives y = 5.5,
// 8.5, 11.5 and 14.5, with the lines ending at x 18, 14, 18 and 14. A count of 0 draws nothing.
void textLines(QPainter &p, QRectF r, int count)
{
    for (int i = 0; i < count; ++i) {
        const qreal y = r.top() + (i + 0.5) * r.height() / count;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right() - (i % 2) * r.width() / 3, y));
    }
}

// The body is inset 2 units at top and bottom, so each 4-unit ellipse is centred on an end of the
// body. The top ellipse is drawn last so that the lid covers the body. r should be at least 4
// units high.
void cylinder(QPainter &p, QRectF r)
{
    p.setBrush(kYellow);
    p.drawRect(QRectF(r.left(), r.top() + 2, r.width(), r.height() - 4));
    p.drawEllipse(QRectF(r.left(), r.bottom() - 4, r.width(), 4));
    p.drawEllipse(QRectF(r.left(), r.top(), r.width(), 4));
    p.setBrush(Qt::NoBrush);
}

// The pixel size is given in grid units, so the text scales with the icon. The pen takes the text
// colour only for drawText and then goes back to the 1.2 ink pen. The font stays set on the
// painter afterwards.
void letter(QPainter &p, QRectF r, const QString &text, const QColor &colour, int pixels)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
    p.setPen(QPen(kInk, 1.2));
}

// A framed sky with a green hill whose ridge passes through points at 40%, 65% and 80% of the
// width, and a yellow sun of radius 2 placed 4 units in from the top-right corner.
void picture(QPainter &p, QRectF r)
{
    p.fillRect(r, QColor(190, 220, 250));
    p.drawRect(r);
    QPainterPath hill;
    hill.moveTo(r.left(), r.bottom());
    hill.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.4);
    hill.lineTo(r.left() + r.width() * 0.65, r.top() + r.height() * 0.7);
    hill.lineTo(r.left() + r.width() * 0.8, r.top() + r.height() * 0.55);
    hill.lineTo(r.bottomRight());
    hill.closeSubpath();
    p.fillPath(hill, kGreen);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(r.right() - 4, r.top() + 4), 2, 2);
    p.setBrush(Qt::NoBrush);
}

// Two boxes and the edge or centre line they are aligned on.
void alignment(QPainter &p, int tag)
{
    // tag is the index of the command in commandIcon's alignNames list, so tag 2 is top and tag 5
    // is vertical spacing. vertical is set for top, bottom, vertical spacing, vertical centre and
    // vertical centring in the window. Any tag above 8 takes the default case.
    const bool vertical = tag == 2 || tag == 3 || tag == 5 || tag == 7 || tag == 9;
    QRectF a, b;
    QLineF guide;
    switch (tag) {
    case 0:
        a = {5, 4, 10, 5};
        b = {5, 14, 15, 5};
        guide = {4, 2, 4, 22};
        break;
    case 1:
        a = {9, 4, 10, 5};
        b = {4, 14, 15, 5};
        guide = {20, 2, 20, 22};
        break;
    case 2:
        a = {4, 5, 5, 10};
        b = {14, 5, 5, 15};
        guide = {2, 4, 22, 4};
        break;
    case 3:
        a = {4, 9, 5, 10};
        b = {14, 4, 5, 15};
        guide = {2, 20, 22, 20};
        break;
    case 4:
        a = {2, 8, 5, 8};
        b = {17, 8, 5, 8};
        guide = {9.5, 12, 14.5, 12};
        break;
    case 5:
        a = {8, 2, 8, 5};
        b = {8, 17, 8, 5};
        guide = {12, 9.5, 12, 14.5};
        break;
    case 6:
        a = {7, 4, 10, 5};
        b = {4, 14, 16, 5};
        guide = {12, 2, 12, 22};
        break;
    case 7:
        a = {4, 7, 5, 10};
        b = {14, 4, 5, 16};
        guide = {2, 12, 22, 12};
        break;
    case 8:
        a = {7, 9, 10, 6};
        b = {2, 2, 20, 20};
        guide = {12, 4, 12, 20};
        break;
    default:
        a = {9, 7, 6, 10};
        b = {2, 2, 20, 20};
        guide = {4, 12, 20, 12};
        break;
    }
    // For tags 8 and 9, b is an outline standing for the window and a is the filled box centred in
    // it. For all other tags both boxes are filled, with b in a lighter blue.
    if (tag >= 8) {
        p.drawRect(b);
        p.fillRect(a, kBlue);
    } else {
        p.fillRect(a, kBlue);
        p.fillRect(b, kBlue.lighter(140));
    }
    // Only tags 5, 7 and 9 (the vertical tags from 4 up) get a dashed guide; top and bottom keep a
    // solid one. The red pen is not reset, and nothing is drawn after it.
    p.setPen(QPen(kRed, 1.5, vertical && tag >= 4 ? Qt::DashLine : Qt::SolidLine));
    p.drawLine(guide);
}

// The shackle goes up from (8,11), arcs over the 8-unit box from x 8 to x 16, and comes back down
// to y 11 when closed or only to y 6 when open. For the open lock the painter is shifted 4 right
// and 2 up only while the shackle is stroked, so it looks lifted off the body. The shift is undone
// before the body is drawn at its fixed position.
void padlock(QPainter &p, bool open)
{
    p.setPen(QPen(kInk, 2));
    QPainterPath shackle;
    shackle.moveTo(8, 11);
    shackle.lineTo(8, 7);
    shackle.arcTo(QRectF(8, 3, 8, 8), 180, -180);
    shackle.lineTo(16, open ? 6 : 11);
    if (open)
        p.translate(4, -2);
    p.drawPath(shackle);
    if (open)
        p.translate(-4, 2);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kYellow);
    p.drawRect(QRectF(5, 11, 14, 10));
    p.setBrush(Qt::NoBrush);
}

} // namespace

// The name is compared against each known command in turn, and the first match wins.
QIcon FrameIcons::commandIcon(const QString &name)
{
    if (name == QLatin1String("actNew"))
        return drawn(24, [](QPainter &p) { page(p, {5, 2, 14, 20}); });
    if (name == QLatin1String("actOpen"))
        return drawn(24, [](QPainter &p) {
            p.setBrush(kYellow);
            p.drawPolygon(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 20}, {2, 20}}));
            p.setBrush(kYellow.lighter(120));
            p.drawPolygon(QPolygonF({{5, 11}, {23, 11}, {20, 20}, {2, 20}}));
        });
    // Save, Save all and Save as share one picture.
    if (name == QLatin1String("actSave") || name == QLatin1String("actSaveSaveAll")
        || name == QLatin1String("actSaveAs"))
        return drawn(24, [](QPainter &p) {
            p.setBrush(kBlue);
            p.drawRect(QRectF(3, 3, 18, 18));
            p.fillRect(QRectF(7, 3.6, 10, 6), kPaper);
            p.fillRect(QRectF(6, 13, 12, 8), QColor(220, 220, 220));
        });
    if (name == QLatin1String("actPreview"))
        return drawn(24, [](QPainter &p) {
            page(p, {3, 2, 13, 18});
            p.setPen(QPen(kInk, 2.5));
            p.drawLine(QPointF(16, 16), QPointF(22, 22));
            p.setPen(QPen(kInk, 1.5));
            p.setBrush(QColor(200, 230, 255, 200));
            p.drawEllipse(QPointF(13, 13), 5, 5);
        });
    if (name == QLatin1String("actPrint"))
        return drawn(24, [](QPainter &p) {
            page(p, {6, 2, 12, 9});
            p.setBrush(QColor(200, 200, 200));
            p.drawRoundedRect(QRectF(2, 10, 20, 9), 2, 2);
            p.setBrush(kPaper);
            p.drawRect(QRectF(6, 16, 12, 6));
        });
    if (name == QLatin1String("actCut"))
        return drawn(24, [](QPainter &p) {
            p.drawLine(QPointF(7, 3), QPointF(15, 16));
            p.drawLine(QPointF(17, 3), QPointF(9, 16));
            p.setPen(QPen(kRed, 1.8));
            p.drawEllipse(QPointF(7, 18), 3.5, 3.5);
            p.drawEllipse(QPointF(17, 18), 3.5, 3.5);
        });
    if (name == QLatin1String("actCopy"))
        return drawn(24, [](QPainter &p) {
            page(p, {3, 2, 12, 15});
            page(p, {9, 7, 12, 15});
        });
    if (name == QLatin1String("actPaste"))
        return drawn(24, [](QPainter &p) {
            p.setBrush(QColor(190, 140, 80));
            p.drawRoundedRect(QRectF(3, 4, 15, 18), 2, 2);
            p.setBrush(QColor(160, 160, 160));
            p.drawRect(QRectF(7, 2, 7, 4));
            page(p, {10, 9, 11, 13});
        });
    if (name == QLatin1String("actDelete"))
        return drawn(24, [](QPainter &p) {
            p.setPen(QPen(kRed, 3.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(6, 6), QPointF(18, 18));
            p.drawLine(QPointF(18, 6), QPointF(6, 18));
        });
    if (name == QLatin1String("actAlignToGrid"))
        return drawn(24, [](QPainter &p) {
            // Sixteen grid dots at 3, 9, 15 and 21 on both axes, with a blue box placed on the
            // dots at (9,9).
            for (int x = 3; x <= 21; x += 6)
                for (int y = 3; y <= 21; y += 6)
                    p.drawPoint(QPointF(x, y));
            p.fillRect(QRectF(9, 9, 12, 6), kBlue);
        });
    // Both commands use the same two squares. front only swaps which one is blue and which one is
    // drawn last, and so lies on top.
    if (name == QLatin1String("actBringToFront") || name == QLatin1String("actSendToBack")) {
        const bool front = name == QLatin1String("actBringToFront");
        return drawn(24, [front](QPainter &p) {
            const QRectF back(3, 3, 12, 12), fore(9, 9, 12, 12);
            p.setBrush(front ? kPaper : kBlue);
            p.drawRect(front ? back : fore);
            p.setBrush(front ? kBlue : kPaper);
            p.drawRect(front ? fore : back);
        });
    }
    // Lock and Unlock differ only in the shackle that padlock() lifts when open is true.
    if (name == QLatin1String("actLock") || name == QLatin1String("actUnlock")) {
        const bool open = name == QLatin1String("actUnlock");
        return drawn(24, [open](QPainter &p) { padlock(p, open); });
    }
    if (name == QLatin1String("actPropsView"))
        return drawn(24, [](QPainter &p) {
            p.fillRect(QRectF(2, 2, 5, 20), QColor(0, 90, 200));
            p.setBrush(kPaper);
            p.drawRect(QRectF(7, 2, 15, 20));
            for (int y = 7; y < 22; y += 5)
                p.drawLine(QPointF(7, y), QPointF(22, y));
            p.drawLine(QPointF(14, 2), QPointF(14, 22));
        });
    // The position of each name here is the tag passed to alignment(), so this order must follow
    // alignment()'s cases. Reordering the list changes which picture each command gets.
    static const QStringList alignNames = {
        QStringLiteral("actALLeft"),          QStringLiteral("actALRight"),
        QStringLiteral("actALTop"),           QStringLiteral("actALBottom"),
        QStringLiteral("actALHSpace"),        QStringLiteral("actALVSpace"),
        QStringLiteral("actALHCenter"),       QStringLiteral("actALVCenter"),
        QStringLiteral("actALHCenterWindow"), QStringLiteral("actALVCenterWindow")};
    // indexOf gives -1 for a name that is not in the list, so such a name falls through to the
    // null icon.
    if (const qsizetype tag = alignNames.indexOf(name); tag >= 0)
        return drawn(24, [tag](QPainter &p) { alignment(p, int(tag)); });
    return {};
}

// Uses the same first-match comparison as commandIcon, this time on element class names. The empty
// name draws the arrow pointer. TVQDBText, TVQMemo and TVQDBImage add the yellow cylinder on top
// of their base drawing.
QIcon FrameIcons::paletteGlyph(const QString &className)
{
    const auto is = [&](const char *n) { return className == QLatin1String(n); };
    if (className.isEmpty())
        return drawn(24, [](QPainter &p) {
            p.setBrush(Qt::white);
            p.drawPolygon(
                QPolygonF({{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15.5, 20}, {12.5, 14}, {18, 14}}));
        });
    if (is("TVQBand"))
        return drawn(24, [](QPainter &p) {
            p.fillRect(QRectF(2, 5, 20, 14), kPaper);
            p.drawRect(QRectF(2, 5, 20, 14));
            p.fillRect(QRectF(2, 5, 20, 4), kBlue);
            textLines(p, {5, 11, 14, 7}, 2);
        });
    if (is("TVQGroup"))
        return drawn(24, [](QPainter &p) {
            p.fillRect(QRectF(2, 3, 20, 5), kBlue);
            p.fillRect(QRectF(2, 16, 20, 5), kBlue);
            p.drawRect(QRectF(2, 3, 20, 18));
            textLines(p, {6, 10, 12, 4}, 2);
        });
    if (is("TVQLabel"))
        return drawn(24, [](QPainter &p) {
            letter(p, {0, 0, 24, 24}, QStringLiteral("A"), kInk, 18);
        });
    if (is("TVQDBText"))
        return drawn(24, [](QPainter &p) {
            letter(p, {0, 0, 16, 22}, QStringLiteral("A"), kInk, 16);
            cylinder(p, {14, 11, 8, 11});
        });
    if (is("TVQExpr"))
        return drawn(24, [](QPainter &p) {
            letter(p, {0, 0, 24, 24}, QStringLiteral("fx"), kBlue, 14);
        });
    if (is("TVQSysData"))
        return drawn(24, [](QPainter &p) {
            p.setBrush(kPaper);
            p.drawEllipse(QPointF(12, 12), 9, 9);
            p.drawLine(QPointF(12, 12), QPointF(12, 6));
            p.drawLine(QPointF(12, 12), QPointF(16, 14));
        });
    if (is("TVQMemo"))
        return drawn(24, [](QPainter &p) {
            p.fillRect(QRectF(3, 2, 18, 20), kPaper);
            p.drawRect(QRectF(3, 2, 18, 20));
            textLines(p, {6, 4, 12, 12}, 4);
            cylinder(p, {14, 14, 8, 9});
        });
    if (is("TVQExprMemo"))
        return drawn(24, [](QPainter &p) {
            p.fillRect(QRectF(3, 2, 18, 20), kPaper);
            p.drawRect(QRectF(3, 2, 18, 20));
            textLines(p, {6, 4, 12, 10}, 3);
            letter(p, {10, 12, 12, 10}, QStringLiteral("fx"), kBlue, 9);
        });
    if (is("TVQShape"))
        return drawn(24, [](QPainter &p) {
            p.setBrush(kBlue.lighter(150));
            p.drawRect(QRectF(2, 2, 13, 11));
            p.setBrush(kYellow);
            p.drawEllipse(QRectF(8, 9, 13, 13));
        });
    if (is("TVQZuzeBarcode"))
        return drawn(24, [](QPainter &p) {
            // Even indices are black bars of that width. Odd indices are gaps, and x moves past
            // each gap by its width plus one unit. The bars start at x 2, 6, 11, 15 and 18, and
            // the last one ends at x 20.
            const int widths[] = {2, 1, 1, 3, 1, 2, 1, 1, 2, 1};
            qreal x = 2;
            for (int i = 0; i < 10; ++i) {
                if (i % 2 == 0)
                    p.fillRect(QRectF(x, 3, widths[i], 18), Qt::black);
                x += widths[i] + (i % 2 == 0 ? 0 : 1);
            }
        });
    if (is("TVQDBImage"))
        return drawn(24, [](QPainter &p) {
            picture(p, {2, 3, 16, 13});
            cylinder(p, {14, 12, 8, 11});
        });
    if (is("TVQImage"))
        return drawn(24, [](QPainter &p) { picture(p, {2, 4, 20, 16}); });
    if (is("TVQChart"))
        return drawn(16, [](QPainter &p) {
            p.fillRect(QRectF(4, 12, 4, 9), kBlue);
            p.fillRect(QRectF(10, 5, 4, 16), kRed);
            p.fillRect(QRectF(16, 9, 4, 12), kGreen);
            p.drawLine(QPointF(2, 21), QPointF(22, 21));
        });
    // Class names with no glyph get a null icon.
    return {};
}

QIcon FrameIcons::windowIcon()
{
    // A 32-pixel icon, so the 18-unit letter comes out at 24 pixels.
    return drawn(32, [](QPainter &p) {
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
        letter(p, {0, 0, 24, 24}, QStringLiteral("V"), Qt::white, 18);
    });
}

} // namespace vq

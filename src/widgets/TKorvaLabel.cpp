/*
 * Paints a caption rotated by the label's angle over an optional filled background; each setter
 * repaints, and all but setText3D only on a real change. The background comes from m_color or,
 * while m_parentColor holds, from the parent's palette, which is why parent and palette changes
 * repaint too. paintEvent places the caption with captionOrigin, rotates by escapement, and draws
 * it up to twice to look raised or etched. Enter and leave events are passed on as signals
 * carrying the label.
 */
#include "widgets/TKorvaLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace vq {

TKorvaLabel::TKorvaLabel(QWidget *parent)
    : QWidget(parent), m_color(palette().color(QPalette::Active, QPalette::Base)),
      m_fontColor(0, 0, 128)
{
    setGeometry(0, 0, 90, 90);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    f.setBold(true);
    setFont(f);
}

void TKorvaLabel::setText3D(bool on)
{
    m_text3D = on;
    update();
}

void TKorvaLabel::setTransparent(bool on)
{
    if (on == m_transparent)
        return;
    m_transparent = on;
    update();
}

void TKorvaLabel::setAngle(TUgao angle)
{
    if (angle == m_angle)
        return;
    m_angle = angle;
    update();
}

void TKorvaLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

QColor TKorvaLabel::color() const
{
    if (m_parentColor && parentWidget())
        return parentWidget()->palette().color(parentWidget()->backgroundRole());
    return m_color;
}

void TKorvaLabel::setColor(const QColor &color)
{
    // While the parent's colour is in use, setting the same colour still goes on, so the call
    // switches the label over to m_color.
    if (color == m_color && !m_parentColor)
        return;
    m_color = color;
    m_parentColor = false;
    update();
}

void TKorvaLabel::setParentColor(bool on)
{
    if (on == m_parentColor)
        return;
    m_parentColor = on;
    update();
}

void TKorvaLabel::setFontColor(const QColor &color)
{
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    update();
}

QPoint TKorvaLabel::captionOrigin(TUgao angle, QSize label, QSize text)
{
    const int w = label.width();
    const int h = label.height();
    const int tw = text.width();
    const int th = text.height();
    // Integer division truncates toward zero, also when the caption is larger than the label.
    switch (angle) {
    case ag0:
        // Centred: a 90 by 90 label with a 60 by 16 caption gives (15, 37).
        return {(w - tw) / 2, (h - th) / 2};
    case ag45:
        // The text rises toward the upper right from near the bottom-left corner: for height 16 in
        // a 90 by 90 label, (5, 74).
        return {th / 3, h - th};
    case ag90:
        // The text runs upward, centred both ways: 90 by 90 with 60 by 16 gives (37, 75), so the
        // text spans y 75 up to 15 and x 37 to 53.
        return {(w - th) / 2, h - (h - tw) / 2};
    case ag135:
        return {w - th, h - th / 3};
    case ag180:
        return {w - (w - tw) / 2, th + (h - th) / 2};
    case ag225:
        return {w - th / 3, th};
    case ag270:
        return {th + (w - th) / 2, (h - tw) / 2};
    case ag315:
        return {th, th / 3};
    }
    // Reached only by a value outside the enum, which gets the top-left corner.
    return {};
}

void TKorvaLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), color());

    const QFontMetrics metrics(font());
    // The height is the font's full line height, not the caption's tight bounds, matching the th
    // used in captionOrigin.
    const QSize textSize(metrics.horizontalAdvance(m_caption), metrics.height());
    const QPoint origin = captionOrigin(m_angle, size(), textSize);
    // ag90 gives escapement 900, so a rotation of -90 degrees, which on screen turns the text
    // counter-clockwise.
    const qreal degrees = -escapement() / 10.0; // Qt turns clockwise

    painter.setFont(font());
    const auto drawAt = [&](QPoint at, const QColor &colour) {
        painter.save();
        painter.translate(at);
        painter.rotate(degrees);
        painter.setPen(colour);
        // Drawing at the ascent puts the text's top-left at the translated origin, which is what
        // captionOrigin computes.
        painter.drawText(QPoint(0, metrics.ascent()), m_caption);
        painter.restore();
    };

    const QColor highlight = palette().color(QPalette::Active, QPalette::Light);
    QColor textColour = m_fontColor;
    // The offsets are one device pixel whatever the angle: up-left raises, down-right etches.
    if (isEnabled() && m_text3D)
        drawAt(origin - QPoint(1, 1), highlight);
    // When disabled, the 3D setting is ignored: a highlight down and to the right with dark text
    // gives the etched look.
    if (!isEnabled()) {
        drawAt(origin + QPoint(1, 1), highlight);
        textColour = palette().color(QPalette::Active, QPalette::Dark);
    }
    drawAt(origin, textColour);
}

void TKorvaLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::ParentChange:
        update();
        break;
    default:
        break;
    }
    // The base class still gets every event, including the ones that only trigger a repaint here.
    QWidget::changeEvent(event);
}

void TKorvaLabel::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // The base handler runs before the signal, so listeners see the widget after its own handling.
    emit mouseEntered(this);
}

void TKorvaLabel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit mouseExited(this);
}

} // namespace vq

/*
 * A splash dialog that closes itself after a fixed time. A single-shot timer started at
 * construction marks expiry and accepts if the dialog is visible. showEvent covers a show that
 * comes after the time ran out. The page and title are painted directly.
 */
#include "shell/TSplash.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace vq {

TSplash::TSplash(QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("Splash"));
    setWindowTitle(QStringLiteral("VORTIQ 2.0"));
    setFixedSize(400, 350);
    // Centred on the primary screen. Without one, it stays at its default place.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    m_timer->setSingleShot(true);
    m_timer->setInterval(kShowMilliseconds);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_expired = true;
        if (isVisible())
            accept();
    });
    // Started here, so the time counts from construction, not from showing.
    m_timer->start();
}

void TSplash::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shown only after its time ran out: close as soon as the modal loop runs.
    if (m_expired)
        QTimer::singleShot(0, this, &QDialog::accept);
}

void TSplash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    p.fillRect(r, QColor(16, 42, 96));
    QLinearGradient fade(0, 230, 0, r.height());
    fade.setColorAt(0, QColor(16, 42, 96));
    fade.setColorAt(1, QColor(60, 110, 190));
    // The gradient covers only the lower 120 pixels, from y 230 down to the bottom at 350.
    p.fillRect(QRect(0, 230, r.width(), r.height() - 230), fade);

    // A sketch of a banded page behind the title.
    p.setPen(Qt::NoPen);
    const QRect sheet(236, 40, 130, 170);
    p.setBrush(QColor(245, 245, 240));
    p.drawRect(sheet);
    const QColor band(90, 140, 220);
    p.setBrush(band);
    p.drawRect(sheet.left() + 8, sheet.top() + 10, sheet.width() - 16, 18);
    p.setBrush(QColor(180, 180, 180));
    // Line widths vary as 60 + (i*23) % 45, giving 60, 83, 61, 84, 62 and 85.
    for (int i = 0; i < 6; ++i)
        p.drawRect(sheet.left() + 12, sheet.top() + 42 + i * 16, 60 + (i * 23) % 45, 6);
    p.setBrush(band);
    p.drawRect(sheet.left() + 8, sheet.bottom() - 24, sheet.width() - 16, 14);
    // Nine stripes 4 pixels apart, alternately 1 and 2 pixels wide. sheet.right() is 365, so they
    // span x 325 to 357.
    for (int i = 0; i < 9; ++i)
        p.fillRect(sheet.right() - 40 + i * 4, sheet.top() + 44, 1 + i % 2, 30, Qt::black);

    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(24, 70, 220, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VORTIQ"));
    QFont sub(QStringLiteral("Arial"));
    sub.setPixelSize(20);
    p.setFont(sub);
    p.setPen(QColor(255, 200, 60));
    p.drawText(QRect(26, 128, 220, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Professional 2.0"));
    sub.setPixelSize(13);
    p.setFont(sub);
    p.setPen(QColor(220, 230, 250));
    // Word wrap lets the line break inside the 348-pixel-wide box.
    p.drawText(QRect(26, 290, 348, 40), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("Desenho de relatórios em bandas"));
}

} // namespace vq

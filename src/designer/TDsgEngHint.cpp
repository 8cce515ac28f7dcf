/*
 * Drives one tooltip-styled label with two single-shot timers. show() stores the text and the
 * request, then either shows at once or starts the show timer. showNow builds the label on first
 * use, places it below the cursor and may start the hide timer. While inputHide is requested, an
 * application-wide event filter hides the hint on presses and deactivation.
 */
#include "designer/TDsgEngHint.h"

#include "kernel/Control.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QToolTip>

namespace vq {

namespace {
// Where the cursor image ends below the hot spot when the platform does not say.
constexpr int cursorHeight = 20;
} // namespace

TDsgEngHint::TDsgEngHint(std::function<QPoint()> cursor,
                         std::function<Control *()> elementUnderCursor)
    : m_cursor(std::move(cursor)), m_elementUnderCursor(std::move(elementUnderCursor))
{
    // The starting pauses of 500 and 2500 ms equal the designer's defaults.
    m_showTimer.setSingleShot(true);
    m_showTimer.setInterval(500);
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(2500);
    connect(&m_showTimer, &QTimer::timeout, this, &TDsgEngHint::showNow);
    connect(&m_hideTimer, &QTimer::timeout, this, &TDsgEngHint::hide);
}

TDsgEngHint::~TDsgEngHint()
{
    // Removes the application event filter, if one is installed, before this object goes.
    watchInput(false);
}

void TDsgEngHint::setPauses(int pause, int hidePause)
{
    m_showTimer.setInterval(pause);
    m_hideTimer.setInterval(hidePause);
}

void TDsgEngHint::show(const QString &text, const Request &request)
{
    m_text = text;
    m_request = request;
    // The QPointer turns null if the element is destroyed during the pause, and showNow checks for
    // that.
    m_elementGuard = request.element;
    // A new request cancels a hide still pending from the previous hint.
    m_hideTimer.stop();
    if (request.immediate) {
        m_showTimer.stop();
        showNow();
    } else {
        m_showTimer.start();
    }
    watchInput(request.inputHide);
}

void TDsgEngHint::hide()
{
    m_showTimer.stop();
    m_hideTimer.stop();
    if (m_window)
        m_window->hide();
    watchInput(false);
}

bool TDsgEngHint::isVisible() const
{
    return m_window && m_window->isVisible();
}

QLabel *TDsgEngHint::window() const
{
    return m_window.get();
}

void TDsgEngHint::showNow()
{
    // An element-bound hint shows only if its element still exists and is still under the cursor;
    // otherwise everything is cancelled.
    if (m_request.element && (!m_elementGuard || m_elementUnderCursor() != m_request.element)) {
        hide();
        return;
    }
    if (!m_window) {
        m_window = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
        m_window->setForegroundRole(QPalette::ToolTipText);
        m_window->setBackgroundRole(QPalette::ToolTipBase);
        m_window->setPalette(QToolTip::palette());
        m_window->setFont(QToolTip::font());
        m_window->setAutoFillBackground(true);
        m_window->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_window->setMargin(2);
        m_window->setTextFormat(Qt::PlainText);
    }
    const QPoint cursor = m_cursor();
    QString shown = m_text;
    // Carriage returns become line feeds so the plain-text label breaks the line there.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_window->setText(shown);
    // The width is capped at the width of the screen under the cursor. With no screen there, the
    // previous cap stays.
    if (const QScreen *screen = QGuiApplication::screenAt(cursor))
        m_window->setMaximumWidth(screen->geometry().width());
    m_window->adjustSize();
    // The label sits cursorHeight pixels below the hot spot so it does not cover the cursor.
    m_window->move(cursor.x(), cursor.y() + cursorHeight);
    m_window->show();
    if (m_request.timedHide)
        m_hideTimer.start();
}

void TDsgEngHint::watchInput(bool on)
{
    // The guard keeps the filter from being installed twice or removed when it was never
    // installed.
    if (on == m_watching)
        return;
    m_watching = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TDsgEngHint::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ApplicationDeactivate:
    case QEvent::WindowDeactivate:
        hide();
        break;
    default:
        break;
    }
    // Returns false so the event still reaches its target after the hint hides.
    return false;
}

} // namespace vq

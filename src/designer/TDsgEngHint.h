#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QLabel;

namespace vq {

class Control;

// Shows one hint window with a text near the cursor, at once or after a pause, optionally
// tied to an element (it then shows only while that element is under the cursor), hidden
// after a pause and on input that cancels hints (button and key presses, activation changes).
class TDsgEngHint : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        Control *element = nullptr; // nullptr: shown wherever the cursor is
        bool immediate = true;
        bool timedHide = false;
        bool inputHide = false;
    };

    // `cursor` gives the cursor's screen position; `elementUnderCursor` the nearest selectable
    // element under it (checked when an element-bound hint is about to show).
    TDsgEngHint(std::function<QPoint()> cursor, std::function<Control *()> elementUnderCursor);
    ~TDsgEngHint() override;

    void show(const QString &text, const Request &request);
    void hide();

    bool isVisible() const;
    bool isPending() const { return m_showTimer.isActive(); }
    const QString &text() const { return m_text; }
    QLabel *window() const;

    // Milliseconds before a paused hint shows, and before a timed hint hides.
    void setPauses(int pause, int hidePause);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showNow();
    void watchInput(bool on);

    std::function<QPoint()> m_cursor;
    std::function<Control *()> m_elementUnderCursor;
    std::unique_ptr<QLabel> m_window;
    QTimer m_showTimer;
    QTimer m_hideTimer;
    QString m_text;
    Request m_request;
    QPointer<QObject> m_elementGuard;
    bool m_watching = false;
};

} // namespace vq

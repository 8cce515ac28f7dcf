#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QPushButton;

namespace vq {

// The window shown while a report prints: the page going to the printer and a Cancel button.
// Printing runs in the caller's thread, so the window only reacts while the printing code
// polls it; it is application-modal, so nothing else can be used in the meantime.
class PrintProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PrintProgressDialog(QWidget *parent = nullptr);

    // Shows that `page` is being printed and lets the window repaint.
    void showPage(int page);
    // Lets the window react to the user (at most a few times a second, as it is polled between
    // records) and answers whether printing was cancelled.
    bool pollCancelled();
    bool wasCancelled() const { return m_cancelled; }

    QLabel *pageLabel() const { return m_page; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    // Cancel, Escape and the close box all cancel the printing.
    void reject() override;

private:
    void processEvents();

    QLabel *m_page;
    QPushButton *m_cancel;
    QElapsedTimer m_sincePoll;
    bool m_cancelled = false;
};

} // namespace vq

/*
 * Keeps a progress window responsive while printing runs on the caller's thread: the printing code
 * calls showPage for each page and pollCancelled between steps. Both let queued events run through
 * processEvents, which also restarts the poll timer. Cancel, Escape and the close box reach
 * reject, which records the cancellation and changes the label but leaves the window open for its
 * owner to end.
 */
#include "widgets/PrintProgressDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vq {

namespace {

// Long enough that polling between records costs nothing, short enough for Cancel to feel
// immediate.
constexpr qint64 kPollIntervalMs = 100;

} // namespace

PrintProgressDialog::PrintProgressDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintProgress"));
    setWindowTitle(tr("Printing progress"));
    setAccessibleName(windowTitle());
    // Blocks input to every other window, the preview included.
    setWindowModality(Qt::ApplicationModal);

    m_page = new QLabel(tr("Preparing the report..."));
    m_page->setObjectName(QStringLiteral("PrintedPage"));
    m_page->setAccessibleName(m_page->text());
    m_page->setMinimumWidth(220);
    m_cancel = new QPushButton(tr("Cancel"));
    m_cancel->setObjectName(QStringLiteral("CancelPrinting"));
    m_cancel->setAccessibleName(m_cancel->text());
    connect(m_cancel, &QPushButton::clicked, this, &PrintProgressDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_page);
    layout->addLayout(buttons);
}

void PrintProgressDialog::showPage(int page)
{
    m_page->setText(tr("Printing page %1").arg(page));
    m_page->setAccessibleName(m_page->text());
    processEvents();
}

bool PrintProgressDialog::pollCancelled()
{
    // A timer never started is invalid, so the first poll always processes events.
    if (!m_sincePoll.isValid() || m_sincePoll.hasExpired(kPollIntervalMs))
        processEvents();
    return m_cancelled;
}

void PrintProgressDialog::reject()
{
    // QDialog::reject is not called, so the window stays shown until printing stops.
    m_cancelled = true;
    m_cancel->setEnabled(false);
    m_page->setText(tr("Cancelling..."));
    m_page->setAccessibleName(m_page->text());
}

void PrintProgressDialog::processEvents()
{
    m_sincePoll.start();
    QCoreApplication::processEvents();
}

} // namespace vq

/*
 * Builds a folder path field from a line edit and a tool button laid side by side, and forwards
 * the line edit's textChanged as its own signal, so typing, setText, browsing and dropping all
 * reach listeners the same way. Browsing asks the Dialogs service for a folder, starting from the
 * typed text when it names an existing folder and from m_initialDir otherwise, and remembers the
 * choice in m_initialDir. Drops are handled by the outer widget: dragEnterEvent accepts only when
 * droppedFolder finds a local folder, and dropEvent writes that folder with native separators.
 */
#include "widgets/TDirectoryEdit.h"

#include "widgets/Dialogs.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QToolButton>

namespace vq {

namespace {

// An open folder, drawn on a 16 by 16 grid.
QIcon folderIcon()
{
    QPixmap pixmap(16, 16);
    // Cleared to transparent first so the corners around the folder show the button face behind
    // it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(235, 190, 60));
    // The back of the folder with its tab; the half-pixel coordinates put the one-pixel outline on
    // pixel centres so antialiasing keeps it crisp.
    p.drawPolygon(
        QPolygonF({{1.5, 3.5}, {6.5, 3.5}, {8, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}));
    p.setBrush(QColor(250, 215, 110));
    // The lighter front flap, drawn after the back so it covers the back's lower part.
    p.drawPolygon(QPolygonF({{1.5, 13.5}, {3.5, 7.5}, {15.5, 7.5}, {14.5, 13.5}}));
    return QIcon(pixmap);
}

} // namespace

TDirectoryEdit::TDirectoryEdit(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_dialogs(dialogs), m_edit(new QLineEdit(this)),
      m_button(new QToolButton(this))
{
    m_button->setIcon(folderIcon());
    m_button->setToolTip(tr("Select directory"));
    m_button->setAccessibleName(tr("Select directory"));
    // Clicking the button leaves keyboard focus in the text, and the focus proxy below sends focus
    // given to the widget on to the text.
    m_button->setFocusPolicy(Qt::NoFocus);
    // Drops over the text reach this widget, which takes folders instead of their URL text.
    m_edit->setAcceptDrops(false);
    setAcceptDrops(true);
    setFocusProxy(m_edit);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // Stretch 1 gives the text all spare width; the button keeps its natural size.
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);

    connect(m_edit, &QLineEdit::textChanged, this, &TDirectoryEdit::textChanged);
    connect(m_button, &QToolButton::clicked, this, &TDirectoryEdit::browse);
}

QString TDirectoryEdit::text() const
{
    return m_edit->text();
}

void TDirectoryEdit::setText(const QString &text)
{
    m_edit->setText(text);
}

void TDirectoryEdit::browse()
{
    const QString typed = text();
    // For example, typed "/data/in" that exists as a folder starts there; empty text, a file, or a
    // path that does not exist starts at m_initialDir.
    const QString start = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : m_initialDir;
    // A cancelled dialog returns no value and leaves both the text and m_initialDir unchanged.
    if (const std::optional<QString> chosen = m_dialogs.chooseFolder(start)) {
        m_initialDir = *chosen;
        setText(QDir::toNativeSeparators(*chosen));
    }
}

QString TDirectoryEdit::droppedFolder(const QList<QUrl> &urls)
{
    // The first URL that is both local and an existing folder wins: for a file, then folder A,
    // then folder B, A is returned.
    for (const QUrl &url : urls)
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir())
            return QDir::toNativeSeparators(url.toLocalFile());
    return {};
}

void TDirectoryEdit::dragEnterEvent(QDragEnterEvent *event)
{
    // Not accepting refuses the drag, so text-only drags and drags of files alone show no drop
    // target.
    if (event->mimeData()->hasUrls() && !droppedFolder(event->mimeData()->urls()).isEmpty())
        event->acceptProposedAction();
}

void TDirectoryEdit::dropEvent(QDropEvent *event)
{
    const QString folder = droppedFolder(event->mimeData()->urls());
    // The URLs are checked again at drop time; when none is a folder the drop is ignored and the
    // text stays.
    if (folder.isEmpty())
        return;
    setText(folder);
    event->acceptProposedAction();
}

} // namespace vq

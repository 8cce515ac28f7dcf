#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;

namespace vq {

struct MemoryStatus;

// "SOBRE VORTIQ ": edition, version, the maker's web address and the machine's memory as it
// was when the program started (the box is created once, at start).
class TAboutDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens a web address with the desktop's opener; answers whether it could.
    using UrlOpener = std::function<bool(const QUrl &url)>;

    // status: the memory figures to show, read once by the caller at start; none shows blanks.
    TAboutDialog(const MemoryStatus *status, UrlOpener opener, QWidget *parent = nullptr);

    // The address the link label shows and opens.
    static QUrl webAddress();

    QLabel *physicalMemoryLabel() const { return m_physMem; }
    QLabel *memoryLoadLabel() const { return m_freeRes; }
    QLabel *linkLabel() const { return m_link; }
    // What clicking the link does; the box stays open.
    void openLink();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void placeCopyrightSign();

    UrlOpener m_opener;
    QLabel *m_physMem;
    QLabel *m_freeRes;
    QLabel *m_link;
    QLabel *m_copyright;
    QLabel *m_copyrightSign;
};

} // namespace vq

#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace vq {

class Dialogs;

// A folder path box with a browse button (asking the Dialogs service) that also takes a folder
// dropped on it. textChanged fires for typing, browsing, dropping and setText alike.
class TDirectoryEdit : public QWidget
{
    Q_OBJECT

public:
    // `dialogs` must outlive the box.
    explicit TDirectoryEdit(Dialogs &dialogs, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    // Where browsing starts while the box holds no existing folder; browsing updates it.
    const QString &initialDir() const { return m_initialDir; }
    void setInitialDir(const QString &dir) { m_initialDir = dir; }

    QLineEdit *lineEdit() const { return m_edit; }
    QToolButton *browseButton() const { return m_button; }

    // The browse button's action: a chosen folder replaces the text.
    void browse();
    // The first local folder among dropped URLs, or an empty text.
    static QString droppedFolder(const QList<QUrl> &urls);

signals:
    void textChanged(const QString &text);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Dialogs &m_dialogs;
    QLineEdit *m_edit;
    QToolButton *m_button;
    QString m_initialDir;
};

} // namespace vq

#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;

namespace vq {

// The directory picker "Selecione Diretório": a drive list (the machine's mount points), the
// sub-directories of the current directory (".." first, to go up) and its files, shown for
// orientation only.
class TSQBDirForm : public QDialog
{
    Q_OBJECT

public:
    explicit TSQBDirForm(const QString &startDirectory, QWidget *parent = nullptr);

    // The chosen directory: absolute, without a trailing separator (except the root).
    QString directory() const { return m_directory; }
    // Shows path when it is an existing directory; otherwise nothing changes.
    void setDirectory(const QString &path);
    // Goes into a sub-directory listed in the directory list, or up for "..".
    void enterDirectory(const QString &name);

    QComboBox *driveBox() const { return m_drives; }
    QListWidget *directoryList() const { return m_directories; }
    QListWidget *fileList() const { return m_files; }

private:
    QString m_directory;
    QLabel *m_path;
    QComboBox *m_drives;
    QListWidget *m_directories;
    QListWidget *m_files;
};

} // namespace vq

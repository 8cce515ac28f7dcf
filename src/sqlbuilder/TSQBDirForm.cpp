/*
 * A dialog for picking a directory. It shows a path label, a list of subdirectories, a list of
 * files for reference and a drop-down of drive roots. setDirectory is the one place that changes
 * m_directory and refills the label and lists. The drop-down, activated subdirectories and the
 * ".." entry all go through it.
 */
#include "sqlbuilder/TSQBDirForm.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QStorageInfo>

namespace vq {

namespace {

const QString up = QStringLiteral("..");

} // namespace

TSQBDirForm::TSQBDirForm(const QString &startDirectory, QWidget *parent)
    : QDialog(parent), m_path(new QLabel(this)), m_drives(new QComboBox(this)),
      m_directories(new QListWidget(this)), m_files(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Selecione Diretório"));
    // The roots are the system root plus the mount point of each valid, ready volume, without
    // duplicates, sorted.
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    roots.sort();
    m_drives->addItems(roots);
    m_files->setSelectionMode(QAbstractItemView::NoSelection);

    // Picking a drive jumps straight to its root.
    connect(m_drives, &QComboBox::activated, this,
            [this](int index) { setDirectory(m_drives->itemText(index)); });
    connect(m_directories, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { enterDirectory(item->text()); });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_path, 0, 0, 1, 2);
    layout->addWidget(m_directories, 1, 0);
    layout->addWidget(m_files, 1, 1);
    layout->addWidget(m_drives, 2, 0);
    layout->addWidget(buttons, 2, 1);
    resize(480, 320);

    setDirectory(startDirectory);
    // A start directory that is empty or missing leaves m_directory unset, so the working
    // directory is used instead.
    if (m_directory.isEmpty())
        setDirectory(QDir::currentPath());
}

void TSQBDirForm::setDirectory(const QString &path)
{
    QDir dir(path);
    // An empty or missing path changes nothing: the previous directory and lists stay.
    if (path.isEmpty() || !dir.exists())
        return;
    m_directory = QDir::cleanPath(dir.absolutePath());
    m_path->setText(QDir::toNativeSeparators(m_directory));

    m_directories->clear();
    // ".." is offered everywhere but at a root.
    if (!dir.isRoot())
        m_directories->addItem(up);
    m_directories->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    m_files->clear();
    // Files are listed only to show what the directory holds; they cannot be selected.
    m_files->addItems(dir.entryList(QDir::Files, QDir::Name));

    // The drive is the longest mount point holding the directory.
    int best = 0;
    for (int i = 0; i < m_drives->count(); ++i) {
        const QString root = m_drives->itemText(i);
        const QString prefix = root.endsWith(u'/') ? root : root + u'/';
        // The trailing slash keeps /home from matching /homework. With roots / and /home, the
        // directory /home/data picks /home, the longer of the two.
        if ((m_directory == root || m_directory.startsWith(prefix))
            && root.size() > m_drives->itemText(best).size())
            best = i;
    }
    m_drives->setCurrentIndex(best);
}

void TSQBDirForm::enterDirectory(const QString &name)
{
    QDir dir(m_directory);
    // If cd or cdUp fails, the dialog stays where it is.
    if (name == up ? dir.cdUp() : dir.cd(name))
        setDirectory(dir.absolutePath());
}

} // namespace vq

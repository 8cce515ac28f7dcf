/*
 * Lets the user choose a database by alias or by directory, and keeps the two boxes in step.
 * Picking an alias fills in its path and sets the run-wide database name; typing a path selects
 * the alias at that path or clears the alias box. execute() repeats the modal loop, and after each
 * OK connectChosen checks that the database has tables, runs the SQL builder and opens a query.
 * Any error thrown there is shown and the dialog opens again. The window position and the last
 * accepted existing directory are kept in the form storage.
 */
#include "data/TOpenDatabaseDlg.h"

#include "data/AliasPictureModel.h"
#include "dbe/AliasListModel.h"
#include "dbe/Catalog.h"
#include "dbe/Query.h"
#include "kernel/VortiqError.h"
#include "widgets/Messages.h"
#include "widgets/RunGuarded.h"
#include "widgets/TDBLookupCombo.h"
#include "widgets/TDirectoryEdit.h"
#include "widgets/TFormStorage.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vq {

namespace {

// Storage key of the directory the directory box starts in.
const QString kDirectoryKey = QStringLiteral("InitialDir");

// Alias paths and typed directories match whatever their letter case and trailing separator.
bool samePath(const QString &a, const QString &b)
{
    // cleanPath drops a trailing separator and the comparison ignores case, so "C:/Data/" and
    // "c:/data" match.
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

} // namespace

TOpenDatabaseDlg::TOpenDatabaseDlg(QString &sqlDatabaseName, Messages &messages, Dialogs &dialogs,
                                   const QString &programDir, std::unique_ptr<TFormStorage> storage,
                                   QWidget *parent)
    : QDialog(parent), m_sqlDatabaseName(sqlDatabaseName), m_messages(messages),
      m_storage(std::move(storage)), m_aliases(new dbe::AliasListModel(this)),
      m_pictures(new AliasPictureModel(this)), m_aliasBox(new TDBLookupCombo(this)),
      m_directory(new TDirectoryEdit(dialogs, this)), m_ok(new QPushButton(tr("OK"), this)),
      m_cancel(new QPushButton(tr("Cancelar"), this))
{
    setObjectName(QStringLiteral("OpenDatabaseDlg"));
    setWindowTitle(tr("Conexão do Banco de Dados"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint);
    setFixedSize(302, 155);

    auto *bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(8, 8, 286, 97);

    auto *aliasLabel = new QLabel(tr("&Aliases:   "), this);
    aliasLabel->setObjectName(QStringLiteral("Label1"));
    aliasLabel->setGeometry(20, 20, 262, 16);
    aliasLabel->setBuddy(m_aliasBox);
    m_pictures->setSourceModel(m_aliases);
    m_aliasBox->setObjectName(QStringLiteral("DBLookupCombo1"));
    m_aliasBox->setLookupSource(m_pictures, dbe::AliasListModel::column(QStringLiteral("NAME")));
    m_aliasBox->setMaxVisibleItems(8);
    m_aliasBox->setIconSize(QSize(16, 12));
    m_aliasBox->setAccessibleName(tr("Aliases:"));
    m_aliasBox->setGeometry(20, 36, 262, 22);

    auto *directoryLabel = new QLabel(tr("&Diretório:   "), this);
    directoryLabel->setObjectName(QStringLiteral("Label2"));
    directoryLabel->setGeometry(20, 60, 262, 16);
    directoryLabel->setBuddy(m_directory);
    m_directory->setObjectName(QStringLiteral("DirectoryEdit1"));
    m_directory->lineEdit()->setAccessibleName(tr("Diretório:"));
    m_directory->setGeometry(20, 76, 262, 22);
    QString initialDir = m_storage->value(kDirectoryKey);
    // A stored directory that has since been removed is replaced by the program's directory.
    if (initialDir.isEmpty() || !QFileInfo(initialDir).isDir())
        initialDir = programDir;
    m_directory->setInitialDir(initialDir);

    m_ok->setObjectName(QStringLiteral("OkBtn"));
    m_ok->setDefault(true);
    m_ok->setGeometry(138, 117, 75, 25);
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    m_cancel->setGeometry(219, 117, 75, 25);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    connect(m_aliasBox, &TDBLookupCombo::valueChanged, this, &TOpenDatabaseDlg::aliasChosen);
    connect(m_directory, &TDirectoryEdit::textChanged, this, &TOpenDatabaseDlg::directoryTyped);
    m_aliasBox->setFocus();
}

TOpenDatabaseDlg::~TOpenDatabaseDlg() = default;

void TOpenDatabaseDlg::prepare()
{
    // Reloaded on each showing so aliases added since the last one appear.
    m_aliases->reload();
    // Showing the database the builder works on lets OK go straight on with it.
    m_aliasBox->setValue(m_sqlDatabaseName);
    // The name is no alias: the directory box shows it when it is an existing folder, and is
    // cleared otherwise.
    if (m_aliasBox->value().isEmpty()) {
        const bool folder = QFileInfo(m_sqlDatabaseName).isDir();
        m_directory->setText(folder ? m_sqlDatabaseName : QString());
    }
    m_storage->restorePosition(*this);
    m_aliasBox->setFocus();
}

bool TOpenDatabaseDlg::execute(std::unique_ptr<dbe::Query> &query)
{
    // A failure while preparing is shown and the dialog is not opened.
    if (!runGuarded(m_messages, [this] { prepare(); }))
        return false;
    while (exec() == QDialog::Accepted) {
        // Stays empty when connectChosen throws, so the loop shows the dialog again; false from a
        // cancelled builder ends the loop.
        std::optional<bool> connected;
        runGuarded(m_messages, [&] { connected = connectChosen(query); });
        if (connected)
            return *connected;
    }
    return false;
}

bool TOpenDatabaseDlg::connectChosen(std::unique_ptr<dbe::Query> &query)
{
    const QString database = chosenDatabase();
    // The engine's own message for an alias whose folder vanished or a server that cannot be
    // reached comes here, before the builder opens on nothing.
    if (dbe::tableNames(database).isEmpty())
        throw VortiqError(tr("O banco de dados \"%1\" não tem tabelas!.").arg(database));
    // With no builder set there is nothing to run, so OK ends like a cancel.
    if (!m_runBuilder)
        return false;
    const std::optional<QStringList> sql = m_runBuilder(database);
    if (!sql)
        return false;

    auto made = std::make_unique<dbe::Query>();
    made->setDatabaseName(database);
    made->setSql(*sql);
    // A query the database refuses is destroyed here: nothing half-made reaches the caller.
    made->open();
    // Recorded before ownership moves to the caller; as a QPointer it becomes null once the query
    // is destroyed.
    m_lastQuery = made.get();
    query = std::move(made);
    return true;
}

QString TOpenDatabaseDlg::chosenDatabase()
{
    // An alias in the box means aliasChosen has already put its name into the run-wide name.
    if (!m_aliasBox->value().isEmpty())
        return m_sqlDatabaseName;
    const QString typed = m_directory->text().trimmed();
    if (typed.isEmpty())
        throw VortiqError(tr("Escolha um alias ou um diretório!."));
    // A directory of no alias is a database of local tables in its own right.
    if (!QFileInfo(typed).isDir())
        throw VortiqError(tr("O diretório \"%1\" não existe!.").arg(typed));
    // The typed directory, made absolute and cleaned, becomes the run-wide database name; "data/"
    // typed relative to the working directory, for example, becomes its full path without the
    // trailing separator.
    m_sqlDatabaseName = QDir::cleanPath(QFileInfo(typed).absoluteFilePath());
    return m_sqlDatabaseName;
}

void TOpenDatabaseDlg::aliasChosen(const QString &name)
{
    const int row = m_aliases->findRow(QStringLiteral("NAME"), name);
    // A name not in the list leaves both the run-wide name and the directory box unchanged.
    if (row < 0)
        return;
    const dbe::Alias alias = m_aliases->aliases().at(row);
    // Set at once, even if the dialog is cancelled later.
    m_sqlDatabaseName = alias.name;
    m_directory->setText(alias.path);
}

void TOpenDatabaseDlg::directoryTyped(const QString &text)
{
    // Clearing the directory box leaves the alias as it is.
    if (text.isEmpty())
        return;
    // Several aliases may share a path: the one already chosen stays.
    const int current = m_aliases->findRow(QStringLiteral("NAME"), m_aliasBox->value());
    if (current >= 0 && samePath(m_aliases->aliases().at(current).path, text))
        return;
    // Otherwise the first alias at that path is chosen; a path that matches no alias empties the
    // alias box, which makes the directory the choice.
    for (const dbe::Alias &alias : m_aliases->aliases())
        if (samePath(alias.path, text)) {
            m_aliasBox->setValue(alias.name);
            return;
        }
    m_aliasBox->setValue(QString());
}

void TOpenDatabaseDlg::done(int result)
{
    // The position is kept on OK and Cancel alike.
    m_storage->storePosition(*this);
    const QString typed = m_directory->text();
    // Runs before execute calls connectChosen, so an existing directory is remembered on OK even
    // when connecting then fails.
    if (result == QDialog::Accepted && QFileInfo(typed).isDir()) {
        m_directory->setInitialDir(typed);
        m_storage->setValue(kDirectoryKey, typed);
    }
    QDialog::done(result);
}

} // namespace vq

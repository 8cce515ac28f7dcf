#pragma once

#include "dbe/Query.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QPushButton;

namespace vq {

namespace dbe {
class AliasListModel;
}

class AliasPictureModel;
class Dialogs;
class Messages;
class TDBLookupCombo;
class TDirectoryEdit;
class TFormStorage;

// "Conexão do Banco de Dados": a new report's data. The user picks an alias (or types the
// directory of local tables); OK runs the SQL builder on that database and opens a query with
// the builder's SQL. The run-wide database name it is given follows the alias box at once,
// whether or not the dialog is confirmed. Created once and reused.
class TOpenDatabaseDlg : public QDialog
{
    Q_OBJECT

public:
    // Runs the SQL builder on a database: its SQL lines when confirmed, nothing when cancelled.
    using SqlBuilderRun = std::function<std::optional<QStringList>(const QString &databaseName)>;

    // `sqlDatabaseName` (the frame's SqlDatabaseName), the services and the storage's file
    // must outlive the dialog. The directory box starts in the stored directory when it still
    // exists, else in `programDir`.
    TOpenDatabaseDlg(QString &sqlDatabaseName, Messages &messages, Dialogs &dialogs,
                     const QString &programDir, std::unique_ptr<TFormStorage> storage,
                     QWidget *parent = nullptr);
    ~TOpenDatabaseDlg() override;

    void setSqlBuilder(SqlBuilderRun run) { m_runBuilder = std::move(run); }

    // Shows the dialog until the user cancels it or a query opened. A database or query that
    // fails shows its message in the standard error box and the dialog opens again. Returns
    // true with the open query (now the caller's) in `query`; false leaves `query` alone.
    bool execute(std::unique_ptr<dbe::Query> &query);

    // The steps of execute() around the modal loop, for tests that fill the form themselves.
    // prepare() reads the engine's aliases again and shows the current database's alias.
    void prepare();
    // After OK: runs the builder on the chosen database and opens its query. Returns false
    // when the builder was cancelled. Throws VortiqError (no database chosen, a directory
    // that does not exist or holds no tables, the engine's errors); no query is left then.
    bool connectChosen(std::unique_ptr<dbe::Query> &query);

    // The query the dialog created last, while it exists (its owner may have freed it).
    dbe::Query *lastQuery() const { return m_lastQuery; }

    TDBLookupCombo *aliasBox() const { return m_aliasBox; }
    TDirectoryEdit *directoryEdit() const { return m_directory; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    dbe::AliasListModel *aliasList() const { return m_aliases; }

    void done(int result) override;

private:
    void aliasChosen(const QString &name);
    void directoryTyped(const QString &text);
    // The database OK stands for; throws VortiqError when there is none.
    QString chosenDatabase();

    QString &m_sqlDatabaseName;
    Messages &m_messages;
    std::unique_ptr<TFormStorage> m_storage;
    SqlBuilderRun m_runBuilder;
    QPointer<dbe::Query> m_lastQuery;
    dbe::AliasListModel *m_aliases;
    AliasPictureModel *m_pictures;
    TDBLookupCombo *m_aliasBox;
    TDirectoryEdit *m_directory;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace vq

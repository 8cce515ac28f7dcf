/*
 * Tests the dialog that picks a database either by alias or by directory, runs an injected SQL
 * builder on it and opens the built SQL as a query. Each test starts from the fixture's prepared
 * dialog over the LocalDatabases aliases. The builder is replaced by a lambda that records every
 * database it is run on and returns builderSql. connectChosen runs the checks, the builder and the
 * query opening directly. execute shows the dialog modally, so those tests close it from a timer.
 * The chosen database name is written back into m_sqlDatabaseName, and the position and last
 * directory persist through forms.ini under the test root.
 */
#include "data/TOpenDatabaseDlg.h"

#include "LocalDatabases.h"
#include "ScriptedDialogs.h"
#include "ScriptedMessages.h"
#include "UnnamedControls.h"
#include "data/AliasPictureModel.h"
#include "data/DriverPicture.h"
#include "dbe/AliasListModel.h"
#include "dbe/Query.h"
#include "kernel/VortiqError.h"
#include "widgets/TDBLookupCombo.h"
#include "widgets/TDirectoryEdit.h"
#include "widgets/TFormStorage.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

using namespace vq;

namespace {

// The builder's default answer. Tests compare it with the opened query's SQL to show that what the
// builder returns is what runs.
const QStringList kSql = {QStringLiteral("SELECT NOME"), QStringLiteral("FROM CLIENTES")};

// The dialog over the test's aliases, with a scripted SQL builder that records the databases
// it was run on and answers with `builderSql` (nothing: cancelled).
class TOpenDatabaseDlgTest : public LocalDatabases
{
protected:
    // prepare runs before every test because, as the position test shows, it is the step that
    // restores the stored window position.
    void SetUp() override
    {
        LocalDatabases::SetUp();
        m_dialog = makeDialog();
        m_dialog->prepare();
    }

    // Builds a fresh dialog on the fixture's database-name string, scripted services and
    // forms.ini, so a second dialog sees what an earlier one stored. The caller must call prepare.
    std::unique_ptr<TOpenDatabaseDlg> makeDialog()
    {
        auto dialog = std::make_unique<TOpenDatabaseDlg>(
            m_sqlDatabaseName, m_messages, m_dialogs, m_root.path(),
            std::make_unique<TFormStorage>(QStringLiteral("OpenDatabaseDlg"),
                                           m_root.filePath(QStringLiteral("forms.ini"))));
        // The lambda captures this, so assigning builderSql after construction changes what later
        // runs get. std::nullopt plays a cancelled builder.
        dialog->setSqlBuilder([this](const QString &database) {
            m_builderRuns << database;
            return builderSql;
        });
        return dialog;
    }

    // Selects by displayed text. An unknown name gives findText's -1, which QComboBox takes as no
    // selection.
    void chooseAlias(const QString &name)
    {
        m_dialog->aliasBox()->setCurrentIndex(m_dialog->aliasBox()->findText(name));
    }
    QString directory() const { return m_dialog->directoryEdit()->text(); }
    // The alias the lookup box holds. It is empty when a typed directory matches no alias, as the
    // typing cases expect.
    QString alias() const { return m_dialog->aliasBox()->value(); }

    // The dialog writes the alias or directory it takes as the database into this string, so tests
    // read it here.
    QString m_sqlDatabaseName;
    ScriptedMessages m_messages;
    ScriptedDialogs m_dialogs;
    // Optional so that a test can reset it to stand for the user cancelling the builder.
    std::optional<QStringList> builderSql = kSql;
    // Every database the builder was run on, in order. An empty list proves the builder never ran.
    QStringList m_builderRuns;
    // Declared last so it is destroyed first, before the string, scripted services and builder
    // state that it and its lambda refer to.
    std::unique_ptr<TOpenDatabaseDlg> m_dialog;
};

// Choosing an alias must set the directory and the database name immediately, without waiting for
// OK.
TEST_F(TOpenDatabaseDlgTest, ChoosingAnAliasFillsTheDirectoryAndTheDatabaseNameAtOnce)
{
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Conexão do Banco de Dados"));
    EXPECT_EQ(m_dialog->size(), QSize(302, 155));
    // The four aliases come from LocalDatabases. These tests use them as Vendas, Vazio, Sumiu and
    // Remoto.
    EXPECT_EQ(m_dialog->aliasBox()->count(), 4);
    chooseAlias(QStringLiteral("Vendas"));
    EXPECT_EQ(directory(), m_vendas);
    EXPECT_EQ(m_sqlDatabaseName, QStringLiteral("Vendas"));
    // Setting the directory finds the same alias again; nothing moves.
    EXPECT_EQ(alias(), QStringLiteral("Vendas"));

    // Cancelling afterwards keeps the database name: it was set when the alias was chosen.
    QTimer::singleShot(0, m_dialog.get(), &QDialog::reject);
    std::unique_ptr<dbe::Query> query;
    // The zero-delay timer fires once the modal loop runs and rejects the dialog. execute then
    // returns false, hands out no query and never calls the builder.
    EXPECT_FALSE(m_dialog->execute(query));
    EXPECT_EQ(query, nullptr);
    EXPECT_TRUE(m_builderRuns.isEmpty());
    EXPECT_EQ(m_sqlDatabaseName, QStringLiteral("Vendas"));
}

// Matching ignores letter case and a trailing separator. A path with its last two characters cut
// off matches nothing. The Vazio case shows that a lower-case driver type does not stop a match.
TEST_F(TOpenDatabaseDlgTest, ATypedDirectorySelectsItsAliasOrClearsTheBox)
{
    struct Case
    {
        const char *name;
        QString typed;
        QString alias;
    };
    const Case cases[] = {
        {"same path", m_vendas, QStringLiteral("Vendas")},
        {"other letters", m_vendas.toUpper(), QStringLiteral("Vendas")},
        {"trailing separator", m_vendas + u'/', QStringLiteral("Vendas")},
        {"lower-case driver type", m_vazio, QStringLiteral("Vazio")},
        {"no alias's path", m_other, QString()},
        {"half typed", m_vendas.left(m_vendas.size() - 2), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Selecting Sumiu first gives the database name a known value, so a failed match can be
        // told apart from a match.
        chooseAlias(QStringLiteral("Sumiu"));
        // Setting the line edit's text goes through the same path as typing.
        m_dialog->directoryEdit()->lineEdit()->setText(c.typed);
        EXPECT_EQ(alias(), c.alias);
        // A directory is never a database name while typing: an unknown one keeps the last.
        EXPECT_EQ(m_sqlDatabaseName, c.alias.isEmpty() ? QStringLiteral("Sumiu") : c.alias);
        // A found alias puts its own spelling of the path in the box.
        EXPECT_EQ(directory(), c.alias.isEmpty()     ? c.typed
                               : c.alias == u"Vazio" ? m_vazio
                                                     : m_vendas);
    }

    // Emptying the box changes nothing.
    chooseAlias(QStringLiteral("Vendas"));
    m_dialog->directoryEdit()->lineEdit()->clear();
    EXPECT_EQ(alias(), QStringLiteral("Vendas"));
}

// driverPicture maps a driver type to one of three pictures and ignores case. Both POSTGRESQL and
// an empty type get Linked.
TEST_F(TOpenDatabaseDlgTest, EachDriverTypeHasItsPicture)
{
    const std::pair<const char *, DriverPicture> cases[] = {
        {"STANDARD", DriverPicture::LocalTable}, {"standard", DriverPicture::LocalTable},
        {"ORACLE", DriverPicture::Database},     {"mssql", DriverPicture::Database},
        {"INTRBASE", DriverPicture::Database},   {"MSACCESS", DriverPicture::Database},
        {"POSTGRESQL", DriverPicture::Linked},   {"", DriverPicture::Linked},
    };
    for (const auto &[type, picture] : cases) {
        SCOPED_TRACE(type);
        EXPECT_EQ(driverPicture(QString::fromLatin1(type)), picture);
    }
    const QPixmap grid = driverPixmap(DriverPicture::LocalTable);
    // The pictures are compared as images because QPixmap has no equality operator. The
    // local-table one is 16 by 12 pixels and must differ from the database one.
    EXPECT_EQ(grid.size(), QSize(16, 12));
    EXPECT_NE(grid.toImage(), driverPixmap(DriverPicture::Database).toImage());

    // The box shows the picture of each row's driver.
    QAbstractItemModel *rows = m_dialog->aliasBox()->model();
    const int vazio = m_dialog->aliasBox()->findText(QStringLiteral("Vazio"));
    const int remoto = m_dialog->aliasBox()->findText(QStringLiteral("Remoto"));
    // The column is looked up by name so the test does not depend on column order. Decorations sit
    // on the NAME column.
    const int name = dbe::AliasListModel::column(QStringLiteral("NAME"));
    EXPECT_EQ(rows->index(vazio, name).data(Qt::DecorationRole).value<QPixmap>().toImage(),
              grid.toImage());
    EXPECT_EQ(rows->index(remoto, name).data(Qt::DecorationRole).value<QPixmap>().toImage(),
              driverPixmap(DriverPicture::Linked).toImage());
}

// connectChosen runs the OK path without showing the dialog. It runs the builder on the chosen
// alias, then opens the built SQL as an active query, which here returns the three CLIENTES
// records.
TEST_F(TOpenDatabaseDlgTest, ConfirmingRunsTheBuilderOnTheAliasAndOpensItsQuery)
{
    chooseAlias(QStringLiteral("Vendas"));
    std::unique_ptr<dbe::Query> query;
    ASSERT_TRUE(m_dialog->connectChosen(query));
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(m_builderRuns, QStringList{QStringLiteral("Vendas")});
    EXPECT_TRUE(query->isActive());
    EXPECT_EQ(query->databaseName(), QStringLiteral("Vendas"));
    EXPECT_EQ(query->sql(), kSql);
    EXPECT_EQ(query->recordCount(), 3);
    // lastQuery points at the newest query without owning it, so it is compared as a raw pointer.
    EXPECT_EQ(m_dialog->lastQuery(), query.get());

    // A query handed over is the caller's: the next run makes another and leaves it alone.
    std::unique_ptr<dbe::Query> second;
    ASSERT_TRUE(m_dialog->connectChosen(second));
    EXPECT_EQ(m_dialog->lastQuery(), second.get());
    EXPECT_TRUE(query->isActive());
    // Once the caller destroys the newest query, lastQuery reads null. The first query stays
    // active because the caller still owns it.
    second.reset();
    EXPECT_EQ(m_dialog->lastQuery(), nullptr);
}

// A nullopt from the builder means cancel: the builder runs once, connectChosen returns false, and
// no query is made or remembered.
TEST_F(TOpenDatabaseDlgTest, CancellingTheBuilderCreatesNoQuery)
{
    builderSql.reset();
    chooseAlias(QStringLiteral("Vendas"));
    std::unique_ptr<dbe::Query> query;
    EXPECT_FALSE(m_dialog->connectChosen(query));
    EXPECT_EQ(query, nullptr);
    EXPECT_EQ(m_dialog->lastQuery(), nullptr);
    EXPECT_EQ(m_builderRuns.size(), 1);
}

// A typed directory that matches no alias becomes the database itself. Its full path goes to the
// builder, the database name and the query.
TEST_F(TOpenDatabaseDlgTest, ADirectoryOfNoAliasIsADatabaseOfItsOwn)
{
    chooseAlias(QStringLiteral("Vendas"));
    m_dialog->directoryEdit()->lineEdit()->setText(m_other);
    builderSql = QStringList{QStringLiteral("SELECT * FROM ITENS")};
    std::unique_ptr<dbe::Query> query;
    ASSERT_TRUE(m_dialog->connectChosen(query));
    EXPECT_EQ(m_builderRuns, QStringList{m_other});
    EXPECT_EQ(m_sqlDatabaseName, m_other);
    EXPECT_EQ(query->databaseName(), m_other);
}

// Each case reaches connectChosen through the alias box, a typed directory or both, and expects a
// VortiqError whose message contains the given part. Only the refused query gets as far as the
// builder; the other cases fail in the checks before it.
TEST_F(TOpenDatabaseDlgTest, BadChoicesAndRefusedQueriesLeaveNoQuery)
{
    struct Case
    {
        const char *name;
        QString alias;
        QString directory;
        QStringList sql;
        QString message; // part of the message
        bool builderRuns;
    };
    const Case cases[] = {
        {"nothing chosen",
         {},
         {},
         kSql,
         QStringLiteral("Escolha um alias ou um diretório!."),
         false},
        {"missing directory",
         {},
         m_root.filePath(QStringLiteral("nada")),
         kSql,
         QStringLiteral("não existe!."),
         false},
        {"folder without tables",
         QStringLiteral("Vazio"),
         {},
         kSql,
         QStringLiteral("não tem tabelas!."),
         false},
        {"alias whose folder vanished", QStringLiteral("Sumiu"), {}, kSql, m_sumiu, false},
        {"query the database refuses",
         QStringLiteral("Vendas"),
         {},
         {QStringLiteral("SELECT * FROM NENHUMA")},
         QStringLiteral("NENHUMA"),
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_builderRuns.clear();
        // Both inputs are cleared first so that no case inherits the alias or directory of the
        // case before it.
        m_dialog->aliasBox()->setValue(QString());
        m_dialog->directoryEdit()->lineEdit()->clear();
        if (!c.alias.isEmpty())
            chooseAlias(c.alias);
        if (!c.directory.isEmpty())
            m_dialog->directoryEdit()->lineEdit()->setText(c.directory);
        builderSql = c.sql;
        std::unique_ptr<dbe::Query> query;
        try {
            // Reaching the next line means no exception was thrown, which counts as a failure.
            m_dialog->connectChosen(query);
            ADD_FAILURE() << "no error";
        } catch (const VortiqError &e) {
            EXPECT_TRUE(e.message().contains(c.message)) << e.message().toStdString();
        }
        EXPECT_EQ(query, nullptr);
        EXPECT_EQ(m_dialog->lastQuery(), nullptr);
        EXPECT_EQ(!m_builderRuns.isEmpty(), c.builderRuns);
    }
}

// When OK fails inside execute, the error goes to the messages service and the dialog is shown
// again until the user cancels.
TEST_F(TOpenDatabaseDlgTest, AFailureShowsItsMessageAndOpensTheDialogAgain)
{
    chooseAlias(QStringLiteral("Vendas"));
    builderSql = QStringList{QStringLiteral("SELECT * FROM NENHUMA")};
    // OK the first time the dialog shows, Cancel the second.
    int shown = 0;
    // A repeating timer drives the dialog because execute shows it twice. Ticks that arrive while
    // it is hidden between showings do nothing.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (!m_dialog->isVisible())
            return;
        if (++shown == 1)
            m_dialog->okButton()->click();
        else
            m_dialog->cancelButton()->click();
    });
    driver.start(10);
    std::unique_ptr<dbe::Query> query;
    EXPECT_FALSE(m_dialog->execute(query));
    // Two showings and exactly one error message prove that the dialog retried exactly once.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(query, nullptr);
    const QStringList errors = m_messages.texts(ScriptedMessages::Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("NENHUMA")));
}

// The first dialog starts browsing at m_root. On done(Accepted) it stores its position and
// directory in forms.ini for the next dialog.
TEST_F(TOpenDatabaseDlgTest, PositionAndLastDirectoryAreKeptBetweenRuns)
{
    EXPECT_EQ(m_dialog->directoryEdit()->initialDir(), m_root.path());
    m_dialog->move(123, 77);
    m_dialog->directoryEdit()->lineEdit()->setText(m_other);
    m_dialog->done(QDialog::Accepted);

    // The stored directory is already in place at construction, while the position waits for
    // prepare.
    std::unique_ptr<TOpenDatabaseDlg> next = makeDialog();
    EXPECT_EQ(next->directoryEdit()->initialDir(), m_other);
    next->prepare();
    EXPECT_EQ(next->pos(), QPoint(123, 77));

    // Browsing starts in the stored directory; the chosen folder fills the box.
    m_dialogs.queueFolder(m_vendas);
    // browse takes the folder queued on the scripted dialogs instead of asking. Filling the box
    // with it also selects the Vendas alias.
    next->directoryEdit()->browse();
    EXPECT_EQ(next->directoryEdit()->text(), m_vendas);
    EXPECT_EQ(next->aliasBox()->value(), QStringLiteral("Vendas"));
}

// droppedFolder returns a local directory among the dropped URLs and skips files. It returns an
// empty string when only files or non-local URLs are dropped.
TEST_F(TOpenDatabaseDlgTest, OnlyDroppedLocalFoldersAreTaken)
{
    const QString file = m_vendas + QStringLiteral("/CLIENTES.csv");
    EXPECT_EQ(TDirectoryEdit::droppedFolder({QUrl::fromLocalFile(m_vendas)}), m_vendas);
    EXPECT_EQ(
        TDirectoryEdit::droppedFolder({QUrl::fromLocalFile(file), QUrl::fromLocalFile(m_other)}),
        m_other);
    EXPECT_EQ(TDirectoryEdit::droppedFolder({QUrl::fromLocalFile(file)}), QString());
    EXPECT_EQ(TDirectoryEdit::droppedFolder({QUrl(QStringLiteral("https://example.org/x"))}),
              QString());
}

// unnamedControls requires every control of the prepared dialog to have an accessible name, or,
// for buttons, text.
TEST_F(TOpenDatabaseDlgTest, EveryControlHasAnAccessibleName)
{
    EXPECT_EQ(unnamedControls(*m_dialog), QStringList());
}

} // namespace

/*
 * Checks three SQL builder dialogs on their own. The link form shows a link's tables and columns,
 * starts from its operator and join type and reports new choices. The connection form reports an
 * alias or, once one is typed, a directory. The directory form steps into and out of directories
 * and lists their files apart from subdirectories.
 */
#include "sqlbuilder/TSQBDBForm.h"
#include "sqlbuilder/TSQBDirForm.h"
#include "sqlbuilder/TSQBLinkForm.h"
#include "sqlbuilder/model/SqbLink.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vq;

// The form opens on the link's operator 4 and right outer join. Clicking operator button 1 and
// join button 0 changes what it reports, and join button 0 stands for SqbLink::Inner.
TEST(TSQBLinkForm, showsTheLinkAndReturnsTheChoices)
{
    SqbLink link;
    link.table1 = "CLIENTES";
    link.field1 = "CODIGO";
    link.table2 = "PEDIDOS";
    link.field2 = "CLIENTE";
    link.operatorIndex = 4;
    link.joinType = SqbLink::RightOuter;
    TSQBLinkForm form(link);
    EXPECT_EQ(form.windowTitle(), "Opções");
    QStringList labels;
    for (const QLabel *l : form.findChildren<QLabel *>())
        labels.append(l->text());
    for (const char *text : {"Tabela 1", "Coluna 1", "Tabela 2", "Coluna 2", "CLIENTES", "CODIGO",
                             "PEDIDOS", "CLIENTE"})
        EXPECT_TRUE(labels.contains(text)) << text;
    ASSERT_EQ(form.operatorGroup()->buttons().size(), 6);
    ASSERT_EQ(form.joinGroup()->buttons().size(), 4);
    EXPECT_EQ(form.operatorGroup()->button(5)->text(), "<>");
    EXPECT_EQ(form.joinGroup()->button(3)->text(), "Full Outer");
    EXPECT_EQ(form.operatorIndex(), 4);
    EXPECT_EQ(form.joinType(), SqbLink::RightOuter);

    form.operatorGroup()->button(1)->click();
    form.joinGroup()->button(0)->click();
    EXPECT_EQ(form.operatorIndex(), 1);
    EXPECT_EQ(form.joinType(), SqbLink::Inner);
}

// databaseName follows the alias box until the directory edit holds text, and from then on returns
// that text. With an empty list and false, both the alias box and the system-table box are
// disabled and the name is empty.
TEST(TSQBDBForm, aDirectoryWinsOverTheAlias)
{
    TSQBDBForm form({"ReportDemo", "Vendas"}, true);
    EXPECT_EQ(form.windowTitle(), "Conexão");
    EXPECT_EQ(form.systemTablesBox()->text(), "Incluir Tabela de Sistema.");
    EXPECT_EQ(form.databaseName(), "ReportDemo");
    EXPECT_TRUE(form.showSystemTables());
    form.aliasBox()->setCurrentIndex(1);
    form.systemTablesBox()->setChecked(false);
    EXPECT_EQ(form.databaseName(), "Vendas");
    EXPECT_FALSE(form.showSystemTables());
    form.directoryEdit()->setText("/dados/vendas");
    EXPECT_EQ(form.databaseName(), "/dados/vendas");
    EXPECT_EQ(form.browseButton()->text(), "...");

    TSQBDBForm none({}, false);
    EXPECT_FALSE(none.aliasBox()->isEnabled());
    EXPECT_FALSE(none.systemTablesBox()->isEnabled());
    EXPECT_EQ(none.databaseName(), "");
}

TEST(TSQBDirForm, walksDirectoriesAndListsTheirFiles)
{
    QTemporaryDir temp;
    QDir(temp.path()).mkpath("dados/antigos");
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(temp.filePath("dados/clientes.csv")).open(QIODevice::WriteOnly);
    // The canonical path is used so that the form's directory, which may resolve links in the
    // temporary path, compares equal.
    const QString root = QDir(temp.path()).canonicalPath();

    TSQBDirForm form(root);
    EXPECT_EQ(form.windowTitle(), "Selecione Diretório");
    EXPECT_EQ(form.directory(), root);
    form.enterDirectory("dados");
    EXPECT_EQ(form.directory(), root + "/dados");
    QStringList dirs;
    for (int i = 0; i < form.directoryList()->count(); ++i)
        dirs.append(form.directoryList()->item(i)->text());
    // ".." comes first among the directories, while clientes.csv shows only in the file list.
    EXPECT_EQ(dirs, QStringList({"..", "antigos"}));
    ASSERT_EQ(form.fileList()->count(), 1);
    EXPECT_EQ(form.fileList()->item(0)->text(), "clientes.csv");
    EXPECT_TRUE(root.startsWith(form.driveBox()->currentText()));

    form.enterDirectory("..");
    EXPECT_EQ(form.directory(), root);
    // A directory that does not exist leaves the form where it was.
    form.setDirectory(root + "/nao-existe");
    EXPECT_EQ(form.directory(), root);
}

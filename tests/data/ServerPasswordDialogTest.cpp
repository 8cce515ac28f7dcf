/*
 * Checks that the password dialog built for one alias hides what is typed, names its field after
 * the alias, leaves no control unnamed and returns the typed text unchanged.
 */
#include "data/ServerPasswordDialog.h"

#include "UnnamedControls.h"
#include "dbe/AliasTable.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace vq;

TEST(ServerPasswordDialog, AsksForTheAliasesPasswordWithoutShowingIt)
{
    const dbe::Alias alias{QStringLiteral("Vendas"), QStringLiteral("host=x dbname=y"),
                           QStringLiteral("POSTGRESQL")};
    ServerPasswordDialog dialog(alias);
    EXPECT_EQ(dialog.passwordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialog.passwordEdit()->accessibleName().contains(QStringLiteral("Vendas")));
    EXPECT_EQ(unnamedControls(dialog), QStringList());
    // Non-ASCII letters, a space and a symbol must come back exactly as they were typed.
    dialog.passwordEdit()->setText(QStringLiteral("s3nh@ çã"));
    EXPECT_EQ(dialog.password(), QStringLiteral("s3nh@ çã"));
}

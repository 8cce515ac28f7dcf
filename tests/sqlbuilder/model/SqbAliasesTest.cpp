#include "FakeEngine.h"

#include "sqlbuilder/model/SqbAliases.h"
#include "sqlbuilder/model/SqbModel.h"
#include "sqlbuilder/model/SqbSession.h"

#include <gtest/gtest.h>

using namespace vq;

TEST(SqbAliases, firstLetterThenFirstFreeNumber)
{
    const struct
    {
        QStringList tables;
        QStringList aliases;
    } cases[] = {
        {{"CLIENTES", "CIDADES"}, {"C", "C2"}},
        {{"CLIENTES", "CIDADES", "CARGOS", "PEDIDOS"}, {"C", "C2", "C3", "P"}},
        // Taken aliases compare without regard to case; the table's own letter is kept.
        {{"clientes", "Cidades", "cargos"}, {"c", "C2", "c3"}},
        // A table called C2 takes the alias C2 away from a later C table.
        {{"CLIENTES", "C2", "CIDADES"}, {"C", "C2", "C3"}},
        {{}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tableAliases(c.tables), c.aliases) << c.tables.join(',').toStdString();
}

TEST(SqbAliases, tablesMissingFromTheListStillGetFreeAliases)
{
    FakeEngine engine;
    engine.addTable(QStringLiteral("CLIENTES"), {QStringLiteral("CODIGO")});
    engine.loadTables();
    // Readable, but not listed (as system tables are while they are not shown).
    engine.addTable(QStringLiteral("SYS_A"), {QStringLiteral("X")});
    engine.addTable(QStringLiteral("SYS_B"), {QStringLiteral("Y")});
    SqbModel model;
    SqbSession session(engine, model);
    for (const char *table : {"SYS_A", "SYS_B", "CLIENTES"})
        EXPECT_EQ(session.addTable(QString::fromLatin1(table), QPoint()), QString()) << table;
    EXPECT_EQ(model.aliases(), (QStringList{"S", "S2", "C"}));
}

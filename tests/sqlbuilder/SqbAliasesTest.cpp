#include "sqlbuilder/SqbAliases.h"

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

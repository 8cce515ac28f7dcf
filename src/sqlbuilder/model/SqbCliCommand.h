#pragma once

#include <QStringList>
#include <QTextStream>

namespace vq {

class TSQBEngine;

// vortiq-cli sqlbuilder MODEL.qb: reads a builder model file, opening its database through the
// database engine, and prints the SQL text "Gerar SQL" generates from it. What the builder would
// show instead (not a model, damaged file, "Colunas não selecionadas.") goes to err with exit
// code 1; tables, links or columns left out of the model are reported on err before the SQL.
int sqlBuilderCommand(const QStringList &args, QTextStream &out, QTextStream &err);

// The same on a given binding.
int sqlBuilderCommandOn(TSQBEngine &engine, const QStringList &args, QTextStream &out,
                        QTextStream &err);

} // namespace vq

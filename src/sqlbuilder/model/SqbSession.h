#pragma once

#include "sqlbuilder/model/SqbFileContent.h"

#include <QPoint>
#include <QStringList>

namespace vq {

class SqbModel;
class TSQBEngine;

// The builder's work that needs both the model and the database binding, without windows:
// placing tables, generating SQL, and writing and reading model files. Holds references only.
class SqbSession
{
public:
    SqbSession(TSQBEngine &engine, SqbModel &model);

    TSQBEngine &engine() const { return m_engine; }
    SqbModel &model() const { return m_model; }

    // Lists the tables of the binding's database; throws VortiqError from the database.
    void loadDatabase();

    // Places a box for the table at position. Throws "Tabela já inserida." when it has one.
    // When the table's fields cannot be read the box lists no fields and the database's
    // message is returned; otherwise the result is empty.
    QString addTable(const QString &tableName, QPoint position);

    // The SQL text of the model; throws "Colunas não selecionadas." when no column is shown.
    QStringList generateSql() const;

    // What a model file of the current model holds, with the given window placement.
    SqbFileContent content(const SqbFileContent::Window &window) const;
    // Replaces the model by the content: the binding takes its database (loading errors are
    // ignored, the tables then fail one by one), boxes are placed with their ticks, then links
    // and columns follow. Returns a message for each table, link or column left out because
    // the database or the model has no place for it.
    QStringList apply(const SqbFileContent &content);

    // Reads a model file and applies it; throws VortiqError when the file cannot be read, is
    // not a model or is damaged, and then the model and binding are left as they were.
    // The file's window placement goes to window when given.
    QStringList readFile(const QString &path, SqbFileContent::Window *window = nullptr);
    void writeFile(const QString &path, const SqbFileContent::Window &window) const;

private:
    TSQBEngine &m_engine;
    SqbModel &m_model;
};

} // namespace vq

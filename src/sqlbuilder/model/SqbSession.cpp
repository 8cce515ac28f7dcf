/*
 * Connects the builder model with the database binding for the operations that need both. addTable
 * and apply ask the engine for field names and aliases before they place boxes in the model.
 * content copies the model's boxes, links and columns into a SqbFileContent, and apply rebuilds
 * the model from one; readFile and writeFile put SqbModelFile in front of these two. apply works
 * in a fixed order, first tables, then links, then columns, because links and columns are checked
 * against the boxes already placed.
 */
#include "sqlbuilder/model/SqbSession.h"

#include "kernel/VortiqError.h"
#include "sqlbuilder/model/SqbModel.h"
#include "sqlbuilder/model/SqbModelFile.h"
#include "sqlbuilder/model/SqbSqlWriter.h"
#include "sqlbuilder/model/TSQBEngine.h"

namespace vq {

SqbSession::SqbSession(TSQBEngine &engine, SqbModel &model) : m_engine(engine), m_model(model) {}

void SqbSession::loadDatabase()
{
    m_engine.loadTables();
}

QString SqbSession::addTable(const QString &tableName, QPoint position)
{
    // Checked before the engine is asked, so a duplicate never queries the database.
    if (m_model.table(tableName))
        throw VortiqError(QStringLiteral("Tabela já inserida."));
    QStringList items;
    QString problem;
    // When the fields cannot be read, the box is still placed with no items, and the message is
    // returned instead of thrown.
    try {
        items = m_engine.fieldNames(tableName);
    } catch (const VortiqError &e) {
        problem = e.message();
    }
    // The alias is chosen knowing the aliases already placed.
    m_model.addTable(tableName, m_engine.aliasOf(tableName, m_model.aliases()), items, position);
    return problem;
}

QStringList SqbSession::generateSql() const
{
    return SqbSqlWriter::generate(m_model, m_engine.useTableAliases());
}

SqbFileContent SqbSession::content(const SqbFileContent::Window &window) const
{
    SqbFileContent c;
    c.window = window;
    c.databaseName = m_engine.databaseName();
    c.showSystemTables = m_engine.showSystemTables();
    for (const SqbTableBox &box : m_model.tables()) {
        SqbFileContent::Table t{box.tableName, box.position, {}};
        for (const SqbItem &item : box.items)
            t.ticks.append(item.ticked);
        c.tables.append(t);
    }
    for (const SqbLink &l : m_model.links())
        c.links.append({l.table1, l.item1, l.table2, l.item2, l.operatorIndex, l.joinType});
    // Columns are numbered from 1 in grid order, the form that fromBytes reads back.
    for (int i = 0; i < m_model.columns().size(); ++i)
        c.columns.append({i + 1, m_model.columns().at(i)});
    return c;
}

QStringList SqbSession::apply(const SqbFileContent &content)
{
    QStringList problems;
    // The model is emptied before anything else, so later problems shrink what is rebuilt rather
    // than leave parts of the old model.
    m_model.clear();
    m_engine.setShowSystemTables(content.showSystemTables);
    m_engine.setDatabaseName(content.databaseName);
    try {
        loadDatabase();
    } catch (const VortiqError &) {
        // As when the window opens: work with whatever could be listed.
    }

    for (const SqbFileContent::Table &t : content.tables) {
        // A table that appears twice keeps its first box. Unlike addTable, this loop leaves out a
        // table whose fields cannot be read instead of placing it empty.
        if (m_model.table(t.name)) {
            problems.append(QStringLiteral("Tabela %1 aparece duas vezes no modelo; a segunda "
                                           "foi ignorada.")
                                .arg(t.name));
            continue;
        }
        QStringList items;
        try {
            items = m_engine.fieldNames(t.name);
        } catch (const VortiqError &e) {
            problems.append(QStringLiteral("Tabela %1 não pôde ser aberta e foi ignorada: %2")
                                .arg(t.name, e.message()));
            continue;
        }
        m_model.addTable(t.name, m_engine.aliasOf(t.name, m_model.aliases()), items, t.position);
        // Ticks are set without adding columns; the columns come from the file's own [Columns]
        // section.
        m_model.setTicks(t.name, t.ticks);
    }

    for (const SqbFileContent::Link &l : content.links) {
        try {
            // Each check throws into the catch below, so a bad link becomes one message and the
            // remaining links go on; addLink's own refusal of a pair already linked lands there
            // too.
            if (!m_model.table(l.table1) || !m_model.table(l.table2))
                throw VortiqError(QStringLiteral("a tabela não está no modelo."));
            if (!m_model.canLink(l.table1, l.item1, l.table2, l.item2))
                throw VortiqError(QStringLiteral("o campo não existe na tabela."));
            m_model.addLink(l.table1, l.item1, l.table2, l.item2);
            // The new link is taken to be the last one when its operator and join type are
            // applied.
            m_model.setLinkOptions(m_model.links().size() - 1, l.operatorIndex, l.joinType);
        } catch (const VortiqError &e) {
            problems.append(QStringLiteral("Ligação entre %1 e %2 ignorada: %3")
                                .arg(l.table1, l.table2, e.message()));
        }
    }

    for (const SqbFileContent::Column &c : content.columns) {
        const SqbTableBox *box = m_model.table(c.column.table);
        QString problem;
        if (!box)
            problem = QStringLiteral("a tabela não está no modelo.");
        // The field goes into the SQL as it stands: it must be one the table has.
        else if (box->indexOf(c.column.field) < 0)
            problem = QStringLiteral("o campo não existe na tabela.");
        if (!problem.isEmpty()) {
            problems.append(QStringLiteral("Coluna %1 de %2 ignorada: %3")
                                .arg(c.column.field, c.column.table, problem));
            continue;
        }
        // File numbers become positions from 0, and insertColumn clamps them. Numbers 1 and 3,
        // after column 2 was left out, go to positions 0 and then 2, which is clamped to 1.
        m_model.insertColumn(c.number - 1, c.column);
    }
    return problems;
}

QStringList SqbSession::readFile(const QString &path, SqbFileContent::Window *window)
{
    const SqbFileContent c = SqbModelFile::read(path);
    if (window)
        *window = c.window;
    return apply(c);
}

void SqbSession::writeFile(const QString &path, const SqbFileContent::Window &window) const
{
    SqbModelFile::write(path, content(window));
}

} // namespace vq

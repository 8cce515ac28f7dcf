#pragma once

#include "sqlbuilder/model/SqbColumn.h"

#include <QList>
#include <QPoint>
#include <QString>

namespace vq {

// Everything a builder model file (*.qb) holds, as read from or written to the file. Table
// boxes name their table and keep only ticks: fields and aliases come from the database.
struct SqbFileContent
{
    struct Window
    {
        bool maximized = false;
        int top = 0; // pixels, kept when maximized only to write the next file the same way
        int left = 0;
        int height = 0;
        int width = 0;
        bool tablesShown = true;
        int tablesWidth = 0;
        bool pagesShown = true;
        int pagesHeight = 0;

        bool operator==(const Window &) const = default;
    };
    struct Table
    {
        QString name;
        QPoint position;   // area coordinates, scroll offsets included
        QList<bool> ticks; // one per check list item, "*" first

        bool operator==(const Table &) const = default;
    };
    struct Link
    {
        QString table1;
        int item1 = 0;
        QString table2;
        int item2 = 0;
        int operatorIndex = 0;
        int joinType = 0;

        bool operator==(const Link &) const = default;
    };
    struct Column
    {
        int number = 1;   // grid column number, from 1
        SqbColumn column; // width is not stored

        bool operator==(const Column &) const = default;
    };

    Window window;
    QString databaseName;
    bool showSystemTables = false;
    QList<Table> tables;
    QList<Link> links;
    QList<Column> columns;

    bool operator==(const SqbFileContent &) const = default;
};

} // namespace vq

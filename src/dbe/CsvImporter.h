#pragma once

#include "dbe/FieldDef.h"

#include <QList>
#include <QString>

struct sqlite3;

namespace vq::dbe {

// Loads a CSV file into a table of an SQLite database in one pass, learning the field kinds
// as it stores the rows, so memory use does not grow with the file. Unquoted empty fields become NULL; quoted empty ones stay empty texts.
class CsvImporter
{
public:
    // Replaces table `table` of `db` with the file's rows, in one transaction. Throws DbeError
    // naming the file for an empty file, a record whose field count differs from the header's,
    // or a quoting error; the database is then as it was.
    static QList<FieldDef> import(const QString &filePath, const QString &table, sqlite3 *db);

    // The field names of a header line: blanks trimmed, empty names made "CAMPO<n>", repeated
    // names (letter case ignored) given a suffix "_2", "_3"...
    static QStringList fieldNames(const QStringList &header);
};

} // namespace vq::dbe

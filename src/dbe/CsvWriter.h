#pragma once

#include "dbe/FieldDef.h"

#include <QList>
#include <QTextStream>
#include <QVariant>

#include <functional>

namespace vq::dbe {

// Writes rows as comma-separated text that CsvReader and the local driver read back to the
// same values: a header of field names, plain value texts (see plainText), NULL as an empty
// field and an empty text as "". Fields holding commas, quotes, line breaks or edge blanks are
// quoted. Lines end in CR LF.
class CsvWriter
{
public:
    explicit CsvWriter(QTextStream &out) : m_out(out) {}

    void writeHeader(const QList<FieldDef> &fields);
    void writeRow(const QList<FieldDef> &fields, const QList<QVariant> &values);

    static QString quoted(const QString &text);

private:
    void writeLine(const QStringList &texts);

    QTextStream &m_out;
};

// Writes a whole CSV file: the header, then every row `rows` gives (it returns false when there
// are no more). The old file, if any, stays until the new one is complete. Throws DbeError.
void writeCsvFile(const QString &path, const QList<FieldDef> &fields,
                  const std::function<bool(QList<QVariant> &values)> &rows);

} // namespace vq::dbe

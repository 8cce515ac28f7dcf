#pragma once

#include "dbe/FieldDef.h"
#include "dbe/PlainRow.h"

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
    ~CsvWriter();
    CsvWriter(const CsvWriter &) = delete;
    CsvWriter &operator=(const CsvWriter &) = delete;

    void writeHeader(const QList<FieldDef> &fields);
    void writeRow(const QList<FieldDef> &fields, const QList<QVariant> &values);
    // The same from plain texts (see Cursor::fetchPlain). On a stream with a device the bytes
    // go to the device in large blocks, past the stream's text encoding; call flush() (or
    // destroy the writer) before writing to the stream again.
    void writeRow(const PlainRow &row);
    void flush();

    static QString quoted(const QString &text);

private:
    void writeLine(const QStringList &texts);

    QTextStream &m_out;
    QByteArray m_pending; // plain rows not yet on the device
};

// Writes a whole CSV file: the header, then every row `rows` gives (it returns false when there
// are no more). The old file, if any, stays until the new one is complete. Throws DbeError.
void writeCsvFile(const QString &path, const QList<FieldDef> &fields,
                  const std::function<bool(QList<QVariant> &values)> &rows);

} // namespace vq::dbe

#pragma once

#include "engine/expr/MemoryFieldSource.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace vq {

// A CSV file read whole: the first record names the fields, the others are data. Fields are
// separated by ",", ";" or a tab (whichever the header uses most), may be quoted with '"' (a
// doubled '"' inside stands for one) and may then hold separators and line breaks. Text is
// UTF-8, or Latin-1 when it is not valid UTF-8. Blank lines are skipped; records shorter than the
// header get empty fields.
class CsvTable
{
public:
    // Throws VortiqError when the text has no header, ends inside quotes, or a record has more
    // fields than the header. name is the table's dataset name.
    static CsvTable parse(const QByteArray &data, const QString &name);
    // The same for a file, which may also fail to be read; the dataset name is the file's base
    // name.
    static CsvTable load(const QString &path);

    const QString &name() const { return m_name; }
    const QStringList &header() const { return m_header; }
    int recordCount() const { return static_cast<int>(m_records.size()); }

    // Record number (counting from 1) as a field source named after the table, each field's
    // kind inferred from its text. Throws VortiqError when there is no such record.
    MemoryFieldSource record(int number) const;

    // The kind and value a CSV text stands for: integer (32-bit), float ("." decimals),
    // boolean ("true"/"false"), date ("yyyy-MM-dd"), date-time ("yyyy-MM-dd hh:mm[:ss]" or
    // with a "T"), else string.
    static std::pair<FieldKind, QVariant> inferValue(const QString &text);

private:
    QString m_name;
    QStringList m_header;
    QList<QStringList> m_records;
};

} // namespace vq

#pragma once

#include "dbe/CsvRecord.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringList>

namespace vq::dbe {

// Reads a delimited text file record by record (quoted fields may hold delimiters, doubled
// quotes and line breaks). The delimiter is the one of comma, semicolon and tab that the
// header line uses most. Each field is decoded as UTF-8, or as Latin-1 when its bytes are not
// UTF-8. Memory use does not grow with the file.
class CsvReader
{
public:
    // Throws DbeError when the file cannot be opened.
    explicit CsvReader(const QString &filePath);

    // Reads the next record into `fields` (and into `quoted` whether each field was quoted,
    // which tells an empty text from a missing value). Returns false at the end of the file;
    // blank lines are skipped. Throws DbeError, naming the file and line, for a quote that
    // does not close or text glued to a closing quote.
    bool readRecord(QStringList &fields, QList<bool> *quoted = nullptr);
    // The same, as raw bytes (see CsvRecord): what the importer reads, decoding only what it
    // must.
    bool readRecord(CsvRecord &record);

    // The line (from 1) on which the last record read began.
    qint64 recordLine() const { return m_recordLine; }
    char delimiter() const { return m_delimiter; }
    const QString &fileName() const { return m_fileName; }

private:
    int nextByte();
    int peekByte();
    bool refill();
    char detectDelimiter();
    [[noreturn]] void fail(const QString &problem, qint64 line) const;

    CsvRecord m_record; // the buffer readRecord(QStringList &) decodes from

    QFile m_file;
    QString m_fileName;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_line = 1;
    qint64 m_recordLine = 0;
    char m_delimiter = ',';
};

} // namespace vq::dbe

/*
 * Writes CSV with comma delimiters and CRLF line ends, quoting a field only when it holds a comma,
 * semicolon, tab, quote or line break, or has a blank at either edge. Two paths share one
 * QTextStream. writeLine() goes through the stream, while writeRow(PlainRow) builds UTF-8 bytes in
 * m_pending and writes them to the device in blocks; each path first flushes what the other has
 * buffered, so lines keep their order. writeCsvFile writes a header and rows through a QSaveFile
 * and commits only when the stream reports no error.
 */
#include "dbe/CsvWriter.h"

#include "dbe/DbeError.h"
#include "dbe/FieldValues.h"
#include "kernel/SaveFile.h"

#include <QSaveFile>
#include <QStringConverter>

namespace vq::dbe {

QString CsvWriter::quoted(const QString &text)
{
    // isSpace() here also counts Unicode blanks, so " a" becomes "\" a\"".
    const bool edgeBlank = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    const bool needsQuotes = edgeBlank || text.contains(u',') || text.contains(u'"')
                             || text.contains(u'\n') || text.contains(u'\r') || text.contains(u';')
                             || text.contains(u'\t');
    if (!needsQuotes)
        return text;
    QString escaped = text;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

namespace {

// 1 << 16, so pending rows are written in blocks of 64 KB.
constexpr qsizetype blockSize = 1 << 16;

bool isAsciiSpace(char c)
{
    // The range from '\t' to '\r' covers tab, LF, VT, FF and CR.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// `text` as a CSV field, by the rules of quoted().
void appendField(QByteArray &line, QByteArrayView text)
{
    // An empty text is written as "", and a NULL is written as nothing, so the reader can tell the
    // two apart.
    if (text.isEmpty()) {
        line += "\"\"";
        return;
    }
    const char first = text.front(), last = text.back();
    // Every special character is ASCII, and every byte of a multibyte UTF-8 character is at least
    // 0x80, so only the edges ever need decoding.
    if (static_cast<unsigned char>(first) >= 0x80 || static_cast<unsigned char>(last) >= 0x80) {
        // Whether an edge character is a blank takes decoding it.
        line += CsvWriter::quoted(QString::fromUtf8(text)).toUtf8();
        return;
    }
    bool needsQuotes = isAsciiSpace(first) || isAsciiSpace(last);
    for (qsizetype i = 0; i < text.size() && !needsQuotes; ++i) {
        const char c = text.at(i);
        needsQuotes = c == ',' || c == '"' || c == '\n' || c == '\r' || c == ';' || c == '\t';
    }
    if (!needsQuotes) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

} // namespace

CsvWriter::~CsvWriter()
{
    flush();
}

void CsvWriter::flush()
{
    if (m_pending.isEmpty())
        return;
    // With a device, the UTF-8 bytes bypass the stream's encoder; otherwise the stream gets
    // decoded text.
    if (QIODevice *device = m_out.device())
        device->write(m_pending);
    else
        m_out << QString::fromUtf8(m_pending);
    m_pending.resize(0);
}

void CsvWriter::writeLine(const QStringList &texts)
{
    flush();
    m_out << texts.join(u',') << "\r\n";
}

void CsvWriter::writeRow(const PlainRow &row)
{
    // An empty m_pending means the stream may still hold text from writeLine(), which must reach
    // the device before these bytes.
    if (m_pending.isEmpty())
        m_out.flush(); // what the stream holds goes first
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (i > 0)
            m_pending += ',';
        if (!row.isNull(i))
            appendField(m_pending, row.text(i));
    }
    m_pending += "\r\n";
    if (m_pending.size() >= blockSize)
        flush();
}

void CsvWriter::writeHeader(const QList<FieldDef> &fields)
{
    QStringList names;
    for (const FieldDef &f : fields)
        names << quoted(f.name);
    writeLine(names);
}

void CsvWriter::writeRow(const QList<FieldDef> &fields, const QList<QVariant> &values)
{
    QStringList texts;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        if (v.isNull() || !v.isValid()) {
            texts << QString();
            continue;
        }
        // Values beyond the field list are rendered as String.
        const FieldKind kind = i < fields.size() ? fields.at(i).kind : FieldKind::String;
        const QString text = plainText(kind, v);
        // An empty text is quoted so that it is not read back as a NULL.
        texts << (text.isEmpty() ? QStringLiteral("\"\"") : quoted(text));
    }
    writeLine(texts);
}

void writeCsvFile(const QString &path, const QList<FieldDef> &fields,
                  const std::function<bool(QList<QVariant> &values)> &rows)
{
    QSaveFile file(path);
    if (!openUnbuffered(file))
        throw DbeError(QStringLiteral("Não é possível criar o arquivo \"%1\"").arg(path),
                       file.errorString());
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    CsvWriter writer(out);
    writer.writeHeader(fields);
    QList<QVariant> values;
    while (rows(values))
        writer.writeRow(fields, values);
    // The stream's buffered text has to reach the file before its status is checked and the file
    // is committed; without a commit, QSaveFile leaves any existing file as it was.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit())
        throw DbeError(QStringLiteral("Não é possível gravar o arquivo \"%1\"").arg(path),
                       file.errorString());
}

} // namespace vq::dbe

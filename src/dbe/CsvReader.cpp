/*
 * Reads a delimited file through a byte buffer that refill() replaces only once every byte in it
 * is used, so nextByte() and peekByte() work across chunk ends, and the record scanners copy whole
 * runs straight from the buffer. The constructor loads the first chunk, steps past a UTF-8 byte
 * order mark and picks the delimiter from the header line, so all of that happens before any
 * record is read. readRecord(CsvRecord &) keeps m_line in step through CRLF pairs and quoted line
 * breaks. The QStringList overload decodes each field of the same record, held in m_record.
 */
#include "dbe/CsvReader.h"

#include "dbe/DbeError.h"
#include "kernel/TextDecoding.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace vq::dbe {

namespace {

// 1 << 20 bytes, so 1 MB is read per refill.
constexpr qsizetype chunkSize = 1 << 20;
// 64 MB; the error message shows it as maxRecordBytes >> 20, which is 64.
constexpr qsizetype maxRecordBytes = qsizetype(64) << 20;

} // namespace

CsvReader::CsvReader(const QString &filePath) : m_file(filePath)
{
    m_fileName = QFileInfo(filePath).fileName();
    if (!m_file.open(QIODevice::ReadOnly))
        throw DbeError(QStringLiteral("Não é possível abrir o arquivo \"%1\"").arg(filePath),
                       m_file.errorString());
    refill();
    // A byte order mark is only looked for at the start of the first chunk; setting m_pos past it
    // keeps it out of both the delimiter count and the first field name.
    if (m_buffer.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
    m_delimiter = detectDelimiter();
}

bool CsvReader::refill()
{
    // While unread bytes remain, the buffer is kept. An empty read reports false, which callers
    // take as the end of the file.
    if (m_pos < m_buffer.size())
        return true;
    m_buffer = m_file.read(chunkSize);
    m_pos = 0;
    return !m_buffer.isEmpty();
}

int CsvReader::nextByte()
{
    if (m_pos >= m_buffer.size() && !refill())
        return -1;
    return static_cast<unsigned char>(m_buffer.at(m_pos++));
}

int CsvReader::peekByte()
{
    if (m_pos >= m_buffer.size() && !refill())
        return -1;
    return static_cast<unsigned char>(m_buffer.at(m_pos));
}

char CsvReader::detectDelimiter()
{
    // Counts candidates on the header line (within the first chunk), outside quotes.
    int comma = 0, semicolon = 0, tab = 0;
    bool inQuotes = false;
    // Only the header line inside the first chunk is counted, so a header longer than 1 MB is
    // judged on its first part.
    for (qsizetype i = m_pos; i < m_buffer.size(); ++i) {
        const char c = m_buffer.at(i);
        // A doubled quote toggles the flag twice, so the state stays right.
        if (c == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes && (c == '\n' || c == '\r'))
            break;
        else if (!inQuotes && c == ',')
            ++comma;
        else if (!inQuotes && c == ';')
            ++semicolon;
        else if (!inQuotes && c == '\t')
            ++tab;
    }
    // Semicolon wins a tie with tab but must beat comma; tab must beat both. For the header
    // "a;b,c" the counts are 1 and 1, so comma is chosen.
    if (semicolon > comma && semicolon >= tab)
        return ';';
    if (tab > comma && tab > semicolon)
        return '\t';
    return ',';
}

void CsvReader::fail(const QString &problem, qint64 line) const
{
    throw DbeError(QStringLiteral("Arquivo \"%1\" inválido na linha %2: %3.")
                       .arg(m_fileName, QString::number(line), problem));
}

bool CsvReader::readRecord(QStringList &fields, QList<bool> *quoted)
{
    fields.clear();
    if (quoted)
        quoted->clear();
    if (!readRecord(m_record))
        return false;
    for (qsizetype i = 0; i < m_record.size(); ++i)
        fields << decodeUtf8OrLatin1(m_record.field(i));
    if (quoted)
        *quoted = m_record.quoted;
    return true;
}

bool CsvReader::readRecord(CsvRecord &record)
{
    record.clear();
    // Skip blank lines between records.
    for (;;) {
        const int c = peekByte();
        if (c == -1)
            return false;
        if (c == '\n') {
            ++m_line;
            ++m_pos;
        } else if (c == '\r') {
            ++m_pos;
            // For a CRLF pair, the line is counted when the LF is skipped on the next turn; a lone
            // CR counts here.
            if (peekByte() != '\n')
                ++m_line;
        } else {
            break;
        }
    }
    m_recordLine = m_line;
    QByteArray &bytes = record.bytes;
    qsizetype fieldStart = 0;
    bool fieldQuoted = false;
    // A file without line ends (or not text at all) must not fill the memory.
    auto checkSize = [&] {
        if (bytes.size() > maxRecordBytes)
            fail(QStringLiteral("registro maior que %1 MB").arg(maxRecordBytes >> 20),
                 m_recordLine);
    };
    auto endField = [&] {
        checkSize();
        record.ends.append(bytes.size());
        record.quoted.append(fieldQuoted);
        fieldStart = bytes.size();
        fieldQuoted = false;
    };
    for (;;) {
        int c = nextByte();
        // A record ends at LF, CR, CRLF or the end of the file. A trailing delimiter still closes
        // a last, empty field, so "a,b," gives three fields.
        if (c == -1 || c == '\n' || c == '\r') {
            if (c == '\r' && peekByte() == '\n')
                ++m_pos;
            if (c != -1)
                ++m_line;
            endField();
            return true;
        }
        if (c == m_delimiter) {
            endField();
            continue;
        }
        // A quote opens a quoted field only as the field's first byte.
        if (c == '"' && bytes.size() == fieldStart && !fieldQuoted) {
            fieldQuoted = true;
            const qint64 opened = m_line;
            for (;;) {
                // The run up to the next quote is copied in one go.
                if (m_pos >= m_buffer.size() && !refill())
                    fail(QStringLiteral("as aspas abertas nesta linha não se fecham"), opened);
                const char *data = m_buffer.constData();
                const auto *quote = static_cast<const char *>(
                    std::memchr(data + m_pos, '"', size_t(m_buffer.size() - m_pos)));
                const qsizetype end = quote ? quote - data : m_buffer.size();
                // Only LF bytes inside quotes raise the line count.
                m_line += std::count(data + m_pos, data + end, '\n');
                bytes.append(data + m_pos, end - m_pos);
                m_pos = end;
                checkSize();
                if (!quote)
                    continue;
                ++m_pos;
                // A quote followed by another is an escaped quote. peekByte() may load the next
                // chunk here, which is why data is fetched again at the top of the loop.
                if (peekByte() == '"') {
                    ++m_pos;
                    bytes += '"';
                    continue;
                }
                break;
            }
            const int after = peekByte();
            // Text glued to a closing quote, as in "ab"c, fails.
            if (after != -1 && after != m_delimiter && after != '\n' && after != '\r')
                fail(QStringLiteral("texto depois das aspas de fechamento"), m_line);
            continue;
        }
        // A quote inside an unquoted field is an ordinary character (5" disks). The rest of
        // an unquoted run is copied in one go.
        bytes += char(c);
        const char *data = m_buffer.constData();
        qsizetype end = m_pos;
        // The scan stops at the end of the buffer; the next nextByte() loads the next chunk and
        // the field carries on.
        while (end < m_buffer.size() && data[end] != m_delimiter && data[end] != '\n'
               && data[end] != '\r')
            ++end;
        bytes.append(data + m_pos, end - m_pos);
        m_pos = end;
        checkSize();
    }
}

} // namespace vq::dbe

/*
 * Parses the textual form of component streams into the same `ObjectRecord` trees as the binary
 * reader. A hand-written lexer (`skipBlanks`, `lexToken`, `lexText`) produces text, number, word
 * and symbol tokens tagged with their line. `peek` lexes into a lookahead deque on demand and
 * `next` pops from it, so parsing decisions can look one or two tokens ahead. `readRecord`,
 * `readProperty` and `readValue` recurse with a depth checked against `RecordReader::maxDepth`.
 * Every error goes through `fail`, which throws with the line number prefixed. Hex data in braces
 * is read straight from the text, bypassing the lexer.
 */
#include "kernel/stream/RecordTextReader.h"

#include "kernel/VortiqError.h"
#include "kernel/stream/RecordReader.h"

#include <bit>
#include <charconv>
#include <limits>

namespace vq::stream {

namespace {

// Only ASCII letters or an underscore start a word, so a leading digit always starts a number
// token.
bool isWordStart(QChar c)
{
    return (c.unicode() < 128 && c.isLetter()) || c == u'_';
}

// The dot counts as a word character, so dotted paths like "Font.Size" are one word and "1.5" is
// one number token.
bool isWordChar(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_' || c == u'.');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isHex(const QString &text)
{
    for (QChar c : text)
        if (!isHexDigit(c))
            return false;
    return !text.isEmpty();
}

bool isSymbolChar(QChar c)
{
    return QStringLiteral("=:[](){}<>,").contains(c);
}

template <class T>
bool parseNumber(const QString &text, T &value)
{
    const QByteArray bytes = text.toLatin1();
    const char *end = bytes.constData() + bytes.size();
    const auto result = std::from_chars(bytes.constData(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// "-12.5" -> -125000 ten-thousandths, exactly; false when malformed or out of range.
bool parseCurrency(const QString &text, qint64 &units)
{
    QString digits = text;
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+'))
        digits.remove(0, 1);
    const qsizetype point = digits.indexOf(u'.');
    QString whole = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    if (whole.isEmpty() || fraction.size() > 4)
        return false;
    for (QChar c : whole + fraction)
        if (!isDigit(c))
            return false;
    quint64 magnitude = 0;
    for (QChar c : whole + fraction.leftJustified(4, u'0')) {
        // The check comes before each multiply, so the magnitude can never wrap.
        if (magnitude > (std::numeric_limits<quint64>::max() - 9) / 10)
            return false;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
    }
    // A negative value may reach one more than the positive maximum, which is the 64-bit minimum.
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (magnitude > limit)
        return false;
    // Negating in unsigned arithmetic reaches the 64-bit minimum without signed overflow.
    units = negative ? qint64(quint64(0) - magnitude) : qint64(magnitude);
    return true;
}

} // namespace

// At least one record is read, and more follow while tokens remain.
std::vector<ObjectRecord> RecordTextReader::readRecords(const QString &text)
{
    RecordTextReader reader(text);
    std::vector<ObjectRecord> records;
    do
        records.push_back(reader.readRecord());
    while (!reader.atEnd());
    return records;
}

// Always throws; callers rely on it not returning, including at the ends of non-void functions.
void RecordTextReader::fail(const QString &message, int line) const
{
    throw VortiqError(QStringLiteral("Linha %1: %2").arg(line).arg(message));
}

void RecordTextReader::enter(int depth, int line) const
{
    if (depth > RecordReader::maxDepth)
        fail(QStringLiteral("aninhamento profundo demais"), line);
}

// Newlines are counted here so tokens and errors report the right line.
void RecordTextReader::skipBlanks()
{
    while (m_position < m_text.size()) {
        const QChar c = m_text.at(m_position);
        if (c == u'\n')
            ++m_line;
        else if (!c.isSpace())
            return;
        ++m_position;
    }
}

// A token's line is fixed when it is lexed, so a looked-ahead token keeps its own line.
const RecordTextReader::Token &RecordTextReader::peek(int ahead)
{
    while (int(m_lookahead.size()) <= ahead)
        m_lookahead.push_back(lexToken());
    return m_lookahead.at(ahead);
}

RecordTextReader::Token RecordTextReader::next()
{
    peek();
    Token token = std::move(m_lookahead.front());
    m_lookahead.pop_front();
    return token;
}

RecordTextReader::Token RecordTextReader::lexToken()
{
    skipBlanks();
    Token token;
    token.line = m_line;
    // At the end of the text the token is returned as constructed, which `atEnd` treats as the end
    // marker.
    if (m_position >= m_text.size())
        return token;
    const QChar c = m_text.at(m_position);
    const QChar following = m_position + 1 < m_text.size() ? m_text.at(m_position + 1) : QChar();
    if (c == u'\'' || c == u'#') {
        token.kind = TokenKind::Text;
        token.text = lexText();
    } else if (isDigit(c) || ((c == u'-' || c == u'+') && isDigit(following))) {
        token.kind = TokenKind::Number;
        const qsizetype start = m_position++;
        while (m_position < m_text.size()) {
            const QChar d = m_text.at(m_position);
            const QChar previous = m_text.at(m_position - 1);
            const bool exponentSign =
                (d == u'-' || d == u'+') && (previous == u'e' || previous == u'E');
            if (!(isWordChar(d) || exponentSign))
                break;
            ++m_position;
        }
        token.text = m_text.mid(start, m_position - start);
    } else if (isWordStart(c)) {
        token.kind = TokenKind::Word;
        const qsizetype start = m_position;
        while (m_position < m_text.size() && isWordChar(m_text.at(m_position)))
            ++m_position;
        token.text = m_text.mid(start, m_position - start);
    } else if (isSymbolChar(c)) {
        token.kind = TokenKind::Symbol;
        // Symbols are always a single character.
        token.text = c;
        ++m_position;
    } else {
        fail(QStringLiteral("caractere inesperado '%1'").arg(c), m_line);
    }
    return token;
}

// Quoted pieces and #n codes, joined directly or by "+" across blanks.
QString RecordTextReader::lexText()
{
    QString text;
    for (;;) {
        if (m_position < m_text.size() && m_text.at(m_position) == u'\'') {
            ++m_position;
            for (;;) {
                // A quoted piece must close on the same line.
                if (m_position >= m_text.size() || m_text.at(m_position) == u'\n')
                    fail(QStringLiteral("texto sem aspas de fechamento"), m_line);
                const QChar c = m_text.at(m_position++);
                if (c != u'\'') {
                    text += c;
                } else if (m_position < m_text.size() && m_text.at(m_position) == u'\'') {
                    text += u'\'';
                    ++m_position;
                } else {
                    break;
                }
            }
        } else if (m_position < m_text.size() && m_text.at(m_position) == u'#') {
            // At most seven digits are read. An empty code or one above 0x10FFFF fails, and a code
            // above 0xFFFF is added as a surrogate pair.
            const qsizetype start = ++m_position;
            while (m_position < m_text.size() && isDigit(m_text.at(m_position))
                   && m_position - start < 7)
                ++m_position;
            bool ok = false;
            const uint code = m_text.mid(start, m_position - start).toUInt(&ok);
            if (!ok || code > 0x10FFFF)
                fail(QStringLiteral("código de caractere inválido"), m_line);
            if (code > 0xFFFF) {
                const char32_t wide = code;
                text += QString::fromUcs4(&wide, 1);
            } else
                text += QChar(char16_t(code));
        } else if (!textContinues()) {
            return text;
        }
    }
}

// After a piece: whether a "+" and another piece follow; consumes the "+" if so.
bool RecordTextReader::textContinues()
{
    const qsizetype position = m_position;
    const int line = m_line;
    skipBlanks();
    if (m_position < m_text.size() && m_text.at(m_position) == u'+') {
        ++m_position;
        skipBlanks();
        if (m_position < m_text.size()
            && (m_text.at(m_position) == u'\'' || m_text.at(m_position) == u'#'))
            return true;
    }
    m_position = position;
    m_line = line;
    return false;
}

// Called after the "{" token has been taken. Any already-lexed lookahead lies past the brace and
// would be skipped by reading raw text, so that case fails. Blanks are ignored, and an odd digit
// count fails; "{0A ff}" gives two bytes.
QByteArray RecordTextReader::readHexUntilBrace()
{
    if (!m_lookahead.empty())
        fail(QStringLiteral("'{' inesperado"), m_line);
    QByteArray hex;
    for (;;) {
        if (m_position >= m_text.size())
            fail(QStringLiteral("falta '}'"), m_line);
        const QChar c = m_text.at(m_position++);
        if (c == u'}')
            break;
        if (c == u'\n')
            ++m_line;
        else if (c.isSpace())
            continue;
        else if (isHexDigit(c))
            hex.append(char(c.unicode()));
        else
            fail(QStringLiteral("dígito hexadecimal inválido '%1'").arg(c), m_line);
    }
    if (hex.size() % 2)
        fail(QStringLiteral("número ímpar de dígitos hexadecimais"), m_line);
    return QByteArray::fromHex(hex);
}

// Matches by first character only; symbol tokens are a single character.
bool RecordTextReader::isSymbol(const Token &token, QChar symbol) const
{
    return token.kind == TokenKind::Symbol && token.text.at(0) == symbol;
}

// Keyword matching is case-insensitive.
bool RecordTextReader::isWord(const Token &token, QLatin1StringView word) const
{
    return token.kind == TokenKind::Word && token.text.compare(word, Qt::CaseInsensitive) == 0;
}

bool RecordTextReader::isRecordKeyword(const Token &token) const
{
    return isWord(token, QLatin1StringView("object"))
           || isWord(token, QLatin1StringView("inherited"))
           || isWord(token, QLatin1StringView("inline"));
}

RecordTextReader::Token RecordTextReader::expectSymbol(QChar symbol)
{
    Token token = next();
    if (!isSymbol(token, symbol))
        fail(QStringLiteral("esperado '%1'").arg(symbol), token.line);
    return token;
}

RecordTextReader::Token RecordTextReader::expectWord()
{
    Token token = next();
    if (token.kind != TokenKind::Word)
        fail(QStringLiteral("esperado um nome"), token.line);
    return token;
}

bool RecordTextReader::atEnd()
{
    return peek().kind == TokenKind::End;
}

void RecordTextReader::expectEnd()
{
    if (!atEnd())
        fail(QStringLiteral("texto a mais depois do fim"), peek().line);
}

// A keyword followed by "=" is a property, so "Inline = True" still parses as an assignment.
bool RecordTextReader::atRecord()
{
    return isRecordKeyword(peek()) && !isSymbol(peek(1), u'=');
}

ObjectRecord RecordTextReader::readRecord()
{
    return readRecord(0);
}

PropertyEntry RecordTextReader::readProperty()
{
    return readProperty(0);
}

StreamValue RecordTextReader::readValue()
{
    return readValue(0);
}

// Accepts "object Name: Class", "object : Class" for an unnamed record, or "object Class". The
// keyword sets the Inherited or Inline flag, and a second-token colon decides whether the first
// word is the name.
ObjectRecord RecordTextReader::readRecord(int depth)
{
    const Token keyword = next();
    enter(depth, keyword.line);
    if (!isRecordKeyword(keyword))
        fail(QStringLiteral("esperado 'object'"), keyword.line);
    ObjectRecord record;
    quint8 flags = 0;
    if (isWord(keyword, QLatin1StringView("inherited")))
        flags = ObjectRecord::Inherited;
    else if (isWord(keyword, QLatin1StringView("inline")))
        flags = ObjectRecord::Inline;
    if (isSymbol(peek(), u':')) { // unnamed
        next();
    } else if (isSymbol(peek(1), u':')) {
        record.name = expectWord().text;
        next();
    }
    record.className = expectWord().text;
    if (isSymbol(peek(), u'[')) {
        next();
        const Token position = next();
        const StreamValue value =
            position.kind == TokenKind::Number ? numberValue(position) : StreamValue();
        // Positions with a 64-bit tag are rejected to match the binary reader, which reads
        // positions only with 8-, 16- or 32-bit tags.
        if (!value.isInteger() || value.tag() == ValueTag::Int64)
            fail(QStringLiteral("posição inválida"), position.line);
        expectSymbol(u']');
        flags |= ObjectRecord::ChildPosition;
        record.childPosition = value;
    }
    // Flags are stored only when something is set, so a plain "object" record has no prefix byte.
    if (flags)
        record.prefixFlags = flags;
    for (;;) {
        const Token &token = peek();
        if (token.kind == TokenKind::End)
            fail(QStringLiteral("falta 'end' do objeto %1").arg(record.name), keyword.line);
        // "end" closes the record unless it is followed by "=", in which case it is a property
        // named End.
        if (isWord(token, QLatin1StringView("end")) && !isSymbol(peek(1), u'=')) {
            next();
            break;
        }
        if (atRecord())
            record.children.push_back(readRecord(depth + 1));
        else
            record.properties.push_back(readProperty(depth + 1));
    }
    return record;
}

PropertyEntry RecordTextReader::readProperty(int depth)
{
    PropertyEntry entry;
    entry.name = expectWord().text;
    expectSymbol(u'=');
    entry.value = readValue(depth);
    return entry;
}

// Used for collection items, which end with "end" rather than a closing symbol. The final `next`
// consumes that "end".
std::vector<PropertyEntry> RecordTextReader::readPropertiesUntilEnd(int depth)
{
    std::vector<PropertyEntry> properties;
    while (!(isWord(peek(), QLatin1StringView("end")) && !isSymbol(peek(1), u'=')))
        properties.push_back(readProperty(depth));
    next();
    return properties;
}

// Words are the keywords True, False, nil and null in any case. A word followed by "(" is the
// raw-bits form, and any other word is an identifier of at most 255 characters.
StreamValue RecordTextReader::readValue(int depth)
{
    const Token token = next();
    enter(depth, token.line);
    switch (token.kind) {
    case TokenKind::End:
        // `fail` throws, so there is no fall-through into the next case.
        fail(QStringLiteral("falta um valor"), token.line);
    case TokenKind::Text:
        return StreamValue::text(token.text);
    case TokenKind::Number:
        return numberValue(token);
    case TokenKind::Word:
        if (isWord(token, QLatin1StringView("True")))
            return StreamValue::boolean(true);
        if (isWord(token, QLatin1StringView("False")))
            return StreamValue::boolean(false);
        if (isWord(token, QLatin1StringView("nil")))
            return StreamValue::nil();
        if (isWord(token, QLatin1StringView("null")))
            return {};
        if (isSymbol(peek(), u'('))
            return rawValue(token);
        if (token.text.size() > 255)
            fail(QStringLiteral("nome longo demais"), token.line);
        return StreamValue::ident(token.text);
    case TokenKind::Symbol:
        break;
    }
    const QChar symbol = token.text.at(0);
    // Sets are comma-separated words in brackets; "[]" gives an empty set.
    if (symbol == u'[') {
        QStringList members;
        if (!isSymbol(peek(), u']')) {
            members << expectWord().text;
            while (isSymbol(peek(), u',')) {
                next();
                members << expectWord().text;
            }
        }
        expectSymbol(u']');
        return StreamValue::set(members);
    }
    if (symbol == u'(') {
        std::vector<StreamValue> items;
        while (!isSymbol(peek(), u')')) {
            StreamValue item = readValue(depth + 1);
            // A null item is rejected inside a list.
            if (item.tag() == ValueTag::Null)
                fail(QStringLiteral("null não pode estar numa lista"), token.line);
            items.push_back(std::move(item));
        }
        next();
        return StreamValue::list(std::move(items));
    }
    if (symbol == u'{')
        return StreamValue::binary(readHexUntilBrace());
    // Collections read as "<item ... end item [2] ... end>". An optional bracketed index per item
    // is held to the same width rule as child positions.
    if (symbol == u'<') {
        std::vector<CollectionItem> items;
        while (!isSymbol(peek(), u'>')) {
            const Token item = next();
            if (!isWord(item, QLatin1StringView("item")))
                fail(QStringLiteral("esperado 'item'"), item.line);
            CollectionItem collectionItem;
            if (isSymbol(peek(), u'[')) {
                next();
                const Token index = next();
                const StreamValue value =
                    index.kind == TokenKind::Number ? numberValue(index) : StreamValue();
                if (!value.isInteger() || value.tag() == ValueTag::Int64)
                    fail(QStringLiteral("índice inválido"), index.line);
                expectSymbol(u']');
                collectionItem.index = value;
            }
            collectionItem.properties = readPropertiesUntilEnd(depth + 1);
            items.push_back(std::move(collectionItem));
        }
        next();
        return StreamValue::collection(std::move(items));
    }
    fail(QStringLiteral("valor inesperado '%1'").arg(symbol), token.line);
}

// The last letter selects the type: s for single, c for currency, d for date. Otherwise a dot or
// exponent gives a real, so "3e2" is 300.0, and plain digits give a 64-bit integer, as with "42".
// A leading "+" is stripped for reals and integers because `from_chars` rejects it.
StreamValue RecordTextReader::numberValue(const Token &token)
{
    const QString &text = token.text;
    const QChar suffix = text.back().toLower();
    const QString body = text.left(text.size() - 1);
    if (suffix == u's') {
        float value;
        if (parseNumber(body, value))
            return StreamValue::single(value);
    } else if (suffix == u'c') {
        qint64 units;
        if (parseCurrency(body, units))
            return StreamValue::currency(units);
    } else if (suffix == u'd') {
        double value;
        if (parseNumber(body, value))
            return StreamValue::date(value);
    } else if (text.contains(u'.') || text.contains(u'e') || text.contains(u'E')) {
        double value;
        QString plain = text.startsWith(u'+') ? text.mid(1) : text;
        if (parseNumber(plain, value))
            return StreamValue::real(value);
    } else {
        qint64 value;
        QString plain = text.startsWith(u'+') ? text.mid(1) : text;
        if (parseNumber(plain, value))
            return StreamValue::integer(value);
    }
    fail(QStringLiteral("número inválido '%1'").arg(text), token.line);
}

// Extended(hex), Single(hex), Date(hex): the bits of values no decimal gives back exactly.
StreamValue RecordTextReader::rawValue(const Token &kind)
{
    expectSymbol(u'(');
    const Token bits = next();
    expectSymbol(u')');
    const QString &hex = bits.text;
    bool ok = isHex(hex);
    if (isWord(kind, QLatin1StringView("Extended")) && ok && hex.size() == 20) {
        bool high = false;
        bool low = false;
        Extended80 value{hex.mid(4).toULongLong(&low, 16), quint16(hex.left(4).toUInt(&high, 16))};
        if (high && low)
            return StreamValue::extended(value);
    } else if (isWord(kind, QLatin1StringView("Single")) && ok && hex.size() == 8) {
        const quint32 value = hex.toUInt(&ok, 16);
        if (ok)
            return StreamValue::single(std::bit_cast<float>(value));
    } else if (isWord(kind, QLatin1StringView("Date")) && ok && hex.size() == 16) {
        const quint64 value = hex.toULongLong(&ok, 16);
        if (ok)
            return StreamValue::date(std::bit_cast<double>(value));
    }
    fail(QStringLiteral("valor inválido %1(%2)").arg(kind.text, hex), kind.line);
}

} // namespace vq::stream

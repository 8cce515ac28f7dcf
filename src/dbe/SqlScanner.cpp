/*
 * Splits SQL text into tokens with positions and source text, following a dialect's quoting rules,
 * and answers questions about statements from that token list. scan runs once in the constructor,
 * appending tokens in source order so their starts and lengths cover the text without gaps. It
 * sets the unterminated flag when a literal, quoted name or block comment runs to the end. Each
 * static helper builds a scanner and walks its tokens: singleStatement and filterProblem check
 * structure, firstKeyword and names read words, and replaceFileNames rewrites file names while
 * copying untouched stretches verbatim.
 */
#include "dbe/SqlScanner.h"

namespace vq::dbe {

namespace {

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

QString quoteName(const QString &name)
{
    // Embedded double quotes are doubled: a"b becomes "a""b".
    QString escaped = name;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

} // namespace

SqlScanner::SqlScanner(const QString &sql, Dialect dialect)
{
    scan(sql, dialect);
}

void SqlScanner::scan(const QString &sql, Dialect dialect)
{
    const bool postgres = dialect == Dialect::PostgreSql;
    const bool mysql = dialect == Dialect::MySql;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto add = [&](Token::Kind kind, qsizetype start, qsizetype end, QString text) {
        m_tokens.append({kind, start, end - start, std::move(text)});
    };
    // Reads a quoted run starting at `i` (the opening quote); a doubled closing quote is an
    // escaped one. With `backslash`, a backslash escapes the next character.
    auto quoted = [&](QChar close, bool backslash) {
        qsizetype j = i + 1;
        QString inner;
        while (j < n) {
            const QChar c = sql.at(j);
            // A backslash escapes only when a character follows it; a final backslash is kept as
            // an ordinary character.
            if (backslash && c == u'\\' && j + 1 < n) {
                inner += sql.at(j + 1);
                j += 2;
                continue;
            }
            if (c == close) {
                // Doubling escapes every closing quote except ']': 'it''s' reads as it's, but in
                // [a]]b] the first ']' closes the name.
                if (j + 1 < n && sql.at(j + 1) == close && close != u']') {
                    inner += close;
                    j += 2;
                    continue;
                }
                return std::pair{j + 1, inner};
            }
            inner += c;
            ++j;
        }
        // Running off the end marks the text unterminated and makes the token reach the end.
        m_unterminated = true;
        return std::pair{n, inner};
    };

    while (i < n) {
        const QChar c = sql.at(i);
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && sql.at(i).isSpace())
                ++i;
            add(Token::Space, start, i, sql.mid(start, i - start));
        } else if ((c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') || (mysql && c == u'#')) {
            // A line comment stops before the newline, which then starts a Space token; in MySQL
            // '#' also starts one.
            while (i < n && sql.at(i) != u'\n')
                ++i;
            add(Token::Comment, start, i, sql.mid(start, i - start));
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype close = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (close < 0)
                m_unterminated = true;
            // An unclosed block comment swallows the rest of the text.
            i = close < 0 ? n : close + 2;
            add(Token::Comment, start, i, sql.mid(start, i - start));
        } else if (c == u'\'') {
            // Only MySQL lets a backslash escape inside a single-quoted string.
            auto [end, inner] = quoted(u'\'', mysql);
            i = end;
            add(Token::String, start, i, sql.mid(start, i - start));
        } else if (postgres && (c == u'E' || c == u'e') && i + 1 < n && sql.at(i + 1) == u'\'') {
            // E'...' strings exist only for PostgreSQL; the E becomes part of the String token
            // because the token starts at `start`.
            ++i; // an escape string: backslashes escape
            auto [end, inner] = quoted(u'\'', true);
            i = end;
            add(Token::String, start, i, sql.mid(start, i - start));
        } else if (mysql && c == u'"') {
            auto [end, inner] = quoted(u'"', true);
            i = end;
            add(Token::String, start, i, sql.mid(start, i - start));
        } else if (c == u'"' || (c == u'`' && !postgres) || (c == u'[' && !postgres && !mysql)) {
            // The token keeps only the inner text with doubled quotes collapsed. Backticks quote
            // names outside PostgreSQL, and brackets only in the standard dialect.
            auto [end, inner] = quoted(c == u'[' ? u']' : c, false);
            i = end;
            add(Token::QuotedName, start, i, inner);
        } else if (postgres && c == u'$' && i + 1 < n
                   && (sql.at(i + 1) == u'$' || isWordStart(sql.at(i + 1)))) {
            // A dollar-quoted string: $tag$ ... $tag$.
            qsizetype j = i + 1;
            // For "$fn$ body $fn$" the tag is "$fn$", and the token ends after its next
            // occurrence; "$a+" finds no closing '$' and becomes the Symbol "$a".
            while (j < n && sql.at(j) != u'$' && isWordChar(sql.at(j)))
                ++j;
            if (j < n && sql.at(j) == u'$') {
                const QString tag = sql.mid(i, j - i + 1);
                const qsizetype close = sql.indexOf(tag, j + 1);
                if (close < 0)
                    m_unterminated = true;
                i = close < 0 ? n : close + tag.size();
                add(Token::String, start, i, sql.mid(start, i - start));
            } else {
                i = j;
                add(Token::Symbol, start, i, sql.mid(start, i - start));
            }
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(sql.at(i)))
                ++i;
            add(Token::Word, start, i, sql.mid(start, i - start));
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql.at(i + 1).isDigit())) {
            // Letters and dots stay inside the number, so "1.5e3" and "12abc" are each one Number
            // token.
            while (i < n && (sql.at(i).isLetterOrNumber() || sql.at(i) == u'.'))
                ++i;
            add(Token::Number, start, i, sql.mid(start, i - start));
        } else if (c == u';') {
            ++i;
            add(Token::Semicolon, start, i, QStringLiteral(";"));
        } else {
            ++i;
            add(Token::Symbol, start, i, QString(c));
        }
    }
}

QString SqlScanner::singleStatement(const QString &sql, Dialect dialect, QString *error)
{
    const SqlScanner scanner(sql, dialect);
    if (scanner.isUnterminated()) {
        *error = QStringLiteral("texto, nome entre aspas ou comentário sem fechamento");
        return {};
    }
    qsizetype end = -1; // just past the statement's last meaningful token
    bool afterSemicolon = false;
    for (const Token &t : scanner.tokens()) {
        if (t.kind == Token::Space || t.kind == Token::Comment)
            continue;
        if (t.kind == Token::Semicolon) {
            // A semicolon separates statements only after a statement token, so "; SELECT 1;;"
            // passes and "SELECT 1; SELECT 2" fails at the second SELECT.
            afterSemicolon = end >= 0;
            continue;
        }
        if (afterSemicolon) {
            *error = QStringLiteral("somente um comando SQL é permitido por consulta");
            return {};
        }
        end = t.start + t.length;
    }
    if (end < 0) {
        *error = QStringLiteral("o texto SQL está vazio");
        return {};
    }
    // On success the error text is cleared.
    error->clear();
    // Keep comments before the end but drop what follows the last token (semicolons).
    return sql.left(end).trimmed();
}

QString SqlScanner::firstKeyword(const QString &sql, Dialect dialect)
{
    const SqlScanner scanner(sql, dialect);
    for (const Token &t : scanner.tokens()) {
        // Skipping opening parentheses and comments, "(SELECT 1)" and "-- x\nWITH ..." give SELECT
        // and WITH; a string, number or other symbol first gives empty.
        if (t.kind == Token::Space || t.kind == Token::Comment
            || (t.kind == Token::Symbol && t.text == u"("))
            continue;
        return t.kind == Token::Word ? t.text.toUpper() : QString();
    }
    return {};
}

QString SqlScanner::filterProblem(const QString &filter, Dialect dialect)
{
    const SqlScanner scanner(filter, dialect);
    if (scanner.isUnterminated())
        return QStringLiteral("texto ou nome entre aspas sem fechamento");
    int depth = 0;
    // Only Symbol parentheses count, so those inside strings or quoted names are ignored; ")("
    // fails at the first ")".
    for (const Token &t : scanner.tokens()) {
        if (t.kind == Token::Semicolon)
            return QStringLiteral("o filtro não pode conter \";\"");
        if (t.kind == Token::Comment)
            return QStringLiteral("o filtro não pode conter comentários");
        if (t.kind == Token::Symbol && t.text == u"(")
            ++depth;
        if (t.kind == Token::Symbol && t.text == u")" && --depth < 0)
            return QStringLiteral("\")\" sem \"(\" correspondente");
    }
    if (depth != 0)
        return QStringLiteral("\"(\" sem \")\" correspondente");
    return {};
}

QStringList SqlScanner::names(const QString &sql)
{
    QStringList result;
    // Always scans with the standard dialect, as replaceFileNames does.
    const SqlScanner scanner(sql);
    for (const Token &t : scanner.tokens())
        if (t.kind == Token::Word || t.kind == Token::QuotedName)
            result << t.text;
    return result;
}

QString SqlScanner::replaceFileNames(const QString &sql, const QString &extension,
                                     const std::function<bool(const QString &)> &isTable)
{
    const SqlScanner scanner(sql);
    const QList<Token> &tokens = scanner.tokens();
    const QString suffix = u'.' + extension;
    QString out;
    qsizetype copied = 0;
    for (qsizetype k = 0; k < tokens.size(); ++k) {
        const Token &t = tokens.at(k);
        // With extension "dbf", "Orders.DBF" becomes "Orders" when isTable accepts Orders; a
        // quoted name that is not a table stays as written.
        if (t.kind == Token::QuotedName && t.text.endsWith(suffix, Qt::CaseInsensitive)) {
            const QString table = t.text.chopped(suffix.size());
            if (isTable(table)) {
                out += sql.mid(copied, t.start - copied) + quoteName(table);
                copied = t.start + t.length;
            }
            continue;
        }
        // word "." extension, written without blanks between them
        if (t.kind == Token::Word && k + 2 < tokens.size() && tokens.at(k + 1).text == u"."
            && tokens.at(k + 1).kind == Token::Symbol && tokens.at(k + 2).kind == Token::Word
            && tokens.at(k + 2).text.compare(extension, Qt::CaseInsensitive) == 0
            && isTable(t.text)) {
            // The three tokens must be adjacent, so a blank around the dot leaves Space tokens
            // between them and the text unchanged.
            out += sql.mid(copied, t.start - copied) + quoteName(t.text);
            copied = tokens.at(k + 2).start + tokens.at(k + 2).length;
            k += 2;
        }
    }
    // `copied` marks how far the source is already in `out`; the rest of the text is appended
    // verbatim.
    return out + sql.mid(copied);
}

} // namespace vq::dbe

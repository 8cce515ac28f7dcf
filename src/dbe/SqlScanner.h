#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vq::dbe {

// A lexical view of SQL text, enough to tell statements, literals, quoted names and comments
// apart without parsing: the engine uses it to refuse a second statement, to confine a record
// filter to one expression and to find the tables a local query names.
class SqlScanner
{
public:
    // Quoting rules differ between servers; scanning with the wrong ones could hide a
    // semicolon inside what the server reads as two statements.
    enum class Dialect {
        Standard,   // SQLite: '' strings, "" `` [] names
        PostgreSql, // also E'\'' strings and $tag$ strings; [ is an operator
        MySql,      // backslash escapes in strings, `` names
    };

    struct Token
    {
        enum Kind { Word, QuotedName, String, Number, Symbol, Semicolon, Comment, Space };
        Kind kind;
        qsizetype start;
        qsizetype length;
        QString text; // a quoted name without its quotes; otherwise the source text
    };

    explicit SqlScanner(const QString &sql, Dialect dialect = Dialect::Standard);

    const QList<Token> &tokens() const { return m_tokens; }
    // A string, quoted name or block comment that never closes.
    bool isUnterminated() const { return m_unterminated; }

    // The text as one statement: trailing semicolons and blanks removed. Returns an empty
    // string with `error` set when the text holds no statement, more than one, or an
    // unterminated literal.
    static QString singleStatement(const QString &sql, Dialect dialect, QString *error);
    // The first keyword (upper case), skipping blanks, comments and opening parentheses.
    static QString firstKeyword(const QString &sql, Dialect dialect);
    // Why `filter` is not one self-contained expression (empty when it is): a semicolon,
    // a comment, an unterminated literal or parentheses that do not pair up.
    static QString filterProblem(const QString &filter, Dialect dialect);
    // Every bare word and quoted name, in order.
    static QStringList names(const QString &sql);
    // `table.ext` and "table.ext" naming a table file become the quoted table name, so that
    // SQL written with file names runs on the tables those files hold.
    static QString replaceFileNames(const QString &sql, const QString &extension,
                                    const std::function<bool(const QString &)> &isTable);

private:
    void scan(const QString &sql, Dialect dialect);

    QList<Token> m_tokens;
    bool m_unterminated = false;
};

} // namespace vq::dbe

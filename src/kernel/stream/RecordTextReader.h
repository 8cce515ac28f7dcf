#pragma once

#include "kernel/stream/ObjectRecord.h"

#include <QString>

#include <deque>
#include <vector>

namespace vq::stream {

// Reads the text form that RecordTextWriter writes back into object records. A quoted text
// becomes a String, an LString or a UTF8String by the writer's rule, an integer the smallest
// integer tag. Errors throw VortiqError with the line: "Linha 3: ...".
class RecordTextReader
{
public:
    explicit RecordTextReader(const QString &text) : m_text(text) {}

    bool atEnd();
    // Whether a record starts next (object, inherited or inline, not followed by "=").
    bool atRecord();
    ObjectRecord readRecord();
    PropertyEntry readProperty();
    StreamValue readValue();
    // Fails unless only blanks remain.
    void expectEnd();
    // The line of what comes next (for callers' own messages).
    int line() { return peek().line; }

    // One or more records and nothing else.
    static std::vector<ObjectRecord> readRecords(const QString &text);

private:
    enum class TokenKind { End, Word, Number, Text, Symbol };
    struct Token
    {
        TokenKind kind = TokenKind::End;
        QString text;
        int line = 1;
    };

    const Token &peek(int ahead = 0);
    Token next();
    Token lexToken();
    void skipBlanks();
    QString lexText();
    bool textContinues();
    QByteArray readHexUntilBrace();

    ObjectRecord readRecord(int depth);
    StreamValue readValue(int depth);
    std::vector<PropertyEntry> readPropertiesUntilEnd(int depth);
    PropertyEntry readProperty(int depth);
    StreamValue numberValue(const Token &token);
    StreamValue rawValue(const Token &kind);
    Token expectSymbol(QChar symbol);
    Token expectWord();
    bool isSymbol(const Token &token, QChar symbol) const;
    bool isWord(const Token &token, QLatin1StringView word) const;
    bool isRecordKeyword(const Token &token) const;
    [[noreturn]] void fail(const QString &message, int line) const;
    void enter(int depth, int line) const;

    QString m_text;
    qsizetype m_position = 0;
    int m_line = 1;
    std::deque<Token> m_lookahead;
};

} // namespace vq::stream

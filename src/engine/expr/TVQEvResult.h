#pragma once

#include <QString>

namespace vq {

// A value of the expression language: integer (32-bit), float (double), string (at most 255
// characters; longer texts are cut), boolean, or error (a message of at most 255 characters).
// Errors are values: they travel through operators and print as their message.
class TVQEvResult
{
public:
    enum class Kind { Integer, Float, String, Boolean, Error };

    static constexpr int MaxTextLength = 255;

    // The integer 0.
    TVQEvResult() = default;

    static TVQEvResult fromInteger(int value);
    static TVQEvResult fromFloat(double value);
    static TVQEvResult fromString(const QString &text);
    static TVQEvResult fromBoolean(bool value);
    static TVQEvResult fromError(const QString &message);

    Kind kind() const { return m_kind; }
    bool isError() const { return m_kind == Kind::Error; }
    bool isNumeric() const { return m_kind == Kind::Integer || m_kind == Kind::Float; }

    // The payloads; each is meaningful for its own kind only (toFloat() also for integers).
    int toInteger() const { return m_integer; }
    double toFloat() const { return m_kind == Kind::Integer ? m_integer : m_float; }
    bool toBoolean() const { return m_boolean; }
    // The string of a string, the message of an error.
    const QString &string() const { return m_text; }

    // The value as text: integers in decimal, floats in the general number format, booleans
    // "True" or "False", strings as they are, errors as their message.
    QString text() const;

    // "INTEGER", "FLOAT", "STRING", "BOOLEAN" or "ERROR".
    static QString kindName(Kind kind);

    // Same kind and same payload (floats compared exactly).
    bool operator==(const TVQEvResult &other) const;

    // Orders texts by character code, case-sensitive, a prefix before the longer text: the
    // byte-wise order of 8-bit texts, extended to every character. Returns -1, 0 or 1.
    static int compareTexts(const QString &a, const QString &b);

    // Cuts a text to MaxTextLength characters, never inside a surrogate pair.
    static QString cut(const QString &text);

private:
    Kind m_kind = Kind::Integer;
    int m_integer = 0;
    double m_float = 0;
    bool m_boolean = false;
    QString m_text;
};

} // namespace vq

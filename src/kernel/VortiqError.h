#pragma once

#include <QString>
#include <exception>
#include <string>

namespace vq {

// The one failure type of the program: carries the message the user sees (Portuguese where
// the program fixes it). Commands catch it and show the standard error box.
class VortiqError : public std::exception
{
public:
    explicit VortiqError(QString message);

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

} // namespace vq

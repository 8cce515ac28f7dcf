#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vq {

// Writes a staged file in large blocks and fails loudly: every write that does not reach the
// disk whole (a full disk, a size limit) throws VortiqError naming `shownPath`, the name the
// user chose, so no writer can finish on a short file.
class OutputFile
{
public:
    // Opens `path` for writing, emptied.
    OutputFile(const QString &path, QString shownPath);

    void write(const QByteArray &bytes);
    void write(const char *text) { write(QByteArray(text)); }
    void write(const QString &text) { write(text.toUtf8()); }
    // Writes what is buffered and closes the file.
    void close();

private:
    void flush();
    [[noreturn]] void fail();

    QFile m_file;
    QString m_shownPath;
    QByteArray m_buffer;
};

} // namespace vq

#pragma once

#include <QIODevice>

namespace vq {

// Passes writes on to `target` and remembers any that did not go through whole. A stream
// writer (QPdfWriter's QDataStream) stops at the first short write without telling the file,
// which took part of the bytes and so reports no error: a full disk would pass for success.
class WholeWriteDevice : public QIODevice
{
public:
    explicit WholeWriteDevice(QIODevice &target) : m_target(target) {}

    bool failed() const { return m_failed; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 written = m_failed ? -1 : m_target.write(data, length);
        if (written != length)
            m_failed = true;
        return written;
    }

private:
    QIODevice &m_target;
    bool m_failed = false;
};

} // namespace vq

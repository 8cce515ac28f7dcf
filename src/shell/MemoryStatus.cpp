/*
 * Turns the text of /proc/meminfo into total physical bytes and a percentage of memory in use, and
 * formats both for display. readMemoryStatus only reads the file, and parseMemInfo does the
 * arithmetic, so the parser can take text directly.
 */
#include "shell/MemoryStatus.h"

#include <QFile>

#include <cmath>

namespace vq {
namespace {

// The kilobytes of a "Key:   123 kB" line, if the text has one.
std::optional<quint64> kilobytes(const QByteArray &text, const QByteArray &key)
{
    // The first line that starts with the key and a colon and whose value parses as a number wins.
    // A matching line that does not parse is skipped, and later lines are tried.
    for (const QByteArray &line : text.split('\n')) {
        if (!line.startsWith(key + ':'))
            continue;
        QByteArray value = line.mid(key.size() + 1).trimmed();
        if (value.endsWith(" kB"))
            value.chop(3);
        bool ok = false;
        const quint64 number = value.trimmed().toULongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

} // namespace

std::optional<MemoryStatus> parseMemInfo(const QByteArray &text)
{
    const std::optional<quint64> total = kilobytes(text, "MemTotal");
    // A zero total is refused because the total is the divisor below.
    if (!total || *total == 0)
        return std::nullopt;
    // Older kernels lack MemAvailable; free memory is the nearest figure they give.
    std::optional<quint64> available = kilobytes(text, "MemAvailable");
    if (!available)
        available = kilobytes(text, "MemFree");
    // Capping the free figure at the total keeps the load between 0 and 100, and with neither
    // figure present the load is 100. Example: a total of 8000 kB with 3000 kB available gives
    // lround(62.5) = 63.
    const quint64 free = std::min(available.value_or(0), *total);
    MemoryStatus status;
    status.totalPhysicalBytes = *total * 1024;
    status.loadPercent = int(std::lround(100.0 * double(*total - free) / double(*total)));
    return status;
}

std::optional<MemoryStatus> readMemoryStatus()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseMemInfo(file.readAll());
}

QString physicalMemoryText(quint64 bytes, const QLocale &locale)
{
    // Example: 1,073,741,824 bytes gives 1048576, which the locale formats with its separators.
    const auto kb = qint64(std::llround(double(bytes) / 1024.0));
    return locale.toString(kb) + QStringLiteral(" KB");
}

QString memoryLoadText(int percent)
{
    return QStringLiteral("%1 %").arg(percent);
}

} // namespace vq

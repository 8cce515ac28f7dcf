#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace vq {

// The machine's memory as the about box reports it.
struct MemoryStatus
{
    quint64 totalPhysicalBytes = 0;
    int loadPercent = 0; // of physical memory in use
};

// Read from the kernel's memory figures (/proc/meminfo); nothing when they cannot be read.
std::optional<MemoryStatus> readMemoryStatus();
// Parses the text of /proc/meminfo.
std::optional<MemoryStatus> parseMemInfo(const QByteArray &text);

// "1.048.576 KB": kilobytes, rounded, with the locale's thousands separators.
QString physicalMemoryText(quint64 bytes, const QLocale &locale = QLocale());
// "37 %".
QString memoryLoadText(int percent);

} // namespace vq

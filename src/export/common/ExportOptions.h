#pragma once

#include <QString>

#include <functional>

namespace vq {

// What an export is told besides its file name.
struct ExportOptions
{
    // Resolution of the picture formats (GIF, JPEG, BMP), in dots per inch.
    double dotsPerInch = 150;
    // Receives notes that do not stop the export (a font replaced by another); may be empty.
    std::function<void(const QString &)> warn;
};

} // namespace vq

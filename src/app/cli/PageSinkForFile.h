#pragma once

#include "engine/page/PageSink.h"

#include <QString>

#include <memory>

namespace vq {

// The writer of an output file, chosen by the file name's extension (letter case ignored):
// ".pdf" for now. Throws VortiqError naming the extension when none writes it.
std::unique_ptr<PageSink> createPageSinkForFile(const QString &path);

} // namespace vq

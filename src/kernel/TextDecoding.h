#pragma once

#include <QByteArrayView>
#include <QString>

namespace vq {

// Text files come from editors of either kind: bytes that are valid UTF-8 are read as UTF-8,
// anything else as Latin-1, so no byte is ever lost or replaced.
QString decodeUtf8OrLatin1(QByteArrayView bytes);

} // namespace vq

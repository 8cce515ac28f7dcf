#pragma once

#include <QStringList>

namespace vq {

// Every identifier of the value tables in Colors.h, for lists offered to users: colours (the
// sixteen plain ones, clNone, then the system colours), character sets and cursors.
QStringList colorIdentifiers();
QStringList charsetIdentifiers();
QStringList cursorIdentifiers();

} // namespace vq

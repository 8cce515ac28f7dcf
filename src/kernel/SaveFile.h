#pragma once

class QSaveFile;

namespace vq {

// Opens a save file for writing past Qt's write buffer. A buffered write that fails (a full
// disk) surfaces only when the buffer is flushed inside commit(), which then still replaces the
// old file with the short new one; unbuffered, the failing write itself makes commit() refuse.
bool openUnbuffered(QSaveFile &file);

} // namespace vq

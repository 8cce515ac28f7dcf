/*
 * Opens the save file write-only and unbuffered, returning QSaveFile::open's result.
 */
#include "kernel/SaveFile.h"

#include <QSaveFile>

namespace vq {

bool openUnbuffered(QSaveFile &file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

} // namespace vq

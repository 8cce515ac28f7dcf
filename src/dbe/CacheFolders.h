#pragma once

#include <QString>

namespace vq::dbe {

// Removes the private table-cache folders (see newCacheFolderTemplate) that processes left
// behind when they were killed or crashed: they hold copies of the users' tables.
void removeEndedCacheFolders();

// The template (for QTemporaryDir) of a new private folder for the local driver's table
// cache, named after this process.
QString newCacheFolderTemplate();

// Whether the process `pid` has certainly ended (false when it runs, or is not ours to ask).
bool processEnded(qint64 pid);

} // namespace vq::dbe

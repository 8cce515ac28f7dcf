#pragma once

#include <QString>

namespace vq::dbe {

// The template (for QTemporaryDir) of a new folder for the local driver's table cache, named
// after this process. Folders that processes left behind when they were killed or crashed are
// removed first: a cache holds copies of the users' tables.
QString newCacheFolderTemplate();

} // namespace vq::dbe

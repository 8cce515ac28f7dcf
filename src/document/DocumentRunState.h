#pragma once

#include <QString>

namespace vq {

// The values the document windows share for the whole run.
struct DocumentRunState
{
    // Appended to "Documento" for the next new document's caption; an opened file gives its
    // number back.
    int documentCounter = 1;
    // The database of the dataset of the report most recently opened from a file.
    QString lastDatabaseName;
    // Whether the latest close request of a document went ahead.
    bool closeAccepted = true;
    // The filter grid row last selected in any document; "Excluir" empties it.
    int selectedFilterRow = 0;
};

} // namespace vq

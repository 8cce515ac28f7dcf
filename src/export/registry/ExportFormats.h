#pragma once

#include "engine/page/PageSink.h"
#include "export/common/ExportOptions.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace vq {

// One export format as the preview's save dialog and vortiq-cli render offer it.
struct ExportFormat
{
    QString name;           // "HTML", "Excel"...
    QStringList extensions; // lower case, without the dot; the first is the one files get
    QString filter;         // one file dialog filter: "Página HTML (*.html *.htm)"
    bool filePerPage;       // several pages give name-1.ext, name-2.ext...
    std::unique_ptr<PageSink> (*create)(const QString &path, const ExportOptions &options);
};

// Every format, in the order the save dialog lists them.
const std::vector<ExportFormat> &exportFormats();

// The format of a file name by its extension (letter case ignored); nullptr when none.
const ExportFormat *findExportFormat(const QString &path);

// The filters of every format for a file dialog, separated by ";;".
QString exportFileFilters();

// The writer for `path`, chosen by its extension. Throws VortiqError for an extension no
// format has, and for options the format refuses (a resolution out of range).
std::unique_ptr<PageSink> createPageWriter(const QString &path, const ExportOptions &options);

} // namespace vq

#pragma once

#include "reportfile/ReportFileContents.h"

#include <QString>

namespace vq {

// Report files as text, for reading them and keeping them under version control: the
// dataset section as entries, then the report in the component stream's text form.
//
//   DataSet = Query
//   DatabaseName = 'ReportDemo'
//   SQL = (
//     'SELECT * FROM CLIENTES')
//   FilterColumns = (
//     (
//       'DESCRIÇÃO'
//       ...))
//   SpareFilterRow = (...)
//   object Report: TNotifyReport
//     ...
//   end
//
// DataSet is None, Query, Table or the number of another kind byte. FilterColumns holds the
// four columns when each column's nine stored copies are equal (as this program writes
// them); otherwise FilterBlobs holds all 36 as stored. Text to file to text is the same text.
class ReportFileText
{
public:
    static QString toText(const ReportFileContents &contents);
    // Throws VortiqError ("Linha n: ...") for malformed text.
    static ReportFileContents fromText(const QString &text);
};

} // namespace vq

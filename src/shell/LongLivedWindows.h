#pragma once

namespace vq {

class PlaceholderDialog;
class TdlgFields;
class TdlgLinesEditor;
class TfrmProps;

// The windows created once at start-up, right after the frame and in this order, living for
// the whole run; the frame owns them. Dialogs whose work is not built yet are placeholders.
struct LongLivedWindows
{
    TfrmProps *frmProps = nullptr;
    TdlgLinesEditor *dlgLinesEditor = nullptr;
    TdlgFields *dlgFields = nullptr;
    PlaceholderDialog *dlgReportProps = nullptr;
    PlaceholderDialog *openDatabaseDlg = nullptr;
    PlaceholderDialog *aboutDialog = nullptr;
    PlaceholderDialog *editChart = nullptr;
    PlaceholderDialog *autoriza = nullptr;
};

} // namespace vq

#pragma once

namespace vq {

class PlaceholderDialog;
class TAboutDialog;
class TAutoriza;
class TdlgReportProps;
class TfrmProps;

// The windows created once at start-up, right after the frame and in this order, living for
// the whole run; the frame owns them. Dialogs whose work is not built yet are placeholders.
struct LongLivedWindows
{
    TfrmProps *frmProps = nullptr;
    PlaceholderDialog *dlgLinesEditor = nullptr;
    PlaceholderDialog *dlgFields = nullptr;
    TdlgReportProps *dlgReportProps = nullptr;
    PlaceholderDialog *openDatabaseDlg = nullptr;
    TAboutDialog *aboutDialog = nullptr;
    PlaceholderDialog *editChart = nullptr;
    TAutoriza *autoriza = nullptr;
};

} // namespace vq

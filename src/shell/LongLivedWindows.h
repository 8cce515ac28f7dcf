#pragma once

namespace vq {

class TAboutDialog;
class TAutoriza;
class TdlgReportProps;
class TEditChart;
class TOpenDatabaseDlg;
class TdlgData;
class TdlgFields;
class TdlgLinesEditor;
class TfrmProps;

// The windows created once at start-up, right after the frame and in this order, living for
// the whole run; the frame owns them.
struct LongLivedWindows
{
    TfrmProps *frmProps = nullptr;
    TdlgLinesEditor *dlgLinesEditor = nullptr;
    TdlgFields *dlgFields = nullptr;
    TdlgReportProps *dlgReportProps = nullptr;
    TOpenDatabaseDlg *openDatabaseDlg = nullptr;
    TAboutDialog *aboutDialog = nullptr;
    TEditChart *editChart = nullptr;
    TAutoriza *autoriza = nullptr;
    // Not one of the start-up windows: created with them so that Change data finds it.
    TdlgData *dlgData = nullptr;
};

} // namespace vq

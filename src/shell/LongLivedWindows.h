#pragma once

namespace vq {

class PlaceholderDialog;
class TEditChart;
class TfrmProps;

// The windows created once at start-up, right after the frame and in this order, living for
// the whole run; the frame owns them. Dialogs whose work is not built yet are placeholders.
struct LongLivedWindows
{
    TfrmProps *frmProps = nullptr;
    PlaceholderDialog *dlgLinesEditor = nullptr;
    PlaceholderDialog *dlgFields = nullptr;
    PlaceholderDialog *dlgReportProps = nullptr;
    PlaceholderDialog *openDatabaseDlg = nullptr;
    PlaceholderDialog *aboutDialog = nullptr;
    TEditChart *editChart = nullptr;
    PlaceholderDialog *autoriza = nullptr;
};

} // namespace vq

// vortiq: the report designer. Creates the frame (whose start-up may end the program when the
// configuration file is missing), then the long-lived windows, and runs until the frame closes.
#include "barcode/TVQZuzeBarcode.h"
#include "charts/ChartDrawing.h"
#include "dbe/AliasTable.h"
#include "engine/ReportClasses.h"
#include "engine/expr/TVQEvEnvironment.h"
#include "shell/TfrmMain.h"
#include "widgets/QtDialogs.h"
#include "widgets/QtMessages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vortiq Professional"));

    // Report files and the clipboard recreate elements by class name.
    vq::registerReportClasses(&vq::barcode::TVQZuzeBarcode::staticClassInfo());
    // Chart elements draw through Qt Charts on the surface, in the chart editor and on pages.
    vq::registerChartDrawer();
    // AppStartTime and AppStartDate are the time the program started.
    vq::TVQEvEnvironment::global();

    vq::QtMessages messages;
    vq::QtDialogs dialogs;
    vq::TfrmMain frame(messages, dialogs);
    vq::dbe::AliasTable aliases;
    const QString programDir = vq::programDirOf(QCoreApplication::applicationFilePath());
    if (frame.startUp(programDir, aliases) == vq::StartupOutcome::Terminate)
        return 0;
    messages.setParentWidget(&frame);
    dialogs.setParentWidget(&frame);
    frame.createLongLivedWindows();

    // Without a window manager a maximised window keeps its normal size: start at full size.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        frame.setGeometry(screen->availableGeometry());
    frame.showMaximized();
    return app.exec();
}

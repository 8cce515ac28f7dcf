// vortiq-cli: the command-line companion. Each subcommand's work lives in its module; this
// file only dispatches.
#include "app/cli/CliCommand.h"
#include "app/cli/RenderCommand.h"
#include "barcode/BarcodeCommand.h"
#include "charts/ChartDrawing.h"
#include "dbe/CliCommands.h"
#include "engine/EvalCommand.h"
#include "reportfile/ReportFileCommands.h"
#include "sqlbuilder/model/SqbCliCommand.h"

#include <QApplication>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct Command
{
    const char *name;
    const char *usage;
    vq::CliCommandFunction run;
};

const Command commands[] = {
    {"eval", "eval \"EXPRESSION\" [--csv FILE [--row N] [--aggregate]] [--function NAME=EXPR]",
     vq::evalCommand},
    {"barcode",
     "barcode STYLE TEXT -o FILE.png [--addon DIGITS] [--rotation 0|90|180|270] [--no-text] "
     "[--no-check] [--module N]",
     vq::barcode::runBarcodeCommand},
    {"sql", "sql DATABASE \"SELECT ...\" [--filter \"EXPR\"]", vq::dbe::sqlCommand},
    {"tables", "tables DATABASE [--system] [--extensions]", vq::dbe::tablesCommand},
    {"fields", "fields DATABASE TABLE", vq::dbe::fieldsCommand},
    {"sqlbuilder", "sqlbuilder MODEL.qb", vq::sqlBuilderCommand},
    {"dump", "dump FILE.rpt", vq::dumpReportCommand},
    {"build", "build FILE.txt -o FILE.rpt", vq::buildReportCommand},
    {"render",
     "render FILE.rpt -o OUT.pdf|.svg|.html|.rtf|.xlsx|.txt|.gif|.jpg|.bmp|.emf|.wmf "
     "[--pages A-B] [--database NAME] [--dpi N]",
     vq::renderCommand},
    {nullptr, nullptr, nullptr},
};

void printUsage(QTextStream &err)
{
    err << "usage: vortiq-cli COMMAND [ARGS...]\n\ncommands:\n";
    for (const Command &c : commands)
        if (c.name)
            err << "  " << c.usage << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    // Rendering commands need QtGui; without a display they run on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a session (a script, a cron job, a container) Qt would warn on the terminal that
    // it has no runtime folder; a private one, removed at exit, keeps the output to the results.
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace();
        if (runtime->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    // A widget application: Qt Charts, which draws the charts of reports, needs one.
    QApplication app(argc, argv);
    vq::registerChartDrawer();
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == "--help" || args.first() == "-h") {
        printUsage(err);
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    for (const Command &c : commands) {
        if (c.name && name == QLatin1String(c.name)) {
            const int status = c.run(args, out, err);
            // Output that never arrived (a full disk, a closed pipe) is a failure too.
            out.flush();
            const auto *device = qobject_cast<const QFileDevice *>(out.device());
            if (out.status() != QTextStream::Ok
                || (device && device->error() != QFileDevice::NoError)) {
                err << "vortiq-cli: cannot write the output of " << name << '\n';
                return status != 0 ? status : 1;
            }
            return status;
        }
    }
    err << "vortiq-cli: unknown command \"" << name << "\"\n";
    printUsage(err);
    return 2;
}

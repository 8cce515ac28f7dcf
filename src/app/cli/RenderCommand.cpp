/*
 * Runs the render subcommand: it parses the arguments, loads a report file with its dataset, binds
 * that dataset to the report and its data elements, fills the charts, and generates pages into a
 * writer chosen by the output name. A CountingSink sits between the generator and the writer; it
 * counts pages and refuses an empty run that asked for a later first page. Argument errors return
 * 2 with the usage on err, and a VortiqError returns 1 with its message. Success prints the page
 * count and the elapsed seconds and returns 0.
 */
#include "app/cli/RenderCommand.h"

#include "barcode/TVQZuzeBarcode.h"
#include "dbe/DataSet.h"
#include "engine/ChartSeriesFill.h"
#include "engine/ReportClasses.h"
#include "engine/ReportGenerator.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQDBImage.h"
#include "engine/TVQDBText.h"
#include "export/registry/ExportFormats.h"
#include "kernel/VortiqError.h"
#include "reportfile/ReportFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <optional>

namespace vq {

namespace {

const char usage[] =
    "usage: vortiq-cli render FILE.rpt -o OUT.EXT [--pages A-B] [--database NAME] [--dpi N]\n"
    "       EXT: pdf svg html rtf xlsx txt gif jpg bmp emf wmf vqp (--dpi: gif jpg bmp)\n";

struct Options
{
    QString report;
    QString output;
    // Both stay 0 when --pages is absent; after parsing, a lastPage of 0 means the range has no
    // end.
    int firstPage = 0;
    int lastPage = 0;
    std::optional<QString> database;
    double dotsPerInch = 150; // pictures
};

// "A-B", "A", "A-" or "-B"; pages from 1.
bool parsePages(const QString &text, Options &o)
{
    // Optional digits, an optional dash, then optional digits; the whole trimmed text must match.
    static const QRegularExpression range(QStringLiteral("^(\\d*)(-?)(\\d*)$"));
    const QRegularExpressionMatch m = range.match(text.trimmed());
    // Digits are required on at least one side, so "" and "-" fail.
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(3).isEmpty()))
        return false;
    bool ok = true;
    // Worked cases: "3-7" gives 3 to 7, "5" gives 5 to 5, "3-" gives 3 to 0 (open) and "-4" gives
    // 1 to 4; "0" fails.
    o.firstPage = m.captured(1).isEmpty() ? 1 : m.captured(1).toInt(&ok);
    if (!ok || o.firstPage < 1)
        return false;
    if (m.captured(2).isEmpty())
        o.lastPage = o.firstPage;
    else
        o.lastPage = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt(&ok);
    // A last page before the first fails, as in "7-3".
    return ok && (o.lastPage == 0 || o.lastPage >= o.firstPage);
}

std::optional<Options> parseOptions(const QStringList &args, QTextStream &err)
{
    Options o;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // A flag given as the last argument has no value and falls through to the
        // unexpected-argument branch.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("-o") && hasValue) {
            o.output = args[++i];
        } else if (a == QLatin1String("--pages") && hasValue) {
            if (!parsePages(args[++i], o)) {
                err << "render: --pages needs A-B with pages from 1, not \"" << args[i] << "\"\n";
                return std::nullopt;
            }
        } else if (a == QLatin1String("--database") && hasValue) {
            o.database = args[++i];
        } else if (a == QLatin1String("--dpi") && hasValue) {
            bool ok = false;
            o.dotsPerInch = args[++i].toDouble(&ok);
            if (!ok) {
                err << "render: --dpi needs a number, not \"" << args[i] << "\"\n";
                return std::nullopt;
            }
        } else if (a.startsWith(u'-') || !o.report.isEmpty()) {
            err << "render: unexpected argument \"" << a << "\"\n" << usage;
            return std::nullopt;
        } else {
            o.report = a;
        }
    }
    if (o.report.isEmpty() || o.output.isEmpty()) {
        err << usage;
        return std::nullopt;
    }
    return o;
}

// Counts the pages that reach the file; a range the report does not reach writes nothing.
class CountingSink : public PageSink
{
public:
    CountingSink(PageSink &target, const Options &options) : m_target(target), m_options(options) {}

    void begin(const PageDocumentInfo &info) override { m_target.begin(info); }
    void addPage(const Page &page) override
    {
        m_target.addPage(page);
        ++m_pages;
    }
    void finish() override
    {
        // This happens only when the range starts past page 1; a run from page 1 that yields
        // nothing still finishes the writer.
        if (m_pages == 0 && m_options.firstPage > 1)
            throw VortiqError(QCoreApplication::translate("vq::RenderCommand",
                                                          "O relatório não tem a página %1!.")
                                  .arg(m_options.firstPage));
        m_target.finish();
    }
    bool isCancelled() const override { return m_target.isCancelled(); }
    int pages() const { return m_pages; }

private:
    PageSink &m_target;
    // Held by reference, so the caller's Options must outlive the sink.
    const Options &m_options;
    int m_pages = 0;
};

// The document's binding: the report and its data elements print from the file's dataset.
void bindDataSet(TVQReport &report, dbe::DataSet *dataSet)
{
    report.setDataSet(dataSet);
    for (Component *c : report.components()) {
        if (auto *text = dynamic_cast<TVQDBText *>(c))
            text->setDataSet(dataSet);
        else if (auto *image = dynamic_cast<TVQDBImage *>(c))
            image->setDataSet(dataSet);
        else if (auto *barcode = dynamic_cast<barcode::TVQZuzeBarcode *>(c))
            barcode->setDataSet(dataSet);
    }
}

} // namespace

int renderCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const std::optional<Options> options = parseOptions(args, err);
    // Exit code 2 is for bad arguments and is returned before any file is touched.
    if (!options)
        return 2;
    QElapsedTimer timer;
    timer.start();
    try {
        registerReportClasses(&barcode::TVQZuzeBarcode::staticClassInfo());
        std::unique_ptr<dbe::DataSet> dataSet; // outlives the report bound to it
        TNotifyReport report;
        // The callback receives the file's dataset description, and --database replaces only its
        // database name before opening; dataSet stays null unless load calls it.
        ReportFile::load(options->report, report, [&](const ReportFileDataSet &described) {
            ReportFileDataSet source = described;
            if (options->database)
                source.databaseName = *options->database;
            dataSet = source.openDataSet();
        });
        bindDataSet(report, dataSet.get());
        // Chart series are stored without their points; they read them from the report's data.
        fillReportCharts(report, dataSet.get());
        // The writer is chosen before the run, so a wrong name fails before any work.
        ExportOptions exportOptions;
        exportOptions.dotsPerInch = options->dotsPerInch;
        exportOptions.warn = [&err](const QString &note) {
            err << "vortiq-cli render: " << note << '\n';
        };
        std::unique_ptr<PageSink> writer = createPageWriter(options->output, exportOptions);
        // Wraps the writer so that pages are counted and the empty-range check runs at finish.
        CountingSink sink(*writer, *options);
        GenerateOptions run;
        run.firstPage = options->firstPage;
        run.lastPage = options->lastPage;
        generateReport(report, sink, run);
        // Elapsed milliseconds are shown as seconds with two decimals: 12 pages in 843 ms print
        // "12 páginas em 0.84 s", and a single page uses the singular.
        out << QStringLiteral("%1 %2 em %3 s\n")
                   .arg(sink.pages())
                   .arg(sink.pages() == 1 ? QStringLiteral("página") : QStringLiteral("páginas"))
                   .arg(timer.elapsed() / 1000.0, 0, 'f', 2);
        return 0;
    } catch (const VortiqError &error) {
        err << "vortiq-cli render: " << error.message() << '\n';
        return 1;
    }
}

} // namespace vq

// A list report of 10,000 and 100,000 records (title, page header, a four-field detail band,
// a page footer with "Página n"; A4, Liberation Sans 9 pt) generated to pages without output
// and rendered to PDF, against the floor: the same texts at the same places drawn with
// QPdfWriter alone. Peak memory is the process's (VmHWM) after each benchmark; run the
// sizes in separate processes (--benchmark_filter) to compare them.
#include "dbe/Query.h"
#include "dbe/Session.h"
#include "engine/ReportClasses.h"
#include "engine/ReportGenerator.h"
#include "engine/TVQBand.h"
#include "engine/TVQDBText.h"
#include "engine/TVQLabel.h"
#include "engine/TVQReport.h"
#include "engine/TVQSysData.h"
#include "engine/page/PagePainter.h"
#include "engine/page/PageSink.h"
#include "export/pdf/PdfPageSink.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Reads the VmHWM line of /proc/self/status, which is given in kB, and returns MiB: "VmHWM:
// 204800 kB" becomes 200. It returns 0 when the file cannot be opened or has no such line.
double peakMiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// One temporary folder serves the whole process and is removed when the static is destroyed at
// exit.
QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// A table of `records` customers in a folder of its own.
QString tableFolder(int records)
{
    const QString folder = scratch().filePath(QString("t%1").arg(records));
    // A size already written in this process is reused, so each table is written only once.
    if (QFile::exists(folder + "/T.csv"))
        return folder;
    QDir().mkpath(folder);
    QFile file(folder + "/T.csv");
    file.open(QIODevice::WriteOnly);
    file.write("CODIGO,NOME,CIDADE,VALOR\n");
    // Row i = 123 reads "123,Cliente número 123 da Silva,Cidade 26,861.23". The city is i mod 97,
    // the integer part is i*7 mod 10000 and the cents are i mod 100 padded to two digits, so i = 5
    // gives 35.05.
    for (int i = 1; i <= records; ++i)
        file.write(QString("%1,Cliente número %1 da Silva,Cidade %2,%3.%4\n")
                       .arg(i)
                       .arg(i % 97)
                       .arg(i * 7 % 10000)
                       .arg(i % 100, 2, 10, QChar('0'))
                       .toUtf8());
    return folder;
}

// Every element gets the same font, no wrapping, transparency, top 0 and height 45, which is the
// detail band's height; only left and width vary.
template <class T>
T *place(vq::TVQReport &report, vq::Control *band, double left, double width)
{
    auto *e = vq::createOwned<T>(&report);
    e->setName(report.uniqueComponentName(T::staticClassInfo().className()));
    e->setParentControl(band);
    e->font()->setName("Liberation Sans");
    e->font()->setSize(9);
    e->setAutoSize(false);
    e->setTransparent(true);
    e->setWordWrap(false);
    e->size()->setLeft(left);
    e->size()->setTop(0);
    e->size()->setWidth(width);
    e->size()->setHeight(45);
    return e;
}

struct ListReport
{
    explicit ListReport(int records)
    {
        vq::registerReportClasses();
        report.setName("Report");
        report.setMeasurementDefaults(QLocale::MetricSystem);
        query.setName("Query1");
        query.setDatabaseName(tableFolder(records));
        query.setSqlText("SELECT * FROM T");
        report.setDataSet(&query);
        // Each band is owned by the report, parented to it, and given only its kind and height.
        auto band = [this](vq::BandType kind, double height) {
            auto *b = vq::createOwned<vq::TVQBand>(&report);
            b->setName(report.uniqueComponentName("TVQBand"));
            b->setBandType(kind);
            b->setParentControl(&report);
            b->size()->setHeight(height);
            return b;
        };
        place<vq::TVQLabel>(report, band(vq::BandType::rbTitle, 100), 0, 1900)
            ->setCaption("Clientes");
        place<vq::TVQLabel>(report, band(vq::BandType::rbPageHeader, 60), 0, 1900)
            ->setCaption("Código     Nome     Cidade     Valor");
        vq::TVQBand *detail = band(vq::BandType::rbDetail, 45);
        // The three arrays are read in parallel: NOME starts at 200 and is 780 wide.
        const char *fields[] = {"CODIGO", "NOME", "CIDADE", "VALOR"};
        const double lefts[] = {0, 200, 1000, 1500};
        const double widths[] = {180, 780, 480, 400};
        for (int i = 0; i < 4; ++i) {
            auto *field = place<vq::TVQDBText>(report, detail, lefts[i], widths[i]);
            field->setDataField(fields[i]);
            field->setDataSet(&query);
        }
        auto *page = place<vq::TVQSysData>(report, band(vq::BandType::rbPageFooter, 60), 1500, 400);
        page->setText("Página ");
        page->setData(vq::SysDataKind::vqsPageNumber);
    }
    // Unbinds the report before closing the query; the members then go in reverse order, the
    // report first.
    ~ListReport()
    {
        report.setDataSet(nullptr);
        query.close();
    }

    // Declared before report, so the query is destroyed after the report that uses it.
    vq::dbe::Query query;
    vq::TVQReport report;
};

// Counts pages and items without keeping them, so generation is measured without the cost of any
// output.
class CountingSink : public vq::PageSink
{
public:
    void addPage(const vq::Page &page) override
    {
        items += page.items().size();
        ++pages;
    }
    size_t items = 0;
    int pages = 0;
};

// Every page's texts, kept for the floor.
class TextSink : public vq::PageSink
{
public:
    void addPage(const vq::Page &page) override
    {
        Page &kept = pages.emplace_back();
        for (const vq::PageItem &item : page.items())
            if (const auto *text = std::get_if<vq::PageText>(&item))
                kept.push_back(*text);
    }
    using Page = std::vector<vq::PageText>;
    std::vector<Page> pages;
};

void BM_GenerateToPages(benchmark::State &state)
{
    ListReport list(int(state.range(0)));
    list.query.open(); // the table is loaded into the driver's cache once
    for (auto _ : state) {
        CountingSink sink;
        vq::generateReport(list.report, sink);
        // Set in every iteration, so the value left at the end is the last run's page count.
        state.counters["pages"] = sink.pages;
    }
    // This is the peak of the whole process so far, including every benchmark run before this one.
    state.counters["peak_MiB"] = peakMiB();
}

void BM_RenderToPdf(benchmark::State &state)
{
    ListReport list(int(state.range(0)));
    list.query.open();
    // Each iteration writes over the same file, and the MB counter measures the last one in
    // decimal megabytes.
    const QString path = scratch().filePath("list.pdf");
    for (auto _ : state) {
        vq::PdfPageSink sink(path);
        vq::generateReport(list.report, sink);
    }
    state.counters["MB"] = QFile(path).size() / 1e6;
    state.counters["peak_MiB"] = peakMiB();
}

void BM_PdfWriterFloor(benchmark::State &state)
{
    // The texts are gathered once, outside the timing, and the inner scope frees the report and
    // its data before the loop.
    TextSink texts;
    {
        ListReport list(int(state.range(0)));
        vq::generateReport(list.report, texts);
    }
    const QString path = scratch().filePath("floor.pdf");
    const double scale = vq::pageScaleFor(vq::PdfPageSink::kResolution);
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(vq::PdfPageSink::kResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        for (size_t p = 0; p < texts.pages.size(); ++p) {
            // The writer opens with one page, so a new page is needed only before the second and
            // later ones.
            if (p > 0)
                writer.newPage();
            for (const vq::PageText &text : texts.pages[p]) {
                QFont font = text.font;
                // The size is rescaled by page units per inch over the writer's vertical dpi,
                // because the text is drawn under the page-unit scale set just after.
                font.setPointSizeF(font.pointSizeF() * vq::kPageUnitsPerInch
                                   / writer.logicalDpiY());
                // save and restore around each text keep the scale from compounding; without them
                // the n-th text would be scaled by scale to the n-th power.
                painter.save();
                painter.scale(scale, scale);
                painter.setFont(font);
                painter.drawText(text.box, int(text.alignment | Qt::AlignTop), text.text);
                painter.restore();
            }
        }
    }
    state.counters["MB"] = QFile(path).size() / 1e6;
    state.counters["peak_MiB"] = peakMiB();
}

// Each benchmark runs at 10,000 and at 100,000 records, and each size has its own table folder.
BENCHMARK(BM_GenerateToPages)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderToPdf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfWriterFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

// A main of its own, so that a QGuiApplication exists before any benchmark runs and the database
// sessions close after all of them.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vq::dbe::Session::instance().closeAll();
    return 0;
}

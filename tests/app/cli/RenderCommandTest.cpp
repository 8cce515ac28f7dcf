/*
 * Runs the built command-line renderer as a separate process on example reports and checks its
 * PDFs and other outputs with poppler's tools, comparing figures with values the database engine
 * computes over the same demo data. Before each test the fixture skips when pdftotext or pdfinfo
 * is missing, points the alias configuration at a file in a fresh temporary folder through
 * VORTIQ_DBE_CONFIG, and registers the demo alias there; TearDown closes the engine's sessions and
 * removes the variable. Each child process runs offscreen in the C.UTF-8 locale, so number formats
 * and the lack of a display are the same on every machine.
 */
#include "dbe/AliasTable.h"
#include "dbe/Field.h"
#include "dbe/Query.h"
#include "dbe/Session.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// VORTIQ_BINARY_DIR is a string literal given at compile time and joined with "/bin" by the
// preprocessor.
const QString binDir = QStringLiteral(VORTIQ_BINARY_DIR "/bin");

struct ToolRun
{
    // Stays -1 when the tool does not finish in time, which fails every ASSERT_EQ on code 0.
    int code = -1;
    QString out;
    QString err;
};

// The real vortiq-cli and poppler's tools, each with the environment the test gives it.
class Render : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *tool : {"pdftotext", "pdfinfo"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " (poppler-utils) is not installed";
        ASSERT_TRUE(scratch.isValid());
        // A private alias file naming the demo database, as the program creates it.
        config = scratch.filePath("dbe.ini");
        // Set before the aliases are loaded so this process and the child, which inherits the
        // system environment, both use the scratch file.
        qputenv("VORTIQ_DBE_CONFIG", config.toUtf8());
        vq::dbe::AliasTable aliases;
        aliases.load();
        // The child finds the demo data through this alias, since the reports run without
        // --database in most tests.
        aliases.addStandardAlias("ReportDemo", binDir + "/DATA", "STANDARD");
        aliases.save();
    }
    void TearDown() override
    {
        // Closes what demoValue opened so no database stays open across tests.
        vq::dbe::Session::instance().closeAll();
        qunsetenv("VORTIQ_DBE_CONFIG");
    }

    static ToolRun runTool(const QString &program, const QStringList &args)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LC_ALL", "C.UTF-8");
        process.setProcessEnvironment(env);
        process.start(program, args);
        // Two minutes per tool; on timeout a default ToolRun with code -1 and empty output is
        // returned.
        if (!process.waitForFinished(120000))
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    ToolRun render(const QStringList &args)
    {
        return runTool(binDir + "/vortiq-cli", QStringList{"render"} + args);
    }

    static QString example(const char *name) { return binDir + "/Exemplos/" + name + ".rpt"; }

    QString pdfText(const QString &path)
    {
        // "-" sends the text to standard output, and -layout keeps each printed line together so
        // phrases can be searched.
        return runTool("pdftotext", {"-layout", path, "-"}).out;
    }

    int pageCount(const QString &path)
    {
        const QRegularExpressionMatch m =
            QRegularExpression("Pages:\\s+(\\d+)").match(runTool("pdfinfo", {path}).out);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // One value computed by the database engine over the demo data.
    static QVariant demoValue(const QString &sql)
    {
        vq::dbe::Query query;
        query.setDatabaseName(binDir + "/DATA");
        query.setSqlText(sql);
        query.open();
        // The first column of the first row of the result.
        return query.field(0)->value();
    }

    // A new empty folder for each test, removed with the fixture.
    QTemporaryDir scratch;
    QString config;
};

TEST_F(Render, CustomerListHasPageNumbersAndTheCount)
{
    const QString pdf = scratch.filePath("clientes.pdf");
    const ToolRun run = render({example("Clientes"), "-o", pdf});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const int pages = pageCount(pdf);
    // The whole standard output must be one line such as "3 páginas em 1.25 s"; "páginas?" also
    // accepts "página" for a single page.
    const QRegularExpression summary(QString("^%1 páginas? em \\d+\\.\\d\\d s\\n$").arg(pages));
    EXPECT_TRUE(run.out.contains(summary)) << run.out.toStdString();
    // At least two pages, so page numbers and headers are checked on more than one page.
    ASSERT_GE(pages, 2);
    const QString text = pdfText(pdf);
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(text.contains(QString("Página %1").arg(page))) << page;
    // The title appears once per page, in each page header.
    EXPECT_EQ(text.count("Lista de Clientes"), pages);
    EXPECT_TRUE(text.contains("Padaria Pão de Açúcar"));
    // The expected count comes from the engine, so the test follows the demo data as it stands.
    const int customers = demoValue("SELECT COUNT(*) FROM CLIENTES").toInt();
    EXPECT_TRUE(text.contains(QString("Total de clientes: %1").arg(customers)))
        << text.toStdString();
}

TEST_F(Render, OrdersGroupedByCustomerCarryTheirTotals)
{
    const QString pdf = scratch.filePath("pedidos.pdf");
    const ToolRun run = render({example("PedidosPorCliente"), "-o", pdf});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    const int customers = demoValue("SELECT COUNT(DISTINCT c.NOME) FROM PEDIDOS p JOIN CLIENTES c "
                                    "ON c.CODIGO = p.CLIENTE")
                              .toInt();
    EXPECT_EQ(text.count("Total do cliente:"), customers);
    const double total = demoValue("SELECT SUM(VALOR_TOTAL) FROM PEDIDOS").toDouble();
    // QLocale::c() omits group separators by default; resetting the options brings them back, so
    // 1234.5 formats as "1,234.50".
    QLocale grouped = QLocale::c(); // the program runs in the C locale here: "1,234.50"
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    const QString grand = "Total geral: " + grouped.toString(total, 'f', 2);
    EXPECT_TRUE(text.contains(grand)) << grand.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains("Página 1"));
}

TEST_F(Render, ProductLabelsPrintEan13Barcodes)
{
    const QString pdf = scratch.filePath("etiquetas.pdf");
    // --database gives the data folder directly instead of through the alias.
    const ToolRun run = render({example("Etiquetas"), "-o", pdf, "--database", binDir + "/DATA"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Papel sulfite A4 500 folhas")) << text.toStdString();
    EXPECT_TRUE(text.contains("R$ 24.90")) << text.toStdString();
    // The human-readable digits: 789, the code in nine digits (1), the check digit (7).
    EXPECT_TRUE(QString(text).remove(' ').contains("7890000000017")) << text.toStdString();
    // The skip comes after the text checks, so those still count when the scanning tools are
    // missing.
    if (QStandardPaths::findExecutable("zbarimg").isEmpty()
        || QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "zbar-tools or pdftoppm is not installed: bars not scanned";
    const QString image = scratch.filePath("page");
    // Page 1 only at 300 dpi; -singlefile writes page.png without a page number in the name.
    runTool("pdftoppm", {"-r", "300", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, image});
    const ToolRun scan = runTool("zbarimg", {"--nodbus", "-q", "--raw", image + ".png"});
    // --raw prints just the decoded data, one code per line.
    EXPECT_TRUE(scan.out.split('\n').contains("7890000000017")) << scan.out.toStdString();
}

TEST_F(Render, SalesByCityListsTheCities)
{
    const QString pdf = scratch.filePath("vendas.pdf");
    const ToolRun run = render({example("VendasPorCidade"), "-o", pdf});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Vendas por Cidade"));
    const QString city = demoValue("SELECT c.CIDADE FROM PEDIDOS p JOIN CLIENTES c ON c.CODIGO = "
                                   "p.CLIENTE GROUP BY c.CIDADE ORDER BY SUM(p.VALOR_TOTAL) DESC")
                             .toString();
    EXPECT_TRUE(text.contains(city)) << city.toStdString();
}

TEST_F(Render, PageRangeWritesOnlyThosePages)
{
    const QString pdf = scratch.filePath("page2.pdf");
    // "2-2" asks for page 2 alone.
    const ToolRun run = render({example("Clientes"), "-o", pdf, "--pages", "2-2"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(pageCount(pdf), 1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Página 2"));
    EXPECT_FALSE(text.contains("Página 1"));
    // One page gives the singular "página" in the summary.
    EXPECT_TRUE(run.out.startsWith("1 página em"));
}

TEST_F(Render, EveryExportFormatWritesTheCustomerList)
{
    const struct
    {
        const char *extension;
        bool filePerPage;
        bool textInFile; // the page's texts can be read in the file as they are
    } formats[] = {
        {"html", false, true}, {"rtf", false, false}, {"xlsx", false, false}, {"txt", false, true},
        {"svg", true, true},   {"gif", true, false},  {"jpg", true, false},   {"bmp", true, false},
        {"emf", true, false},  {"wmf", true, false},  {"vqp", false, false},
    };
    // The formats share the scratch folder, but the extension in each pattern keeps earlier
    // formats' files out of the count.
    for (const auto &format : formats) {
        SCOPED_TRACE(format.extension);
        const QString ext = QString::fromLatin1(format.extension);
        const ToolRun run =
            render({example("Clientes"), "-o", scratch.filePath("clientes." + ext), "--dpi", "72"});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        // The page count is the summary's leading number: "3 páginas em ..." gives 3.
        const int pages = QRegularExpression("^(\\d+) ").match(run.out).captured(1).toInt();
        ASSERT_GE(pages, 2) << run.out.toStdString();
        const QStringList files =
            QDir(scratch.path()).entryList({"clientes*." + ext}, QDir::Files, QDir::Name);
        EXPECT_EQ(files.size(), format.filePerPage ? pages : 1) << files.join(' ').toStdString();
        QFile first(scratch.filePath(files.value(0)));
        ASSERT_TRUE(first.open(QIODevice::ReadOnly));
        const QByteArray bytes = first.readAll();
        if (format.textInFile)
            EXPECT_TRUE(QString::fromUtf8(bytes).contains("Lista de Clientes"));
        // fromData yields a null image for formats that are not pictures, and only the three
        // picture formats are checked.
        const QImage picture = QImage::fromData(bytes);
        if (ext == "gif" || ext == "jpg" || ext == "bmp") // a page at 72 dpi, not the default 150
            EXPECT_TRUE(picture.width() > 400 && picture.width() < 900) << picture.width();
        if (ext == "vqp") // the pages for the preview, after the page file's signature
            EXPECT_TRUE(bytes.startsWith("\x89VQP\r\n\x1a\n"));
    }
}

TEST_F(Render, FailuresExplainThemselvesAndLeaveNoFile)
{
    const QString out = scratch.filePath("out.pdf");
    const QString emptyFolder = scratch.filePath("vazio");
    QDir().mkpath(emptyFolder);
    struct Case
    {
        const char *name;
        QStringList args;
        int code;
        const char *message;
    };
    // The expected exit code is 1 for failures while rendering and 2 for command lines the tool
    // rejects.
    const Case cases[] = {
        {"missing report", {scratch.filePath("nada.rpt"), "-o", out}, 1, "nada.rpt"},
        {"database without the table",
         {example("Clientes"), "-o", out, "--database", emptyFolder},
         1,
         "CLIENTES"},
        {"unknown format", {example("Clientes"), "-o", scratch.filePath("out.xyz")}, 1, ".xyz"},
        {"range past the end",
         {example("Clientes"), "-o", out, "--pages", "90-95"},
         1,
         "não tem a página 90"},
        {"bad range", {example("Clientes"), "-o", out, "--pages", "3-1"}, 2, "--pages"},
        {"no output", {example("Clientes")}, 2, "usage"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = render(c.args);
        EXPECT_EQ(run.code, c.code);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        // After every failure, including the unknown .xyz format, no out.* file may exist in the
        // scratch folder.
        EXPECT_EQ(QDir(scratch.path()).entryList({"out.*"}, QDir::Files), QStringList());
    }
}

} // namespace

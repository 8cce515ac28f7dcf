#pragma once

#include "ReportFixture.h"

#include "dbe/Query.h"
#include "dbe/Session.h"
#include "engine/ReportGenerator.h"
#include "engine/TVQDBText.h"
#include "engine/page/PageSink.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// Keeps every page of a run.
class PageCollector : public vq::PageSink
{
public:
    void begin(const vq::PageDocumentInfo &info) override
    {
        title = info.title;
        ++begins;
    }
    void addPage(const vq::Page &page) override { pages.push_back(page); }
    void finish() override { ++finishes; }
    bool isCancelled() const override { return cancelAfter >= 0 && int(pages.size()) >= cancelAfter; }

    std::vector<vq::Page> pages;
    QString title;
    int begins = 0;
    int finishes = 0;
    int cancelAfter = -1; // pages after which the run is asked to stop
};

// A report over a table of the local driver (a CSV file in a scratch folder), with bands and
// elements measured in tenths of a millimetre, A4 with 10 mm margins.
class RunFixture : public ReportFixture
{
public:
    using ReportFixture::report;

    RunFixture()
    {
        registerTestClasses();
        report.setPrintIfEmpty(false);
    }
    ~RunFixture() override
    {
        report.setDataSet(nullptr);
        query.reset();
        vq::dbe::Session::instance().closeAll();
    }

    // A table "T" with the given header and lines; the report prints its records.
    void setRecords(const QString &header, const QStringList &lines)
    {
        QFile file(folder.filePath("T.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((header + u'\n' + lines.join(u'\n') + (lines.isEmpty() ? "" : "\n")).toUtf8());
        file.close();
        query = std::make_unique<vq::dbe::Query>();
        query->setName("Query1");
        query->setDatabaseName(folder.path());
        query->setSqlText("SELECT * FROM T");
        report.setDataSet(query.get());
    }

    vq::TVQBand *band(vq::BandType kind, const char *name, double heightTenths)
    {
        vq::TVQBand *b = addBand(kind);
        b->setName(name);
        b->size()->setHeight(heightTenths);
        return b;
    }

    template <class T>
    T *element(vq::Control *parent, double left, double top, double width, double height)
    {
        T *e = add<T>(parent);
        e->size()->setLeft(left);
        e->size()->setTop(top);
        e->size()->setWidth(width);
        e->size()->setHeight(height);
        return e;
    }

    // The bands each page printed, in order: "PH T D / PH D".
    QString runSequence(vq::GenerateOptions options = {})
    {
        QStringList pages;
        options.bandAfterPrint = [&pages](vq::TVQCustomBand &b, int page) {
            while (pages.size() < page)
                pages.append(QString());
            QString &line = pages[page - 1];
            line += (line.isEmpty() ? "" : " ") + b.name();
        };
        run(options);
        return pages.join(" / ");
    }

    // Binds the data texts to the records, as the document does, and runs the report.
    void run(const vq::GenerateOptions &options = {})
    {
        for (vq::Component *c : report.components())
            if (auto *text = dynamic_cast<vq::TVQDBText *>(c))
                text->setDataSet(query.get());
        vq::generateReport(report, collector, options);
    }

    // The texts printed on a page, in drawing order.
    static QStringList texts(const vq::Page &page)
    {
        QStringList result;
        for (const vq::PageItem &item : page.items())
            if (const auto *text = std::get_if<vq::PageText>(&item))
                result << text->text;
        return result;
    }

    static std::vector<vq::PageText> textItems(const vq::Page &page)
    {
        std::vector<vq::PageText> result;
        for (const vq::PageItem &item : page.items())
            if (const auto *text = std::get_if<vq::PageText>(&item))
                result.push_back(*text);
        return result;
    }

    QTemporaryDir folder;
    std::unique_ptr<vq::dbe::Query> query;
    PageCollector collector;
};

#pragma once

#include "engine/PrintContext.h"
#include "engine/ReportEnums.h"
#include "engine/ReportGenerator.h"
#include "engine/expr/TVQEvEnvironment.h"
#include "engine/expr/TVQEvResult.h"
#include "engine/page/Page.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>

#include <memory>
#include <optional>
#include <vector>

namespace vq {

class DataSetFieldSource;
class PageSink;
class TVQCustomBand;
class TVQEvaluator;
class TVQGroup;
class TVQPrintable;
class TVQReport;

// One generation run of a report (see generateReport): the record controller, band printing
// with its fit test, columns, pages and their headers and footers, and group breaks. Lengths
// are tenths of a millimetre on the page. Preparing happens in the constructor and is undone
// in the destructor, so a run that throws leaves the report as it was.
class ReportRun
{
    Q_DECLARE_TR_FUNCTIONS(ReportRun)

public:
    ReportRun(TVQReport &report, PageSink &sink, const GenerateOptions &options);
    ~ReportRun();
    ReportRun(const ReportRun &) = delete;
    ReportRun &operator=(const ReportRun &) = delete;

    void run();

private:
    // How a band prints: page headers and footers (and their child bands) never move on to
    // another page; what does not fit on theirs is cut.
    enum class Role { Normal, PageHeader, PageFooter };

    struct GroupState
    {
        TVQGroup *band = nullptr;
        std::unique_ptr<TVQEvaluator> evaluator;
        std::optional<TVQEvResult> last;
        bool open = false;
        int headerPage = 0;
        bool changed = false;
    };

    void teardown();
    void checkPage() const;
    void prepare();
    void runController();
    void printBand(TVQCustomBand *band, Role role = Role::Normal);
    void fitTest(const TVQCustomBand &band, BandType kind);
    void printContents(TVQCustomBand &band, Role role);
    void fillAndFrame(const TVQCustomBand &band, Page &&fragment, double height);
    void nextColumn();
    void newPage();
    void endPage();
    bool testGroups();
    void reprintGroups();
    void aggregate();
    bool stopped();

    double bandHeight(const TVQCustomBand *band) const;
    double usableBottom() const;
    void setFunctionConstant(const QString &name, const TVQEvResult &value);

    TVQReport &m_report;
    PageSink &m_sink;
    const GenerateOptions &m_options;

    // The paper, margins and columns.
    double m_pageWidth = 0;
    double m_pageLength = 0;
    double m_topMargin = 0;
    double m_bottomMargin = 0;
    double m_leftMargin = 0;
    double m_rightMargin = 0;
    double m_columnSpace = 0;
    double m_columnWidth = 0;
    int m_columns = 1;

    // Where the run is.
    std::optional<Page> m_page;
    size_t m_lastPageItems = 0;
    int m_pageCount = 0;
    double m_x = 0;
    double m_y = -1;
    int m_column = 1;
    double m_columnsTop = 0;
    double m_footerSpace = 0;
    bool m_forceNewPageNotNeeded = false;
    bool m_newColumnPending = false;
    // Only headers printed in this column so far: a band moved here stays, whatever its size.
    bool m_freshColumn = false;
    bool m_lastPage = false;
    bool m_cancelled = false;
    bool m_rangeDone = false;
    RunValues m_values;

    TVQCustomBand *m_title = nullptr;
    TVQCustomBand *m_pageHeader = nullptr;
    TVQCustomBand *m_pageFooter = nullptr;
    TVQCustomBand *m_columnHeader = nullptr;
    TVQCustomBand *m_detail = nullptr;
    TVQCustomBand *m_summary = nullptr;
    QHash<const TVQCustomBand *, TVQCustomBand *> m_children;
    QHash<const TVQCustomBand *, QList<TVQPrintable *>> m_elements;
    QList<TVQPrintable *> m_reportElements;
    std::vector<GroupState> m_groups;

    std::unique_ptr<DataSetFieldSource> m_source;
    TVQEvEnvironment m_functions;
    std::unique_ptr<PrintSetup> m_setup;
    std::vector<TVQPrintable *> m_begun; // elements whose endPrint is owed
    bool m_ownsGeneratingFlag = false;
};

} // namespace vq

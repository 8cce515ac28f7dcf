/*
 * Lays a report out page by page. The constructor claims the report's generating flag, reads the
 * page geometry, the bands and their enabled elements, opens the dataset, prepares the report
 * functions and group evaluators, and calls beginPrint on every printable component; teardown
 * undoes this in reverse, from the destructor or from a failing constructor. run() walks the
 * records in runController, which prints the title, group headers and footers, details and summary
 * through printBand. printBand decides through fitTest, nextColumn and newPage whether a band
 * needs a new column or page, and printContents places its elements at m_x, m_y, carrying
 * stretched text into later columns. endPage adds footers, report-level elements and the report
 * frame, then hands pages in range to the sink.
 */
#include "engine/ReportRun.h"

#include "dbe/DataSet.h"
#include "engine/DataSetFieldSource.h"
#include "engine/TVQBand.h"
#include "engine/TVQExpr.h"
#include "engine/TVQGroup.h"
#include "engine/TVQPrintable.h"
#include "engine/TVQReport.h"
#include "engine/expr/TVQEvaluator.h"
#include "engine/page/PageSink.h"
#include "kernel/VortiqError.h"

namespace vq {

namespace {

// Bands that never move to another column or page on their own.
bool isPageBand(BandType kind)
{
    return kind == BandType::rbTitle || kind == BandType::rbPageHeader
           || kind == BandType::rbPageFooter || kind == BandType::rbOverlay;
}

// Tenths of a millimetre shown as millimetres with one decimal, for error messages: 2159 gives
// "215.9".
QString millimetres(double tenths)
{
    return QString::number(tenths / 10.0, 'f', 1);
}

} // namespace

ReportRun::ReportRun(TVQReport &report, PageSink &sink, const GenerateOptions &options)
    : m_report(report), m_sink(sink), m_options(options)
{
    // The flag is claimed only after this check, so a refused second run leaves the running one's
    // flag alone.
    if (report.isGenerating())
        throw VortiqError(tr("O relatório %1 já está sendo gerado!.").arg(report.name()));
    report.setGenerating(true);
    // teardown acts only while this is set and then clears it, so calling teardown more than once
    // does nothing after the first call.
    m_ownsGeneratingFlag = true;
    try {
        prepare();
    } catch (...) {
        teardown(); // the destructor does not run for a constructor that throws
        throw;
    }
}

ReportRun::~ReportRun()
{
    teardown();
}

void ReportRun::teardown()
{
    if (!m_ownsGeneratingFlag)
        return;
    // Elements get endPrint in the reverse of their beginPrint order, and only those in m_begun
    // are ended.
    for (auto it = m_begun.rbegin(); it != m_begun.rend(); ++it)
        (*it)->endPrint();
    m_begun.clear();
    m_groups.clear();
    if (m_functions.isPrepared())
        m_functions.unprepare();
    m_report.setGenerating(false);
    m_ownsGeneratingFlag = false;
}

void ReportRun::checkPage() const
{
    const QString name = m_report.name();
    // The tests are written as !(x > 0), so a NaN size is refused along with zero and negative
    // sizes.
    if (!(m_pageWidth > 0) || !(m_pageLength > 0))
        throw VortiqError(tr("O papel do relatório %1 tem tamanho inválido (%2 x %3 mm)!.")
                              .arg(name, millimetres(m_pageWidth), millimetres(m_pageLength)));
    // Example: a page 2970 long with top and bottom margins of 1500 each leaves -30 and is
    // refused.
    if (!(m_pageLength - m_topMargin - m_bottomMargin > 0)
        || !(m_pageWidth - m_leftMargin - m_rightMargin > 0))
        throw VortiqError(tr("As margens do relatório %1 não deixam espaço na página!.").arg(name));
    if (!(m_columnWidth > 0) || m_columns < 1)
        throw VortiqError(
            tr("As %1 colunas do relatório %2 não cabem na página!.").arg(m_columns).arg(name));
}

void ReportRun::prepare()
{
    const TVQPage &page = *m_report.constPage();
    m_pageWidth = page.pageWidth();
    m_pageLength = page.pageLength();
    m_topMargin = page.topMargin();
    m_bottomMargin = page.bottomMargin();
    m_leftMargin = page.leftMargin();
    m_rightMargin = page.rightMargin();
    m_columnSpace = page.columnSpace();
    // There is at least one column, even when the page asks for 0 or fewer.
    m_columns = std::max(1, page.columns());

    m_title = m_report.firstBandOfType(BandType::rbTitle);
    m_pageHeader = m_report.firstBandOfType(BandType::rbPageHeader);
    m_pageFooter = m_report.firstBandOfType(BandType::rbPageFooter);
    m_columnHeader = m_report.firstBandOfType(BandType::rbColumnHeader);
    m_detail = m_report.firstBandOfType(BandType::rbDetail);
    m_summary = m_report.firstBandOfType(BandType::rbSummary);
    // The detail band's width takes precedence over the page's column width, so a detail band of
    // width 0 stops the run in checkPage.
    m_columnWidth = m_detail ? m_detail->constSize()->width() : page.columnWidth();
    checkPage();

    for (TVQCustomBand *band : m_report.bandList()) {
        if (TVQCustomBand *child = band->childBand())
            m_children.insert(band, child);
        // Only enabled TVQPrintable controls are kept, in the band's control order, which is the
        // order in which they print.
        QList<TVQPrintable *> &elements = m_elements[band];
        for (Control *c : band->controls())
            if (auto *element = dynamic_cast<TVQPrintable *>(c); element && element->isEnabled())
                elements.append(element);
    }
    for (Control *c : m_report.controls())
        if (auto *element = dynamic_cast<TVQPrintable *>(c); element && element->isEnabled())
            m_reportElements.append(element);
    // This is the space held back at the foot of every page for the page footer and its chain of
    // children; disabled links are walked through but add no height. Example: a footer of 150 with
    // an enabled child of 50 reserves 200.
    for (TVQCustomBand *footer = m_pageFooter; footer; footer = m_children.value(footer))
        if (footer->isEnabled())
            m_footerSpace += bandHeight(footer);

    // The records: a closed dataset is opened here, so that its failure names it.
    QList<const FieldSource *> dataSets;
    if (dbe::DataSet *data = m_report.dataSet()) {
        data->open();
        m_source = std::make_unique<DataSetFieldSource>(*data);
        dataSets.append(m_source.get());
    }
    m_values.reportTitle = m_report.reportTitle();
    m_values.startTime = QDateTime::currentDateTime();
    // Counts the records at most once per run, on first use; a dataset that is missing or closed
    // at that moment counts as 1.
    m_values.detailCount = [data = m_report.dataSet(), count = std::optional<qint64>()]() mutable {
        if (!count)
            count = data && data->isActive() ? data->recordCount() : 1;
        return *count;
    };

    const TVQFunctionList &functions = *m_report.constFunctions();
    // The report's function list is copied pairwise by index, names with expressions, before
    // prepare sees the datasets.
    for (int i = 0; i < functions.count(); ++i)
        m_functions.setFunction(functions.names().at(i), functions.expressions().at(i));
    m_functions.prepare(dataSets);
    // setFunctionConstant sets only names the function list defines, so these three constants
    // exist only when the report declares them. The page and column numbers stay at 0 until
    // newPage and nextColumn set them.
    setFunctionConstant(QStringLiteral("REPORTTITLE"),
                        TVQEvResult::fromString(m_values.reportTitle));
    setFunctionConstant(QStringLiteral("PAGENUMBER"), TVQEvResult::fromInteger(0));
    setFunctionConstant(QStringLiteral("COLUMNNUMBER"), TVQEvResult::fromInteger(0));

    for (TVQGroup *group : m_report.groups()) {
        GroupState state;
        state.band = group;
        // Each group has its own evaluator over the same datasets and report functions, read once
        // per record by testGroups.
        state.evaluator = std::make_unique<TVQEvaluator>();
        state.evaluator->setDataSets(dataSets);
        state.evaluator->setEnvironment(&m_functions);
        state.evaluator->prepare(group->expression());
        m_groups.push_back(std::move(state));
    }

    m_setup = std::make_unique<PrintSetup>(dataSets, &m_functions);
    for (Component *c : m_report.components())
        if (auto *element = dynamic_cast<TVQPrintable *>(c)) {
            // The element is pushed before beginPrint, so teardown ends it even when its
            // beginPrint throws. Every printable component begins, enabled or not.
            m_begun.push_back(element);
            element->beginPrint(*m_setup);
        }
}

void ReportRun::setFunctionConstant(const QString &name, const TVQEvResult &value)
{
    if (m_functions.find(name))
        m_functions.setConstant(name, value);
}

void ReportRun::run()
{
    // A refused BeforePrint returns before begin(), so the sink sees neither begin nor finish.
    if (m_options.beforePrint && !m_options.beforePrint(m_report))
        return;
    m_sink.begin(PageDocumentInfo{m_report.reportTitle()});
    m_y = -1;
    m_pageCount = 0;
    // Standing in the last column makes the first nextColumn call open page 1 in column 1.
    m_column = m_columns; // the first band starts a new page
    runController();
    // A cancelled run or a finished range sends no further page. Otherwise the page in progress
    // ends as the last one, which decides whether the page footer prints on it.
    if (!m_cancelled && !m_rangeDone) {
        if (!m_page)
            nextColumn(); // even a report that prints nothing has a page
        m_lastPage = true;
        endPage();
    }
    // finish follows begin on every path that does not throw.
    m_sink.finish();
}

bool ReportRun::stopped()
{
    // The sink's cancellation is polled and latched here, so later checks do not ask the sink
    // again.
    if (!m_cancelled && m_sink.isCancelled())
        m_cancelled = true;
    return m_cancelled || m_rangeDone;
}

void ReportRun::runController()
{
    // Forgetting the last values makes the first testGroups call report every group as changed.
    for (GroupState &group : m_groups)
        group.last.reset();
    dbe::DataSet *data = m_report.dataSet();
    // Without an open dataset no records are walked. With printIfEmpty the title, detail and
    // summary print once each; otherwise nothing prints, and run() still makes one empty page.
    if (!data || !data->isActive()) {
        if (m_report.printIfEmpty()) {
            printBand(m_title);
            printBand(m_detail);
            printBand(m_summary);
        }
        return;
    }
    data->first();
    bool more = !data->eof();
    if (!more && m_report.printIfEmpty()) {
        printBand(m_title);
        printBand(m_detail);
        printBand(m_summary);
        return;
    }
    m_values.detailNumber = 0;
    printBand(m_title);
    // The first band with ForceNewPage after the title or column header does not break the page;
    // printBand clears this flag when such a band consumes it.
    m_forceNewPageNotNeeded = true;
    // Column 1 of page 1 gets its column header here, because nextColumn leaves that one out; the
    // page-1 check keeps it from printing on a later page.
    if (m_pageCount == 1 && m_columnHeader && m_columnHeader->isEnabled()) {
        printBand(m_columnHeader);
        m_forceNewPageNotNeeded = true;
    }
    testGroups(); // the first test finds every group changed
    while (more) {
        if (stopped())
            return;
        ++m_values.detailNumber;
        // Headers of changed groups print outer to inner before the record's detail. headerPage
        // lets reprintGroups skip a header already on this page.
        for (GroupState &group : m_groups) {
            if (!group.changed)
                continue;
            printBand(group.band);
            group.open = true;
            group.headerPage = m_pageCount;
        }
        printBand(m_detail);
        data->next();
        more = !data->eof();
        // Example with groups Country then City: moving from (BR, Rio) to (PT, Rio) changes both.
        // The City footer and then the Country footer print while the dataset stands on (BR, Rio),
        // and both headers print with the next detail.
        if (more && testGroups()) {
            // Footers show the group's last record.
            data->prior();
            // Footers go inner to outer, the reverse of the headers' order.
            for (auto it = m_groups.rbegin(); it != m_groups.rend(); ++it) {
                if (!it->changed)
                    continue;
                it->open = false; // a page its footer starts does not repeat its header
                printBand(it->band->footerBand());
            }
            data->next();
        }
    }
    if (stopped())
        return;
    // After the last record, every group still open gets its footer, innermost first; a stopped
    // run prints none.
    for (auto it = m_groups.rbegin(); it != m_groups.rend(); ++it) {
        if (!it->open)
            continue;
        it->open = false;
        printBand(it->band->footerBand());
    }
    if (!m_page)
        nextColumn();
    printBand(m_summary);
}

bool ReportRun::testGroups()
{
    bool any = false;
    for (GroupState &group : m_groups) {
        TVQEvResult value = group.evaluator->value();
        // Groups are marked from the first changed one on. (BR, Rio) to (BR, SP) changes City
        // alone, while (BR, SP) to (PT, SP) changes both, even though City's value stays SP.
        if (any) {
            group.changed = true; // inner groups restart with their outer group
        } else {
            group.changed = !group.last || !(*group.last == value);
            any = group.changed;
        }
        // last is updated only on a change; an unchanged group already holds an equal value.
        if (group.changed)
            group.last = std::move(value);
    }
    return any;
}

void ReportRun::reprintGroups()
{
    // first starts at the end, so nothing reprints unless a group qualifies. Example: with groups
    // 0, 1 and 2 all open and only group 1 marked, headers 1 and 2 print again, group 2 even
    // without its own mark.
    size_t first = m_groups.size();
    for (size_t i = 0; i < m_groups.size(); ++i) {
        const GroupState &group = m_groups[i];
        // The first open group marked ReprintOnNewPage whose header is not already on this page
        // decides where reprinting starts; the groups before it are left out.
        if (group.band->reprintOnNewPage() && group.open && group.headerPage != m_pageCount) {
            first = i;
            break;
        }
    }
    // Only open groups show their header again: their value has not changed since it
    // printed, while the dataset may stand one record back (a footer is printing).
    for (size_t i = first; i < m_groups.size(); ++i) {
        if (!m_groups[i].open)
            continue;
        printBand(m_groups[i].band);
        m_groups[i].headerPage = m_pageCount;
    }
}

void ReportRun::aggregate()
{
    for (TVQExpr *element : m_setup->aggregates())
        element->aggregate();
}

double ReportRun::bandHeight(const TVQCustomBand *band) const
{
    // A missing band counts as 0, and a negative height is clamped to 0.
    return band ? std::max(0.0, band->constSize()->height()) : 0.0;
}

double ReportRun::usableBottom() const
{
    return m_pageLength - m_bottomMargin;
}

void ReportRun::printBand(TVQCustomBand *band, Role role)
{
    if (!band)
        return;
    BandType kind = band->bandType();
    // The role overrides the band's own type. A child of a page header or footer, printed with the
    // same role, is treated as a page band too.
    if (role == Role::PageHeader)
        kind = BandType::rbPageHeader;
    else if (role == Role::PageFooter)
        kind = BandType::rbPageFooter;
    // AlignToBottom moves the band down, never up, so that it ends just above the footer space.
    // Example: usable bottom 2870, footer space 150 and band height 200 place it at 2520 or lower.
    if (band->alignToBottom() && m_page)
        m_y = std::max(m_y, usableBottom() - bandHeight(band) - m_footerSpace);
    // A disabled band, or one whose BeforePrint refuses, skips the page checks and printing, but
    // not the aggregates below.
    const bool prints =
        band->isEnabled() && (!m_options.bandBeforePrint || m_options.bandBeforePrint(*band));
    if (prints) {
        // ForceNewPage acts only on a page already open and only on bands that are not page bands.
        // Its first use after the title is absorbed by m_forceNewPageNotNeeded.
        if (band->forceNewPage() && !isPageBand(kind) && m_page) {
            if (m_forceNewPageNotNeeded)
                m_forceNewPageNotNeeded = false;
            else
                newPage();
        } else if (band->forceNewColumn()) {
            // With ForceNewColumn in the first column, the first such band stays put and sets
            // m_newColumnPending. The next such band, or any in a later column, moves to the next
            // column.
            if (isPageBand(kind) || !m_page)
                fitTest(*band, kind);
            else if (m_newColumnPending || m_column > 1)
                nextColumn();
            else
                m_newColumnPending = true;
        } else {
            fitTest(*band, kind);
        }
    }
    if (band == m_detail)
        aggregate(); // also for a disabled detail band: totals count every record
    if (!prints)
        return;
    printContents(*band, role);
    if (m_options.bandAfterPrint)
        m_options.bandAfterPrint(*band, m_pageCount);
    // The child follows with the parent's role, after the parent's AfterPrint.
    if (TVQCustomBand *child = m_children.value(band))
        printBand(child, role);
}

void ReportRun::fitTest(const TVQCustomBand &band, BandType kind)
{
    // With no page open, the band opens one instead of being measured.
    if (!m_page) {
        nextColumn();
        return;
    }
    // Page headers and footers print where they are: moving them on would start the page
    // that prints them again.
    if (kind == BandType::rbPageFooter || kind == BandType::rbPageHeader)
        return;
    double needed = bandHeight(&band);
    // A linked band must fit together with this one; a band linked to itself counts once.
    if (const TVQCustomBand *link = band.linkBand(); link && link != &band)
        needed += bandHeight(link);
    const double spaceLeft = usableBottom() - m_footerSpace - m_y;
    const double emptyPage = m_pageLength - m_topMargin - m_bottomMargin;
    // The band moves on only when it does not fit, would fit on an empty page, and the column
    // already holds something; otherwise it prints here and may stretch. Example: usable bottom
    // 2870, footer space 150 and m_y 2650 leave 70, so a band of 120 moves on.
    if (needed > spaceLeft && needed <= emptyPage && !m_freshColumn)
        nextColumn();
}

void ReportRun::printContents(TVQCustomBand &band, Role role)
{
    // Page footers print inside the space reserved for them; other bands must stop above it.
    const double limit = role == Role::PageFooter ? usableBottom() : usableBottom() - m_footerSpace;
    const QList<TVQPrintable *> elements = m_elements.value(&band);
    Page fragment;
    fragment.reserve(elements.size());
    // Only Role::Normal bands may continue elsewhere; page headers and footers cut their text at
    // the limit.
    PrintContext context(fragment, QPointF(m_x, m_y), limit, m_values, role == Role::Normal);
    for (TVQPrintable *element : elements)
        element->print(context);
    // The band grows to the lowest point its elements printed, but never shrinks below its
    // designed height.
    double height = std::max(bandHeight(&band), context.bottom() - m_y);
    // Page headers and footers are also capped at the limit, though never below their own height.
    if (role != Role::Normal)
        height = std::min(height, std::max(bandHeight(&band), limit - m_y));
    fillAndFrame(band, std::move(fragment), height);
    m_y += height;
    // Page headers and footers leave the column fresh, so fitTest still treats it as empty for the
    // first band after them.
    if (role == Role::Normal)
        m_freshColumn = false;

    // Stretched text that ran out of room continues at the top of the next column or page.
    std::vector<PrintContext::Continuation> rest = context.takeContinuations();
    // Each round opens the next column or page, with atColumnTop set so that a text continuation
    // prints at least one line. The loop stops early once the page range is done.
    while (!rest.empty() && !m_rangeDone) {
        nextColumn();
        Page part;
        PrintContext next(part, QPointF(m_x, m_y), usableBottom() - m_footerSpace, m_values, true,
                          true);
        // All continuations of one round share a single band area; whatever they leave again goes
        // to the next round.
        for (PrintContext::Continuation &continuation : rest)
            continuation(next);
        // The continued part is as tall as what printed, not the band's designed height.
        const double used = next.bottom() - m_y;
        fillAndFrame(band, std::move(part), used);
        m_y += used;
        m_freshColumn = false;
        rest = next.takeContinuations();
    }
}

void ReportRun::fillAndFrame(const TVQCustomBand &band, Page &&fragment, double height)
{
    // The band area spans the band's width, never negative, at the current position. It is filled
    // before the fragment is appended, so the elements draw over the fill.
    const QRectF area(m_x, m_y, std::max(0.0, band.constSize()->width()), height);
    const QColor fill = toQColor(band.color());
    // White paper needs no white fill, and exports stay lean.
    if (fill != QColor(Qt::white) && height > 0)
        m_page->add(PageRect{area, Qt::NoPen, QBrush(fill)});
    m_page->append(std::move(fragment));
    // The frame draws last, over the elements; kPageUnitsPerInch / pixelsPerInch turns the band's
    // pixel sizes into page units.
    band.constFrame()->print(*m_page, area, kPageUnitsPerInch / band.pixelsPerInch());
}

void ReportRun::nextColumn()
{
    // After the last column a new page starts at the left margin. Otherwise x steps one column
    // width plus the gap, and y returns to m_columnsTop. Example: left margin 100, width 900 and
    // space 50 put column 2 at 1050 and column 3 at 2000.
    if (m_column >= m_columns) {
        m_column = 1;
        m_x = m_leftMargin;
        newPage();
    } else {
        m_x += m_columnSpace + m_columnWidth;
        m_y = m_columnsTop;
        ++m_column;
    }
    m_newColumnPending = false;
    // The column is marked fresh before the column header prints, so fitTest never pushes that
    // header into yet another column.
    m_freshColumn = true;
    setFunctionConstant(QStringLiteral("COLUMNNUMBER"), TVQEvResult::fromInteger(m_column));
    // Column 1 of page 1 gets its column header from runController instead.
    if (m_column != 1 || m_pageCount != 1) {
        printBand(m_columnHeader);
        reprintGroups();
    }
    // Set again because printing the column header and group headers cleared it; the next band
    // still counts as the first in the column.
    m_freshColumn = true;
}

void ReportRun::newPage()
{
    // Ending the current page first lets its footer and the sink see the old page number.
    endPage();
    ++m_pageCount;
    m_values.pageNumber = m_pageCount;
    setFunctionConstant(QStringLiteral("PAGENUMBER"), TVQEvResult::fromInteger(m_pageCount));
    m_page.emplace(m_pageCount, QSizeF(m_pageWidth, m_pageLength),
                   QMarginsF(m_leftMargin, m_topMargin, m_rightMargin, m_bottomMargin));
    m_page->reserve(m_lastPageItems); // a run's pages tend to hold alike
    m_y = m_topMargin;
    m_freshColumn = true;
    if (m_options.onStartPage)
        m_options.onStartPage(m_pageCount);
    // Page 1 gets the page header only with the FirstPageHeader option.
    if (m_pageCount > 1 || (m_report.options() & FirstPageHeader))
        printBand(m_pageHeader, Role::PageHeader);
    // Later columns start below the page header, and on page 1 also below the title's designed
    // height when the title is enabled.
    m_columnsTop = m_y;
    if (m_pageCount == 1 && m_title && m_title->isEnabled())
        m_columnsTop += bandHeight(m_title);
}

void ReportRun::endPage()
{
    if (!m_page)
        return;
    // The footer prints at the top of the reserved footer space from the left margin, wherever the
    // last band ended.
    m_y = usableBottom() - m_footerSpace;
    m_x = m_leftMargin;
    // The last page prints its footer only with the LastPageFooter option.
    if (!m_lastPage || (m_report.options() & LastPageFooter))
        printBand(m_pageFooter, Role::PageFooter);
    // Report-level elements get the whole page: origin 0,0, the page length as limit, and no
    // continuation.
    PrintContext context(*m_page, QPointF(0, 0), m_pageLength, m_values, false);
    for (TVQPrintable *element : m_reportElements)
        element->print(context);
    m_report.frame()->print(
        *m_page,
        QRectF(m_leftMargin, m_topMargin, m_pageWidth - m_leftMargin - m_rightMargin,
               m_pageLength - m_topMargin - m_bottomMargin),
        kPageUnitsPerInch / m_report.pixelsPerInch());
    if (m_options.onEndPage)
        m_options.onEndPage(m_pageCount);
    // Every page is laid out, even outside the range, so page numbers run as in a full run; only
    // pages in range reach the sink. Example: firstPage 3 and lastPage 4 send pages 3 and 4 and
    // stop after page 4.
    const bool inRange = (m_options.firstPage <= 0 || m_pageCount >= m_options.firstPage)
                         && (m_options.lastPage <= 0 || m_pageCount <= m_options.lastPage);
    m_lastPageItems = m_page->items().size();
    if (inRange)
        m_sink.addPage(*m_page);
    // Once the last requested page ends, m_rangeDone stops the record loop and any pending
    // continuations.
    if (m_options.lastPage > 0 && m_pageCount >= m_options.lastPage)
        m_rangeDone = true;
    // With the page reset, later code can tell that no page is open.
    m_page.reset();
}

} // namespace vq

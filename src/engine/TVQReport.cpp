/*
 * Implements the report control. It sizes itself from its page at the current zoom, registers the
 * published report properties and keeps its bands stacked in report order. Page changes, zoom
 * changes, the end of loading and the removal of components all lead to updateSizeFromPage and
 * restackBands. The m_restacking and m_rescaling flags, together with the loading and destroying
 * states, suppress restacks that would otherwise be nested or wasted. restackBands first attaches
 * child bands to the band above them and builds one ordered list. It then lays the bands out from
 * the top margin down, either between the margins or at one column's width.
 */
#include "engine/TVQReport.h"

#include "dbe/DataSet.h"
#include "engine/CommonProperties.h"
#include "engine/ReportUnits.h"
#include "engine/TVQBand.h"
#include "engine/TVQGroup.h"

#include <QHash>
#include <QPainter>
#include <QSet>

#include <functional>

namespace vq {

namespace {

// Kinds laid out from the left margin to the right margin when placed on their own; any other kind
// gets one column's width. Child bands instead inherit the width flag of the band they hang from.
bool spansMargins(BandType kind)
{
    switch (kind) {
    case BandType::rbTitle:
    case BandType::rbPageHeader:
    case BandType::rbPageFooter:
    case BandType::rbSummary:
    case BandType::rbOverlay:
    case BandType::rbGroupHeader:
    case BandType::rbGroupFooter:
        return true;
    default:
        return false;
    }
}

} // namespace

// m_pixelsPerInch is declared before m_page, so it is initialised first and the page receives the
// screen density.
TVQReport::TVQReport(Component *owner)
    : Control(owner), m_bands(*this), m_pixelsPerInch(screenPixelsPerInch()),
      m_page(m_pixelsPerInch)
{
    setAcceptsControls(true);
    setColor(colors::clWhite);
    if (QLocale::system().language() != QLocale::Japanese) {
        font()->setName(QStringLiteral("Arial"));
        font()->setSize(10);
    }
    // The functions are seeded with expression texts: both counters start at 0 and the title at an
    // empty quoted string.
    m_functions.setFunction(QStringLiteral("PAGENUMBER"), QStringLiteral("0"));
    m_functions.setFunction(QStringLiteral("COLUMNNUMBER"), QStringLiteral("0"));
    m_functions.setFunction(QStringLiteral("REPORTTITLE"), QStringLiteral("''"));
    // The page asks the report for its units at each conversion, so changing Units changes the
    // inspector's view without touching the stored tenths.
    m_page.setUnitsSource([this] { return m_units; });
    // While loading, page changes are ignored, and loaded() resizes and restacks once after
    // reading.
    m_page.setOnChange([this] {
        if (isLoading())
            return;
        updateSizeFromPage();
        restackBands();
    });
    m_frame.setOnChange([this] { invalidate(); });
    // Units and margins follow the locale before the first size is computed from the page.
    setMeasurementDefaults(QLocale::system().measurementSystem());
    updateSizeFromPage();
}

TVQReport::~TVQReport()
{
    // The controls' teardown removes every element in turn; restacking after each would make
    // closing a large report quadratic, and nothing is left to stack.
    m_restacking = true;
}

const ClassInfo &TVQReport::staticClassInfo()
{
    using R = TVQReport;
    static const ClassInfo info(
        QStringLiteral("TVQReport"), &Control::staticClassInfo(), createOwned<TVQReport>,
        {publishedObject(QStringLiteral("Frame"), &R::frame),
         publishedEvent<R>(QStringLiteral("AfterPrint")),
         publishedEvent<R>(QStringLiteral("AfterPreview")),
         publishedObject(QStringLiteral("Bands"), &R::bands).notStored(),
         publishedEvent<R>(QStringLiteral("BeforePrint")),
         published(QStringLiteral("DataSet"), PropertyKind::Reference, &R::dataSet, &R::setDataSet)
             .notStored(),
         publishedObject(QStringLiteral("Description"), &R::description),
         fontProperty(),
         publishedObject(QStringLiteral("Functions"), &R::functions),
         publishedEvent<R>(QStringLiteral("OnEndPage")),
         publishedEvent<R>(QStringLiteral("OnNeedData")),
         publishedEvent<R>(QStringLiteral("OnPreview")),
         publishedEvent<R>(QStringLiteral("OnStartPage")),
         published(QStringLiteral("Options"), PropertyKind::Set, &R::options, &R::setOptions)
             .withEnum(reportOptionsEnum()),
         publishedObject(QStringLiteral("Page"), &R::page),
         publishedObject(QStringLiteral("PrinterSettings"), &R::printerSettings),
         published(QStringLiteral("PrintIfEmpty"), PropertyKind::Boolean, &R::printIfEmpty,
                   &R::setPrintIfEmpty),
         published(QStringLiteral("ReportTitle"), PropertyKind::String, &R::reportTitle,
                   &R::setReportTitle),
         published(QStringLiteral("ShowProgress"), PropertyKind::Boolean, &R::showProgress,
                   &R::setShowProgress)
             .withDefault(true),
         published(QStringLiteral("SnapToGrid"), PropertyKind::Boolean, &R::snapToGrid,
                   &R::setSnapToGrid),
         published(QStringLiteral("Units"), PropertyKind::Enumeration, &R::units, &R::setUnits)
             .withEnum(reportUnitEnum()),
         published(QStringLiteral("Zoom"), PropertyKind::Integer, &R::zoom, &R::setZoom)});
    return info;
}

void TVQReport::setMeasurementDefaults(QLocale::MeasurementSystem system)
{
    const bool us = system == QLocale::ImperialUSSystem;
    m_units = us ? ReportUnit::Inches : ReportUnit::MM;
    const double margin = us ? 127.0 : 100.0; // half an inch or 10 mm
    m_page.setTopMargin(margin);
    m_page.setBottomMargin(margin);
    m_page.setLeftMargin(margin);
    m_page.setRightMargin(margin);
}

void TVQReport::setDataSet(dbe::DataSet *dataSet)
{
    m_dataSet.set(dataSet);
}

void TVQReport::setUnits(ReportUnit value)
{
    m_units = value;
}

int TVQReport::toPixels(double tenths) const
{
    return pixelsFromTenths(tenths, m_pixelsPerInch, m_zoom);
}

void TVQReport::setZoom(int percent)
{
    // Example: setZoom(0) or setZoom(400) leaves the zoom unchanged, and setting the current value
    // also returns early, so nothing rescales.
    if (percent < 1 || percent > 300 || percent == m_zoom)
        return;
    m_zoom = percent;
    // While set, this suppresses any restackBands call made as bands and elements change size, so
    // the stack is rebuilt once at the end.
    m_rescaling = true;
    for (Component *c : components())
        if (auto *element = dynamic_cast<TVQElement *>(c))
            element->setZoom(percent);
    for (TVQCustomBand *band : bandList())
        band->setZoom(percent); // bands owned elsewhere are shown here too
    m_rescaling = false;
    // While loading, size and stack are left to loaded().
    if (isLoading())
        return;
    updateSizeFromPage();
    restackBands();
}

void TVQReport::updateSizeFromPage()
{
    // Keeps the position; the width and height are the oriented page size in pixels at the current
    // zoom.
    setBounds(left(), top(), toPixels(m_page.pageWidth()), toPixels(m_page.pageLength()));
}

QList<TVQCustomBand *> TVQReport::bandList() const
{
    QList<TVQCustomBand *> bands;
    for (Control *c : controls())
        if (auto *band = dynamic_cast<TVQCustomBand *>(c); band && !band->isDestroying())
            bands.append(band);
    return bands;
}

TVQCustomBand *TVQReport::firstBandOfType(BandType kind) const
{
    for (TVQCustomBand *band : bandList())
        if (band->bandType() == kind)
            return band;
    return nullptr;
}

QList<TVQGroup *> TVQReport::groups() const
{
    QList<TVQGroup *> result;
    // Only groups owned by the report whose master is this report count; the order follows
    // components().
    for (Component *c : components())
        if (auto *group = dynamic_cast<TVQGroup *>(c); group && group->master() == this)
            result.append(group);
    return result;
}

TVQCustomBand *TVQReport::bandAbove(const TVQCustomBand *band) const
{
    TVQCustomBand *above = nullptr;
    for (TVQCustomBand *candidate : bandList())
        if (candidate != band && candidate->top() <= band->top()
            && (!above || candidate->top() > above->top()))
            above = candidate;
    return above;
}

void TVQReport::restackBands()
{
    // No nested restack, and none while rescaling, loading or being destroyed.
    if (m_restacking || m_rescaling || isLoading() || isDestroying())
        return;
    const QList<TVQCustomBand *> bands = bandList();
    for (const TVQCustomBand *band : bands)
        if (band->isLoading())
            return; // the last band read restacks them all
    // Set before any setBounds below, so calls back into restackBands from moved bands return at
    // once.
    m_restacking = true;

    // Child bands belong to the band stacked above them now.
    QHash<const TVQCustomBand *, QList<TVQCustomBand *>> children;
    QSet<const TVQCustomBand *> attached;
    // A child is attached to whatever bandAbove returns, which may itself be a child, so chains
    // form. A child with nothing above it stays unattached and is placed at the end.
    for (TVQCustomBand *band : bands) {
        if (band->bandType() != BandType::rbChild)
            continue;
        if (const TVQCustomBand *above = bandAbove(band)) {
            children[above].append(band);
            attached.insert(band);
        }
    }

    QList<TVQCustomBand *> ordered;
    QHash<const TVQCustomBand *, bool> fullWidth;
    // place adds a band once, using fullWidth as the visited set, and then its attached children
    // recursively with the same width flag. Null bands are ignored.
    std::function<void(TVQCustomBand *, bool)> place = [&](TVQCustomBand *band, bool full) {
        if (!band || fullWidth.contains(band))
            return;
        ordered.append(band);
        fullWidth.insert(band, full);
        for (TVQCustomBand *child : children.value(band))
            place(child, full);
    };
    // Places every unattached band of one kind in child order, with the width its kind gives.
    const auto placeAll = [&](BandType kind) {
        for (TVQCustomBand *band : bands)
            if (band->bandType() == kind && !attached.contains(band))
                place(band, spansMargins(kind));
    };
    placeAll(BandType::rbPageHeader);
    placeAll(BandType::rbTitle);
    placeAll(BandType::rbColumnHeader);
    const QList<TVQGroup *> groupList = groups();
    // Group headers are placed full width, outermost first, and only those shown on this report.
    for (TVQGroup *group : groupList)
        if (group->parentControl() == this)
            place(group, true);
    // Only the first detail band is placed here, at column width; further detail bands fall to the
    // catch-all loop below.
    if (TVQCustomBand *detail = firstBandOfType(BandType::rbDetail))
        place(detail, false);
    // Reverse order puts the innermost group's footer first, mirroring the headers.
    for (auto it = groupList.rbegin(); it != groupList.rend(); ++it)
        if (TVQBand *footer = (*it)->footerBand(); footer && footer->parentControl() == this)
            place(footer, true);
    if (TVQCustomBand *summary = firstBandOfType(BandType::rbSummary))
        place(summary, true);
    placeAll(BandType::rbPageFooter);
    // Catch-all for kinds not placed above, such as overlays and extra detail bands, in child
    // order.
    for (TVQCustomBand *band : bands)
        if (!attached.contains(band))
            place(band, spansMargins(band->bandType()));
    for (TVQCustomBand *band : bands) // child bands whose chain has no head
        place(band, false);

    // Full-width bands span from the left margin to the right margin, and others take columnWidth.
    // Example: A4 with 100-tenth margins gives a full width of 1900 tenths, and 2 columns with a
    // 50-tenth space give 925 tenths each, both passed through toPixels.
    const int x = toPixels(m_page.leftMargin());
    const int full = toPixels(m_page.pageWidth() - m_page.leftMargin() - m_page.rightMargin());
    const int column = toPixels(m_page.columnWidth());
    int y = toPixels(m_page.topMargin());
    // Bands stack with no gaps from the top margin, each keeping its own height; the bottom margin
    // is not consulted here.
    for (TVQCustomBand *band : ordered) {
        band->setBounds(x, y, fullWidth.value(band) ? full : column, band->height());
        y += band->height();
    }
    m_restacking = false;
}

QString TVQReport::uniqueComponentName(const QString &className) const
{
    // Example: TVQShape gives Shape1, or Shape2 if Shape1 is taken; a class name without a leading
    // T is used whole.
    const QString base = className.startsWith(u'T') ? className.mid(1) : className;
    for (int n = 1;; ++n) {
        QString candidate = base + QString::number(n);
        if (!findComponent(candidate))
            return candidate;
    }
}

void TVQReport::loaded()
{
    // Size and stack are computed once here, because page changes and restacks were skipped while
    // loading.
    Control::loaded();
    updateSizeFromPage();
    restackBands();
}

void TVQReport::notification(Component *component, Operation operation)
{
    Control::notification(component, operation);
    // Only the removal of another component triggers a restack, so the remaining bands close the
    // gap left by a deleted band.
    if (operation != Operation::Remove || component == this)
        return;
    restackBands();
}

void TVQReport::paint(QPainter &painter) const
{
    const QRect page = clientRect();
    if (!page.isValid())
        return;
    // On the design surface the paper lets the surface's grid dots show through.
    if (isDesigning()) {
        painter.save();
        painter.setPen(QPen(Qt::gray, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(page.adjusted(0, 0, -1, -1));
        painter.restore();
    } else {
        // Outside design mode the paper is filled with the report's colour.
        painter.fillRect(page, toQColor(color()));
    }
    // The margin rectangle in pixels; its right and bottom edges are inclusive, hence the -1.
    const QRect inside(QPoint(toPixels(m_page.leftMargin()), toPixels(m_page.topMargin())),
                       QPoint(page.width() - toPixels(m_page.rightMargin()) - 1,
                              page.height() - toPixels(m_page.bottomMargin()) - 1));
    // When the margins overlap, the rectangle is invalid and the dashed outline is skipped.
    if (isDesigning() && inside.isValid()) {
        painter.save();
        painter.setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(inside);
        painter.restore();
    }
    // The frame is drawn inside the margins at the zoom factor, both in design mode and outside
    // it.
    m_frame.paint(painter, inside, m_zoom / 100.0);
}

} // namespace vq

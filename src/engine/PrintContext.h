#pragma once

#include "engine/TextWidths.h"
#include "engine/page/Page.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vq {

class FieldSource;
class TVQEvEnvironment;
class TVQExpr;

// The values a run keeps current for the elements it prints.
struct RunValues
{
    int pageNumber = 0;
    int detailNumber = 0;
    QString reportTitle;
    QDateTime startTime; // fixed when the run starts, so every page shows the same time
    // The record count of the report's dataset, 1 when it cannot tell; asked only when printed.
    std::function<qint64()> detailCount;
};

// What elements get when a run starts (beginPrint): the datasets and report functions their
// expressions search, and where aggregating expressions register.
class PrintSetup
{
public:
    PrintSetup(QList<const FieldSource *> dataSets, TVQEvEnvironment *functions)
        : m_dataSets(std::move(dataSets)), m_functions(functions)
    {
    }

    // Not owned; they outlive the run.
    const QList<const FieldSource *> &dataSets() const { return m_dataSets; }
    TVQEvEnvironment *functions() const { return m_functions; }

    // An expression that aggregates once each time the detail band prints (or is disabled).
    void registerAggregate(TVQExpr *element) { m_aggregates.push_back(element); }
    const std::vector<TVQExpr *> &aggregates() const { return m_aggregates; }

    // The widths of texts in `font` (in points), shared by every element that prints in it, so
    // what one learns of the font serves all for the whole run.
    std::shared_ptr<TextWidths> textWidths(const QFont &font);

private:
    QList<const FieldSource *> m_dataSets;
    TVQEvEnvironment *m_functions;
    std::vector<TVQExpr *> m_aggregates;
    std::vector<std::shared_ptr<TextWidths>> m_textWidths; // a run prints in few fonts
};

// Where and how an element prints: the page being filled, the top left corner of its band on
// the page and how far down the band may print (all in tenths of a millimetre), and the run's
// current values. Elements that stretch past the limit leave the rest as a continuation, which
// the run prints at the top of the next column or page with a context of its own.
class PrintContext
{
public:
    using Continuation = std::function<void(PrintContext &context)>;

    PrintContext(Page &page, QPointF origin, double bottomLimit, const RunValues &values,
                 bool canContinue = true, bool atColumnTop = false)
        : m_page(page), m_origin(origin), m_bottomLimit(bottomLimit), m_values(values),
          m_canContinue(canContinue), m_atColumnTop(atColumnTop), m_bottom(origin.y())
    {
    }

    Page &page() { return m_page; }
    QPointF origin() const { return m_origin; }
    double bottomLimit() const { return m_bottomLimit; }
    const RunValues &values() const { return m_values; }
    // False for bands that cannot move on (page headers and footers): what does not fit is cut.
    bool canContinue() const { return m_canContinue; }
    // Nothing but headers above: a continuation must print something here, or it never ends.
    bool atColumnTop() const { return m_atColumnTop; }

    // How far down the band's elements printed; the band grows to it.
    void extendTo(double bottom) { m_bottom = std::max(m_bottom, bottom); }
    double bottom() const { return m_bottom; }

    void continueLater(Continuation continuation)
    {
        m_continuations.push_back(std::move(continuation));
    }
    std::vector<Continuation> takeContinuations() { return std::exchange(m_continuations, {}); }

private:
    Page &m_page;
    QPointF m_origin;
    double m_bottomLimit;
    const RunValues &m_values;
    bool m_canContinue;
    bool m_atColumnTop;
    double m_bottom;
    std::vector<Continuation> m_continuations;
};

// Fonts measured for pages: a font in points measured on a 2540 dots per inch device, where a
// pixel is a hundredth of a millimetre, so line breaks do not depend on the screen.
namespace printfonts {

// Hundredths of a millimetre per tenth.
inline constexpr double kMeasureScale = 10.0;

QFontMetricsF metrics(const QFont &font);
// The device those metrics come from, for layouts that must shape as they do.
QPaintDevice *device();

} // namespace printfonts

} // namespace vq

#pragma once

#include "engine/ComponentLink.h"
#include "engine/EventHandlers.h"
#include "engine/ReportEnums.h"
#include "engine/TVQBands.h"
#include "engine/TVQFrame.h"
#include "engine/TVQFunctionList.h"
#include "engine/TVQPage.h"
#include "engine/TVQPrinterSettings.h"
#include "kernel/Control.h"
#include "kernel/StringList.h"

#include <QLocale>

namespace vq {

namespace dbe {
class DataSet;
}

class TVQCustomBand;
class TVQGroup;

// The report: the page the bands stack on, and the owner of every band and element wherever
// they are shown. Its pixel size is the page's at its Zoom. Bands are its child controls and
// are restacked in report order (page headers, titles, column headers, groups, detail, group
// footers, summary, page footers, then the rest, each followed by its child bands) from the
// top margin down whenever one is added, removed, changes kind or is moved or sized.
//
// A new report is white at 0, 0 with Options [FirstPageHeader, LastPageFooter], progress shown,
// snapping on, Zoom 100, Arial 10 points, one column, A4 paper, units and margins after the
// system's measurement system (10 mm metric, 0.5 inch U.S.) and the functions PAGENUMBER,
// COLUMNNUMBER and REPORTTITLE.
class TVQReport : public Control
{
    Q_OBJECT

public:
    explicit TVQReport(Component *owner = nullptr);
    ~TVQReport() override;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    TVQFrame *frame() { return &m_frame; }
    TVQBands *bands() { return &m_bands; }
    // Never stored: the document binds it again after reading.
    dbe::DataSet *dataSet() const { return m_dataSet.get(); }
    void setDataSet(dbe::DataSet *dataSet);
    StringList *description() { return &m_description; }
    TVQFunctionList *functions() { return &m_functions; }
    const TVQFunctionList *constFunctions() const { return &m_functions; }
    // Bit mask of ReportOption.
    int options() const { return m_options; }
    void setOptions(int value) { m_options = value; }
    TVQPage *page() { return &m_page; }
    const TVQPage *constPage() const { return &m_page; }
    TVQPrinterSettings *printerSettings() { return &m_printerSettings; }
    bool printIfEmpty() const { return m_printIfEmpty; }
    void setPrintIfEmpty(bool value) { m_printIfEmpty = value; }
    const QString &reportTitle() const { return m_reportTitle; }
    void setReportTitle(const QString &value) { m_reportTitle = value; }
    bool showProgress() const { return m_showProgress; }
    void setShowProgress(bool value) { m_showProgress = value; }
    bool snapToGrid() const { return m_snapToGrid; }
    void setSnapToGrid(bool value) { m_snapToGrid = value; }
    ReportUnit units() const { return m_units; }
    void setUnits(ReportUnit value);
    int zoom() const { return m_zoom; }
    // 1 to 300 percent; other values are ignored. Every band and element rescales.
    void setZoom(int percent);
    EventHandlers &eventHandlers() { return m_events; }
    const EventHandlers &eventHandlers() const { return m_events; }

    // Whether a generation run is in progress (a report accepts one run at a time).
    bool isGenerating() const { return m_generating; }
    void setGenerating(bool value) { m_generating = value; }

    // Units and margins for a measurement system (a new report takes the system's).
    void setMeasurementDefaults(QLocale::MeasurementSystem system);
    int pixelsPerInch() const { return m_pixelsPerInch; }
    // Tenths of a millimetre to pixels at the report's zoom.
    int toPixels(double tenths) const;

    // The bands on the report, in child order.
    QList<TVQCustomBand *> bandList() const;
    TVQCustomBand *firstBandOfType(BandType kind) const;
    // The group bands whose Master is this report, in ownership order (outermost first).
    QList<TVQGroup *> groups() const;
    // The band stacked right above `band` (greatest top not below its top), if any.
    TVQCustomBand *bandAbove(const TVQCustomBand *band) const;
    void restackBands();

    // The class name without its leading T plus the lowest number no owned component uses.
    QString uniqueComponentName(const QString &className) const;

    void loaded() override;
    void notification(Component *component, Operation operation) override;
    // White paper; the design surface also sees the margins.
    void paint(QPainter &painter) const override;

private:
    void updateSizeFromPage();

    TVQFrame m_frame;
    TVQBands m_bands;
    ComponentLink<dbe::DataSet> m_dataSet;
    StringList m_description;
    TVQFunctionList m_functions;
    int m_options = FirstPageHeader | LastPageFooter;
    int m_pixelsPerInch;
    TVQPage m_page;
    TVQPrinterSettings m_printerSettings;
    bool m_printIfEmpty = false;
    QString m_reportTitle;
    bool m_showProgress = true;
    bool m_snapToGrid = true;
    ReportUnit m_units = ReportUnit::MM;
    int m_zoom = 100;
    EventHandlers m_events;
    bool m_restacking = false;
    bool m_rescaling = false;
    bool m_generating = false;
};

} // namespace vq

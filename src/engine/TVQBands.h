#pragma once

#include "engine/ReportEnums.h"
#include "kernel/Persistent.h"

namespace vq {

class TVQReport;

// The report's Bands switches: whether it has a title, page header, column header, detail,
// page footer and summary band. Turning one on adds such a band, turning it off frees it.
// Nothing of it is stored: the bands present are their own records.
class TVQBands : public Persistent
{
public:
    explicit TVQBands(TVQReport &report) : m_report(report) {}

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    bool hasTitle() const { return has(BandType::rbTitle); }
    void setHasTitle(bool value) { setHas(BandType::rbTitle, value); }
    bool hasPageHeader() const { return has(BandType::rbPageHeader); }
    void setHasPageHeader(bool value) { setHas(BandType::rbPageHeader, value); }
    bool hasColumnHeader() const { return has(BandType::rbColumnHeader); }
    void setHasColumnHeader(bool value) { setHas(BandType::rbColumnHeader, value); }
    bool hasDetail() const { return has(BandType::rbDetail); }
    void setHasDetail(bool value) { setHas(BandType::rbDetail, value); }
    bool hasPageFooter() const { return has(BandType::rbPageFooter); }
    void setHasPageFooter(bool value) { setHas(BandType::rbPageFooter, value); }
    bool hasSummary() const { return has(BandType::rbSummary); }
    void setHasSummary(bool value) { setHas(BandType::rbSummary, value); }

private:
    bool has(BandType kind) const;
    void setHas(BandType kind, bool value);

    TVQReport &m_report;
};

} // namespace vq

#pragma once

#include "engine/ComponentLink.h"
#include "engine/ReportEnums.h"
#include "engine/TVQElement.h"

namespace vq {

// What bands and groups share. Bands always sit on the report (a band given a band as parent
// goes to that band's report instead) and the report restacks them in report order whenever
// one is added, removed, changes kind or is moved or sized. A new band is 40 pixels high and
// white; its elements are its child controls.
//
// A child band (kind rbChild) belongs to the band stacked right above it; HasChild adds or
// removes that band and is never stored, since the child band has its own record.
class TVQCustomBand : public TVQElement
{
    Q_OBJECT

public:
    explicit TVQCustomBand(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    BandType bandType() const { return m_bandType; }

    bool alignToBottom() const { return m_alignToBottom; }
    void setAlignToBottom(bool value) { m_alignToBottom = value; }
    bool forceNewColumn() const { return m_forceNewColumn; }
    void setForceNewColumn(bool value) { m_forceNewColumn = value; }
    bool forceNewPage() const { return m_forceNewPage; }
    void setForceNewPage(bool value) { m_forceNewPage = value; }
    TVQCustomBand *linkBand() const { return m_linkBand.get(); }
    void setLinkBand(TVQCustomBand *band) { m_linkBand.set(band); }

    // The child band stacked right below this band, if any.
    TVQCustomBand *childBand() const;
    bool hasChild() const { return childBand() != nullptr; }
    // Adds a child band (owned by the report) or frees the existing one; outside a report it
    // does nothing.
    void setHasChild(bool value);

    void setParentControl(Control *parent) override;
    void loaded() override;

    // The kind's caption the design surface shows on the band ("Detalhe", "Título"...).
    static QString kindCaption(BandType kind);

protected:
    // Changes the kind and restacks the report's bands.
    void setBandTypeValue(BandType value);
    void pixelBoundsChanged() override;
    bool paintsBackground() const override { return true; }
    void paintContent(QPainter &painter) const override;

private:
    void restackReport();

    BandType m_bandType = BandType::rbTitle;
    bool m_alignToBottom = false;
    bool m_forceNewColumn = false;
    bool m_forceNewPage = false;
    ComponentLink<TVQCustomBand> m_linkBand;
};

} // namespace vq

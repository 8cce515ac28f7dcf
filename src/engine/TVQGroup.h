#pragma once

#include "engine/TVQCustomBand.h"

namespace vq {

class TVQBand;

// A group header band: printed whenever its Expression changes value. Its FooterBand becomes
// a group footer; placed on a report without a master, it takes the report as its Master.
class TVQGroup : public TVQCustomBand
{
    Q_OBJECT

public:
    explicit TVQGroup(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    const QString &expression() const { return m_expression; }
    void setExpression(const QString &value) { m_expression = value; }
    TVQBand *footerBand() const { return m_footerBand.get(); }
    // Makes the band a group footer and restacks the report.
    void setFooterBand(TVQBand *band);
    Component *master() const { return m_master.get(); }
    void setMaster(Component *value);
    bool reprintOnNewPage() const { return m_reprintOnNewPage; }
    void setReprintOnNewPage(bool value) { m_reprintOnNewPage = value; }

    void setParentControl(Control *parent) override;

private:
    // A freed footer band or master changes the report's band order.
    void restackAfterLinkGone();

    QString m_expression;
    ComponentLink<TVQBand> m_footerBand{[this] { restackAfterLinkGone(); }};
    ComponentLink<Component> m_master{[this] { restackAfterLinkGone(); }};
    bool m_reprintOnNewPage = false;
};

} // namespace vq

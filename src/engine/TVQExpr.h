#pragma once

#include "engine/ComponentLink.h"
#include "engine/TVQCustomLabel.h"

namespace vq {

// An expression text: prints the value of its expression. The design surface shows the
// expression, or the caption while it is empty.
class TVQExpr : public TVQCustomLabel
{
    Q_OBJECT

public:
    explicit TVQExpr(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    // The band or report whose printing drives aggregation and reset.
    Component *master() const { return m_master.get(); }
    void setMaster(Component *value) { m_master.set(value); }
    bool resetAfterPrint() const { return m_resetAfterPrint; }
    void setResetAfterPrint(bool value) { m_resetAfterPrint = value; }
    const QString &expression() const { return m_expression; }
    void setExpression(const QString &value);
    const QString &mask() const { return m_mask; }
    void setMask(const QString &value) { m_mask = value; }

    QString designText() const override;

private:
    ComponentLink<Component> m_master;
    bool m_resetAfterPrint = false;
    QString m_expression;
    QString m_mask;
};

} // namespace vq

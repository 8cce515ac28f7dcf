#pragma once

#include "engine/ComponentLink.h"
#include "engine/TVQCustomLabel.h"

#include <memory>

namespace vq {

class TVQEvaluator;

// An expression text: prints the value of its expression. The design surface shows the
// expression, or the caption while it is empty.
class TVQExpr : public TVQCustomLabel
{
    Q_OBJECT

public:
    explicit TVQExpr(Component *owner = nullptr);
    ~TVQExpr() override;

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

    // Prepares the expression with the run's datasets and report functions; with a Master, or
    // when it aggregates, registers with the report to aggregate on every detail record.
    // Mistakes in the expression print as their message, never throw.
    void beginPrint(PrintSetup &setup) override;
    void endPrint() override;
    void print(PrintContext &context) override;
    // One aggregation step (the run calls it before each detail band prints).
    void aggregate();

protected:
    // The value: numbers through the Mask (the general format without one), texts as they
    // are, Booleans "True" or "False", errors as their message.
    QString printText(const PrintContext &context) override;

private:
    ComponentLink<Component> m_master;
    bool m_resetAfterPrint = false;
    QString m_expression;
    QString m_mask;
    std::unique_ptr<TVQEvaluator> m_evaluator; // while a run prints
};

} // namespace vq

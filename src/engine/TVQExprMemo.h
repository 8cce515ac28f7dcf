#pragma once

#include "engine/TVQCustomMemo.h"
#include "engine/expr/ExprMemoMerger.h"

namespace vq {

// An expression memo: prints its lines with the expressions in braces replaced by their
// values, dropping lines that come out blank when RemoveBlankLines is on.
class TVQExprMemo : public TVQCustomMemo
{
    Q_OBJECT

public:
    explicit TVQExprMemo(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    bool removeBlankLines() const { return m_removeBlankLines; }
    void setRemoveBlankLines(bool value) { m_removeBlankLines = value; }

    // Takes the "{expression}"s out of the lines and prepares them with the run's datasets
    // (fields and the global functions only); the stored lines stay as they are.
    void beginPrint(PrintSetup &setup) override;
    void endPrint() override;

protected:
    // The lines with each expression's value in place of its braces.
    QString printText(const PrintContext &context) override;

private:
    bool m_removeBlankLines = false;
    ExprMemoMerger m_merger;
};

} // namespace vq

#pragma once

#include "engine/TVQCustomMemo.h"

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

private:
    bool m_removeBlankLines = false;
};

} // namespace vq

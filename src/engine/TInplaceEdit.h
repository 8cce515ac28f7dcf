#pragma once

#include "kernel/Control.h"

namespace vq {

// The cell editor of the record filter grid. Report files and the clipboard may name this
// class, so it is registered with the report classes; it carries only a control's entries.
class TInplaceEdit : public Control
{
    Q_OBJECT

public:
    explicit TInplaceEdit(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }
};

} // namespace vq

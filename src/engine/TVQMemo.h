#pragma once

#include "engine/TVQCustomMemo.h"

namespace vq {

// A memo: prints its lines.
class TVQMemo : public TVQCustomMemo
{
    Q_OBJECT

public:
    explicit TVQMemo(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }
};

} // namespace vq

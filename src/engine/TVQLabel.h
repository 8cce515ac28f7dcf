#pragma once

#include "engine/TVQCustomLabel.h"

namespace vq {

// A fixed text: prints its caption.
class TVQLabel : public TVQCustomLabel
{
    Q_OBJECT

public:
    explicit TVQLabel(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }
};

} // namespace vq

#pragma once

#include "engine/TVQCustomBand.h"

namespace vq {

// A band of any kind but a group header; a new one is a title band.
class TVQBand : public TVQCustomBand
{
    Q_OBJECT

public:
    explicit TVQBand(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    void setBandType(BandType value) { setBandTypeValue(value); }
};

} // namespace vq

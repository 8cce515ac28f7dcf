#pragma once

#include "kernel/VortiqError.h"

namespace vq {

// A refusal of the design surface engine, carrying the message the user sees.
class EDesigner : public VortiqError
{
public:
    using VortiqError::VortiqError;

    static EDesigner notActive();
    static EDesigner rootMissing();
    static EDesigner rootHasParent();
    static EDesigner panelMissing();
    static EDesigner panelInUse(const QString &panelName);
    static EDesigner notSelectable(const QString &name);
    static EDesigner notVisual(const QString &name);
    static EDesigner invalidName(const QString &name);
    static EDesigner duplicateName(const QString &name);
    static EDesigner lockedOne(const QString &name);
    static EDesigner lockedSeveral();
};

// The list-index error of the selection's Items.
VortiqError listIndexError(int index);

} // namespace vq

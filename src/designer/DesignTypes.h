#pragma once

#include "kernel/Component.h"

#include <Qt>

namespace vq {

// What an element refuses on the design surface. The set lives in the low 16 bits of the
// element's design-information word, so it is never written to files.
enum TDesignLockFlag : int {
    dlMove = 0x01,   // no moving by mouse or keyboard
    dlSize = 0x02,   // no sizing by mouse or keyboard
    dlDelete = 0x04, // no deleting or cutting (itself or a parent whose direct child it is)
    dlInsert = 0x08, // nothing can be inserted or pasted into it
    dlCopy = 0x10,   // no copying (itself or a parent whose direct child it is)
};
using TDesignLock = int;

inline TDesignLock designLock(const Component *component)
{
    return component ? component->designInfo() & 0xFFFF : 0;
}

inline void setDesignLock(Component *component, TDesignLock lock)
{
    component->setDesignInfo((component->designInfo() & ~0xFFFF) | (lock & 0xFFFF));
}

// The integer nearest to numerator / denominator, halves to the even neighbour, computed
// exactly in integers (denominator non-zero).
inline int divRoundHalfEven(qint64 numerator, qint64 denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    qint64 quotient = numerator / denominator;
    const qint64 remainder = numerator % denominator;
    const qint64 twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        quotient += numerator < 0 ? -1 : 1;
    return int(quotient);
}

// Alignment of the selection along one axis.
enum TDesignAlign {
    daNone,
    daNearEdges,
    daFarEdges,
    daSpaceEqually,
    daCentres,
    daCentreInParent,
};

// Which hints the surface shows (a set: the values are bits).
enum TDesignerHint : int { dhComponent = 0x1, dhSize = 0x2, dhMove = 0x4, dhInsert = 0x8 };
using TDesignerHints = int;

enum THandleMode { hmNone, hmSingle, hmMulti };

// The modifier keys and mouse buttons held while an input event happened.
struct TShiftState
{
    Qt::KeyboardModifiers keys;
    Qt::MouseButtons buttons;
    bool doubleClick = false;
};

} // namespace vq

/*
 * Registers the record filter grid's cell editor as a Control-derived class with no published
 * entries of its own.
 */
#include "engine/TInplaceEdit.h"

namespace vq {

TInplaceEdit::TInplaceEdit(Component *owner) : Control(owner) {}

const ClassInfo &TInplaceEdit::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TInplaceEdit"), &Control::staticClassInfo(),
                                createOwned<TInplaceEdit>);
    return info;
}

} // namespace vq

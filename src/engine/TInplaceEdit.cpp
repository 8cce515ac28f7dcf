#include "engine/TInplaceEdit.h"

namespace vq {

TInplaceEdit::TInplaceEdit(Component *owner) : Control(owner) {}

const ClassInfo &TInplaceEdit::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TInplaceEdit"), &Control::staticClassInfo(),
                                [](Component *owner) { return new TInplaceEdit(owner); });
    return info;
}

} // namespace vq

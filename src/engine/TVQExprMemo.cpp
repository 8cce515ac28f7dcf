#include "engine/TVQExprMemo.h"

namespace vq {

TVQExprMemo::TVQExprMemo(Component *owner) : TVQCustomMemo(owner) {}

const ClassInfo &TVQExprMemo::staticClassInfo()
{
    static const ClassInfo info = [] {
        const auto p = [](const char *name) { return labelProperty(QString::fromLatin1(name)); };
        return ClassInfo(
            QStringLiteral("TVQExprMemo"), &TVQCustomMemo::staticClassInfo(),
            createOwned<TVQExprMemo>,
            {published(QStringLiteral("RemoveBlankLines"), PropertyKind::Boolean,
                       &TVQExprMemo::removeBlankLines, &TVQExprMemo::setRemoveBlankLines),
             p("Alignment"), p("AlignToBand"), p("AutoSize"), p("AutoStretch"), p("Color"),
             p("Font"), linesProperty(), p("ParentFont"), p("Transparent"), p("WordWrap")});
    }();
    return info;
}

} // namespace vq

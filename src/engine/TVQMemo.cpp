/*
 * Registers the memo's class information: its name, its parent class's information, a factory and
 * its published properties. All of these are shared label properties looked up by name, except the
 * separate lines property.
 */
#include "engine/TVQMemo.h"

namespace vq {

TVQMemo::TVQMemo(Component *owner) : TVQCustomMemo(owner) {}

const ClassInfo &TVQMemo::staticClassInfo()
{
    // Built once, on the first call, by a lambda that runs immediately; p turns a Latin-1 name
    // into the label property of that name.
    static const ClassInfo info = [] {
        const auto p = [](const char *name) { return labelProperty(QString::fromLatin1(name)); };
        return ClassInfo(QStringLiteral("TVQMemo"), &TVQCustomMemo::staticClassInfo(),
                         createOwned<TVQMemo>,
                         {p("Alignment"), p("AlignToBand"), p("AutoSize"), p("AutoStretch"),
                          p("BiDiMode"), p("ParentBiDiMode"), p("Color"), p("Font"),
                          linesProperty(), p("ParentFont"), p("Transparent"), p("WordWrap")});
    }();
    return info;
}

} // namespace vq

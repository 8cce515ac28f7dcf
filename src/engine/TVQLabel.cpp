/*
 * Registers the plain label class with thirteen published properties, Caption among them. Each
 * property is taken by name through labelProperty, and unlike the expression label it publishes
 * none of its own.
 */
#include "engine/TVQLabel.h"

namespace vq {

TVQLabel::TVQLabel(Component *owner) : TVQCustomLabel(owner) {}

const ClassInfo &TVQLabel::staticClassInfo()
{
    static const ClassInfo info = [] {
        QList<PropertyInfo> own;
        for (const char *name :
             {"Alignment", "AlignToBand", "AutoSize", "AutoStretch", "BiDiMode", "ParentBiDiMode",
              "Caption", "Color", "Font", "OnPrint", "ParentFont", "Transparent", "WordWrap"})
            own.append(labelProperty(QString::fromLatin1(name)));
        return ClassInfo(QStringLiteral("TVQLabel"), &TVQCustomLabel::staticClassInfo(),
                         createOwned<TVQLabel>, own);
    }();
    return info;
}

} // namespace vq

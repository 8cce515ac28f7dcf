/*
 * Builds the shared Color, Font, ParentFont and Enabled property descriptions, all read and
 * written through Control's accessors.
 */
#include "engine/CommonProperties.h"

#include "kernel/Control.h"

namespace vq {

PropertyInfo colorProperty(ColorValue classDefault)
{
    // The write condition casts the object to Control, so only Control classes may use this; while
    // parentColor() is true the colour is inherited and never written.
    return published(QStringLiteral("Color"), PropertyKind::Color, &Control::color,
                     &Control::setColor)
        .withDefault(classDefault)
        .storedOnlyWhen(
            [](const Persistent &o) { return !static_cast<const Control &>(o).parentColor(); });
}

PropertyInfo fontProperty()
{
    // Font has no default, so it is written whenever ParentFont is false, whatever its values.
    return publishedObject(QStringLiteral("Font"), &Control::font)
        .storedOnlyWhen(
            [](const Persistent &o) { return !static_cast<const Control &>(o).parentFont(); });
}

PropertyInfo parentFontProperty()
{
    return published(QStringLiteral("ParentFont"), PropertyKind::Boolean, &Control::parentFont,
                     &Control::setParentFont)
        .withDefault(true);
}

PropertyInfo enabledProperty()
{
    return published(QStringLiteral("Enabled"), PropertyKind::Boolean, &Control::isEnabled,
                     &Control::setEnabled)
        .withDefault(true);
}

} // namespace vq

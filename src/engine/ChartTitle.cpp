/*
 * Publishes a chart title's Alignment, Text and Visible properties and reports edits of its lines
 * as a change of the title itself.
 */
#include "engine/ChartTitle.h"

namespace vq {

ChartTitle::ChartTitle()
{
    // Lines edited in place through text() pass no setter of the title, so the list's change
    // callback raises the title's change; the captured this is safe because m_text dies with the
    // title.
    m_text.setOnChange([this] { changed(); });
}

const ClassInfo &ChartTitle::staticClassInfo()
{
    // Text is published as an object reached through text(), with no setter; the other defaults
    // equal the member initialisers.
    static const ClassInfo info(QStringLiteral("TVQChartTitle"), nullptr, {},
                                {published(QStringLiteral("Alignment"), PropertyKind::Enumeration,
                                           &ChartTitle::alignment, &ChartTitle::setAlignment)
                                     .withEnum(textAlignmentEnum())
                                     .withDefault(int(TextAlignment::taCenter)),
                                 publishedObject(QStringLiteral("Text"), &ChartTitle::text),
                                 published(QStringLiteral("Visible"), PropertyKind::Boolean,
                                           &ChartTitle::isVisible, &ChartTitle::setVisible)
                                     .withDefault(true)});
    return info;
}

} // namespace vq

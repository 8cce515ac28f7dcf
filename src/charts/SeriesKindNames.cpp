/*
 * Maps each series kind to its translated display name under the translation context
 * vq::SeriesKind.
 */
#include "charts/SeriesKindNames.h"

#include "engine/TVQChartSeries.h"

#include <QCoreApplication>

namespace vq {

QString seriesKindName(SeriesKind kind)
{
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("vq::SeriesKind", text);
    };
    switch (kind) {
    case SeriesKind::Bar:
        return tr("Barras");
    case SeriesKind::HorizBar:
        return tr("Barras Horizontais");
    case SeriesKind::Line:
        return tr("Linha");
    case SeriesKind::Area:
        return tr("Área");
    case SeriesKind::Pie:
        return tr("Pizza");
    case SeriesKind::Point:
        // Point, and any value outside the listed cases, falls through to the name after the
        // switch, so a name is always returned.
        break;
    }
    return tr("Pontos");
}

} // namespace vq

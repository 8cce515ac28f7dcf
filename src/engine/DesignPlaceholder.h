#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace vq {

// What the design surface shows for an element with nothing to draw yet (an image without a
// picture, a data image, a chart that cannot render here): a grey dashed outline with a
// caption in the middle.
void paintDesignPlaceholder(QPainter &painter, const QRect &rect, const QString &caption,
                            const QFont &font);

} // namespace vq

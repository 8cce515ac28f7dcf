#pragma once

#include "engine/page/PageItems.h"

#include <QString>

namespace vq {

// SVG elements for the vector items of a page, in page units (tenths of a millimetre), for a
// viewBox laid over the page. Colours keep their alpha as opacities; a zero-width pen is
// drawn one device pixel wide, as Qt's cosmetic pens are.
class SvgMarkup
{
public:
    QString line(const PageLine &item) const;
    QString rect(const PageRect &item) const;
    QString ellipse(const PageEllipse &item) const;
    // A clipped path defines its clip area first; ids are unique within one writer.
    QString path(const PagePath &item);

    static QString number(double value);

private:
    static QString stroke(const QPen &pen);
    static QString fill(const QBrush &brush);
    static QString pathData(const QPainterPath &path);

    int m_nextClipId = 1;
};

} // namespace vq

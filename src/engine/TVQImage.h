#pragma once

#include "engine/TVQPrintable.h"
#include "kernel/Picture.h"

namespace vq {

// A fixed picture. A new one is 105 by 105 pixels, without a picture, neither centred nor
// stretched; with AutoSize it takes its picture's size (at the report's zoom).
class TVQImage : public TVQPrintable
{
    Q_OBJECT

public:
    explicit TVQImage(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool value);
    bool center() const { return m_center; }
    void setCenter(bool value);
    Picture *picture() { return &m_picture; }
    const Picture *constPicture() const { return &m_picture; }
    bool stretch() const { return m_stretch; }
    void setStretch(bool value);

    // The picture placed as on the surface (its pixels at the element's resolution), cut to
    // the element; a picture that cannot be decoded (a metafile) prints only the frame.
    void print(PrintContext &context) override;

protected:
    void paintContent(QPainter &painter) const override;

private:
    void adjustSizeToPicture();

    bool m_autoSize = false;
    bool m_center = false;
    Picture m_picture;
    bool m_stretch = false;
};

// Where a picture of `pictureSize` goes inside `area` (the same rule for images and data
// images): stretched over the area, centred in it, or at its top left corner.
QRectF pictureTarget(const QRectF &area, const QSizeF &pictureSize, bool center, bool stretch);

} // namespace vq

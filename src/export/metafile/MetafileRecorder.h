#pragma once

#include "engine/page/Page.h"
#include "export/common/TextMeasure.h"

#include <QBrush>
#include <QByteArray>
#include <QFont>
#include <QPen>
#include <QPolygonF>

#include <functional>
#include <optional>
#include <vector>

namespace vq {

// The drawing calls both metafile formats (EMF, WMF) know, in page units (tenths of a
// millimetre, the metafiles' logical unit), recorded as the format's records by a subclass.
// This base keeps the graphics objects: a pen, brush or font is created when it changes,
// selected, and the one it replaces deleted afterwards (never while selected), each in the
// lowest free slot of the object table, as players expect.
class MetafileRecorder
{
public:
    virtual ~MetafileRecorder() = default;

    // Records the whole page and returns the file's bytes.
    QByteArray recordPage(const Page &page);

protected:
    enum class TextAnchor { Left, Right, Centre };

    int objectSlots() const { return int(m_slots.size()); }

    // Records of the format. Coordinates are page units, rounded by the subclass.
    virtual void beginPage(const Page &page) = 0;
    virtual QByteArray endPage() = 0;
    virtual void createPen(int slot, const QPen &pen) = 0;
    virtual void createBrush(int slot, const QBrush &brush) = 0;
    virtual void createFont(int slot, const QFont &font) = 0;
    virtual void selectObject(int slot) = 0;
    virtual void deleteObject(int slot) = 0;
    virtual void setTextColor(const QColor &color) = 0;
    virtual void setTextAnchor(TextAnchor anchor) = 0;
    virtual void setWindingFill(bool winding) = 0;
    virtual void line(const QPointF &from, const QPointF &to) = 0;
    virtual void rect(const QRectF &rect, double radius) = 0;
    virtual void ellipse(const QRectF &rect) = 0;
    virtual void polyPolygon(const std::vector<QPolygonF> &polygons) = 0;
    virtual void polyline(const QPolygonF &points) = 0;
    // `advances`: each character's width, for the formats that place characters themselves.
    virtual void text(const QPointF &baseline, const QString &text,
                      const std::vector<double> &advances) = 0;
    virtual void picture(const QRectF &rect, const QImage &image) = 0;
    // Saves the device state, then narrows the clip; restore() brings the state back whole,
    // objects and text settings included, so these are only ever changed outside the pair.
    virtual void saveClip(const QRectF &clip) = 0;
    virtual void restore() = 0;

    // 24-bit bottom-up device-independent bitmap of `image` on white, header first.
    static QByteArray dib(const QImage &image, int *headerSize);

private:
    struct Selected
    {
        int slot = -1;
        QByteArray key;
    };

    void select(Selected &current, const QByteArray &key, const std::function<void(int)> &create);
    void setPen(const QPen &pen);
    void setBrush(const QBrush &brush);
    void setFont(const QFont &font);
    void drawText(const PageText &item);
    // Runs `draw` inside saveClip()/restore() when `clip` is not empty.
    void clipped(const QRectF &clip, const std::function<void()> &draw);

    std::vector<bool> m_slots; // true: in use
    Selected m_pen;
    Selected m_brush;
    Selected m_font;
    std::optional<QRgb> m_textColor;
    std::optional<TextAnchor> m_anchor;
    std::optional<bool> m_winding;
    TextMeasure m_measure;
};

} // namespace vq

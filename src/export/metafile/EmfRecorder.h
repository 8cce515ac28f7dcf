#pragma once

#include "export/metafile/MetafileRecorder.h"

namespace vq {

// Enhanced metafiles (.emf): 32-bit records over a reference device of 254 dots per inch, so
// one device unit is a tenth of a millimetre and the page is drawn in its own units; texts
// are UTF-16 with each character's advance.
class EmfRecorder : public MetafileRecorder
{
protected:
    void beginPage(const Page &page) override;
    QByteArray endPage() override;
    void createPen(int slot, const QPen &pen) override;
    void createBrush(int slot, const QBrush &brush) override;
    void createFont(int slot, const QFont &font) override;
    void selectObject(int slot) override;
    void deleteObject(int slot) override;
    void setTextColor(const QColor &color) override;
    void setTextAnchor(TextAnchor anchor) override;
    void setWindingFill(bool winding) override;
    void line(const QPointF &from, const QPointF &to) override;
    void rect(const QRectF &rect, double radius) override;
    void ellipse(const QRectF &rect) override;
    void polyPolygon(const std::vector<QPolygonF> &polygons) override;
    void polyline(const QPolygonF &points) override;
    void text(const QPointF &baseline, const QString &text,
              const std::vector<double> &advances) override;
    void picture(const QRectF &rect, const QImage &image) override;
    void saveClip(const QRectF &clip) override;
    void restore() override;

private:
    void add(quint32 type, const QByteArray &parameters);

    QSize m_size;
    QByteArray m_records;
    quint32 m_recordCount = 0;
};

} // namespace vq

#pragma once

#include "export/metafile/MetafileRecorder.h"

namespace vq {

// Windows metafiles (.wmf): a placeable header giving the page's size at 254 units per inch,
// so one logical unit is a tenth of a millimetre, then 16-bit records. Texts are 8-bit:
// characters outside Latin-1 (and the euro sign) become "?"; EMF keeps every character.
class WmfRecorder : public MetafileRecorder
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
    void add(quint16 function, const QByteArray &parameters);

    QSize m_size;
    QByteArray m_records;
    quint32 m_largestRecord = 0; // in 16-bit words
};

} // namespace vq

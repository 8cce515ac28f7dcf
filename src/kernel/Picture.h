#pragma once

#include "kernel/Persistent.h"

#include <QByteArray>
#include <QImage>

namespace vq {

// A picture kept as its graphic class ("TBitmap", "TJPEGImage", "TMetafile", "TIcon") and
// the graphic's own file bytes, so it is stored back exactly as it was read. Streams carry
// it as the defined property "Data", left out when empty.
class Picture : public Persistent
{
public:
    Picture() = default;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }
    QList<DefinedProperty> definedProperties() override;

    bool isEmpty() const { return m_graphicClass.isEmpty(); }
    const QString &graphicClass() const { return m_graphicClass; }
    const QByteArray &graphicData() const { return m_graphicData; }
    // Decoded picture; null for metafiles and undecodable data.
    const QImage &image() const { return m_image; }

    void clear();
    void assign(const Picture &other);
    // Takes a graphic's file bytes, choosing its class from the content (BMP, JPEG, icon,
    // metafile; other formats Qt reads are kept as a bitmap). Throws VortiqError when the
    // bytes are no picture.
    void loadFromData(const QByteArray &fileBytes);
    void setImage(const QImage &image); // stored as a bitmap

    // The stream payload: class name as a short string, then the graphic's data.
    QByteArray toStreamData() const;
    // Throws VortiqError for a malformed payload; the picture is then unchanged.
    void fromStreamData(const QByteArray &data);

private:
    void set(QString graphicClass, QByteArray data);

    QString m_graphicClass;
    QByteArray m_graphicData;
    QImage m_image;
};

} // namespace vq

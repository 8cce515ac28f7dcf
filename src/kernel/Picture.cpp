/*
 * Holds a picture as a graphic class name plus its raw bytes, with a decoded QImage beside them
 * for painting. set is the single place that stores bytes, redecodes them and notifies. The stream
 * layout is a length byte, the class name in Latin-1, and then the data. Icons carry their data
 * bare; other classes put a little-endian 32-bit count before the data.
 */
#include "kernel/Picture.h"

#include "kernel/VortiqError.h"

#include <QBuffer>
#include <QtEndian>

namespace vq {

namespace {

const QString kBitmap = QStringLiteral("TBitmap");
const QString kJpeg = QStringLiteral("TJPEGImage");
const QString kMetafile = QStringLiteral("TMetafile");
const QString kIcon = QStringLiteral("TIcon");

VortiqError badPicture()
{
    return VortiqError(QStringLiteral("Formato de imagem inválido"));
}

QByteArray int32Bytes(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

const ClassInfo &Picture::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TPicture"), nullptr);
    return info;
}

QList<DefinedProperty> Picture::definedProperties()
{
    // Data is written only when the picture is non-empty.
    return {{QStringLiteral("Data"), [this] { return QVariant(toStreamData()); },
             [this](const QVariant &value) { fromStreamData(value.toByteArray()); },
             [this] { return !isEmpty(); }}};
}

void Picture::clear()
{
    if (isEmpty())
        return;
    m_graphicClass.clear();
    m_graphicData.clear();
    m_image = QImage();
    changed();
}

void Picture::assign(const Picture &other)
{
    if (other.isEmpty())
        clear();
    else
        set(other.m_graphicClass, other.m_graphicData);
}

void Picture::set(QString graphicClass, QByteArray data)
{
    m_graphicClass = std::move(graphicClass);
    m_graphicData = std::move(data);
    m_image = QImage();
    // Metafile bytes are kept but never decoded, so their image stays null.
    if (m_graphicClass != kMetafile)
        m_image.loadFromData(m_graphicData);
    changed();
}

void Picture::loadFromData(const QByteArray &bytes)
{
    // Recognised leading bytes keep the data as given under a class name. Anything else must be
    // decodable by Qt and is stored re-encoded as a bitmap.
    if (bytes.startsWith("BM")) {
        set(kBitmap, bytes);
    } else if (bytes.startsWith("\xFF\xD8")) {
        set(kJpeg, bytes);
    } else if (bytes.startsWith(QByteArray("\0\0\1\0", 4))) {
        set(kIcon, bytes);
    } else if (bytes.startsWith(QByteArray("\x01\0\0\0", 4))
               || bytes.startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4))) {
        set(kMetafile, bytes);
    } else {
        QImage image;
        if (!image.loadFromData(bytes))
            throw badPicture();
        setImage(image);
    }
}

void Picture::setImage(const QImage &image)
{
    // A null image empties the picture instead of storing zero bytes.
    if (image.isNull()) {
        clear();
        return;
    }
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    set(kBitmap, bmp);
}

QByteArray Picture::toStreamData() const
{
    if (isEmpty())
        return {};
    // The length byte allows up to 63 name characters.
    const QByteArray name = m_graphicClass.toLatin1().left(63);
    QByteArray out;
    out.append(char(name.size()));
    out.append(name);
    // Example: 100 bytes of bitmap data give 1 + 7 + 4 + 100 = 112 bytes with a count of 100.
    // Metafile data of the same size gets a count of 104, because that count includes its own four
    // bytes.
    if (m_graphicClass == kIcon)
        out.append(m_graphicData);
    else if (m_graphicClass == kMetafile)
        out.append(int32Bytes(qint32(m_graphicData.size() + 4))).append(m_graphicData);
    else
        out.append(int32Bytes(qint32(m_graphicData.size()))).append(m_graphicData);
    return out;
}

void Picture::fromStreamData(const QByteArray &data)
{
    if (data.isEmpty()) {
        clear();
        return;
    }
    const int nameLength = quint8(data.at(0));
    // An empty name, or a name longer than the data holds, is rejected.
    if (nameLength == 0 || 1 + nameLength > data.size())
        throw badPicture();
    const QString graphicClass = QString::fromLatin1(data.mid(1, nameLength));
    const QByteArray rest = data.mid(1 + nameLength);
    if (graphicClass == kIcon) {
        set(graphicClass, rest);
        return;
    }
    if (rest.size() < 4)
        throw badPicture();
    qint64 count = qFromLittleEndian<qint32>(rest.constData());
    // Undoes the four extra bytes counted for metafiles, so 104 becomes 100.
    if (graphicClass == kMetafile)
        count -= 4;
    // The count must fit within what follows the four count bytes; any bytes after it are ignored.
    if (count < 0 || count > rest.size() - 4)
        throw badPicture();
    set(graphicClass, rest.mid(4, count));
}

} // namespace vq

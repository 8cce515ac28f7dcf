#include "document/PictureFile.h"

#include "kernel/Picture.h"
#include "kernel/VortiqError.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace vq {

namespace {

// Larger files are refused before they are read into memory; a picture on a report page is
// never anywhere near this.
constexpr qint64 kMaxPictureFileBytes = qint64{64} * 1024 * 1024;

QString tr(const char *text)
{
    return QCoreApplication::translate("vq::PictureFile", text);
}

QString shownName(const QString &fileName)
{
    return QFileInfo(fileName).fileName();
}

} // namespace

QString pictureFileFilter()
{
    return tr("Imagens (*.png *.jpg *.jpeg *.bmp *.gif *.svg)|*.png *.jpg *.jpeg *.bmp *.gif *.svg"
              "|Todos os arquivos (*.*)|*");
}

void loadPictureFile(const QString &fileName, Picture &picture)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw VortiqError(tr("Não foi possível abrir o arquivo \"%1\": %2!.")
                              .arg(shownName(fileName), file.errorString()));
    if (file.size() > kMaxPictureFileBytes)
        throw VortiqError(tr("O arquivo \"%1\" é grande demais para uma imagem (mais de %2 MB)!.")
                              .arg(shownName(fileName))
                              .arg(kMaxPictureFileBytes / (qint64{1024} * 1024)));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw VortiqError(tr("Não foi possível ler o arquivo \"%1\": %2!.")
                              .arg(shownName(fileName), file.errorString()));

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        throw VortiqError(tr("O arquivo \"%1\" não é uma imagem válida ou está danificado "
                             "(tipos aceitos: PNG, JPEG, BMP, GIF, SVG)!.")
                              .arg(shownName(fileName)));

    // JPEG and BMP files are stored as they are, so the report keeps the original bytes; the
    // picture tells them by the same signatures.
    if (bytes.startsWith("\xFF\xD8") || bytes.startsWith("BM"))
        picture.loadFromData(bytes);
    else
        picture.setImage(image);
}

} // namespace vq

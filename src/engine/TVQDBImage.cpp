/*
 * Implements the data image. Setters repaint only on a real change, and the design surface draws a
 * placeholder labelled with the bracketed field name or the element's name. A print run looks up
 * the field index in beginPrint, uses it in each print call and resets it to -1 in endPrint. print
 * decodes the field's bytes as an image, places it at print scale within the element's page
 * rectangle, then prints the frame and passes the rectangle's bottom to extendTo.
 */
#include "engine/TVQDBImage.h"

#include "dbe/DataSet.h"
#include "dbe/Field.h"
#include "engine/DesignPlaceholder.h"
#include "engine/PrintContext.h"
#include "engine/PrintField.h"
#include "engine/TVQImage.h"

namespace vq {

namespace {
// The default width and height, in pixels, of a new image.
constexpr int kDefaultSide = 105;
}

TVQDBImage::TVQDBImage(Component *owner) : TVQPrintable(owner)
{
    // Keeps the position the base class set and changes only the size.
    setBounds(left(), top(), kDefaultSide, kDefaultSide);
}

const ClassInfo &TVQDBImage::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TVQDBImage"), &TVQPrintable::staticClassInfo(),
                                createOwned<TVQDBImage>,
                                {published(QStringLiteral("Center"), PropertyKind::Boolean,
                                           &TVQDBImage::center, &TVQDBImage::setCenter)
                                     .withDefault(true),
                                 published(QStringLiteral("DataField"), PropertyKind::String,
                                           &TVQDBImage::dataField, &TVQDBImage::setDataField),
                                 published(QStringLiteral("DataSet"), PropertyKind::Reference,
                                           &TVQDBImage::dataSet, &TVQDBImage::setDataSet)
                                     .notStored(),
                                 published(QStringLiteral("Stretch"), PropertyKind::Boolean,
                                           &TVQDBImage::stretch, &TVQDBImage::setStretch)
                                     .withDefault(false)});
    return info;
}

void TVQDBImage::setCenter(bool value)
{
    if (value == m_center)
        return;
    m_center = value;
    invalidate();
}

void TVQDBImage::setDataField(const QString &value)
{
    if (value == m_dataField)
        return;
    m_dataField = value;
    invalidate();
}

void TVQDBImage::setDataSet(dbe::DataSet *dataSet)
{
    // set reports whether the link changed, so binding the same dataset again causes no repaint.
    if (m_dataSet.set(dataSet))
        invalidate();
}

void TVQDBImage::setStretch(bool value)
{
    if (value == m_stretch)
        return;
    m_stretch = value;
    invalidate();
}

void TVQDBImage::paintContent(QPainter &painter) const
{
    // Outside design mode nothing is painted on screen; the picture appears only when printed.
    if (isDesigning())
        paintDesignPlaceholder(painter, clientRect(),
                               m_dataField.isEmpty() ? name() : u'[' + m_dataField + u']',
                               paintFont());
}

void TVQDBImage::beginPrint(PrintSetup &)
{
    // Looked up once per run, so each print call reads the field by position.
    m_printField = printFieldIndex(dataSet(), m_dataField, name());
}

void TVQDBImage::endPrint()
{
    m_printField = -1;
}

void TVQDBImage::print(PrintContext &context)
{
    const QRectF rect = pageRect(context);
    const dbe::DataSet *data = dataSet();
    // An index of -1 means no field. The count check keeps field() within range.
    if (m_printField >= 0 && data && m_printField < data->fieldCount()) {
        const QVariant value = data->field(m_printField)->value();
        // fromData works out the format from the bytes. A null value or bytes that are not an
        // image give a null image, and no picture is added.
        const QImage image = QImage::fromData(value.toByteArray());
        if (!image.isNull()) {
            // The natural size is the pixel size times printScale; for example, 200 by 100 pixels
            // at 0.5 gives 100 by 50. pictureTarget then fits it into rect according to Center and
            // Stretch.
            const QSizeF natural(image.width() * printScale(), image.height() * printScale());
            context.page().add(
                PagePicture{pictureTarget(rect, natural, m_center, m_stretch), rect, image});
        }
    }
    // The frame prints even when there is no picture.
    constFrame()->print(context.page(), rect, printScale());
    context.extendTo(rect.bottom());
}

} // namespace vq

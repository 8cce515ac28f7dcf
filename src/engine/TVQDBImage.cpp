#include "engine/TVQDBImage.h"

#include "dbe/DataSet.h"
#include "engine/DesignPlaceholder.h"

namespace vq {

namespace {
constexpr int kDefaultSide = 105;
}

TVQDBImage::TVQDBImage(Component *owner) : TVQPrintable(owner)
{
    setBounds(left(), top(), kDefaultSide, kDefaultSide);
}

const ClassInfo &TVQDBImage::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TVQDBImage"), &TVQPrintable::staticClassInfo(),
        createOwned<TVQDBImage>,
        {published(QStringLiteral("Center"), PropertyKind::Boolean, &TVQDBImage::center,
                   &TVQDBImage::setCenter)
             .withDefault(true),
         published(QStringLiteral("DataField"), PropertyKind::String, &TVQDBImage::dataField,
                   &TVQDBImage::setDataField),
         published(QStringLiteral("DataSet"), PropertyKind::Reference, &TVQDBImage::dataSet,
                   &TVQDBImage::setDataSet)
             .notStored(),
         published(QStringLiteral("Stretch"), PropertyKind::Boolean, &TVQDBImage::stretch,
                   &TVQDBImage::setStretch)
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
    if (isDesigning())
        paintDesignPlaceholder(painter, clientRect(),
                               m_dataField.isEmpty() ? name() : u'[' + m_dataField + u']',
                               paintFont());
}

} // namespace vq

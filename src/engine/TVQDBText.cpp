#include "engine/TVQDBText.h"

#include "dbe/DataSet.h"

namespace vq {

TVQDBText::TVQDBText(Component *owner) : TVQCustomLabel(owner) {}

const ClassInfo &TVQDBText::staticClassInfo()
{
    static const ClassInfo info = [] {
        const auto p = [](const char *name) { return labelProperty(QString::fromLatin1(name)); };
        return ClassInfo(
            QStringLiteral("TVQDBText"), &TVQCustomLabel::staticClassInfo(),
            createOwned<TVQDBText>,
            {p("Alignment"), p("AlignToBand"), p("AutoSize"), p("AutoStretch"), p("BiDiMode"),
             p("ParentBiDiMode"), p("Color"),
             published(QStringLiteral("DataSet"), PropertyKind::Reference, &TVQDBText::dataSet,
                       &TVQDBText::setDataSet)
                 .notStored(),
             published(QStringLiteral("DataField"), PropertyKind::String, &TVQDBText::dataField,
                       &TVQDBText::setDataField),
             p("Font"),
             published(QStringLiteral("Mask"), PropertyKind::String, &TVQDBText::mask,
                       &TVQDBText::setMask),
             p("OnPrint"), p("ParentFont"), p("Transparent"), p("WordWrap")});
    }();
    return info;
}

void TVQDBText::setDataSet(dbe::DataSet *dataSet)
{
    if (m_dataSet.set(dataSet))
        invalidate();
}

void TVQDBText::setDataField(const QString &value)
{
    if (value == m_dataField)
        return;
    m_dataField = value;
    textChanged();
}

QString TVQDBText::designText() const
{
    if (!m_dataField.isEmpty())
        return u'[' + m_dataField + u']';
    return caption().isEmpty() ? name() : caption();
}

} // namespace vq

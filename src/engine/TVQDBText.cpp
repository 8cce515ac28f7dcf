/*
 * Implements the data text. It publishes a chosen subset of the label properties plus DataSet,
 * DataField and Mask, and shows the bracketed field name on the design surface. During a print run
 * it finds the field index in beginPrint and clears it in endPrint. printText turns the current
 * field value into text: memo and BLOB values keep their lines, graphic fields give nothing, and
 * other kinds go through the mask when one is set, or through the field's display text otherwise.
 */
#include "engine/TVQDBText.h"

#include "dbe/DataSet.h"
#include "dbe/Field.h"
#include "engine/DateTimeMask.h"
#include "engine/PrintField.h"
#include "engine/expr/NumberMask.h"
#include "kernel/TextDecoding.h"

namespace vq {

TVQDBText::TVQDBText(Component *owner) : TVQCustomLabel(owner) {}

const ClassInfo &TVQDBText::staticClassInfo()
{
    // The lambda builds the list once. p reuses the label's own published definition of each named
    // property.
    static const ClassInfo info = [] {
        const auto p = [](const char *name) { return labelProperty(QString::fromLatin1(name)); };
        return ClassInfo(QStringLiteral("TVQDBText"), &TVQCustomLabel::staticClassInfo(),
                         createOwned<TVQDBText>,
                         {p("Alignment"), p("AlignToBand"), p("AutoSize"), p("AutoStretch"),
                          p("BiDiMode"), p("ParentBiDiMode"), p("Color"),
                          published(QStringLiteral("DataSet"), PropertyKind::Reference,
                                    &TVQDBText::dataSet, &TVQDBText::setDataSet)
                              .notStored(),
                          published(QStringLiteral("DataField"), PropertyKind::String,
                                    &TVQDBText::dataField, &TVQDBText::setDataField),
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
    // Uses textChanged rather than only invalidate, since the design text shows the field name.
    textChanged();
}

QString TVQDBText::designText() const
{
    if (!m_dataField.isEmpty())
        return u'[' + m_dataField + u']';
    // Falls back to the caption, then to the component's name.
    return caption().isEmpty() ? name() : caption();
}

void TVQDBText::beginPrint(PrintSetup &setup)
{
    // The label's own preparation runs first, and endPrint undoes the steps in reverse order.
    TVQCustomLabel::beginPrint(setup);
    m_printField = printFieldIndex(dataSet(), m_dataField, name());
}

void TVQDBText::endPrint()
{
    m_printField = -1;
    TVQCustomLabel::endPrint();
}

QString TVQDBText::printText(const PrintContext &)
{
    const dbe::DataSet *data = dataSet();
    // An index of -1, no dataset, or an index beyond the field count prints empty text.
    if (m_printField < 0 || !data || m_printField >= data->fieldCount())
        return {};
    const dbe::Field &field = *data->field(m_printField);
    const QVariant value = field.value();
    if (value.isNull())
        return {};
    switch (field.kind()) {
    case FieldKind::Memo:
    case FieldKind::Blob: {
        // Byte values are decoded as UTF-8 or Latin-1; other variants use their string form.
        QString text = value.typeId() == QMetaType::QByteArray
                           ? decodeUtf8OrLatin1(value.toByteArray())
                           : value.toString();
        // Every line end becomes the carriage return that separates printed lines.
        text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
        // This runs after the CRLF pass, so "\r\n" becomes one "\r", not two. For example,
        // "a\r\nb\nc" gives "a\rb\rc".
        text.replace(u'\n', u'\r');
        return text;
    }
    case FieldKind::Graphic:
        return {};
    default:
        break;
    }
    // Without a mask, every kind not handled above uses the field's display text.
    if (m_mask.isEmpty())
        return field.displayText();
    switch (field.kind()) {
    case FieldKind::Integer:
    case FieldKind::SmallInt:
    case FieldKind::Word:
    case FieldKind::Float:
    case FieldKind::Currency:
    case FieldKind::Bcd: {
        bool ok = false;
        // All numeric kinds go through double. A value that does not convert, or a mask NumberMask
        // rejects (an empty optional), prints nothing.
        const double number = value.toDouble(&ok);
        return ok ? NumberMask::format(m_mask, number).value_or(QString()) : QString();
    }
    case FieldKind::Date:
        // Date values get midnight as their time.
        return formatDateTimeMask(m_mask, QDateTime(value.toDate(), QTime(0, 0)));
    case FieldKind::Time:
        // Time values are placed on the fixed day 1899-12-30, so any date parts of the mask show
        // that day.
        return formatDateTimeMask(m_mask, QDateTime(QDate(1899, 12, 30), value.toTime()));
    case FieldKind::DateTime:
        return formatDateTimeMask(m_mask, value.toDateTime());
    default:
        return field.displayText(); // strings and Booleans ignore the mask
    }
}

} // namespace vq

#pragma once

#include "engine/ComponentLink.h"
#include "engine/TVQCustomLabel.h"

namespace vq {

namespace dbe {
class DataSet;
}

// A data text: prints a field of its dataset. On the design surface it shows the field name
// in brackets ("[NOME]"), or its caption while no field is chosen.
class TVQDBText : public TVQCustomLabel
{
    Q_OBJECT

public:
    explicit TVQDBText(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    // Never stored: the document binds it again after reading.
    dbe::DataSet *dataSet() const { return m_dataSet.get(); }
    void setDataSet(dbe::DataSet *dataSet);
    const QString &dataField() const { return m_dataField; }
    void setDataField(const QString &value);
    const QString &mask() const { return m_mask; }
    void setMask(const QString &value) { m_mask = value; }

    QString designText() const override;

    // Finds DataField in an open dataset; throws VortiqError naming the element and the field
    // when the dataset has no such field. No dataset, a closed one or no DataField prints
    // nothing.
    void beginPrint(PrintSetup &setup) override;
    void endPrint() override;

protected:
    // The field's text: numbers and dates through the Mask, strings as shown (the mask does
    // not apply), memo and text BLOB fields with their lines; an empty field or a failing
    // mask prints nothing.
    QString printText(const PrintContext &context) override;

private:
    ComponentLink<dbe::DataSet> m_dataSet{[this] { invalidate(); }};
    QString m_dataField;
    QString m_mask;
    int m_printField = -1; // the field's index while a run prints
};

} // namespace vq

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

private:
    ComponentLink<dbe::DataSet> m_dataSet{[this] { invalidate(); }};
    QString m_dataField;
    QString m_mask;
};

} // namespace vq

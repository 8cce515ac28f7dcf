#pragma once

#include "engine/ComponentLink.h"
#include "engine/TVQPrintable.h"

namespace vq {

namespace dbe {
class DataSet;
}

// A data image: prints the picture held in a field of its dataset. A new one is 105 by 105
// pixels and centres its picture. The design surface shows the field name in brackets.
class TVQDBImage : public TVQPrintable
{
    Q_OBJECT

public:
    explicit TVQDBImage(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    bool center() const { return m_center; }
    void setCenter(bool value);
    const QString &dataField() const { return m_dataField; }
    void setDataField(const QString &value);
    // Never stored: the document binds it again after reading.
    dbe::DataSet *dataSet() const { return m_dataSet.get(); }
    void setDataSet(dbe::DataSet *dataSet);
    bool stretch() const { return m_stretch; }
    void setStretch(bool value);


protected:
    void paintContent(QPainter &painter) const override;

private:
    bool m_center = true;
    QString m_dataField;
    ComponentLink<dbe::DataSet> m_dataSet{[this] { invalidate(); }};
    bool m_stretch = false;
};

} // namespace vq

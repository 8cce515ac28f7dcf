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

    // Finds DataField like a data text (a missing field throws VortiqError naming both);
    // prints the field's picture placed as an image would, nothing for an empty field or
    // bytes that are no picture.
    void beginPrint(PrintSetup &setup) override;
    void print(PrintContext &context) override;
    void endPrint() override;

protected:
    void paintContent(QPainter &painter) const override;

private:
    bool m_center = true;
    QString m_dataField;
    ComponentLink<dbe::DataSet> m_dataSet{[this] { invalidate(); }};
    bool m_stretch = false;
    int m_printField = -1; // the field's index while a run prints
};

} // namespace vq

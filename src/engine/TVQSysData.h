#pragma once

#include "engine/TVQCustomLabel.h"

namespace vq {

// A system-data text: prints its Text followed by the time, date, page number, report title
// or record count its Data names. The design surface shows the Text and the kind's name in
// parentheses ("(Time)" for a new one).
class TVQSysData : public TVQCustomLabel
{
    Q_OBJECT

public:
    explicit TVQSysData(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    SysDataKind data() const { return m_data; }
    void setData(SysDataKind value);
    const QString &text() const { return m_text; }
    void setText(const QString &value);

    // "Time", "Date", "Date/Time", "Page#", "Report title", "Detail count", "Detail no".
    static QString kindName(SysDataKind kind);
    QString designText() const override;

protected:
    // The Text immediately followed by the value Data names (no separator).
    QString printText(const PrintContext &context) override;

private:
    SysDataKind m_data = SysDataKind::vqsTime;
    QString m_text;
};

} // namespace vq

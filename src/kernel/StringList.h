#pragma once

#include "kernel/Persistent.h"

#include <QStringList>

namespace vq {

// An ordered list of lines (memo lines, descriptions, function names). Streams carry it as
// the defined property "Strings", left out when the list is empty.
class StringList : public Persistent
{
public:
    StringList() = default;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }
    QList<DefinedProperty> definedProperties() override;

    const QStringList &lines() const { return m_lines; }
    void setLines(const QStringList &lines) { assignValue(m_lines, lines); }
    // The lines joined with line feeds; setting splits at CR LF, LF or CR.
    QString text() const { return m_lines.join(u'\n'); }
    void setText(const QString &text);
    void append(const QString &line);
    void clear() { setLines({}); }
    int count() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    const QString &at(int index) const { return m_lines.at(index); }

private:
    QStringList m_lines;
};

} // namespace vq

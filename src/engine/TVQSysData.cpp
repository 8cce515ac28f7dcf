/*
 * Defines the system-data label. Its class info publishes inherited label properties together with
 * its own Data and Text. Its setters report text changes, and its state yields two texts: a design
 * text that names the kind, and a printed text that adds the run's value for that kind to Text.
 */
#include "engine/TVQSysData.h"

#include "engine/DateTimeMask.h"
#include "engine/PrintContext.h"
#include "engine/expr/DateTimeText.h"

namespace vq {

TVQSysData::TVQSysData(Component *owner) : TVQCustomLabel(owner) {}

const ClassInfo &TVQSysData::staticClassInfo()
{
    // The lambda runs only once. p looks up each inherited label property by name, and Data and
    // Text are the only properties defined here.
    static const ClassInfo info = [] {
        const auto p = [](const char *name) { return labelProperty(QString::fromLatin1(name)); };
        return ClassInfo(QStringLiteral("TVQSysData"), &TVQCustomLabel::staticClassInfo(),
                         createOwned<TVQSysData>,
                         {p("Alignment"), p("AlignToBand"), p("AutoSize"), p("BiDiMode"),
                          p("ParentBiDiMode"), p("Color"),
                          published(QStringLiteral("Data"), PropertyKind::Enumeration,
                                    &TVQSysData::data, &TVQSysData::setData)
                              .withEnum(sysDataKindEnum()),
                          p("Font"), p("OnPrint"), p("ParentFont"),
                          published(QStringLiteral("Text"), PropertyKind::String, &TVQSysData::text,
                                    &TVQSysData::setText),
                          p("Transparent")});
    }();
    return info;
}

void TVQSysData::setData(SysDataKind value)
{
    // Both setters return early on an equal value, so textChanged() fires only on a real change;
    // either value changes what designText and printText give.
    if (value == m_data)
        return;
    m_data = value;
    textChanged();
}

void TVQSysData::setText(const QString &value)
{
    if (value == m_text)
        return;
    m_text = value;
    textChanged();
}

QString TVQSysData::kindName(SysDataKind kind)
{
    switch (kind) {
    case SysDataKind::vqsTime:
        return QStringLiteral("Time");
    case SysDataKind::vqsDate:
        return QStringLiteral("Date");
    case SysDataKind::vqsDateTime:
        return QStringLiteral("Date/Time");
    case SysDataKind::vqsPageNumber:
        return QStringLiteral("Page#");
    case SysDataKind::vqsReportTitle:
        return QStringLiteral("Report title");
    case SysDataKind::vqsDetailCount:
        return QStringLiteral("Detail count");
    case SysDataKind::vqsDetailNo:
        return QStringLiteral("Detail no");
    }
    // Reached for a value the switch does not list; designText then shows empty parentheses after
    // the Text.
    return {};
}

QString TVQSysData::designText() const
{
    // Example: Text "Printed: " with Data vqsPageNumber gives "Printed: (Page#)".
    return m_text + u'(' + kindName(m_data) + u')';
}

QString TVQSysData::printText(const PrintContext &context)
{
    // Time, date and date-time all come from the run's start time, so each page of one run shows
    // the same moment.
    const RunValues &run = context.values();
    switch (m_data) {
    case SysDataKind::vqsTime:
        return m_text + shortTimeText(run.startTime.time());
    case SysDataKind::vqsDate:
        return m_text + dateText(run.startTime.date());
    case SysDataKind::vqsDateTime:
        return m_text + dateTimeText(run.startTime);
    case SysDataKind::vqsPageNumber:
        return m_text + QString::number(run.pageNumber);
    case SysDataKind::vqsReportTitle:
        return m_text + run.reportTitle;
    case SysDataKind::vqsDetailCount:
        // When the run supplies no detailCount function, the count prints as 1.
        return m_text + QString::number(run.detailCount ? run.detailCount() : 1);
    case SysDataKind::vqsDetailNo:
        return m_text + QString::number(run.detailNumber);
    }
    // A kind the switch does not list prints the Text alone.
    return m_text;
}

} // namespace vq

#pragma once

#include "engine/ReportEnums.h"
#include "kernel/Persistent.h"

namespace vq {

// What the report asks of the printer (the PrinterSettings.* entries, each always stored):
// one copy, no duplex, pages 0 to 0 (all) and the automatic output bin for a new report.
class TVQPrinterSettings : public Persistent
{
public:
    TVQPrinterSettings() = default;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    int copies() const { return m_copies; }
    void setCopies(int value) { assignValue(m_copies, value); }
    bool duplex() const { return m_duplex; }
    void setDuplex(bool value) { assignValue(m_duplex, value); }
    int firstPage() const { return m_firstPage; }
    void setFirstPage(int value) { assignValue(m_firstPage, value); }
    int lastPage() const { return m_lastPage; }
    void setLastPage(int value) { assignValue(m_lastPage, value); }
    OutputBin outputBin() const { return m_outputBin; }
    void setOutputBin(OutputBin value) { assignValue(m_outputBin, value); }

private:
    int m_copies = 1;
    bool m_duplex = false;
    int m_firstPage = 0;
    int m_lastPage = 0;
    OutputBin m_outputBin = OutputBin::Auto;
};

} // namespace vq

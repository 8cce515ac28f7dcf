#pragma once

#include "QtPrinters.h"
#include "engine/ReportClasses.h"
#include "engine/TVQBand.h"
#include "engine/TVQPrintable.h"
#include "engine/TVQReport.h"

#include <gtest/gtest.h>

// Registers the report classes once for the whole test program, with a stand-in for the
// barcode element (its module is not linked here) so that the registry keeps its order.
inline const vq::ClassInfo &registerTestClasses()
{
    static const vq::ClassInfo barcode("TVQZuzeBarcode", &vq::TVQPrintable::staticClassInfo());
    vq::registerReportClasses(&barcode);
    return barcode;
}

// A metric report (margins of 10 mm) with elements added the way the design surface adds
// them: owned by the report, named from the class, then placed.
class ReportFixture : public testing::Test
{
protected:
    ReportFixture()
    {
        report.setName("Report");
        report.setMeasurementDefaults(QLocale::MetricSystem);
    }

    vq::TVQBand *addBand(vq::BandType kind)
    {
        auto *band = add<vq::TVQBand>(&report);
        band->setBandType(kind);
        return band;
    }

    template <class T>
    T *add(vq::Control *parent)
    {
        auto *element = createOwned<T>(&report);
        element->setName(report.uniqueComponentName(T::staticClassInfo().className()));
        element->setParentControl(parent);
        return element;
    }

    vq::TVQReport report;
};

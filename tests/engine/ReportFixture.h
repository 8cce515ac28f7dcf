#pragma once

#include "engine/TVQBand.h"
#include "engine/TVQReport.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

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
        auto *element = new T(&report);
        element->setName(report.uniqueComponentName(T::staticClassInfo().className()));
        element->setParentControl(parent);
        return element;
    }

    vq::TVQReport report;
};

#pragma once

#include "engine/ReportEnums.h"
#include "kernel/Persistent.h"

#include <functional>

namespace vq {

// The report's paper and margins (the Page.* entries). Lengths are kept in tenths of a
// millimetre and shown in the report's units; the defined "Values" list carries them in the
// order BottomMargin, Length, TopMargin, Width, LeftMargin, RightMargin, ColumnSpace. Width
// and Length are the paper's in portrait; the orientation turns the page.
class TVQPage : public Persistent
{
public:
    explicit TVQPage(int pixelsPerInch = 96);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }
    // Setting "Values" throws VortiqError for a list of the wrong length or a value that is
    // not a finite length.
    QList<DefinedProperty> definedProperties() override;

    int columns() const { return m_columns; }
    // At least one column: a smaller count is taken as 1.
    void setColumns(int value);
    PageOrientation orientation() const { return m_orientation; }
    void setOrientation(PageOrientation value) { assignValue(m_orientation, value); }
    PaperSize paperSize() const { return m_paperSize; }
    // Takes the paper's width and length; Custom keeps the current ones.
    void setPaperSize(PaperSize value);
    bool ruler() const { return m_ruler; }
    void setRuler(bool value) { assignValue(m_ruler, value); }

    // Tenths of a millimetre.
    double bottomMargin() const { return m_bottomMargin; }
    void setBottomMargin(double tenths) { assignLength(m_bottomMargin, tenths); }
    double topMargin() const { return m_topMargin; }
    void setTopMargin(double tenths) { assignLength(m_topMargin, tenths); }
    double leftMargin() const { return m_leftMargin; }
    void setLeftMargin(double tenths) { assignLength(m_leftMargin, tenths); }
    double rightMargin() const { return m_rightMargin; }
    void setRightMargin(double tenths) { assignLength(m_rightMargin, tenths); }
    double columnSpace() const { return m_columnSpace; }
    void setColumnSpace(double tenths) { assignLength(m_columnSpace, tenths); }
    double length() const { return m_length; }
    double width() const { return m_width; }
    // Ignored unless the paper size is Custom.
    void setLength(double tenths);
    void setWidth(double tenths);

    // The page as printed, after the orientation.
    double pageWidth() const;
    double pageLength() const;
    // The width of one column between the margins.
    double columnWidth() const;

    // The same lengths in the report's units (the property inspector's view).
    double bottomMarginInUnits() const { return inUnits(m_bottomMargin, Qt::Vertical); }
    void setBottomMarginInUnits(double v) { setBottomMargin(fromUnits(v, Qt::Vertical)); }
    double topMarginInUnits() const { return inUnits(m_topMargin, Qt::Vertical); }
    void setTopMarginInUnits(double v) { setTopMargin(fromUnits(v, Qt::Vertical)); }
    double leftMarginInUnits() const { return inUnits(m_leftMargin, Qt::Horizontal); }
    void setLeftMarginInUnits(double v) { setLeftMargin(fromUnits(v, Qt::Horizontal)); }
    double rightMarginInUnits() const { return inUnits(m_rightMargin, Qt::Horizontal); }
    void setRightMarginInUnits(double v) { setRightMargin(fromUnits(v, Qt::Horizontal)); }
    double columnSpaceInUnits() const { return inUnits(m_columnSpace, Qt::Horizontal); }
    void setColumnSpaceInUnits(double v) { setColumnSpace(fromUnits(v, Qt::Horizontal)); }
    double lengthInUnits() const { return inUnits(m_length, Qt::Vertical); }
    void setLengthInUnits(double v) { setLength(fromUnits(v, Qt::Vertical)); }
    double widthInUnits() const { return inUnits(m_width, Qt::Horizontal); }
    void setWidthInUnits(double v) { setWidth(fromUnits(v, Qt::Horizontal)); }
    void setUnitsSource(std::function<ReportUnit()> source) { m_units = std::move(source); }

private:
    double inUnits(double tenths, Qt::Orientation direction) const;
    double fromUnits(double value, Qt::Orientation direction) const;
    void assignLength(double &member, double tenths);

    int m_pixelsPerInch;
    int m_columns = 1;
    PageOrientation m_orientation = PageOrientation::poPortrait;
    PaperSize m_paperSize = PaperSize::A4;
    bool m_ruler = true;
    double m_bottomMargin = 0;
    double m_length = 2970;
    double m_topMargin = 0;
    double m_width = 2100;
    double m_leftMargin = 0;
    double m_rightMargin = 0;
    double m_columnSpace = 0;
    std::function<ReportUnit()> m_units;
};

} // namespace vq

#pragma once

#include "engine/ReportEnums.h"
#include "kernel/Persistent.h"

#include <QRect>

#include <functional>

namespace vq {

// An element's geometry in tenths of a millimetre (the Size.* entries), kept beside its pixel
// bounds. A band's size has a height and a width; a printable's also a left and a top. The
// published sub-properties show the values in the report's units and are never stored; the
// defined "Values" list carries them (Height, Left, Top, Width; a band's Height, Width).
class TVQSize : public Persistent
{
public:
    enum class Kind { Band, Printable };

    explicit TVQSize(Kind kind, int pixelsPerInch = 96);

    static const ClassInfo &bandClassInfo();
    static const ClassInfo &printableClassInfo();
    const ClassInfo &classInfo() const override;
    // Setting "Values" throws VortiqError for a list of the wrong length or a value that is
    // not a finite length.
    QList<DefinedProperty> definedProperties() override;

    Kind kind() const { return m_kind; }
    bool hasPosition() const { return m_kind == Kind::Printable; }

    // Tenths of a millimetre.
    double height() const { return m_height; }
    void setHeight(double tenths) { assignValue(m_height, tenths); }
    double left() const { return m_left; }
    void setLeft(double tenths) { assignValue(m_left, tenths); }
    double top() const { return m_top; }
    void setTop(double tenths) { assignValue(m_top, tenths); }
    double width() const { return m_width; }
    void setWidth(double tenths) { assignValue(m_width, tenths); }
    bool isZero() const { return m_height == 0 && m_left == 0 && m_top == 0 && m_width == 0; }

    // The same values in the report's units (the property inspector's view).
    double heightInUnits() const;
    void setHeightInUnits(double value);
    double leftInUnits() const;
    void setLeftInUnits(double value);
    double topInUnits() const;
    void setTopInUnits(double value);
    double widthInUnits() const;
    void setWidthInUnits(double value);
    void setUnitsSource(std::function<ReportUnit()> source) { m_units = std::move(source); }
    ReportUnit units() const { return m_units ? m_units() : ReportUnit::MM; }

    // The screen resolution and zoom (percent) the pixel bounds are measured in.
    int pixelsPerInch() const { return m_pixelsPerInch; }
    void setPixelsPerInch(int value) { m_pixelsPerInch = value > 0 ? value : 96; }
    int zoom() const { return m_zoom; }
    void setZoom(int percent) { m_zoom = percent; }

    int toPixels(double tenths) const;
    double toTenths(int pixels) const;
    // The values as pixel bounds; a band's left and top are 0.
    QRect pixelRect() const;
    // Recomputes the values from pixel bounds (a band takes only the height and width).
    void setFromPixels(const QRect &bounds);

private:
    double inUnits(double tenths, Qt::Orientation direction) const;
    double fromUnits(double value, Qt::Orientation direction) const;

    Kind m_kind;
    int m_pixelsPerInch;
    int m_zoom = 100;
    double m_height = 0;
    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    std::function<ReportUnit()> m_units;
};

} // namespace vq

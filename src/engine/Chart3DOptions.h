/*
 * Holds the seven settings for drawing a chart in three dimensions as plain members with getter
 * and setter pairs; every setter goes through Persistent's assignValue, and classInfo returns the
 * table in the source file that publishes them under their stored names.
 */
#pragma once

#include "kernel/Persistent.h"

namespace vq {

// How the inner chart is turned when drawn in three dimensions (View3DOptions.*), in degrees
// and percent.
class Chart3DOptions : public Persistent
{
public:
    Chart3DOptions() = default;

    static const ClassInfo &staticClassInfo();
    // Forwards to the static table, so an object seen as a Persistent reports the same properties
    // as the class itself.
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    int elevation() const { return m_elevation; }
    void setElevation(int value) { assignValue(m_elevation, value); }
    int horizOffset() const { return m_horizOffset; }
    void setHorizOffset(int value) { assignValue(m_horizOffset, value); }
    bool isOrthogonal() const { return m_orthogonal; }
    void setOrthogonal(bool value) { assignValue(m_orthogonal, value); }
    int perspective() const { return m_perspective; }
    void setPerspective(int value) { assignValue(m_perspective, value); }
    int rotation() const { return m_rotation; }
    void setRotation(int value) { assignValue(m_rotation, value); }
    int vertOffset() const { return m_vertOffset; }
    void setVertOffset(int value) { assignValue(m_vertOffset, value); }
    int zoom() const { return m_zoom; }
    void setZoom(int value) { assignValue(m_zoom, value); }

private:
    // These initialisers must match the published defaults: Elevation and Rotation 345,
    // Perspective 15, Zoom 100, both offsets 0, Orthogonal on.
    int m_elevation = 345;
    int m_horizOffset = 0;
    bool m_orthogonal = true;
    int m_perspective = 15;
    int m_rotation = 345;
    int m_vertOffset = 0;
    int m_zoom = 100;
};

} // namespace vq

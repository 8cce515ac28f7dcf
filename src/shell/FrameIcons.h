#pragma once

#include <QIcon>
#include <QString>

namespace vq {

// The frame's pictures, drawn in code: command images, palette glyphs and the window icon.
class FrameIcons
{
public:
    // The image of a command by its action name; a null icon for commands without one.
    static QIcon commandIcon(const QString &actionName);
    // The palette glyph of an element class (24 by 24 pixels, the chart's 16 by 16); the
    // empty class name gives the pointer.
    static QIcon paletteGlyph(const QString &className);
    static QIcon windowIcon();
};

} // namespace vq

#pragma once

#include "widgets/SpeedBar.h"

#include <QList>
#include <QString>

namespace vq {

// The frame's component palette: the pointer button and one button per report element class,
// in one exclusive group. Which button is down is its whole state.
class ComponentPalette : public SpeedBar
{
    Q_OBJECT

public:
    struct Entry
    {
        QString buttonName;
        // The button's hint; empty for the pointer.
        QString caption;
        // The element class the button inserts; empty for the pointer.
        QString className;
    };

    // The buttons in visual order, the pointer first.
    static const QList<Entry> &entries();

    // Creates the buttons with the pointer down.
    explicit ComponentPalette(QWidget *parent = nullptr);

    // Puts the pointer button down.
    void resetPalette();
    // When an element button is down, sets className to its class; leaves it unchanged while
    // the pointer is down.
    void paletteClass(QString &className) const;
};

} // namespace vq

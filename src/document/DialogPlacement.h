#pragma once

#include <QScreen>
#include <QWidget>

namespace vq {

// Places a dialog in the middle of the screen it is on, where the element editors open.
inline void centreOnScreen(QWidget &dialog)
{
    if (const QScreen *screen = dialog.screen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
}

} // namespace vq

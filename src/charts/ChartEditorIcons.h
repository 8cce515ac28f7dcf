#pragma once

#include <QIcon>

namespace vq {

// The chart editor's speed bar glyphs, by button (TEditChart::SpeedItem order), drawn at
// `size` pixels on a 24 by 24 grid.
QIcon chartEditorIcon(int speedItem, int size = 21);

} // namespace vq

#pragma once

#include <QString>

namespace vq {

enum class SeriesKind;

// The name the chart editor shows for a kind of series ("Barras", "Pizza"...).
QString seriesKindName(SeriesKind kind);

} // namespace vq

#pragma once

#include <QList>
#include <QRect>

namespace vq {

enum class ArrowDirection { Left, Up, Right, Down };

// Keyboard navigation between siblings: the index in `candidates` of the nearest rectangle in
// `direction` from `current` (all in the same coordinates), or -1 when none qualifies. A
// candidate qualifies when it lies wholly on the wanted side within the 45-degree wedge, or
// overlaps `current` across the direction with its centre on the wanted side. Candidates are
// scored by the Euclidean distance from the middle of `current`'s leading edge to the nearest
// point of the candidate; ties go to the first.
int nearestInDirection(const QRect &current, const QList<QRect> &candidates,
                       ArrowDirection direction);

} // namespace vq

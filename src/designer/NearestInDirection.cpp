/*
 * Picks the sibling to move to with an arrow key. Every rectangle is turned by whole quarter
 * turns, so the wanted direction always points to smaller x and one rule serves all four keys.
 * Candidates that fail the eligibility test are skipped. The rest are scored by squared distance
 * from the middle of the current rectangle's left edge after turning. Edges are qint64, so
 * negated, summed and squared values do not overflow int.
 */
#include "designer/NearestInDirection.h"

#include <algorithm>
#include <limits>

namespace vq {

namespace {
// Right and bottom are exclusive edges (Left + Width, Top + Height).
struct Edges
{
    qint64 left, top, right, bottom;
};

Edges edgesOf(const QRect &r)
{
    return {r.x(), r.y(), qint64(r.x()) + r.width(), qint64(r.y()) + r.height()};
}

// One quarter turn: left..right across and top..bottom down become -bottom..-top across and
// left..right down.
Edges turned(Edges e, int quarterTurns)
{
    // Each turn maps a point (x, y) to (-y, x). For example, a point to the right, (1, 0), ends up
    // below at (0, 1). Four turns reduce to zero.
    for (int i = 0; i < quarterTurns % 4; ++i)
        e = {-e.bottom, e.left, -e.top, e.right};
    return e;
}

int turnsFor(ArrowDirection direction)
{
    switch (direction) {
    case ArrowDirection::Left:
        // Each count brings its direction to -x: Down needs one turn, Right two, Up three, and
        // Left none.
        return 4;
    case ArrowDirection::Up:
        return 3;
    case ArrowDirection::Right:
        return 2;
    case ArrowDirection::Down:
        return 1;
    }
    return 0;
}

// After turning, the wanted direction is towards smaller x.
bool eligible(const Edges &a, const Edges &b)
{
    // A candidate wholly to the left is kept only inside the 45-degree wedge. Example: a.left 100
    // and b.right 60 give a gap of 40. A vertical separation of 45, with b.bottom 10 and a.top 55,
    // exceeds the gap, so the candidate is rejected.
    if (b.right < a.left) {
        const qint64 gap = a.left - b.right;
        return !(a.top - b.bottom > gap || b.top - a.bottom > gap);
    }
    // Otherwise the candidate must overlap across and along the direction, and its centre must lie
    // to the left of the current centre. The halves are integer divisions of the sums.
    return a.right >= b.left && b.bottom >= a.top && b.top <= a.bottom
           && (b.left + b.right) / 2 < (a.left + a.right) / 2;
}

qint64 squaredDistance(qint64 px, qint64 py, const Edges &b)
{
    // Each axis distance is zero when the point lies within the candidate's span on that axis.
    // Squares keep the same order as true distances, so no square root is needed.
    const qint64 dx = px < b.left ? b.left - px : (px > b.right ? px - b.right : 0);
    const qint64 dy = py < b.top ? b.top - py : (py > b.bottom ? py - b.bottom : 0);
    return dx * dx + dy * dy;
}
} // namespace

int nearestInDirection(const QRect &current, const QList<QRect> &candidates,
                       ArrowDirection direction)
{
    const int turns = turnsFor(direction);
    const Edges a = turned(edgesOf(current), turns);
    const qint64 px = a.left;
    const qint64 py = (a.top + a.bottom) / 2;
    int best = -1;
    qint64 bestScore = std::numeric_limits<qint64>::max();
    for (int i = 0; i < candidates.size(); ++i) {
        const Edges b = turned(edgesOf(candidates.at(i)), turns);
        if (!eligible(a, b))
            continue;
        const qint64 score = squaredDistance(px, py, b);
        // The strict comparison keeps the first candidate on ties.
        if (score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

} // namespace vq

#pragma once

#include <QList>
#include <QVariant>

namespace vq {

// Lengths in tenths of a millimetre as the "Values" lists of sizes and pages carry them.
QVariant lengthList(const QList<double> &lengths);
// Throws VortiqError naming `owner` when the list does not hold `count` storable lengths.
QList<double> lengthsFromList(const QVariant &list, int count, const QString &owner);
// Finite and within what pixel arithmetic can hold (a damaged file may hold anything).
bool isStorableLength(double tenths);

} // namespace vq

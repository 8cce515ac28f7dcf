#include "engine/StoredLengths.h"

#include "kernel/VortiqError.h"

#include <cmath>

namespace vq {

namespace {
// One kilometre: far beyond any paper, far below where pixel integers overflow.
constexpr double kLargestLength = 1.0e7;
} // namespace

QVariant lengthList(const QList<double> &lengths)
{
    QVariantList list;
    for (double length : lengths)
        list.append(length);
    return list;
}

bool isStorableLength(double tenths)
{
    return std::isfinite(tenths) && std::abs(tenths) <= kLargestLength;
}

QList<double> lengthsFromList(const QVariant &list, int count, const QString &owner)
{
    const QVariantList items = list.toList();
    // Built only on failure: every element of a report being read passes here.
    const auto error = [&] {
        return VortiqError(
            QStringLiteral("Valores de %1 inválidos: esperados %2 números").arg(owner).arg(count));
    };
    if (items.size() != count)
        throw error();
    QList<double> lengths;
    for (const QVariant &item : items) {
        bool ok = false;
        const double value = item.toDouble(&ok);
        if (!ok || !isStorableLength(value))
            throw error();
        lengths.append(value);
    }
    return lengths;
}

} // namespace vq

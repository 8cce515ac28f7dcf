#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vq {

// The identifiers of an enumeration as they appear in files and in the property inspector.
// A value is its index in the list; a set of members is a bit mask with bit i for member i.
struct EnumInfo
{
    QString typeName;
    QStringList identifiers;

    std::optional<int> valueOf(const QString &identifier) const
    {
        for (int i = 0; i < identifiers.size(); ++i)
            if (identifiers.at(i).compare(identifier, Qt::CaseInsensitive) == 0)
                return i;
        return std::nullopt;
    }
    QString identifierOf(int value) const
    {
        return value >= 0 && value < identifiers.size() ? identifiers.at(value) : QString();
    }
};

} // namespace vq

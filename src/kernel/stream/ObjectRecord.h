#pragma once

#include "kernel/stream/StreamValue.h"

#include <QString>

#include <optional>
#include <vector>

namespace vq::stream {

// One object of a component stream, with no knowledge of classes: the optional prefix, the
// class and component names, the property entries in stream order and the nested records.
struct ObjectRecord
{
    // Flags of the prefix byte.
    enum Flag : quint8 { Inherited = 1, ChildPosition = 2, Inline = 4 };

    // The low four bits of the prefix byte; none when the record has no prefix byte (records
    // this system writes have none).
    std::optional<quint8> prefixFlags;
    // With the ChildPosition flag: the position among the parent's children (an integer).
    std::optional<StreamValue> childPosition;
    QString className;
    QString name;
    std::vector<PropertyEntry> properties;
    std::vector<ObjectRecord> children;

    // The value of a property path (case-insensitive), or nullptr.
    const StreamValue *findProperty(const QString &path) const
    {
        for (const PropertyEntry &entry : properties)
            if (entry.name.compare(path, Qt::CaseInsensitive) == 0)
                return &entry.value;
        return nullptr;
    }

    bool operator==(const ObjectRecord &other) const = default;
};

} // namespace vq::stream

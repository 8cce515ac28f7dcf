#pragma once

#include "engine/expr/TVQEvElementFunction.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace vq {

// The functions expressions can call: one read-only table for the whole program. The syntax,
// description and type code (a category digit, then B Boolean, N numeric, S string or V any
// kind per argument) describe a function for people; evaluation does not use them.
class TVQFunctionLibrary
{
public:
    struct Entry
    {
        QString name;
        QString syntax;
        QString typeCode;
        QString description;
        // What a plain function computes; nullptr for the aggregates.
        TVQEvElementFunction::Compute compute;
        // Makes an aggregate's element; nullptr for the plain functions.
        std::unique_ptr<TVQEvElementFunction> (*createAggregate)();

        // A new element computing this function.
        std::unique_ptr<TVQEvElementFunction> createElement() const;
        bool isAggregate() const { return createAggregate != nullptr; }
    };

    static const TVQFunctionLibrary &instance();

    // The entry called name, letter case ignored; nullptr when there is none.
    const Entry *find(const QString &name) const;
    const std::vector<Entry> &entries() const { return m_entries; }

private:
    TVQFunctionLibrary();

    std::vector<Entry> m_entries;
    QHash<QString, int> m_index;
};

} // namespace vq

#pragma once

#include <QStringList>

namespace vq {

class Persistent;

// Copies through the reflection every published value of `from` that `to`'s class publishes
// and can set, nested objects and defined entries (Title.Text.Strings, Picture.Data...)
// included, so a copy never misses a property a class gains later. Left alone: the names in
// `skipped` (top level only), references and events, which name components of `from`'s
// owner, read-only properties, and those `from` would not store (ShowHint while the hint
// follows the parent), since they follow another value.
void copyPublishedValues(Persistent &to, const Persistent &from, const QStringList &skipped = {});

} // namespace vq

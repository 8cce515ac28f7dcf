#pragma once

#include "kernel/Control.h"

#include <QList>
#include <QStringList>
#include <QVariant>

// One entry of an object's record, as the write rules of report records produce it from the
// reflection: the property path, the value (as the reflection holds it) and its text (enums
// and named colours as identifiers, sets as "[a,b]", lists as "(a,b)", references by name).
struct StoredEntry
{
    QString path;
    QVariant value;
    QString text;
};

QList<StoredEntry> storedEntries(vq::Persistent &object);
QStringList storedPaths(vq::Persistent &object);
// "Path=text" for each entry.
QStringList storedTexts(vq::Persistent &object);
const StoredEntry *findEntry(const QList<StoredEntry> &entries, const QString &path);

// Reads entries into a component the way a stream reader does: marks it loading, names it,
// places it on `parent`, applies every entry (nested paths and defined properties included),
// then tells it that it was read completely.
void readEntries(vq::Component &component, const QString &name, vq::Control *parent,
                 const QList<StoredEntry> &entries);

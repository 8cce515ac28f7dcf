#pragma once

#include "kernel/Component.h"
#include "kernel/stream/ObjectRecord.h"

#include <QStringList>

// Records written and read through the component stream, for the record tests.

// The record the stream writes for `component` with its owner as the stream's root.
vq::stream::ObjectRecord writtenRecord(vq::Component &component);
// "Path = value" lines of a record's entries, values in the stream's text form.
QStringList entryLines(const vq::stream::ObjectRecord &record);
QStringList entryPaths(const vq::stream::ObjectRecord &record);
// A record (and what it nests) found by component name.
const vq::stream::ObjectRecord *findRecord(const vq::stream::ObjectRecord &record,
                                           const QString &name);

vq::stream::PropertyEntry entry(const char *path, vq::stream::StreamValue value);
// A Size.Values list of tenths of a millimetre.
vq::stream::StreamValue lengths(std::initializer_list<double> tenths);
vq::stream::ObjectRecord record(const char *className, const char *name,
                                std::vector<vq::stream::PropertyEntry> entries);
// Reads one record through the stream, owned by `owner` and placed on `parent`.
vq::Component *readRecord(const vq::stream::ObjectRecord &record, vq::Component &owner,
                          vq::Component *parent);

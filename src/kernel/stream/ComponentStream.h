#pragma once

#include "kernel/stream/ComponentReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace vq::stream {

// Components to and from bytes of the binary component-stream format in one call. Every
// function throws VortiqError on failure (see RecordReader, ComponentReader).
class ComponentStream
{
public:
    // "TPF0" and the root's record, with everything it nests.
    static QByteArray write(Component &root);
    // Reads one stream into an existing root: the stream's root properties are applied to it
    // and its children are created owned by it.
    static void read(QByteArrayView bytes, Component &root);

    // Copying for the clipboard: one "TPF0" stream per component, back to back, each written
    // with the component's owner as the stream's root (so a band carries the elements on it;
    // callers that copy a band and an element on it get the element twice and should leave
    // such elements out).
    static QByteArray writeComponents(const QList<Component *> &components);
    // Pasting: creates the components of every stream in `bytes`, owned by `owner` and
    // nested in `parent` (may be null), and returns the top-level ones in stream order.
    // `rename` gives a free name when a stream name is taken in `owner`; references between
    // the pasted components follow renames. On failure nothing is added to `owner`.
    static QList<Component *> readComponents(QByteArrayView bytes, Component &owner,
                                             Component *parent,
                                             const ComponentReader::RenameFunction &rename = {});
};

} // namespace vq::stream

#pragma once

#include "engine/page/Page.h"

#include <QByteArray>

namespace vq {

// A page as compact bytes, compressed: what the preview keeps of every page of a run and what
// a page file holds. Every item comes back as it went in: fonts with every property set on
// them, pens, brushes (solid, patterns, gradients and textures), painter paths, pictures with
// their pixels, format, colour table and resolution, clips, alignments and corner radii.
QByteArray encodePage(const Page &page);

// The page encodePage() made of `bytes`. Bytes that are not such a page (damaged, cut short,
// made up) throw VortiqError; no count or length in them is trusted beyond the data that
// follows it, so decoding takes memory in proportion to what the bytes can really hold.
Page decodePage(const QByteArray &bytes);

} // namespace vq

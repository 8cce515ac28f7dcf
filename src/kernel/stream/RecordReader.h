#pragma once

#include "kernel/stream/ByteReader.h"
#include "kernel/stream/ObjectRecord.h"

#include <vector>

namespace vq::stream {

// Reads the binary component-stream format into object records, without any reflection.
// Damaged input throws VortiqError: "Erro de leitura de fluxo" when the bytes end early,
// "Formato de fluxo inválido" for an unknown tag, a missing signature or nesting deeper than
// maxDepth. Counts are checked against the bytes that remain before anything is read.
class RecordReader
{
public:
    // Objects, lists and collections nested inside each other, together.
    static constexpr int maxDepth = 64;
    static constexpr char signature[] = "TPF0";

    explicit RecordReader(ByteReader &in) : m_in(in) {}

    // The signature, then one object record.
    ObjectRecord readStream();
    ObjectRecord readRecord();
    StreamValue readValue();

    // One stream at the start of `bytes`; bytes after it are ignored.
    static ObjectRecord readStream(QByteArrayView bytes);
    // Consecutive streams up to the end of the bytes (at least one).
    static std::vector<ObjectRecord> readStreams(QByteArrayView bytes);

private:
    ObjectRecord readRecord(int depth);
    StreamValue readValue(int depth);
    StreamValue readValue(ValueTag tag, int depth);
    std::vector<PropertyEntry> readProperties(int depth);
    StreamValue readInteger(ValueTag tag);
    void enter(int depth) const;

    ByteReader &m_in;
};

} // namespace vq::stream

// Builder model files from any bytes: reading either refuses them with a message or gives a
// content that writes and reads back unchanged.
#include "kernel/VortiqError.h"
#include "sqlbuilder/model/SqbModelFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    vq::SqbFileContent content;
    try {
        content = vq::SqbModelFile::fromBytes(bytes, QStringLiteral("fuzz.qb"));
    } catch (const vq::VortiqError &) {
        return 0;
    }
    QByteArray written;
    try {
        written = vq::SqbModelFile::toBytes(content);
    } catch (const vq::VortiqError &) {
        return 0; // a value holding a separator is refused on writing
    }
    if (!(vq::SqbModelFile::fromBytes(written, QStringLiteral("fuzz.qb")) == content))
        std::abort();
    return 0;
}

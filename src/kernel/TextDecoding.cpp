/*
 * Turns a file's bytes into text by picking UTF-8 or Latin-1 from the content.
 */
#include "kernel/TextDecoding.h"

#include <QStringDecoder>

#include <algorithm>

namespace vq {

QString decodeUtf8OrLatin1(QByteArrayView bytes)
{
    // Pure ASCII reads the same either way, so it skips the UTF-8 decoder.
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // Any invalid UTF-8 sequence makes the whole text Latin-1.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace vq

// Any bytes as a page and as a page file. The first byte picks the way in: the bytes as they
// are (the compressed form the store keeps), the bytes compressed first (so the mutations
// reach the page layout past zlib's checksum), or the bytes as a .vqp file. Damaged input may
// only raise VortiqError; a page that decodes encodes again to bytes that decode to the same.
#include "export/pagefile/PageCodec.h"
#include "export/pagefile/PageFile.h"
#include "kernel/VortiqError.h"

#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

QString pageFilePath()
{
    static const QTemporaryDir dir;
    return dir.filePath(QStringLiteral("fuzz.vqp"));
}

// A page that decoded encodes again, and those bytes decode to a page that encodes the same.
void checkReencoding(const vq::Page &page)
{
    try {
        const QByteArray once = vq::encodePage(page);
        if (vq::encodePage(vq::decodePage(once)) != once)
            std::abort();
    } catch (const vq::VortiqError &) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // Damaged zlib data makes qUncompress warn on every input.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    std::vector<vq::Page> pages;
    try {
        switch (data[0] % 3) {
        case 0:
            pages.push_back(vq::decodePage(bytes));
            break;
        case 1:
            pages.push_back(vq::decodePage(qCompress(bytes)));
            break;
        default: {
            QFile file(pageFilePath());
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                || file.write(bytes) != bytes.size())
                std::abort();
            file.close();
            const vq::PageStore store = vq::readPageFile(file.fileName(), 1);
            for (int i = 0; i < store.count(); ++i)
                pages.push_back(*store.page(i));
            break;
        }
        }
    } catch (const vq::VortiqError &) {
        return 0;
    }
    for (const vq::Page &page : pages)
        checkReencoding(page);
    return 0;
}

/*
 * Checks loadPictureFile, which reads a file into a Picture, on each offered format and on files
 * that cannot be read. For each kind, the table records the resulting graphic class, the decoded
 * size, and whether the stored graphic data is the file's bytes unchanged: JPEG and BMP keep their
 * bytes, while PNG, GIF and SVG do not. A PNG named .bmp shows that the content, not the
 * extension, decides how the file is read. On bad input, the call must throw a VortiqError whose
 * message names the file and ends with "!.", and the Picture passed in keeps its earlier data.
 */
#include "document/PictureFile.h"

#include "kernel/Picture.h"
#include "kernel/VortiqError.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vq;

namespace {

QByteArray encoded(const char *format)
{
    // Encodes a 6 by 4 red image into memory in the given Qt format; a format Qt cannot write
    // fails the expectation, naming the format.
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

// A 1 by 1 GIF (Qt reads GIF but cannot write it).
const QByteArray kGif = QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000"
                                            "002c00000000010001000002024401003b");

// 20 by 10 is the size the SVG case expects once the picture is loaded.
const QByteArray kSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                        "<rect width='20' height='10' fill='blue'/></svg>";

class PictureFileTest : public ::testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        // The file closes when it goes out of scope, before loadPictureFile opens the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(PictureFileTest, LoadsEveryOfferedKind)
{
    const struct
    {
        const char *file;
        QByteArray bytes;
        const char *graphicClass;
        QSize size;
        bool keepsBytes;
    } cases[] = {
        {"a.png", encoded("PNG"), "TBitmap", {6, 4}, false},
        {"a.jpg", encoded("JPEG"), "TJPEGImage", {6, 4}, true},
        {"a.bmp", encoded("BMP"), "TBitmap", {6, 4}, true},
        {"a.gif", kGif, "TBitmap", {1, 1}, false},
        {"a.svg", kSvg, "TBitmap", {20, 10}, false},
        {"png-named.bmp", encoded("PNG"), "TBitmap", {6, 4}, false}, // content decides
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        Picture picture;
        loadPictureFile(write(c.file, c.bytes), picture);
        EXPECT_EQ(picture.graphicClass(), c.graphicClass);
        EXPECT_EQ(picture.image().size(), c.size);
        // Compares byte equality against the expected flag, so a case fails both when bytes are
        // wrongly kept and when they are wrongly converted.
        EXPECT_EQ(picture.graphicData() == c.bytes, c.keepsBytes);
    }
}

TEST_F(PictureFileTest, AFileThatIsNoPictureThrowsNamingItAndKeepsTheOldPicture)
{
    const QByteArray png = encoded("PNG");
    const struct
    {
        const char *name;
        QString path;
    } cases[] = {
        {"empty file", write("empty.png", {})},
        {"text", write("notes.jpg", "not a picture at all")},
        {"truncated png", write("cut.png", png.left(png.size() / 2))},
        {"damaged jpeg", write("bad.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4) + "garbage")},
        {"damaged bitmap", write("bad.bmp", "BM garbage")},
        {"damaged svg", write("bad.svg", "<svg xmlns='http://www.w3.org/2000/svg'")},
        {"missing file", folder.filePath("missing.png")},
        {"folder", folder.path()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        // Gives the picture earlier content so the test can check that a failed load leaves it as
        // it was.
        picture.setImage(QImage(3, 3, QImage::Format_RGB32));
        const QByteArray before = picture.graphicData();
        try {
            loadPictureFile(c.path, picture);
            ADD_FAILURE() << "loaded";
        } catch (const VortiqError &e) {
            EXPECT_TRUE(e.message().contains(QFileInfo(c.path).fileName()))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith("!.")) << e.message().toStdString();
        }
        EXPECT_EQ(picture.graphicData(), before);
    }
}

#pragma once

#include <QString>

namespace vq {

class Picture;

// Picture files an image element can take, as the picture dialog's filter.
QString pictureFileFilter();

// Loads a picture file (PNG, JPEG, BMP, GIF, SVG, or any other kind Qt decodes) into
// `picture`. JPEG and BMP files keep their own bytes; other kinds are stored as a bitmap of
// their first frame (an SVG drawn at its own size). The file is decoded completely before the
// picture changes, so a file that cannot be read, is too large, or is no picture throws
// VortiqError naming it and leaves `picture` as it was.
void loadPictureFile(const QString &fileName, Picture &picture);

} // namespace vq

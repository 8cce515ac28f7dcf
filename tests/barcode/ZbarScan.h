#pragma once

#include <QImage>
#include <QString>

// Decoding with zbarimg (Debian package zbar-tools), for tests that check what a drawn
// symbol reads as. Tests skip when it is missing.
bool hasZbar();
// The symbols zbarimg finds in a PNG file, sorted and separated by spaces (EAN-2, EAN-5 and
// UPC-A reported as such).
QString zbarScan(const QString &file);
// The same for an image, saved to a temporary file first.
QString zbarScan(const QImage &image);

#pragma once

#include "sqlbuilder/model/SqbFileContent.h"

#include <QByteArray>
#include <QString>

namespace vq {

// The builder's model file: CR LF lines, first "# SQLBuilder", sections [Options], [Database],
// [Tables], [Links], [Columns] and [End]; fields end with "," and a line's last one with ";".
// Written in Latin-1 when every character fits, else in UTF-8; read in UTF-8 when the bytes
// are valid UTF-8, else in Latin-1.
class SqbModelFile
{
public:
    // Throws VortiqError when a value holds a separator or line break that could not be read
    // back as written.
    static QByteArray toBytes(const SqbFileContent &content);
    // fileName only goes into messages. Throws VortiqError "Arquivo NAME não é um Vortiq."
    // when the first line is not "# SQLBuilder", and a message naming the line for any other
    // damage (missing sections or fields, bad numbers or values).
    static SqbFileContent fromBytes(const QByteArray &bytes, const QString &fileName);

    // Reads and checks the whole file; throws VortiqError when it cannot be read or is damaged.
    static SqbFileContent read(const QString &path);
    // Writes through a temporary file that replaces the old one only when complete; throws
    // VortiqError on failure, leaving any old file as it was.
    static void write(const QString &path, const SqbFileContent &content);

    static QString notAModelMessage(const QString &fileName);
};

} // namespace vq

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vq {

// A sectioned key/value text file. Keys and sections match without regard to letter case;
// values are kept as Latin-1 bytes so that scrambled values survive unchanged. Lines the
// file had are kept in order when it is written back.
class IniFile
{
public:
    IniFile() = default;
    explicit IniFile(QString path);

    // Reads the file at path(); a missing file reads as empty. Throws VortiqError when the
    // file exists but cannot be read.
    void load();
    // Writes through a temporary file that replaces the old one only when complete.
    // Throws VortiqError on failure; the old file is then left as it was.
    void save() const;

    const QString &path() const { return m_path; }

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = {}) const;
    void writeString(const QString &section, const QString &key, const QString &value);
    bool hasSection(const QString &section) const;
    bool hasKey(const QString &section, const QString &key) const;
    QStringList sections() const;
    QStringList keys(const QString &section) const;
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);

    // The file's text as it would be written (Latin-1 bytes, CR LF line ends).
    QByteArray toBytes() const;
    void fromBytes(const QByteArray &bytes);

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
    };

    const Section *findSection(const QString &name) const;
    Section *findSection(const QString &name);

    QString m_path;
    QList<Section> m_sections;
};

} // namespace vq

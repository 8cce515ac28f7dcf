/*
 * Keeps an ini-style file in memory as an ordered list of sections, each an ordered list of
 * key/value entries. load and fromBytes rebuild that list, the read and write methods query and
 * edit it, and toBytes and save turn it back into Latin-1 text. Nothing touches the disk until
 * save is called. Every section and key lookup is a case-insensitive linear scan, so the first
 * match is always the one used.
 */
#include "kernel/IniFile.h"

#include "kernel/SaveFile.h"
#include "kernel/VortiqError.h"

#include <QFile>
#include <QSaveFile>

namespace vq {

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

void IniFile::load()
{
    // Clears before checking for the file, so loading a missing file leaves the object empty
    // rather than keeping older contents.
    m_sections.clear();
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw VortiqError(QStringLiteral("Não é possível abrir o arquivo %1").arg(m_path));
    fromBytes(file.readAll());
}

void IniFile::save() const
{
    QSaveFile file(m_path);
    const QByteArray bytes = toBytes();
    // A failed open, a short write or a failed commit all throw. QSaveFile keeps the previous file
    // until commit succeeds.
    if (!openUnbuffered(file) || file.write(bytes) != bytes.size() || !file.commit())
        throw VortiqError(QStringLiteral("Não é possível criar o arquivo %1").arg(m_path));
}

void IniFile::fromBytes(const QByteArray &bytes)
{
    m_sections.clear();
    Section *current = nullptr;
    // Splits on LF and drops a trailing CR, so files with LF or CR LF line ends both read.
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QString text = QString::fromLatin1(line);
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';'))
            continue;
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed();
            // A header whose name repeats an earlier section, in any letter case, merges its keys
            // into that section instead of adding a second one.
            current = findSection(name);
            if (!current) {
                m_sections.append({name, {}});
                current = &m_sections.last();
            }
            continue;
        }
        const qsizetype eq = text.indexOf(u'=');
        // Lines before the first header and lines without '=' are skipped.
        if (!current || eq < 0)
            continue;
        // Only the key is trimmed. Everything after the first '=' is kept as is, so "Key = a=b"
        // stores the value " a=b" with its leading space.
        const QString key = text.left(eq).trimmed();
        if (key.isEmpty())
            continue;
        bool replaced = false;
        for (Entry &e : current->entries) {
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
                replaced = true; // the first occurrence wins, as a reader scanning the file sees it
                break;
            }
        }
        if (!replaced)
            current->entries.append({key, text.mid(eq + 1)});
    }
}

QByteArray IniFile::toBytes() const
{
    QByteArray out;
    for (const Section &s : m_sections) {
        // Sections are separated by a blank line. The output ends with CR LF after the last entry,
        // and an empty list gives empty bytes.
        if (!out.isEmpty())
            out += "\r\n";
        out += '[' + s.name.toLatin1() + "]\r\n";
        for (const Entry &e : s.entries)
            out += e.key.toLatin1() + '=' + e.value.toLatin1() + "\r\n";
    }
    return out;
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    for (const Section &s : m_sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    // Shares the const search; the cast is sound because this overload is reached only through a
    // non-const object.
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    if (const Section *s = findSection(section))
        for (const Entry &e : s->entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0)
                return e.value;
    return defaultValue;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Section *s = findSection(section);
    if (!s) {
        // A new section goes at the end of the file and keeps the letter case given here.
        m_sections.append({section, {}});
        s = &m_sections.last();
    }
    for (Entry &e : s->entries) {
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
            // An existing key keeps its original spelling and position; only the value changes.
            e.value = value;
            return;
        }
    }
    s->entries.append({key, value});
}

bool IniFile::hasSection(const QString &section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    if (const Section *s = findSection(section))
        for (const Entry &e : s->entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &s : m_sections)
        names << s.name;
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    if (const Section *s = findSection(section))
        for (const Entry &e : s->entries)
            names << e.key;
    return names;
}

void IniFile::eraseSection(const QString &section)
{
    // Removes every section whose name matches, regardless of letter case.
    m_sections.removeIf(
        [&](const Section &s) { return s.name.compare(section, Qt::CaseInsensitive) == 0; });
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    if (Section *s = findSection(section))
        s->entries.removeIf(
            [&](const Entry &e) { return e.key.compare(key, Qt::CaseInsensitive) == 0; });
}

} // namespace vq

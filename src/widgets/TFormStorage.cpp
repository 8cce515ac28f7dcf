/*
 * Reads and writes keys of the form "section/name" in an INI file, opening a new QSettings in each
 * call so nothing is held between calls and each call sees the file as it is then. The file
 * defaults to the user's generic configuration folder.
 */
#include "widgets/TFormStorage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace vq {

TFormStorage::TFormStorage(QString section, QString fileName)
    : m_section(std::move(section)), m_fileName(std::move(fileName))
{
}

QString TFormStorage::defaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Vortiq/forms.ini");
}

bool TFormStorage::restorePosition(QWidget &window) const
{
    QSettings settings(m_fileName, QSettings::IniFormat);
    const QVariant stored = settings.value(m_section + QStringLiteral("/Position"));
    // A key never stored gives an invalid QVariant, which cannot convert, so the window stays
    // where it is.
    if (!stored.canConvert<QPoint>())
        return false;
    const QPoint position = stored.toPoint();
    // A screen that was unplugged since would leave the window out of reach.
    if (!QGuiApplication::screenAt(position + QPoint(20, 20)))
        return false;
    window.move(position);
    return true;
}

void TFormStorage::storePosition(const QWidget &window) const
{
    QSettings settings(m_fileName, QSettings::IniFormat);
    settings.setValue(m_section + QStringLiteral("/Position"), window.pos());
}

QString TFormStorage::value(const QString &key) const
{
    QSettings settings(m_fileName, QSettings::IniFormat);
    // A key that is not stored gives an empty string.
    return settings.value(m_section + u'/' + key).toString();
}

void TFormStorage::setValue(const QString &key, const QString &value) const
{
    QSettings settings(m_fileName, QSettings::IniFormat);
    settings.setValue(m_section + u'/' + key, value);
}

} // namespace vq

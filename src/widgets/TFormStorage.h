#pragma once

#include <QString>

class QWidget;

namespace vq {

// Keeps a window's position and a few named texts between runs, in one section of the user's
// settings file (an INI file in the user's configuration folder unless another is given).
class TFormStorage
{
public:
    explicit TFormStorage(QString section, QString fileName = defaultFileName());

    // $XDG_CONFIG_HOME/Vortiq/forms.ini (or the platform's equivalent).
    static QString defaultFileName();
    const QString &fileName() const { return m_fileName; }

    // Moves the window to its stored position when one is stored and lies on a screen;
    // returns whether it moved.
    bool restorePosition(QWidget &window) const;
    void storePosition(const QWidget &window) const;

    QString value(const QString &key) const;
    void setValue(const QString &key, const QString &value) const;

private:
    QString m_section;
    QString m_fileName;
};

} // namespace vq

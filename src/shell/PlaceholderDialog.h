#pragma once

#include <QDialog>

namespace vq {

// Stands in for a long-lived dialog whose work is not built yet: it carries that dialog's class
// name and caption, and execute() reports it cancelled without showing anything.
class PlaceholderDialog : public QDialog
{
    Q_OBJECT

public:
    PlaceholderDialog(const QString &className, const QString &caption, QWidget *parent = nullptr);

    const QString &className() const { return m_className; }
    // Returns true when the dialog was confirmed; always false here.
    bool execute();

private:
    QString m_className;
};

} // namespace vq

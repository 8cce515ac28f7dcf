#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

// The controls under `root` that a screen reader could not name: buttons without text or
// accessible name, and inputs, lists and grids without an accessible name. The parts Qt puts
// inside its own composite widgets (scroll bars, headers, drop-down lists) are left out.
inline QStringList unnamedControls(const QWidget &root)
{
    QStringList unnamed;
    for (QWidget *w : root.findChildren<QWidget *>()) {
        bool inner = false;
        for (QWidget *p = w->parentWidget(); p && p != &root; p = p->parentWidget())
            inner = inner || qobject_cast<QAbstractScrollArea *>(p) || qobject_cast<QComboBox *>(p);
        if (inner)
            continue;
        const auto *button = qobject_cast<QAbstractButton *>(w);
        const bool control = button || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                             || qobject_cast<QAbstractItemView *>(w)
                             || qobject_cast<QPlainTextEdit *>(w);
        if (!control)
            continue;
        if (w->accessibleName().isEmpty() && !(button && !button->text().isEmpty()))
            unnamed << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
    }
    return unnamed;
}

#pragma once

#include "widgets/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace vq {

// Dialogs shown with Qt's own file, font, print and folder dialogs.
class QtDialogs : public Dialogs
{
public:
    explicit QtDialogs(QWidget *parent = nullptr);

    void setParentWidget(QWidget *parent) { m_parent = parent; }

    std::optional<QString> openFile(const FileRequest &request) override;
    std::optional<QString> saveFile(const FileRequest &request) override;
    std::optional<QFont> chooseFont(const QFont &initial) override;
    bool setupPrinter(QPrinter &printer) override;
    std::optional<QString> chooseFolder(const QString &startFolder) override;

    // Turns "description|patterns|..." pairs into Qt's "description (patterns);;..." form.
    // "*.*" becomes "*", as names without a dot must match "all files" here too.
    static QString toQtFilter(const QString &pairs);

private:
    QPointer<QWidget> m_parent;
};

} // namespace vq

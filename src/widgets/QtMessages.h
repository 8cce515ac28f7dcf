#pragma once

#include "widgets/Messages.h"

#include <QPointer>
#include <QWidget>

namespace vq {

// Messages shown in QMessageBox windows, centred on the parent window when one is set
// (on the screen otherwise).
class QtMessages : public Messages
{
public:
    explicit QtMessages(QWidget *parent = nullptr);

    void setParentWidget(QWidget *parent) { m_parent = parent; }

    Answer ask(const QString &text, bool withCancel = false) override;
    void inform(const QString &text) override;
    void warn(const QString &text) override;
    void error(const QString &text) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace vq

#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;

namespace vq {

class Messages;
struct RunState;

// "Proteger Relatório": creates or changes the administrator password, switches report
// protection on or off, and lets the administrator prove the password when an unlock asks for
// it. Every acceptance writes both settings to Config.ini and sets ProtectionGranted.
class TAutoriza : public QDialog
{
    Q_OBJECT

public:
    // Writes the two settings; throws VortiqError when they cannot be written.
    using SettingsWriter = std::function<void(const QString &password, const QString &active)>;

    // state and messages must outlive the dialog. The default writer stores into Config.ini
    // in the state's program directory.
    TAutoriza(RunState &state, Messages &messages, QWidget *parent = nullptr);

    // Shows the dialog modally; returns whether it accepted the administrator.
    bool execute();

    // The steps execute() takes, for tests: prepare the fields as the dialog becomes active;
    // then OK's acceptance (the dialog closes in every case).
    void activate();
    void pressOk();

    void setSettingsWriter(SettingsWriter writer) { m_writer = std::move(writer); }

    QLineEdit *adminField() const { return m_admin; }
    QLineEdit *newPasswordField() const { return m_newPassword; }
    QCheckBox *activeBox() const { return m_active; }

private:
    bool acceptCreation();
    bool acceptVerification();
    bool refuseUnstorable(const QString &password);
    void store();

    RunState &m_state;
    Messages &m_messages;
    SettingsWriter m_writer;
    QLineEdit *m_admin;
    QLineEdit *m_newPassword;
    QCheckBox *m_active;
};

} // namespace vq

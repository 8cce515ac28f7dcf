#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;

namespace vq {

namespace dbe {
struct Alias;
}

// Asks for the password of a server alias when the server wants one. The password is handed
// to the engine for this connection only and never stored.
class ServerPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ServerPasswordDialog(const dbe::Alias &alias, QWidget *parent = nullptr);

    QLineEdit *passwordEdit() const { return m_password; }
    QString password() const;

    // Shows the dialog modally: the typed password, or nothing when cancelled.
    static std::optional<QString> ask(const dbe::Alias &alias, QWidget *parent = nullptr);

private:
    QLineEdit *m_password;
};

} // namespace vq

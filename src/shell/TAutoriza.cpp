/*
 * Runs the protection dialog against the shared run state. activate() prepares the fields from
 * that state. pressOk() picks creation when the factory password is still set and a new one was
 * typed, and verification otherwise. A successful path updates the state and hands both settings
 * to the writer. The caller reads the outcome from the state's granted flag, not from the dialog
 * result.
 */
#include "shell/TAutoriza.h"

#include "kernel/VortiqError.h"
#include "shell/ConfigFile.h"
#include "shell/RunState.h"
#include "widgets/Messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vq {
namespace {

bool isFactoryPassword(const QString &password)
{
    return password == QStringView(kFactoryAdminPassword);
}

// The characters of a password that the configuration file would not give back.
QString unstorableCharacters(const QString &password)
{
    // Each unstorable character is listed once, in first-seen order, for the warning text.
    QString found;
    for (QChar ch : password)
        if (!ConfigFile::canStore(QString(ch)) && !found.contains(ch))
            found += ch;
    return found;
}

} // namespace

TAutoriza::TAutoriza(RunState &state, Messages &messages, QWidget *parent)
    : QDialog(parent), m_state(state), m_messages(messages), m_admin(new QLineEdit),
      m_newPassword(new QLineEdit), m_active(new QCheckBox(tr("Ativar Proteção")))
{
    setObjectName(QStringLiteral("Autoriza"));
    setWindowTitle(tr("Proteger Relatório"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Reads the program directory at each write, not at construction.
    m_writer = [this](const QString &password, const QString &active) {
        ConfigFile(m_state.programDir).writeProtectionSettings({password, active});
    };

    auto *adminLabel = new QLabel(tr("SENHA ADMINISTRADOR:"));
    auto *newLabel = new QLabel(tr("NOVA SENHA:"));
    for (auto [label, field] :
         {std::pair{adminLabel, m_admin}, std::pair{newLabel, m_newPassword}}) {
        field->setEchoMode(QLineEdit::Password);
        label->setBuddy(field);
        // Uses the label text minus its trailing colon, so "NOVA SENHA:" gives "NOVA SENHA".
        field->setAccessibleName(label->text().chopped(1));
    }
    m_admin->setObjectName(QStringLiteral("edtSenhaAdm"));
    m_admin->setMaxLength(40);
    m_newPassword->setObjectName(QStringLiteral("edtNovaSenha"));
    m_active->setObjectName(QStringLiteral("chkAtivo"));
    auto *ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TAutoriza::pressOk);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(adminLabel);
    layout->addWidget(m_admin);
    layout->addWidget(newLabel);
    layout->addWidget(m_newPassword);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_active);
    bottom->addStretch();
    bottom->addWidget(ok);
    layout->addLayout(bottom);
    setTabOrder(m_admin, m_newPassword);
    setTabOrder(m_newPassword, m_active);
    setTabOrder(m_active, ok);
    resize(243, 133);
}

bool TAutoriza::execute()
{
    activate();
    exec();
    return m_state.protectionGranted;
}

void TAutoriza::activate()
{
    if (!ConfigFile::locate(m_state.programDir).isEmpty()) {
        m_active->setChecked(m_state.isProtectionActive());
        const bool factory = isFactoryPassword(m_state.adminPassword);
        // With the factory password there is nothing to prove, so only the new-password field is
        // usable.
        m_admin->setEnabled(!factory);
        (factory ? m_newPassword : m_admin)->setFocus();
    }
    // Cleared whether or not the configuration file was found, so no earlier entry survives.
    m_admin->clear();
    m_newPassword->clear();
}

void TAutoriza::pressOk()
{
    const bool creating =
        isFactoryPassword(m_state.adminPassword) && !m_newPassword->text().isEmpty();
    // The writer runs only on an accepted path. A refusal or a No leaves the configuration file
    // untouched.
    if (creating ? acceptCreation() : acceptVerification())
        store();
    // The dialog closes as accepted even after a refusal. execute() reports through
    // protectionGranted instead.
    done(QDialog::Accepted);
}

bool TAutoriza::refuseUnstorable(const QString &password)
{
    if (ConfigFile::canStore(password))
        return false;
    m_messages.warn(tr("A senha não pode ser gravada no arquivo Config.ini: os caracteres \"%1\" "
                       "não voltariam iguais. Escolha outra senha!.")
                        .arg(unstorableCharacters(password)));
    return true;
}

bool TAutoriza::acceptCreation()
{
    const QString password = m_newPassword->text();
    // Checked before asking, so the user is never asked to create a password that would not be
    // stored intact.
    if (refuseUnstorable(password))
        return false;
    if (m_messages.ask(tr("Deseja criar senha de segurança ?")) != Messages::Answer::Yes)
        return false;
    m_state.protectionGranted = true;
    m_state.adminPassword = password;
    m_state.protectionActive = m_active->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
    return true;
}

bool TAutoriza::acceptVerification()
{
    if (m_admin->text() != m_state.adminPassword) {
        m_messages.warn(tr("Senha Inválida!."));
        return false;
    }
    const QString password = m_newPassword->text();
    if (!password.isEmpty()) {
        if (refuseUnstorable(password))
            return false;
        // Answering No keeps the old password but still grants access and updates the protection
        // flag.
        if (m_messages.ask(tr("Deseja alterar senha de segurança ?")) == Messages::Answer::Yes)
            m_state.adminPassword = password;
    }
    m_state.protectionGranted = true;
    m_state.protectionActive = m_active->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
    return true;
}

void TAutoriza::store()
{
    // Only VortiqError is caught. The state was already changed, so the choices hold in memory
    // until the program closes.
    try {
        m_writer(m_state.adminPassword, m_state.protectionActive);
    } catch (const VortiqError &error) {
        m_messages.error(
            tr("%1\nA senha e a proteção escolhidas valem até o programa ser fechado, mas não "
               "foram gravadas no arquivo Config.ini.")
                .arg(error.message()));
    }
}

} // namespace vq

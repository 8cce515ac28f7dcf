/*
 * Exercises the protection dialog against a temporary program directory whose configuration file
 * starts with scrambled settings and protection off. Each test fills the fields as a user would
 * and answers questions with queued scripted replies. It then checks the run state and what the
 * configuration file reads back, separately, because a failed write changes only the run state.
 * The cases cover first use, password verification, switching protection off, over-long and
 * unstorable passwords, and a failing writer.
 */
#include "shell/TAutoriza.h"

#include "ScriptedMessages.h"
#include "kernel/VortiqError.h"
#include "shell/ConfigFile.h"
#include "shell/RunState.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vq {
namespace {

using Kind = ScriptedMessages::Kind;
using Answer = Messages::Answer;

class ProtectionDialogTest : public testing::Test
{
protected:
    ProtectionDialogTest()
    {
        // The run state matches what the file holds, so a test that changes nothing sees the same
        // values in both. The directory carries a trailing separator, the form the startup
        // sequence produces.
        m_state.programDir = m_dir.path() + u'/';
        m_state.adminPassword = QString::fromUtf16(kFactoryAdminPassword);
        m_state.protectionActive = QStringLiteral("F");
        QFile file(m_dir.filePath(QStringLiteral("Config.ini")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The values are written already scrambled, with CRLF line ends. The file closes when it
        // goes out of scope, before any test reads it.
        file.write("[Dados]\r\nSenha=6@584?2-/<.+2)\r\nAtivo=;\r\n");
    }

    ConfigFile::ProtectionSettings stored() const
    {
        // A fresh ConfigFile reads the disk, so the result shows what was written, not what the
        // dialog holds in memory.
        return ConfigFile(m_state.programDir).readProtectionSettings({});
    }

    // Opens the dialog as a user would see it, types, ticks and presses OK.
    void submit(const QString &admin, const QString &newPassword, bool active)
    {
        // activate runs first, so the fields are reset from the run state before anything is typed
        // into them.
        m_dialog.activate();
        m_dialog.adminField()->setText(admin);
        m_dialog.newPasswordField()->setText(newPassword);
        m_dialog.activeBox()->setChecked(active);
        m_dialog.pressOk();
    }

    QTemporaryDir m_dir;
    RunState m_state;
    ScriptedMessages m_messages;
    TAutoriza m_dialog{m_state, m_messages};
};

TEST_F(ProtectionDialogTest, FirstUseCreatesThePasswordAndSwitchesProtectionOn)
{
    m_dialog.activate();
    // With the factory password and protection off, the admin field is disabled, so no current
    // password is needed. The field masks its input and takes at most 40 characters.
    EXPECT_FALSE(m_dialog.adminField()->isEnabled());
    EXPECT_EQ(m_dialog.adminField()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(m_dialog.adminField()->maxLength(), 40);

    // Yes answers the creation question. Both the state and the file then hold the new password
    // with protection stored as T.
    m_messages.queueAnswer(Answer::Yes);
    submit({}, QStringLiteral("segredo"), true);
    EXPECT_EQ(m_messages.texts(Kind::Ask),
              QStringList{QStringLiteral("Deseja criar senha de segurança ?")});
    EXPECT_TRUE(m_state.protectionGranted);
    EXPECT_EQ(stored(),
              (ConfigFile::ProtectionSettings{QStringLiteral("segredo"), QStringLiteral("T")}));

    // On reopening, the admin field is enabled and empty and the box shows protection as on.
    m_dialog.activate();
    EXPECT_TRUE(m_dialog.adminField()->isEnabled());
    EXPECT_TRUE(m_dialog.activeBox()->isChecked());
    EXPECT_TRUE(m_dialog.adminField()->text().isEmpty());
}

TEST_F(ProtectionDialogTest, DecliningTheNewPasswordChangesNothing)
{
    // Answering No to the creation question leaves the password and the stored flag as they were.
    m_messages.queueAnswer(Answer::No);
    submit({}, QStringLiteral("segredo"), true);
    EXPECT_FALSE(m_state.protectionGranted);
    EXPECT_EQ(m_state.adminPassword, QString::fromUtf16(kFactoryAdminPassword));
    EXPECT_EQ(stored().protectionActive, QStringLiteral("F"));
}

TEST_F(ProtectionDialogTest, VerificationCases)
{
    struct Case
    {
        const char *name;
        QString storedPassword;
        QString admin;
        QString newPassword;
        Answer answer;
        bool granted;
        QString passwordAfter;
    };
    const QString pw = QStringLiteral("Segredo");
    // A wrong password that differs only in case is refused with the invalid-password warning. The
    // right password with no new one applies the box without asking, and a new password is kept
    // only on Yes.
    const Case cases[] = {
        {"factory password and nothing typed",
         QString::fromUtf16(kFactoryAdminPassword),
         {},
         {},
         Answer::No,
         false,
         QString::fromUtf16(kFactoryAdminPassword)},
        {"wrong password", pw, QStringLiteral("segredo"), {}, Answer::No, false, pw},
        {"right password only applies the box", pw, pw, {}, Answer::No, true, pw},
        {"change accepted", pw, pw, QStringLiteral("outra"), Answer::Yes, true,
         QStringLiteral("outra")},
        {"change declined", pw, pw, QStringLiteral("outra"), Answer::No, true, pw},
        {"empty stored password accepts an empty field", {}, {}, {}, Answer::No, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog and the message recorder are shared by every case, so the state and the
        // recorder are reset each time.
        m_state.adminPassword = c.storedPassword;
        m_state.protectionGranted = false;
        m_messages.clear();
        m_messages.queueAnswer(c.answer);
        submit(c.admin, c.newPassword, true);
        EXPECT_EQ(m_state.protectionGranted, c.granted);
        EXPECT_EQ(m_state.adminPassword, c.passwordAfter);
        EXPECT_EQ(m_messages.texts(Kind::Warn).contains(QStringLiteral("Senha Inválida!.")),
                  !c.granted);
        if (c.granted)
            EXPECT_EQ(stored(),
                      (ConfigFile::ProtectionSettings{c.passwordAfter, QStringLiteral("T")}));
        // An answer the case never asked for is consumed here, so it cannot answer the next case's
        // question.
        while (m_messages.pendingAnswers() > 0)
            m_messages.ask({});
    }
}

TEST_F(ProtectionDialogTest, TheRightPasswordSwitchesProtectionOff)
{
    // With protection on and the right password typed, unticking the box turns protection off both
    // in memory and in the file.
    m_state.adminPassword = QStringLiteral("abc");
    m_state.protectionActive = QStringLiteral("T");
    m_dialog.activate();
    EXPECT_TRUE(m_dialog.activeBox()->isChecked());
    submit(QStringLiteral("abc"), {}, false);
    EXPECT_EQ(m_state.protectionActive, QStringLiteral("F"));
    EXPECT_EQ(stored().protectionActive, QStringLiteral("F"));
}

TEST_F(ProtectionDialogTest, APasswordLongerThanTheAdminFieldIsStoredButCannotBeTypedAgain)
{
    // This password is one character over the admin field's limit. It is stored whole, but typing
    // it into the admin field keeps only 40 characters.
    const QString longPassword(41, u'x');
    m_messages.queueAnswer(Answer::Yes);
    submit({}, longPassword, false);
    EXPECT_EQ(stored().adminPassword, longPassword);
    m_dialog.activate();
    m_dialog.adminField()->setText(longPassword);
    EXPECT_EQ(m_dialog.adminField()->text().size(), 40);
}

TEST_F(ProtectionDialogTest, PasswordsTheFileCannotGiveBackAreRefused)
{
    // Under the configuration key, w (119) scrambles to code 10. The euro sign is beyond 8 bits
    // and is not scrambled. Each is refused with one warning before any question, and protection
    // stays off.
    for (const QString &bad : {QStringLiteral("wagner"), QStringLiteral("\u20ac100")}) {
        SCOPED_TRACE(bad.toStdString());
        m_messages.clear();
        m_messages.queueAnswer(Answer::Yes);
        submit({}, bad, true);
        EXPECT_EQ(m_messages.texts(Kind::Warn).size(), 1);
        EXPECT_EQ(m_messages.texts(Kind::Ask).size(), 0);
        EXPECT_FALSE(m_state.protectionGranted);
        EXPECT_EQ(stored().protectionActive, QStringLiteral("F"));
        // The queued Yes was never asked for, so it is consumed before the next attempt.
        m_messages.ask({});
    }
    // Control characters and edge blanks come back from the file as they went in.
    m_messages.queueAnswer(Answer::Yes);
    const QString odd = QStringLiteral(" a\tb ");
    submit({}, odd, true);
    EXPECT_EQ(stored().adminPassword, odd);
}

TEST_F(ProtectionDialogTest, AFailedWriteSaysTheChoiceHoldsForThisRunOnly)
{
    // Every write throws, standing in for a full disk.
    m_dialog.setSettingsWriter(
        [](const QString &, const QString &) { throw VortiqError(QStringLiteral("Disco cheio")); });
    m_messages.queueAnswer(Answer::Yes);
    submit({}, QStringLiteral("segredo"), true);
    // The choice still takes effect for this run. The single error begins with the exception's
    // text on its own line and says the choice lasts until the program closes.
    EXPECT_TRUE(m_state.protectionGranted);
    EXPECT_EQ(m_state.adminPassword, QStringLiteral("segredo"));
    const QStringList errors = m_messages.texts(Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().startsWith(QStringLiteral("Disco cheio\n")));
    EXPECT_TRUE(errors.front().contains(QStringLiteral("até o programa ser fechado")));
}

} // namespace
} // namespace vq

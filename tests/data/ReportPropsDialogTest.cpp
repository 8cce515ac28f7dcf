/*
 * Tests the report properties dialog: load fills the fields from a report, and validateAndStore
 * checks them in a fixed order and throws VortiqError at the first bad one, so nothing is written.
 * On success it writes the page, units, options and font back. Page lengths are held at ten times
 * the millimetre figure shown, so a stored margin of 100 reads 10. ScriptedMessages and
 * ScriptedDialogs stand in for message and font dialogs.
 */
#include "data/TdlgReportProps.h"

#include "ScriptedDialogs.h"
#include "ScriptedMessages.h"
#include "engine/TVQReport.h"
#include "kernel/VortiqError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace vq {
namespace {

class ReportPropsDialogTest : public testing::Test
{
protected:
    ReportPropsDialogTest()
    {
        // The US English default locale makes the full stop the decimal separator. The destructor
        // resets the default to C, so later tests do not inherit it.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_report.setUnits(ReportUnit::MM);
        m_report.page()->setLeftMargin(100);
        m_report.page()->setRightMargin(100);
        m_report.page()->setTopMargin(150);
        m_report.page()->setBottomMargin(150);
    }
    ~ReportPropsDialogTest() override { QLocale::setDefault(QLocale::c()); }

    // Validation errors as the user sees them.
    QString okFails()
    {
        try {
            // Returns the first validation message, or an empty string when everything is stored.
            m_dialog.validateAndStore();
        } catch (const VortiqError &error) {
            return error.message();
        }
        return {};
    }

    // Members are initialised in declaration order, and m_dialog takes references to m_messages
    // and m_dialogs, so those two must stay declared above it.
    ScriptedMessages m_messages;
    ScriptedDialogs m_dialogs;
    TVQReport m_report;
    TdlgReportProps m_dialog{m_messages, m_dialogs};
};

TEST_F(ReportPropsDialogTest, LoadsThePageInTheReportsUnit)
{
    m_report.page()->setColumns(3);
    m_report.page()->setColumnSpace(25);
    // FirstPageHeader is not among these options, so its box must load unchecked.
    m_report.setOptions(LastPageFooter | Compression);
    m_dialog.load(m_report);
    EXPECT_EQ(m_dialog.paperBox()->currentText(), QStringLiteral("A4"));
    // For a listed paper such as A4, the size fields are disabled and empty.
    EXPECT_FALSE(m_dialog.widthField()->isEnabled());
    EXPECT_TRUE(m_dialog.widthField()->text().isEmpty());
    EXPECT_EQ(m_dialog.orientationBox()->currentIndex(), 0);
    EXPECT_EQ(m_dialog.leftField()->text(), QStringLiteral("10"));
    EXPECT_EQ(m_dialog.topField()->text(), QStringLiteral("15"));
    // A stored column space of 25 is shown as 2.5.
    EXPECT_EQ(m_dialog.columnSpaceField()->text(), QStringLiteral("2.5"));
    EXPECT_EQ(m_dialog.columnsBox()->value(), 3);
    EXPECT_EQ(m_dialog.unitBox()->currentText(), QStringLiteral("MM"));
    EXPECT_FALSE(m_dialog.firstPageHeaderBox()->isChecked());
    EXPECT_TRUE(m_dialog.lastPageFooterBox()->isChecked());
}

TEST_F(ReportPropsDialogTest, PaperOutsideTheListMustBeChosenFirst)
{
    m_report.page()->setPaperSize(PaperSize::Letter);
    m_dialog.load(m_report);
    // Letter is not in the paper list, so no entry is selected and OK is refused with the paper
    // left unchanged. Index 2 is A4.
    EXPECT_EQ(m_dialog.paperBox()->currentIndex(), -1);
    EXPECT_EQ(okFails(), QStringLiteral("Selecione um tipo de papel"));
    EXPECT_EQ(m_report.constPage()->paperSize(), PaperSize::Letter);

    m_dialog.paperBox()->setCurrentIndex(2);
    EXPECT_EQ(okFails(), QString());
    EXPECT_EQ(m_report.constPage()->paperSize(), PaperSize::A4);
}

TEST_F(ReportPropsDialogTest, CustomFillsTheSizeAndAnotherPaperEmptiesIt)
{
    m_dialog.load(m_report);
    QComboBox *paper = m_dialog.paperBox();
    paper->setCurrentIndex(7);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the test
    // emits it to run the dialog's paper handler. Index 7 is the custom entry; it enables the size
    // fields and fills them with the A4 size.
    emit paper->activated(7);
    EXPECT_TRUE(m_dialog.widthField()->isEnabled());
    EXPECT_EQ(m_dialog.widthField()->text(), QStringLiteral("210"));
    EXPECT_EQ(m_dialog.lengthField()->text(), QStringLiteral("297"));

    // Index 4 is A5. Choosing it disables and empties the size fields, and A5 is then stored.
    paper->setCurrentIndex(4);
    emit paper->activated(4);
    EXPECT_FALSE(m_dialog.lengthField()->isEnabled());
    EXPECT_TRUE(m_dialog.lengthField()->text().isEmpty());
    EXPECT_EQ(okFails(), QString());
    EXPECT_EQ(m_report.constPage()->paperSize(), PaperSize::A5);
}

TEST_F(ReportPropsDialogTest, CustomPaperTakesTheTypedSize)
{
    m_dialog.load(m_report);
    m_dialog.paperBox()->setCurrentIndex(7);
    emit m_dialog.paperBox()->activated(7);
    m_dialog.widthField()->setText(QStringLiteral("100"));
    m_dialog.lengthField()->setText(QStringLiteral("150.5"));
    EXPECT_EQ(okFails(), QString());
    EXPECT_EQ(m_report.constPage()->paperSize(), PaperSize::Custom);
    // The typed 100 and 150.5 are stored as 1000 and 1505.
    EXPECT_DOUBLE_EQ(m_report.constPage()->width(), 1000);
    EXPECT_DOUBLE_EQ(m_report.constPage()->length(), 1505);
}

// Each check in its order: the first bad field names itself and nothing is stored.
TEST_F(ReportPropsDialogTest, ValidationReportsTheFirstBadFieldAndStoresNothing)
{
    // Each case starts from a fresh load, changes the left margin and unchecks the header box,
    // then spoils one field. The checks confirm that neither change reached the report.
    struct Case
    {
        const char *name;
        std::function<void(TdlgReportProps &)> spoil;
        const char *message;
    };
    const Case cases[] = {
        {"custom width",
         [](TdlgReportProps &d) {
             d.paperBox()->setCurrentIndex(7);
             emit d.paperBox()->activated(7);
             d.widthField()->clear();
         },
         "Comprimento do papel incorreto."},
        {"custom length",
         [](TdlgReportProps &d) {
             d.paperBox()->setCurrentIndex(7);
             emit d.paperBox()->activated(7);
             // Under the US locale, 1,2 is not a valid number.
             d.lengthField()->setText(QStringLiteral("1,2"));
         },
         "Altura do papel incorreta."},
        {"orientation", [](TdlgReportProps &d) { d.orientationBox()->setCurrentIndex(-1); },
         "Selecione a orientação do papel."},
        {"left", [](TdlgReportProps &d) { d.leftField()->clear(); }, "Margem esquerda incorreta."},
        {"right", [](TdlgReportProps &d) { d.rightField()->setText(QStringLiteral("x")); },
         "Margem direita incorreta"},
        {"top", [](TdlgReportProps &d) { d.topField()->clear(); }, "Margem de topo incorreta."},
        {"bottom", [](TdlgReportProps &d) { d.bottomField()->clear(); },
         "Margem de base icnorreta."},
        {"column space", [](TdlgReportProps &d) { d.columnSpaceField()->clear(); },
         "Espaço de colunas incorreto."},
        {"unit", [](TdlgReportProps &d) { d.unitBox()->setCurrentIndex(-1); },
         "Seleciona a unidade."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_dialog.load(m_report);
        m_dialog.leftField()->setText(QStringLiteral("33"));
        m_dialog.firstPageHeaderBox()->setChecked(false);
        c.spoil(m_dialog);
        EXPECT_EQ(okFails(), QString::fromUtf8(c.message));
        EXPECT_DOUBLE_EQ(m_report.constPage()->leftMargin(), 100);
        EXPECT_TRUE(m_report.options() & FirstPageHeader);
    }
}

TEST_F(ReportPropsDialogTest, StoresEverySettingAndKeepsOtherOptions)
{
    m_report.setOptions(FirstPageHeader | LastPageFooter | Compression);
    m_dialog.load(m_report);
    m_dialog.orientationBox()->setCurrentIndex(1);
    m_dialog.leftField()->setText(QStringLiteral("12.5"));
    m_dialog.rightField()->setText(QStringLiteral("7"));
    m_dialog.topField()->setText(QStringLiteral("20"));
    m_dialog.bottomField()->setText(QStringLiteral("0"));
    m_dialog.columnSpaceField()->setText(QStringLiteral("4"));
    m_dialog.columnsBox()->setValue(2);
    m_dialog.unitBox()->setCurrentIndex(1); // inches: the lengths typed stay millimetres
    m_dialog.firstPageHeaderBox()->setChecked(false);
    QFont chosen(QStringLiteral("Liberation Serif"));
    chosen.setPointSize(14);
    chosen.setBold(true);
    // The queued font is what changeFont receives from the font dialog, so no dialog is shown.
    m_dialogs.queueFont(chosen);
    m_dialog.changeFont();
    EXPECT_EQ(m_dialog.fontSample()->font().family(), QStringLiteral("Liberation Serif"));

    EXPECT_EQ(okFails(), QString());
    const TVQPage *page = m_report.constPage();
    EXPECT_EQ(page->orientation(), PageOrientation::poLandscape);
    EXPECT_DOUBLE_EQ(page->leftMargin(), 125);
    EXPECT_DOUBLE_EQ(page->rightMargin(), 70);
    EXPECT_DOUBLE_EQ(page->topMargin(), 200);
    EXPECT_DOUBLE_EQ(page->bottomMargin(), 0);
    EXPECT_DOUBLE_EQ(page->columnSpace(), 40);
    EXPECT_EQ(page->columns(), 2);
    EXPECT_EQ(m_report.units(), ReportUnit::Inches);
    // Only FirstPageHeader is cleared; the options the dialog has no box for are kept.
    EXPECT_EQ(m_report.options(), LastPageFooter | Compression);
    EXPECT_EQ(m_report.constFont()->name(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(m_report.constFont()->size(), 14);
    EXPECT_TRUE(m_report.constFont()->style() & fsBold);
}

TEST_F(ReportPropsDialogTest, CancelLeavesTheReportAsItWas)
{
    m_dialog.load(m_report);
    m_dialog.leftField()->setText(QStringLiteral("50"));
    m_dialog.paperBox()->setCurrentIndex(1);
    m_dialog.unitBox()->setCurrentIndex(4);
    // Rejecting stores nothing, even after the margin, paper and unit were changed.
    m_dialog.reject();
    EXPECT_DOUBLE_EQ(m_report.constPage()->leftMargin(), 100);
    EXPECT_EQ(m_report.constPage()->paperSize(), PaperSize::A4);
    EXPECT_EQ(m_report.units(), ReportUnit::MM);
}

TEST_F(ReportPropsDialogTest, OkShowsTheFailureAndStaysOpen)
{
    m_dialog.load(m_report);
    m_dialog.show();
    m_dialog.topField()->clear();
    // With a bad field, accept shows the error through ScriptedMessages and keeps the dialog open.
    // A second accept after correcting it closes the dialog and stores 1 as 10.
    m_dialog.accept();
    EXPECT_EQ(m_messages.texts(ScriptedMessages::Kind::Error),
              QStringList{QStringLiteral("Margem de topo incorreta.")});
    EXPECT_TRUE(m_dialog.isVisible());
    m_dialog.topField()->setText(QStringLiteral("1"));
    m_dialog.accept();
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_DOUBLE_EQ(m_report.constPage()->topMargin(), 10);
}

// Typing goes through the number filter: digits and the locale's decimal separator only.
TEST_F(ReportPropsDialogTest, NumberFieldsTakeDigitsAndTheLocalesSeparator)
{
    struct Case
    {
        QLocale locale;
        const char *typed;
        const char *shown;
    };
    const Case cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "12,5", "12,5"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "12.5", "125"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12.5", "12.5"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "-a7b", "7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        QLocale::setDefault(c.locale);
        m_dialog.load(m_report);
        QLineEdit *field = m_dialog.leftField();
        field->clear();
        // keyClicks sends real key events, so the field's input filter sees them; setText would
        // bypass it.
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
    }
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_dialog.load(m_report);
    m_dialog.leftField()->setText(QStringLiteral("12,5"));
    EXPECT_EQ(okFails(), QString());
    // A comma in Brazilian Portuguese is read as a decimal, so 12,5 is stored as 125.
    EXPECT_DOUBLE_EQ(m_report.constPage()->leftMargin(), 125);
    // A full stop can still arrive by pasting; the number check refuses it.
    m_dialog.load(m_report);
    m_dialog.leftField()->setText(QStringLiteral("12.5"));
    EXPECT_EQ(okFails(), QStringLiteral("Margem esquerda incorreta."));
}

TEST_F(ReportPropsDialogTest, EveryFieldHasAnAccessibleName)
{
    // Push buttons and check boxes count their visible text as their name. Combo boxes, spin boxes
    // and line edits whose object name starts with Edit need an accessible name, and all other
    // widgets are skipped.
    for (QWidget *field : m_dialog.findChildren<QWidget *>()) {
        QString name = field->accessibleName();
        if (auto *button = qobject_cast<QPushButton *>(field))
            name = button->text();
        else if (auto *box = qobject_cast<QCheckBox *>(field))
            name = box->text();
        else if (!qobject_cast<QComboBox *>(field) && !qobject_cast<QSpinBox *>(field)
                 && !(qobject_cast<QLineEdit *>(field) && field->objectName().startsWith(u"Edit")))
            continue;
        EXPECT_FALSE(name.isEmpty()) << field->objectName().toStdString();
    }
}

} // namespace
} // namespace vq

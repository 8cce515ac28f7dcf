/*
 * Builds the report properties dialog and moves a report's page layout, font, unit and
 * header/footer options between the report and the dialog's widgets. load() fills every field from
 * the report and keeps a pointer to it in m_report. accept() runs validateAndStore() through
 * runGuarded: every check, each of which may throw VortiqError, comes before the first write, so a
 * failed check leaves the report untouched. execute() wraps load() and the modal loop, then clears
 * m_report. Lengths are both shown (formatLength) and parsed (numberIn) through the same locale,
 * which has no group separators.
 */
#include "data/TdlgReportProps.h"

#include "data/NumberFieldFilter.h"
#include "engine/TVQReport.h"
#include "kernel/VortiqError.h"
#include "widgets/Dialogs.h"
#include "widgets/Messages.h"
#include "widgets/RunGuarded.h"
#include "widgets/TKorvaLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace vq {
namespace {

// The paper list's rows, in order.
constexpr std::array kPapers{PaperSize::Default, PaperSize::A3, PaperSize::A4, PaperSize::A4Small,
                             PaperSize::A5,      PaperSize::B4, PaperSize::B5, PaperSize::Custom};
// Must equal the index of PaperSize::Custom in kPapers and of "Custom" in the paper combo;
// paperChosen and validateAndStore compare the combo's row against it.
constexpr int kCustomRow = 7;
// Listed in the same order as the unit combo's items, so a combo row maps to a ReportUnit through
// kUnits[row] and back through rowOf.
constexpr std::array kUnits{ReportUnit::MM, ReportUnit::Inches, ReportUnit::Pixels,
                            ReportUnit::Characters, ReportUnit::Native};

// Linear search that returns the first index holding `value`, or -1 when it is absent. Passing -1
// to setCurrentIndex leaves the combo with no selection, and validateAndStore then rejects that.
template <typename T, std::size_t N>
int rowOf(const std::array<T, N> &rows, T value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i] == value)
            return int(i);
    return -1;
}

// Lengths are shown without group separators: the number filter would not let one be typed.
QLocale numberLocale()
{
    QLocale locale;
    // OmitGroupSeparator applies when formatting and RejectGroupSeparator when parsing: 1234.5 is
    // shown without a thousands separator, and typed text that contains one fails to parse.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// Trims the text before parsing; empty or non-numeric text gives nullopt instead of 0.
std::optional<double> numberIn(const QLineEdit *field)
{
    bool ok = false;
    const double value = numberLocale().toDouble(field->text().trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Turns an unreadable field into a VortiqError with `message`, so validateAndStore stops at the
// first bad field.
double require(const QLineEdit *field, const QString &message)
{
    const std::optional<double> value = numberIn(field);
    if (!value)
        throw VortiqError(message);
    return *value;
}

// All length fields share one filter object, and the object name gives each field a fixed name.
QLineEdit *numberField(const QString &name, QObject *filter)
{
    auto *field = new QLineEdit;
    field->setObjectName(name);
    field->installEventFilter(filter);
    return field;
}

// The field's accessible name is its label's text without the mnemonic.
void labelled(QFormLayout *form, QLabel *label, QWidget *field)
{
    // setBuddy lets the label's mnemonic move focus to the field; for example, "&Papel:" would
    // give the accessible name "Papel".
    label->setBuddy(field);
    field->setAccessibleName(label->text().remove(u'&').remove(u':'));
    form->addRow(label, field);
}

} // namespace

// The widgets made in the initializer list and by numberField have no parent until the layouts
// below place them in the dialog, which then owns them.
TdlgReportProps::TdlgReportProps(Messages &messages, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_dialogs(dialogs), m_caption(new TKorvaLabel),
      m_tabs(new QTabWidget), m_paper(new QComboBox), m_widthLabel(new QLabel(tr("Largura"))),
      m_lengthLabel(new QLabel(tr("Altura"))), m_orientation(new QComboBox),
      m_columns(new QSpinBox), m_sample(new QLabel(tr("Aa Bb Cc Dd Ee"))), m_units(new QComboBox),
      m_firstPageHeader(new QCheckBox(tr("Imprimir Cabeçário"))),
      m_lastPageFooter(new QCheckBox(tr("Imprimir Rodapé")))
{
    setObjectName(QStringLiteral("dlgReportProps"));
    setWindowTitle(tr("Propriedades do Relatório"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // The filter is parented to the dialog, so it lives as long as the fields that use it.
    auto *filter = new NumberFieldFilter(this);
    m_width = numberField(QStringLiteral("Edit1"), filter);
    m_length = numberField(QStringLiteral("Edit2"), filter);
    m_left = numberField(QStringLiteral("Edit3"), filter);
    m_right = numberField(QStringLiteral("Edit4"), filter);
    m_top = numberField(QStringLiteral("Edit5"), filter);
    m_bottom = numberField(QStringLiteral("Edit6"), filter);
    m_columnSpace = numberField(QStringLiteral("Edit7"), filter);

    m_caption->setObjectName(QStringLiteral("KorvaLabel1"));
    m_caption->setCaption(tr("CONFIGURAÇÃO"));
    m_caption->setAngle(TKorvaLabel::ag90);
    m_caption->setColor(palette().color(QPalette::Highlight));
    m_caption->setFontColor(Qt::white);
    QFont captionFont(QStringLiteral("Arial"));
    captionFont.setBold(true);
    captionFont.setPixelSize(19);
    m_caption->setFont(captionFont);
    m_caption->setFixedWidth(60);
    m_caption->setAccessibleName(m_caption->caption());

    auto *paperPage = new QWidget;
    auto *paperForm = new QFormLayout(paperPage);
    m_paper->setObjectName(QStringLiteral("ComboBox1"));
    // The item order must match kPapers, because rows are converted to PaperSize by index.
    m_paper->addItems({QStringLiteral("Default"), QStringLiteral("A3"), QStringLiteral("A4"),
                       QStringLiteral("A4 Small"), QStringLiteral("A5"), QStringLiteral("B4"),
                       QStringLiteral("B5"), QStringLiteral("Custom")});
    labelled(paperForm, new QLabel(tr("Papel")), m_paper);
    labelled(paperForm, m_widthLabel, m_width);
    labelled(paperForm, m_lengthLabel, m_length);
    m_orientation->setObjectName(QStringLiteral("ComboBox2"));
    // Row 0 is portrait and row 1 is landscape; load and validateAndStore rely on this mapping.
    m_orientation->addItems({QStringLiteral("Portait"), QStringLiteral("Landscape")});
    labelled(paperForm, new QLabel(tr("Orientação")), m_orientation);
    // activated fires only on a user's choice, not on setCurrentIndex, which is why load calls
    // setCustomFields itself.
    connect(m_paper, &QComboBox::activated, this, &TdlgReportProps::paperChosen);

    auto *marginPage = new QWidget;
    auto *marginForm = new QFormLayout(marginPage);
    labelled(marginForm, new QLabel(tr("Topo")), m_top);
    labelled(marginForm, new QLabel(tr("Base")), m_bottom);
    labelled(marginForm, new QLabel(tr("Esquerda")), m_left);
    labelled(marginForm, new QLabel(tr("Direita")), m_right);
    labelled(marginForm, new QLabel(tr("Espaço de Colunas")), m_columnSpace);
    m_columns->setObjectName(QStringLiteral("UpDown1"));
    // setValue clamps to this range, so a page with more than 20 columns is shown as 20, and OK
    // stores 20.
    m_columns->setRange(1, 20);
    m_columns->setSingleStep(1);
    m_columns->setWrapping(false);
    // Only the arrows change the count, as with a read-only box beside an up-down.
    if (auto *edit = m_columns->findChild<QLineEdit *>())
        edit->setReadOnly(true);
    labelled(marginForm, new QLabel(tr("Número de Colunas")), m_columns);

    auto *otherPage = new QWidget;
    auto *otherLayout = new QVBoxLayout(otherPage);
    auto *fonts = new QGroupBox(tr("Fontes"));
    auto *fontsLayout = new QHBoxLayout(fonts);
    m_sample->setObjectName(QStringLiteral("Panel1"));
    m_sample->setFrameShape(QFrame::Panel);
    m_sample->setFrameShadow(QFrame::Sunken);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumHeight(40);
    m_sample->setAccessibleName(tr("Fontes"));
    auto *change = new QPushButton(tr("Alterar"));
    change->setObjectName(QStringLiteral("Button3"));
    connect(change, &QPushButton::clicked, this, &TdlgReportProps::changeFont);
    fontsLayout->addWidget(m_sample, 1);
    fontsLayout->addWidget(change);
    otherLayout->addWidget(fonts);
    auto *unitForm = new QFormLayout;
    m_units->setObjectName(QStringLiteral("ComboBox3"));
    // The item order must match kUnits.
    m_units->addItems({QStringLiteral("MM"), QStringLiteral("Inches"), QStringLiteral("Pixels"),
                       QStringLiteral("Characters"), QStringLiteral("Native")});
    labelled(unitForm, new QLabel(tr("Unidades")), m_units);
    otherLayout->addLayout(unitForm);
    m_firstPageHeader->setObjectName(QStringLiteral("CheckBox1"));
    m_lastPageFooter->setObjectName(QStringLiteral("CheckBox2"));
    otherLayout->addWidget(m_firstPageHeader);
    otherLayout->addWidget(m_lastPageFooter);
    otherLayout->addStretch();

    m_tabs->addTab(paperPage, tr("Tamanho do Papel"));
    m_tabs->addTab(marginPage, tr("Margens"));
    m_tabs->addTab(otherPage, tr("Outros"));
    m_tabs->setAccessibleName(windowTitle());

    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Button2"));
    // Accept goes to the overridden accept so that validation runs before the dialog closes;
    // reject closes at once and writes nothing.
    connect(buttons, &QDialogButtonBox::accepted, this, &TdlgReportProps::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *right = new QVBoxLayout;
    right->addWidget(m_tabs, 1);
    right->addWidget(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 8, 8);
    layout->addWidget(m_caption);
    layout->addLayout(right, 1);
    resize(508, 302);
}

bool TdlgReportProps::execute(TVQReport &report)
{
    load(report);
    const bool confirmed = exec() == QDialog::Accepted;
    // Once cleared, paperChosen only empties the size fields and validateAndStore does nothing
    // until the next load.
    m_report = nullptr;
    return confirmed;
}

void TdlgReportProps::load(TVQReport &report)
{
    m_report = &report;
    const TVQPage *page = report.constPage();
    // A paper size not listed in kPapers gives row -1, which shows no selection.
    m_paper->setCurrentIndex(rowOf(kPapers, page->paperSize()));
    const bool custom = page->paperSize() == PaperSize::Custom;
    // Called directly because a programmatic index change emits no activated signal. Custom paper
    // shows the page's width and length; any other paper clears those fields.
    setCustomFields(custom);
    // Any orientation other than the two listed gives -1, so OK then asks the user to choose one.
    m_orientation->setCurrentIndex(page->orientation() == PageOrientation::poPortrait    ? 0
                                   : page->orientation() == PageOrientation::poLandscape ? 1
                                                                                         : -1);
    m_left->setText(formatLength(page->leftMarginInUnits()));
    m_right->setText(formatLength(page->rightMarginInUnits()));
    m_top->setText(formatLength(page->topMarginInUnits()));
    m_bottom->setText(formatLength(page->bottomMarginInUnits()));
    m_columnSpace->setText(formatLength(page->columnSpaceInUnits()));
    m_columns->setValue(page->columns());
    // m_font is the dialog's own Font, so changeFont edits only this copy; the report's font
    // changes only when validateAndStore assigns it back.
    m_font.assign(*report.constFont());
    showSample();
    m_units->setCurrentIndex(rowOf(kUnits, report.units()));
    m_firstPageHeader->setChecked(report.options() & FirstPageHeader);
    m_lastPageFooter->setChecked(report.options() & LastPageFooter);
}

void TdlgReportProps::paperChosen(int index)
{
    // Row 7 (Custom) enables the size fields and fills them from the loaded report; any other row
    // disables and clears them.
    setCustomFields(index == kCustomRow);
}

void TdlgReportProps::setCustomFields(bool custom)
{
    for (QWidget *widget :
         {static_cast<QWidget *>(m_widthLabel), static_cast<QWidget *>(m_width),
          static_cast<QWidget *>(m_lengthLabel), static_cast<QWidget *>(m_length)})
        widget->setEnabled(custom);
    // With no report loaded, the fields are only cleared.
    if (custom && m_report) {
        m_width->setText(formatLength(m_report->constPage()->widthInUnits()));
        m_length->setText(formatLength(m_report->constPage()->lengthInUnits()));
    } else {
        m_width->clear();
        m_length->clear();
    }
}

void TdlgReportProps::changeFont()
{
    // An empty optional leaves both m_font and the sample unchanged.
    if (const std::optional<QFont> chosen = m_dialogs.chooseFont(m_font.toQFont())) {
        m_font.assignQFont(*chosen);
        showSample();
    }
}

void TdlgReportProps::showSample()
{
    m_sample->setFont(m_font.toQFont());
}

QString TdlgReportProps::formatLength(double value) const
{
    // Shortest round-trip form: 12.5 becomes "12.5" and 10.0 becomes "10", and parsing the text
    // gives back the same double.
    return numberLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

void TdlgReportProps::validateAndStore()
{
    // With no report loaded, nothing is checked or written.
    if (!m_report)
        return;
    // Row -1 is not custom, so the check below reports the missing paper before any size field is
    // read.
    const bool custom = m_paper->currentIndex() == kCustomRow;
    if (m_paper->currentIndex() < 0)
        throw VortiqError(tr("Selecione um tipo de papel"));
    // These stay 0 and unused unless the paper is custom.
    double width = 0;
    double length = 0;
    if (custom) {
        width = require(m_width, tr("Comprimento do papel incorreto."));
        length = require(m_length, tr("Altura do papel incorreta."));
    }
    if (m_orientation->currentIndex() < 0)
        throw VortiqError(tr("Selecione a orientação do papel."));
    // Fields are checked in this order, left, right, top, bottom, so the first failing one decides
    // the message.
    const double left = require(m_left, tr("Margem esquerda incorreta."));
    const double right = require(m_right, tr("Margem direita incorreta"));
    const double top = require(m_top, tr("Margem de topo incorreta."));
    const double bottom = require(m_bottom, tr("Margem de base icnorreta."));
    const double columnSpace = require(m_columnSpace, tr("Espaço de colunas incorreto."));
    if (m_units->currentIndex() < 0)
        throw VortiqError(tr("Seleciona a unidade."));

    // Lengths are stored before the unit, so they are taken in the unit the dialog opened with.
    TVQPage *page = m_report->page();
    // The index is non-negative here because row -1 was rejected above.
    page->setPaperSize(kPapers[std::size_t(m_paper->currentIndex())]);
    // Non-custom paper leaves the page's stored width and length untouched.
    if (custom) {
        page->setWidthInUnits(width);
        page->setLengthInUnits(length);
    }
    page->setOrientation(m_orientation->currentIndex() == 0 ? PageOrientation::poPortrait
                                                            : PageOrientation::poLandscape);
    page->setLeftMarginInUnits(left);
    page->setRightMarginInUnits(right);
    page->setTopMarginInUnits(top);
    page->setBottomMarginInUnits(bottom);
    page->setColumnSpaceInUnits(columnSpace);
    page->setColumns(m_columns->value());
    m_report->font()->assign(m_font);
    m_report->setUnits(kUnits[std::size_t(m_units->currentIndex())]);
    // Only the two option bits owned by the dialog are cleared and rebuilt; all other option bits
    // keep their values. For example, an unchecked header box clears FirstPageHeader even if it
    // was set.
    int options = m_report->options() & ~(FirstPageHeader | LastPageFooter);
    if (m_firstPageHeader->isChecked())
        options |= FirstPageHeader;
    if (m_lastPageFooter->isChecked())
        options |= LastPageFooter;
    m_report->setOptions(options);
}

void TdlgReportProps::accept()
{
    // A VortiqError from validateAndStore goes to runGuarded together with m_messages; unless
    // runGuarded returns true, the dialog stays open so the field can be corrected.
    if (runGuarded(m_messages, [this] { validateAndStore(); }))
        QDialog::accept();
}

} // namespace vq

/*
 * Edits the series of a chart it does not own. The list rows mirror the chart's series by index.
 * Each structural action (add, delete, change kind, clone) changes the chart first, then
 * refreshList rebuilds the rows and showCurrent reloads the form and button states from the
 * selected series. Form edits write straight to the series. m_showing stops change handlers from
 * writing back while controls are filled by code. A field change calls the refill callback so the
 * series rereads its points.
 */
#include "charts/SeriesEditorDialog.h"

#include "charts/ChartBuilder.h"
#include "charts/SeriesKindNames.h"
#include "engine/TVQChartSeries.h"
#include "engine/TVQDBChart.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vq {

namespace {

// The box is editable so a field missing from the list can be typed; NoInsert keeps typed text out
// of the item list.
QComboBox *fieldBox(const QString &name)
{
    auto *box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setAccessibleName(name);
    return box;
}

QString itemText(const TVQChartSeries &series)
{
    // The title falls back to the series name, followed by the kind's name in parentheses.
    return QStringLiteral("%1 (%2)").arg(series.title().isEmpty() ? series.name() : series.title(),
                                         seriesKindName(series.kind()));
}

template <class W>
W *named(W *widget, const QString &name)
{
    widget->setAccessibleName(name);
    return widget;
}

} // namespace

SeriesEditorDialog::SeriesEditorDialog(QWidget *parent)
    : QDialog(parent), m_list(named(new QListWidget, tr("Séries"))),
      m_kind(named(new QComboBox, tr("Tipo"))),
      m_add(named(new QPushButton(tr("Adicionar")), tr("Adicionar"))),
      m_delete(named(new QPushButton(tr("Excluir")), tr("Excluir"))),
      m_changeKind(named(new QPushButton(tr("Alterar Tipo")), tr("Alterar Tipo"))),
      m_clone(named(new QPushButton(tr("Clonar")), tr("Clonar"))),
      m_chartTitle(named(new QLineEdit, tr("Título do gráfico"))),
      m_seriesTitle(named(new QLineEdit, tr("Título da série"))),
      m_xField(fieldBox(tr("Campo X (rótulos)"))), m_yField(fieldBox(tr("Campo Y (valores)"))),
      m_color(named(new QPushButton(tr("Cor...")), tr("Cor da série"))),
      m_marks(named(new QCheckBox(tr("Marcas")), tr("Marcas")))
{
    setObjectName(QStringLiteral("SeriesEditor"));
    setWindowTitle(tr("Séries do Gráfico"));
    // Each item carries its kind as int data, which the add and change-kind handlers read back
    // with currentData().toInt().
    for (SeriesKind kind : TVQChartSeries::kinds())
        m_kind->addItem(seriesKindName(kind), int(kind));

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_kind);
    for (QPushButton *b : {m_add, m_delete, m_changeKind, m_clone})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto *form = new QFormLayout;
    form->addRow(tr("Título do gráfico"), m_chartTitle);
    form->addRow(tr("Título da série"), m_seriesTitle);
    form->addRow(tr("Campo X (rótulos)"), m_xField);
    form->addRow(tr("Campo Y (valores)"), m_yField);
    form->addRow(m_color, m_marks);
    auto *close = named(new QPushButton(tr("Fechar")), tr("Fechar"));
    close->setDefault(true);
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_list, 0, 0);
    grid->addLayout(buttons, 0, 1);
    grid->addLayout(form, 1, 0, 1, 2);
    grid->addWidget(close, 2, 1);

    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { showCurrent(); });
    connect(m_add, &QPushButton::clicked, this,
            [this] { addSeries(SeriesKind(m_kind->currentData().toInt())); });
    connect(m_delete, &QPushButton::clicked, this, &SeriesEditorDialog::deleteSeries);
    connect(m_changeKind, &QPushButton::clicked, this,
            [this] { changeKind(SeriesKind(m_kind->currentData().toInt())); });
    connect(m_clone, &QPushButton::clicked, this, &SeriesEditorDialog::cloneSeries);
    connect(m_color, &QPushButton::clicked, this, &SeriesEditorDialog::chooseColor);
    // textEdited fires only for user typing, not for setText, so loading the form never writes the
    // title back and needs no m_showing check.
    connect(m_chartTitle, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_chart)
            m_chart->title()->text()->setText(text);
    });
    connect(m_seriesTitle, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (TVQChartSeries *series = currentSeries()) {
            series->setTitle(text);
            // The row text includes the title, so it is rewritten to match.
            m_list->currentItem()->setText(itemText(*series));
        }
    });
    connect(m_marks, &QCheckBox::toggled, this, [this](bool on) {
        // toggled also fires on setChecked, so m_showing keeps showCurrent's loading from being
        // taken as an edit.
        if (TVQChartSeries *series = currentSeries(); series && !m_showing)
            series->marks()->setVisible(on);
    });
    // currentTextChanged also fires on clear, addItems and setCurrentText, so fieldChanged checks
    // m_showing.
    for (QComboBox *box : {m_xField, m_yField})
        connect(box, &QComboBox::currentTextChanged, this, &SeriesEditorDialog::fieldChanged);
}

void SeriesEditorDialog::setChart(TVQDBChart *chart, const QStringList &fields, Refill refill)
{
    m_chart = chart;
    m_refill = std::move(refill);
    // m_chart is already set here, so the guard keeps the box refills from writing fields into the
    // selected series.
    m_showing = true;
    for (QComboBox *box : {m_xField, m_yField}) {
        box->clear();
        box->addItems(fields);
    }
    m_chartTitle->setText(chart ? chart->constTitle()->constText()->lines().join(u' ') : QString());
    m_showing = false;
    // Row 0 is selected; on a chart without series, currentSeries returns null and the series
    // controls are disabled.
    refreshList(0);
}

TVQChartSeries *SeriesEditorDialog::currentSeries() const
{
    const int row = m_list->currentRow();
    // Row is -1 with no selection; the bounds check also covers a list that briefly differs from
    // the chart.
    return m_chart && row >= 0 && row < m_chart->seriesCount() ? m_chart->series(row) : nullptr;
}

void SeriesEditorDialog::setCurrentSeries(int index)
{
    m_list->setCurrentRow(index);
    // setCurrentRow emits nothing when the row is unchanged, so the form is reloaded explicitly.
    showCurrent(); // its Style may have changed since it was shown
}

TVQChartSeries *SeriesEditorDialog::addSeries(SeriesKind kind)
{
    if (!m_chart)
        return nullptr;
    TVQChartSeries *series = TVQChartSeries::create(*m_chart, kind);
    // Selecting the last row puts the selection on the series at the end of the chart's list.
    refreshList(m_chart->seriesCount() - 1);
    return series;
}

void SeriesEditorDialog::deleteSeries()
{
    TVQChartSeries *series = currentSeries();
    // Style is a bit set; a denied action is refused here as well, not only by its disabled
    // button.
    if (!series || (series->style() & DenyDelete))
        return;
    // The row is read before the delete, while the series still matches it.
    const int row = m_list->currentRow();
    delete series;
    // Example: deleting row 2 of 3 leaves 2 series, and min(2, 1) selects row 1. Deleting the only
    // series gives -1, so nothing is selected.
    refreshList(std::min(row, m_chart->seriesCount() - 1));
}

void SeriesEditorDialog::changeKind(SeriesKind kind)
{
    TVQChartSeries *series = currentSeries();
    if (!series || (series->style() & DenyChangeKind))
        return;
    series->setKind(kind);
    // Row text shows the kind, so the list is rebuilt.
    refreshList(m_list->currentRow());
}

TVQChartSeries *SeriesEditorDialog::cloneSeries()
{
    TVQChartSeries *series = currentSeries();
    if (!series || (series->style() & DenyClone))
        return nullptr;
    TVQChartSeries *copy = series->clone(*m_chart);
    refreshList(m_chart->seriesCount() - 1);
    return copy;
}

void SeriesEditorDialog::setSeriesColor(const QColor &color)
{
    if (TVQChartSeries *series = currentSeries())
        series->setSeriesColor(fromQColor(color));
}

void SeriesEditorDialog::refreshList(int current)
{
    m_showing = true;
    m_list->clear();
    if (m_chart)
        for (const TVQChartSeries *series : m_chart->seriesList())
            m_list->addItem(itemText(*series));
    m_showing = false;
    // A row of -1 clears the selection, and showCurrent then disables the series controls.
    m_list->setCurrentRow(current);
    showCurrent();
}

void SeriesEditorDialog::showCurrent()
{
    const TVQChartSeries *series = currentSeries();
    m_showing = true;
    m_seriesTitle->setText(series ? series->title() : QString());
    m_xField->setCurrentText(series ? series->xLabelsSource() : QString());
    m_yField->setCurrentText(series ? series->yValuesSource() : QString());
    m_marks->setChecked(series && series->constMarks()->isVisible());
    m_showing = false;
    // Style is 0 without a series; the series test then disables the buttons anyway.
    const int style = series ? series->style() : 0;
    m_delete->setEnabled(series && !(style & DenyDelete));
    m_changeKind->setEnabled(series && !(style & DenyChangeKind));
    m_clone->setEnabled(series && !(style & DenyClone));
    // The explicit initializer_list type is needed because the braced pointers have different
    // types and cannot be deduced.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_seriesTitle, m_xField, m_yField, m_color, m_marks})
        w->setEnabled(series);
    // Adding needs only a chart, not a selected series.
    m_add->setEnabled(m_chart);
}

void SeriesEditorDialog::chooseColor()
{
    const TVQChartSeries *series = currentSeries();
    if (!series)
        return;
    // clNone means the series takes its palette colour by position, so the dialog opens on the
    // colour actually drawn.
    const QColor initial = series->seriesColor() == colors::clNone
                               ? paletteColor(int(m_chart->seriesList().indexOf(series)))
                               : toQColor(series->seriesColor());
    const QColor chosen = QColorDialog::getColor(initial, this, tr("Cor da série"));
    // Cancelling returns an invalid colour, which leaves the series unchanged.
    if (chosen.isValid())
        setSeriesColor(chosen);
}

void SeriesEditorDialog::fieldChanged()
{
    TVQChartSeries *series = currentSeries();
    if (!series || m_showing)
        return;
    // Both fields are written on every change, trimmed, whichever box changed.
    series->setXLabelsSource(m_xField->currentText().trimmed());
    series->setYValuesSource(m_yField->currentText().trimmed());
    // A refill runs only once the series has value sources and a callback was given.
    if (series->hasValueSources() && m_refill)
        m_refill(*series);
}

} // namespace vq

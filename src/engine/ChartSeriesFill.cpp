/*
 * Fills chart series with points read from a dataset: fillReportCharts walks a report's components
 * to each TVQDBChart, fillChartSeries walks that chart's series, and fillSeries reads the data
 * through a new cursor. For each row, fillSeries takes the label column as display text and the
 * value column as a number. Each series with value sources gets its points replaced, together with
 * a translated problem text for closed data, a missing column, rows without a number or a cut-off
 * list.
 */
#include "engine/ChartSeriesFill.h"

#include "dbe/Cursor.h"
#include "dbe/DataSet.h"
#include "dbe/FieldValues.h"
#include "engine/TVQChartSeries.h"
#include "engine/TVQDBChart.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace vq {

namespace {

// Translates in the "vq::ChartSeriesFill" context; a non-negative n picks the plural form for %n.
QString tr(const char *text, int n = -1)
{
    return QCoreApplication::translate("vq::ChartSeriesFill", text, nullptr, n);
}

qsizetype fieldIndex(const QList<dbe::FieldDef> &fields, const QString &name)
{
    // The first field whose name matches regardless of case; -1 when there is none.
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Numbers, and texts that read as one with a decimal point (columns of foreign files).
std::optional<double> numberOf(const QVariant &value)
{
    bool ok = false;
    double number = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        // Only these numeric types and strings are read; any other type gives no value.
        number = value.toDouble(&ok);
        break;
    case QMetaType::QString:
        number = value.toString().trimmed().toDouble(&ok);
        break;
    default:
        break;
    }
    // NaN and infinities are refused along with unreadable text.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

void fillSeries(TVQChartSeries &series, const dbe::DataSet *data)
{
    // A series without value sources is left with its earlier points and problem text.
    if (!series.hasValueSources())
        return;
    if (!data || !data->isActive()) {
        series.setPoints({});
        series.setFillProblem(tr("Sem dados: a consulta do gráfico não está aberta."));
        return;
    }
    std::unique_ptr<dbe::Cursor> cursor = data->openCursor();
    const QList<dbe::FieldDef> &fields = cursor->fields();
    const qsizetype x = fieldIndex(fields, series.xLabelsSource());
    const qsizetype y = fieldIndex(fields, series.yValuesSource());
    // The label column is checked first, so when both are missing the message names the label
    // source.
    if (x < 0 || y < 0) {
        series.setPoints({});
        series.setFillProblem(tr("Campo \"%1\" não encontrado na consulta!.")
                                  .arg(x < 0 ? series.xLabelsSource() : series.yValuesSource()));
        return;
    }
    QList<ChartPoint> points;
    QList<QVariant> values;
    int skipped = 0;
    bool truncated = false;
    while (cursor->fetch(values)) {
        // The value is tested before the size limit, so rows without a number are counted even
        // after the list is full, up to the first numeric row that does not fit.
        const std::optional<double> value = numberOf(values.at(y));
        if (!value) {
            ++skipped;
            continue;
        }
        // With maxSeriesPoints at N, N points are kept and the loop stops at the next numeric row;
        // rows after it are neither shown nor counted.
        if (points.size() == maxSeriesPoints) {
            truncated = true;
            break;
        }
        // The label is the label column's value shown as text, formatted by its field kind.
        points.append({dbe::displayText(fields.at(x).kind, values.at(x)), *value});
    }
    QStringList problems;
    if (skipped > 0)
        problems << tr("%n registro(s) sem valor numérico em \"%1\" ficaram fora do gráfico.",
                       skipped)
                        .arg(series.yValuesSource());
    if (truncated)
        problems << tr("O gráfico mostra só os primeiros %1 registros.").arg(maxSeriesPoints);
    series.setPoints(std::move(points));
    // With no problems the joined text is empty, which replaces any earlier problem text.
    series.setFillProblem(problems.join(u' '));
}

void fillChartSeries(TVQDBChart &chart, const dbe::DataSet *data)
{
    for (TVQChartSeries *series : chart.seriesList())
        fillSeries(*series, data);
}

void fillReportCharts(const Component &report, const dbe::DataSet *data)
{
    for (Component *component : report.components())
        if (auto *chart = dynamic_cast<TVQDBChart *>(component))
            fillChartSeries(*chart, data);
}

} // namespace vq

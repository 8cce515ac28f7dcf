#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vq {

class TVQChartSeries;
class TVQDBChart;
enum class SeriesKind;

// The chart editor's series page: adds, deletes, clones and changes the kind of the series of
// a chart, and sets the chart's title and each series' title, colour, marks and X (label) and
// Y (value) fields. Edits apply to the chart at once, so its view follows them. A series whose
// Style denies a change has that button disabled.
class SeriesEditorDialog : public QDialog
{
    Q_OBJECT

public:
    // Reads a series' points again once its fields change.
    using Refill = std::function<void(TVQChartSeries &series)>;

    explicit SeriesEditorDialog(QWidget *parent = nullptr);

    // The chart to edit (not owned), the field names the X and Y boxes offer.
    void setChart(TVQDBChart *chart, const QStringList &fields, Refill refill);
    TVQChartSeries *currentSeries() const;
    void setCurrentSeries(int index);

    // What the buttons do; each returns or acts on the current series.
    TVQChartSeries *addSeries(SeriesKind kind);
    void deleteSeries();
    void changeKind(SeriesKind kind);
    TVQChartSeries *cloneSeries();
    void setSeriesColor(const QColor &color);

    QListWidget *seriesListBox() const { return m_list; }
    QComboBox *kindBox() const { return m_kind; }
    QComboBox *xFieldBox() const { return m_xField; }
    QComboBox *yFieldBox() const { return m_yField; }
    QLineEdit *seriesTitleEdit() const { return m_seriesTitle; }
    QLineEdit *chartTitleEdit() const { return m_chartTitle; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *changeKindButton() const { return m_changeKind; }
    QPushButton *cloneButton() const { return m_clone; }

private:
    void refreshList(int current);
    void showCurrent();
    void chooseColor();
    void fieldChanged();

    TVQDBChart *m_chart = nullptr;
    Refill m_refill;
    bool m_showing = false; // filling the controls; their change signals are not edits
    QListWidget *m_list;
    QComboBox *m_kind;
    QPushButton *m_add;
    QPushButton *m_delete;
    QPushButton *m_changeKind;
    QPushButton *m_clone;
    QLineEdit *m_chartTitle;
    QLineEdit *m_seriesTitle;
    QComboBox *m_xField;
    QComboBox *m_yField;
    QPushButton *m_color;
    QCheckBox *m_marks;
};

} // namespace vq

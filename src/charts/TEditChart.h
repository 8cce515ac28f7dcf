#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace vq {

namespace dbe {
class Query;
}

class ChartEditView;
class Messages;
class SeriesEditorDialog;
class SpeedBar;
class TVQChart;
class TVQDBChart;

// "Editor Gráfico", the chart editor: created once at start and kept for the run, with its
// own chart (DBChart1, which keeps its series between uses), its own query (Query1, the SQL
// of the document last opened or applied) and a speed bar of mouse modes and commands.
//
// The speed bar: Normal, "Ângulo " (rotate) and "Profundidade" (depth) leave the view as it
// is, since Qt Charts draws flat (the modes are kept, nothing more); "Mover Gráfico" drags the
// plot; "Zoom" zooms into a dragged rectangle (the right button zooms out); "Editor Gráfico"
// opens the series editor; "Imprimir" stays hidden; "Copiar" puts the chart on the clipboard
// as a picture. Zooming and moving change the view only, never the chart's settings.
class TEditChart : public QDialog
{
    Q_OBJECT

public:
    enum SpeedItem { Normal, Rotate, Move, Depth, Zoom, Editor, Print, Copy };

    explicit TEditChart(Messages &messages, QWidget *parent = nullptr);
    ~TEditChart() override;

    // The chart edit of a chart element's inner chart `chart`: when it has series, the
    // editor's chart takes its settings and clones of its series (those with both fields read
    // again from Query1); then the dialog shows; on OK `chart` takes the editor's settings and
    // clones of its series (refilled as before), and the editor's chart lets its series go.
    // On cancel nothing is copied back. True on OK.
    bool editChart(TVQDBChart &chart);
    // The two halves of editChart around the modal loop, for callers that show it otherwise.
    void loadChart(TVQDBChart &chart);
    void storeChart(TVQDBChart &chart);
    // Shows the dialog modally; true when closed with OK.
    bool execute();

    // Points Query1 at a document's data: database name and SQL lines, then opens it.
    // Throws DbeError when the query cannot run (Query1 then stays closed).
    void setQuery(const QString &databaseName, const QStringList &sql);
    dbe::Query *query() const { return m_query.get(); }
    // Reads the points of every series of `chart` with both fields from Query1 again;
    // database failures go to the error box.
    void refill(TVQDBChart &chart);

    TVQDBChart *chartModel() const { return m_chart.get(); }
    SpeedBar *speedBar() const { return m_speedBar; }
    ChartEditView *chartView() const { return m_view; }
    SeriesEditorDialog *seriesEditor() const { return m_seriesEditor; }
    QPushButton *okButton() const { return m_ok; }
    // The problems of the last refill of the editor's series, as the status line shows them.
    QLabel *statusLine() const { return m_status; }
    int mouseMode() const { return m_mouseMode; }

    // "Editor Gráfico": the series editor on the editor's chart (modal).
    void openSeriesEditor();
    // "Copiar": the chart as drawn in the view, as a picture on the clipboard.
    void copyToClipboard();
    // Rebuilds the view from the editor's chart now (it also follows every change by itself).
    void rebuildView();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void speedItemClicked(int index);

    Messages &m_messages;
    std::unique_ptr<TVQDBChart> m_chart; // DBChart1, owning its series
    std::unique_ptr<dbe::Query> m_query;
    SpeedBar *m_speedBar;
    ChartEditView *m_view;
    QLabel *m_status;
    QPushButton *m_ok;
    SeriesEditorDialog *m_seriesEditor;
    QTimer *m_rebuild;
    int m_mouseMode = Normal;
};

} // namespace vq

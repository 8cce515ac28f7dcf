#pragma once

#include "engine/page/PageSink.h"
#include "widgets/PreviewDocument.h"

#include <QDialog>
#include <QElapsedTimer>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace vq {

class Dialogs;
class Messages;
class PreviewPageView;
class PreviewThumbnails;

// The report's preview: a modal window that shows the pages of a run while the run still
// makes them, with page pictures beside them, page navigation, zoom, print, printer setup,
// saving through the export formats and loading a saved page file. Pages are kept
// compressed; only those in view are decoded.
class PreviewWindow : public QDialog
{
    Q_OBJECT

public:
    PreviewWindow(Messages &messages, Dialogs &dialogs, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // The printer Print uses and Printer setup changes; the caller sets it up for the report.
    QPrinter &printer() { return *m_printer; }
    // The pages Print prints unless the printer setup chose others, numbered from 1; 0 leaves
    // an end open.
    void setPrintRange(int first, int last);
    // Names the window, the print job and the file proposed when saving.
    void setDocumentTitle(const QString &title);

    // Receives a run's pages; each is shown as it arrives, and the window stays responsive
    // meanwhile. Cancel or closing the window makes the sink ask the run to stop.
    PageSink &generationSink();
    // The run ended (completely, cancelled or failed): the commands that need every page
    // become available.
    void generationFinished();
    bool isGenerating() const { return m_generating; }

    const PreviewDocument &document() const { return m_document; }
    PreviewPageView *pageView() const { return m_view; }
    PreviewThumbnails *thumbnails() const { return m_thumbnails; }
    int currentPage() const;

    // The commands, as the toolbar runs them.
    void goToPage(int index);
    void saveAs();
    void loadPages();
    void printPages();
    void setupPrinter();
    void cancelGeneration();

    void reject() override;

private:
    class GenerationSink;
    friend class GenerationSink;

    void buildToolBar();
    void pageArrived(const Page &page);
    void showArrivedPages();
    void documentReplaced();
    void updateControls();
    void zoomChosen(int index);
    void zoomTyped();
    void showZoom(double zoom);

    Messages &m_messages;
    Dialogs &m_dialogs;
    PreviewDocument m_document;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<GenerationSink> m_sink;
    QString m_title;
    bool m_generating = false;
    bool m_cancelled = false;
    int m_shownPages = 0;
    int m_printFirst = 0;
    int m_printLast = 0;
    QElapsedTimer m_sinceShown;

    PreviewPageView *m_view = nullptr;
    PreviewThumbnails *m_thumbnails = nullptr;
    QAction *m_first = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
    QAction *m_last = nullptr;
    QAction *m_print = nullptr;
    QAction *m_printerSetup = nullptr;
    QAction *m_save = nullptr;
    QAction *m_load = nullptr;
    QSpinBox *m_pageBox = nullptr;
    QLabel *m_pageCount = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QLabel *m_progressText = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace vq

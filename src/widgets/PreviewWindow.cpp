/*
 * Runs the preview dialog: a run feeds pages through GenerationSink, which appends each one to the
 * document. At most every kShowEveryMs it pushes the new pages to the page view and thumbnails and
 * lets queued events run, so the window stays usable. m_generating is set by the first page of a
 * run and cleared by generationFinished; while it is set, printing, saving, loading and printer
 * setup are refused and their actions disabled. updateControls recomputes every control from the
 * page count, the current page and that flag. The page box and zoom box mirror the view under
 * signal blockers, so that mirroring does not feed back into navigation.
 */
#include "widgets/PreviewWindow.h"

#include "export/pagefile/PageFile.h"
#include "export/registry/ExportFormats.h"
#include "kernel/VortiqError.h"
#include "widgets/Dialogs.h"
#include "widgets/Messages.h"
#include "widgets/PreviewPageView.h"
#include "widgets/PreviewThumbnails.h"
#include "widgets/PrintProgressDialog.h"
#include "widgets/PrinterPageSink.h"
#include "widgets/Printers.h"
#include "widgets/RunGuarded.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// Resources of a static library are linked in only when asked for by name.
static void initPreviewIcons()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence this free function outside vq.
    Q_INIT_RESOURCE(PreviewIcons);
}

namespace vq {

namespace {

// How often a run pauses to show its new pages and take the user's clicks.
constexpr qint64 kShowEveryMs = 100;

// Item data of the two mode entries in the zoom box; negative, so they cannot clash with a zoom
// factor, which is always positive.
constexpr double kFitWidth = -1;
constexpr double kWholePage = -2;

// The export formats' filters as the Dialogs service takes them ("description|patterns").
QString dialogFilter()
{
    // Descriptions and pattern lists alternate. Example: a format with filter "PDF" and the
    // extension pdf adds "PDF|*.pdf", several extensions are joined by ';', and the next format
    // follows after another '|'.
    QStringList pairs;
    for (const ExportFormat &format : exportFormats()) {
        QStringList patterns;
        for (const QString &extension : format.extensions)
            patterns << QStringLiteral("*.") + extension;
        pairs << format.filter << patterns.join(u';');
    }
    return pairs.join(u'|');
}

// Shows the wait cursor while a long command runs.
class BusyCursor
{
public:
    // The destructor restores the cursor on every exit, including an error thrown inside
    // runGuarded's body.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

class PreviewWindow::GenerationSink : public PageSink
{
public:
    explicit GenerationSink(PreviewWindow &window) : m_window(window) {}

    void addPage(const Page &page) override { m_window.pageArrived(page); }
    // The run polls this; Cancel and closing the window set it.
    bool isCancelled() const override { return m_window.m_cancelled; }

private:
    PreviewWindow &m_window;
};

PreviewWindow::PreviewWindow(Messages &messages, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_dialogs(dialogs),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_sink(std::make_unique<GenerationSink>(*this))
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(tr("Visualização"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setModal(true);
    resize(1000, 760);

    m_view = new PreviewPageView(m_document, this);
    m_thumbnails = new PreviewThumbnails(m_document, this);
    m_thumbnails->setMinimumWidth(110);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_thumbnails);
    splitter->addWidget(m_view);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({150, 850});

    m_progressText = new QLabel(this);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 0); // the run's page count is unknown until it ends
    m_progress->setMaximumWidth(160);
    m_progress->setAccessibleName(tr("Progresso"));
    m_cancel = new QPushButton(tr("Cancelar"), this);
    m_cancel->setAccessibleName(tr("Cancelar"));
    connect(m_cancel, &QPushButton::clicked, this, &PreviewWindow::cancelGeneration);
    auto *status = new QHBoxLayout;
    status->setContentsMargins(6, 2, 6, 2);
    status->addWidget(m_progressText, 1);
    status->addWidget(m_progress);
    status->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar();
    // The toolbar is not kept in a member, so it is fetched here by its type.
    layout->addWidget(findChild<QToolBar *>());
    layout->addWidget(splitter, 1);
    layout->addLayout(status);

    // Keeps the thumbnail selection and the navigation buttons in step with the page the view
    // reports.
    connect(m_view, &PreviewPageView::currentPageChanged, this, [this](int index) {
        m_thumbnails->setCurrentPage(index);
        updateControls();
    });
    connect(m_view, &PreviewPageView::zoomChanged, this, &PreviewWindow::showZoom);
    connect(m_thumbnails, &PreviewThumbnails::pageChosen, this, &PreviewWindow::goToPage);
    // With no pages yet, navigation, Print and Save start disabled.
    updateControls();
    m_view->setFocus();
}

PreviewWindow::~PreviewWindow() = default;

PageSink &PreviewWindow::generationSink()
{
    return *m_sink;
}

void PreviewWindow::buildToolBar()
{
    auto *bar = new QToolBar(this);
    bar->setIconSize(QSize(20, 20));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Must run before the ":/preview/" icons below are loaded.
    initPreviewIcons();
    QStyle *look = style();
    const auto standard = [look](QStyle::StandardPixmap icon) { return look->standardIcon(icon); };
    const auto own = [](const char *name) {
        return QIcon(QStringLiteral(":/preview/%1.svg").arg(QLatin1String(name)));
    };
    const auto add = [&](const QString &text, const QIcon &icon, const QKeySequence &key,
                         auto slot) {
        QAction *action = bar->addAction(icon, text);
        // The tooltip shows the text followed by the shortcut in the platform's own notation, in
        // parentheses; actions without a key show the text alone.
        action->setToolTip(key.isEmpty() ? text
                                         : QStringLiteral("%1 (%2)").arg(
                                             text, key.toString(QKeySequence::NativeText)));
        if (!key.isEmpty())
            action->setShortcut(key);
        // slot may be a member pointer or a lambda; with this as the context, the connection ends
        // with the window.
        connect(action, &QAction::triggered, this, slot);
        // The button gets the action's text as its accessible name, since it shows only an icon.
        bar->widgetForAction(action)->setAccessibleName(text);
        return action;
    };

    m_print = add(tr("Imprimir"), own("print"), QKeySequence::Print, &PreviewWindow::printPages);
    m_printerSetup =
        add(tr("Configurar impressora"), own("printer-setup"), {}, &PreviewWindow::setupPrinter);
    m_save = add(tr("Salvar"), standard(QStyle::SP_DialogSaveButton), QKeySequence::Save,
                 &PreviewWindow::saveAs);
    m_load = add(tr("Abrir páginas"), standard(QStyle::SP_DialogOpenButton), QKeySequence::Open,
                 &PreviewWindow::loadPages);
    bar->addSeparator();
    m_first = add(tr("Primeira página"), standard(QStyle::SP_MediaSkipBackward), {},
                  [this] { goToPage(0); });
    m_previous = add(tr("Página anterior"), standard(QStyle::SP_MediaSeekBackward), {},
                     [this] { goToPage(currentPage() - 1); });

    m_pageBox = new QSpinBox(bar);
    m_pageBox->setAccessibleName(tr("Página"));
    m_pageBox->setToolTip(tr("Página"));
    // valueChanged then fires only on Enter or focus loss, not on each digit typed.
    m_pageBox->setKeyboardTracking(false);
    m_pageBox->setMinimumWidth(70);
    bar->addWidget(m_pageBox);
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int value) {
        // Skips a jump to the page already shown. With no pages the value is 0, and goToPage(-1)
        // returns at once.
        if (value - 1 != currentPage())
            goToPage(value - 1);
    });
    m_pageCount = new QLabel(bar);
    m_pageCount->setContentsMargins(4, 0, 4, 0);
    bar->addWidget(m_pageCount);

    m_next = add(tr("Próxima página"), standard(QStyle::SP_MediaSeekForward), {},
                 [this] { goToPage(currentPage() + 1); });
    m_last = add(tr("Última página"), standard(QStyle::SP_MediaSkipForward), {},
                 [this] { goToPage(m_document.count() - 1); });
    bar->addSeparator();

    m_zoomBox = new QComboBox(bar);
    m_zoomBox->setAccessibleName(tr("Zoom"));
    m_zoomBox->setToolTip(tr("Zoom"));
    m_zoomBox->setEditable(true);
    // Typed values are not added as items; zoomTyped reads them instead.
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    m_zoomBox->setMinimumContentsLength(14);
    m_zoomBox->addItem(tr("Largura da página"), kFitWidth);
    m_zoomBox->addItem(tr("Página inteira"), kWholePage);
    for (int percent : {25, 50, 75, 100, 125, 150, 200, 300, 400})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    bar->addWidget(m_zoomBox);
    // activated fires only on the user's choice, not when showZoom sets the index.
    connect(m_zoomBox, &QComboBox::activated, this, &PreviewWindow::zoomChosen);
    connect(m_zoomBox->lineEdit(), &QLineEdit::editingFinished, this, &PreviewWindow::zoomTyped);
    add(tr("Reduzir"), own("zoom-out"), QKeySequence::ZoomOut,
        [this] { m_view->setZoom(m_view->zoom() / 1.25); });
    add(tr("Ampliar"), own("zoom-in"), QKeySequence::ZoomIn,
        [this] { m_view->setZoom(m_view->zoom() * 1.25); });
    bar->addSeparator();
    // Closing goes through reject, so a running generation is asked to stop.
    add(tr("Fechar"), own("close"), {}, &PreviewWindow::reject);
}

void PreviewWindow::setPrintRange(int first, int last)
{
    m_printFirst = first;
    m_printLast = last;
}

void PreviewWindow::setDocumentTitle(const QString &title)
{
    m_title = title;
    setWindowTitle(title.isEmpty() ? tr("Visualização") : tr("Visualização - %1").arg(title));
    // The name is never empty afterwards, so PrinterPageSink::begin, which fills only an empty
    // document name, keeps it.
    m_printer->setDocName(title.isEmpty() ? tr("Relatório") : title);
}

int PreviewWindow::currentPage() const
{
    return m_view->currentPage();
}

void PreviewWindow::goToPage(int index)
{
    // Without pages the clamp below would have an upper bound of -1, below its lower bound.
    if (m_document.count() == 0)
        return;
    // Previous on the first page asks for -1 and stays on page 0.
    m_view->goToPage(std::clamp(index, 0, m_document.count() - 1));
    // Focus goes back to the view so the keys scroll pages after a toolbar or thumbnail click.
    m_view->setFocus();
}

void PreviewWindow::pageArrived(const Page &page)
{
    // The first page of a run starts the run state; clearing m_cancelled keeps an earlier Cancel
    // from stopping this run.
    if (!m_generating) {
        m_generating = true;
        m_cancelled = false;
        m_sinceShown.start();
    }
    m_document.append(page);
    // The first page shows at once; later ones in batches, so showing costs little of the run.
    if (m_shownPages == 0 || m_sinceShown.elapsed() >= kShowEveryMs) {
        showArrivedPages();
        // Lets the window paint and handle clicks; a Cancel processed here sets m_cancelled, which
        // the sink reports to the run.
        QCoreApplication::processEvents();
        // Restarted after the events, so the interval is counted from the end of this pause.
        m_sinceShown.restart();
    }
}

void PreviewWindow::showArrivedPages()
{
    m_shownPages = m_document.count();
    // Both the view and the model add only the rows beyond what they already have.
    m_view->pagesAppended();
    m_thumbnails->thumbnailModel()->pagesAppended();
    updateControls();
}

void PreviewWindow::generationFinished()
{
    // Cleared before showing, so updateControls enables Print and Save and hides the progress
    // controls.
    m_generating = false;
    showArrivedPages();
}

void PreviewWindow::cancelGeneration()
{
    // Only a flag; the run stops when it next asks isCancelled.
    m_cancelled = true;
}

void PreviewWindow::reject()
{
    if (m_generating)
        cancelGeneration();
    QDialog::reject();
}

void PreviewWindow::updateControls()
{
    const int count = m_document.count();
    const int current = currentPage();
    // Print and Save need every page, so they wait for the run's end and at least one page.
    const bool complete = !m_generating && count > 0;
    m_first->setEnabled(current > 0);
    m_previous->setEnabled(current > 0);
    // current is -1 without pages, which disables Next and Last.
    m_next->setEnabled(current >= 0 && current + 1 < count);
    m_last->setEnabled(current >= 0 && current + 1 < count);
    m_print->setEnabled(complete);
    m_save->setEnabled(complete);
    m_load->setEnabled(!m_generating);
    m_printerSetup->setEnabled(!m_generating);
    {
        const QSignalBlocker quiet(m_pageBox);
        // Example: 5 pages with current 2 gives range 1 to 5 and value 3; no pages gives range 0
        // to 0 and value 0.
        m_pageBox->setRange(count > 0 ? 1 : 0, count);
        m_pageBox->setValue(current + 1);
    }
    m_pageCount->setText(tr("de %1").arg(count));
    // While generating, this names the page being made next, one past those already received.
    m_progressText->setText(m_generating ? tr("Gerando página %1...").arg(count + 1)
                            : count == 1 ? tr("1 página")
                                         : tr("%1 páginas").arg(count));
    m_progress->setVisible(m_generating);
    m_cancel->setVisible(m_generating);
}

void PreviewWindow::zoomChosen(int index)
{
    // The data is kFitWidth, kWholePage or a zoom factor; the sentinels come back as the same
    // doubles, so the exact comparisons hold.
    const double value = m_zoomBox->itemData(index).toDouble();
    if (value == kFitWidth)
        m_view->setZoomMode(PreviewPageView::ZoomMode::FitWidth);
    else if (value == kWholePage)
        m_view->setZoomMode(PreviewPageView::ZoomMode::WholePage);
    else
        m_view->setZoom(value);
    m_view->setFocus();
}

void PreviewWindow::zoomTyped()
{
    QString text = m_zoomBox->currentText().trimmed();
    // Text matching an item, such as "150%" or a mode's name, takes the listed route.
    const int known = m_zoomBox->findText(text);
    if (known >= 0) {
        zoomChosen(known);
        return;
    }
    text.remove(u'%');
    bool ok = false;
    const double percent = text.trimmed().toDouble(&ok);
    if (ok && percent > 0)
        m_view->setZoom(percent / 100);
    else
        showZoom(m_view->zoom());
}

void PreviewWindow::showZoom(double zoom)
{
    // Keeps this mirroring from emitting the box's own change signals.
    const QSignalBlocker quiet(m_zoomBox);
    switch (m_view->zoomMode()) {
    case PreviewPageView::ZoomMode::FitWidth:
        m_zoomBox->setCurrentIndex(0);
        break;
    case PreviewPageView::ZoomMode::WholePage:
        m_zoomBox->setCurrentIndex(1);
        break;
    case PreviewPageView::ZoomMode::Fixed:
        // Example: a zoom of 1.25 shows "125%", and 0.64 shows "64%".
        m_zoomBox->setEditText(QStringLiteral("%1%").arg(std::lround(zoom * 100)));
        break;
    }
}

void PreviewWindow::saveAs()
{
    // The commands are public, so they check their state as well as having their actions disabled.
    if (m_generating || m_document.count() == 0)
        return;
    Dialogs::FileRequest request;
    request.title = tr("Salvar como");
    request.fileName = m_title.isEmpty() ? tr("Relatório") : m_title;
    request.filter = dialogFilter();
    request.defaultSuffix = QStringLiteral("pdf");
    const std::optional<QString> path = m_dialogs.saveFile(request);
    if (!path)
        return;
    runGuarded(m_messages, [&] {
        const BusyCursor busy;
        QStringList notes;
        ExportOptions options;
        // Notes are collected without duplicates and shown once after the file is written, so one
        // note raised for many pages appears once.
        options.warn = [&notes](const QString &note) {
            if (!notes.contains(note))
                notes << note;
        };
        const std::unique_ptr<PageSink> writer = createPageWriter(*path, options);
        writer->begin(PageDocumentInfo{m_title});
        for (int i = 0; i < m_document.count(); ++i)
            writer->addPage(*m_document.page(i));
        // Anything thrown on the way goes to runGuarded, and the notes are shown only after a
        // finish that succeeds.
        writer->finish();
        if (!notes.isEmpty())
            m_messages.warn(notes.join(u'\n'));
    });
}

void PreviewWindow::loadPages()
{
    if (m_generating)
        return;
    Dialogs::FileRequest request;
    request.title = tr("Abrir páginas");
    request.filter = tr("Páginas Vortiq (*.vqp)") + QStringLiteral("|*.vqp");
    request.defaultSuffix = QStringLiteral("vqp");
    const std::optional<QString> path = m_dialogs.openFile(request);
    if (!path)
        return;
    runGuarded(m_messages, [&] {
        const BusyCursor busy;
        // The document is replaced only after the whole file has been read, so a failed read
        // leaves the shown pages as they were.
        PageStore pages = readPageFile(*path);
        m_document.replace(std::move(pages));
        // Example: "monthly.final.vqp" gives the title "monthly.final".
        setDocumentTitle(QFileInfo(*path).completeBaseName());
        documentReplaced();
    });
}

void PreviewWindow::documentReplaced()
{
    // Every loaded page counts as shown.
    m_shownPages = m_document.count();
    m_thumbnails->thumbnailModel()->pagesReplaced();
    m_view->pagesReplaced();
    updateControls();
}

void PreviewWindow::setupPrinter()
{
    if (!m_generating)
        m_dialogs.setupPrinter(*m_printer);
}

void PreviewWindow::printPages()
{
    // Without a printer there is nothing to do, unless the printer was set to write a file.
    const bool toFile = m_printer->outputFormat() != QPrinter::NativeFormat;
    if (m_generating || m_document.count() == 0 || (!toFile && !hasPrinter()))
        return;
    runGuarded(m_messages, [&] {
        // A range chosen in the printer setup wins over the report's own.
        const bool chosen =
            m_printer->printRange() == QPrinter::PageRange && m_printer->fromPage() > 0;
        const int from = chosen ? m_printer->fromPage() : m_printFirst;
        const int to = chosen ? m_printer->toPage() : m_printLast;
        const int count = m_document.count();
        // Example: with 12 pages, the report's range 0 to 0 prints 1 to 12, a chosen 3 to 20
        // prints 3 to 12, and 15 to 20 gives 15 > 12 and the error.
        const int first = std::max(1, from);
        const int last = to > 0 ? std::min(to, count) : count;
        if (first > last)
            throw VortiqError(tr("Nenhuma página para imprimir."));
        // The dialog's Cancel reaches the loop through sink.isCancelled, which polls it.
        PrintProgressDialog progress(this);
        progress.show();
        PrinterPageSink sink(*m_printer, &progress);
        sink.begin(PageDocumentInfo{m_title});
        for (int number = first; number <= last; ++number) {
            if (sink.isCancelled())
                return; // the sink aborts the unfinished job
            // Page numbers count from 1; the document's indexes count from 0.
            sink.addPage(*m_document.page(number - 1));
        }
        // A printer failure is thrown here and reported by runGuarded.
        sink.finish();
    });
}

} // namespace vq

/*
 * Runs the property window, which ties a property grid and an element list to the document window
 * given to setDocument. In the constructor, installGridHooks fills the grid's callbacks: errors go
 * to Messages, reference and DataField choices come from the current document, and the font and
 * picture choosers come from Dialogs, with the lines editor added later by setLinesEditor. Picking
 * in the list selects those elements in the document's designer, and a grid edit marks the
 * document modified and calls the designer's modified(). m_document is a QPointer, and the hooks
 * that use it check it first, so they do nothing, or return nothing, once the document window is
 * gone.
 */
#include "shell/TfrmProps.h"

#include "dbe/DataSet.h"
#include "designer/TDesigner.h"
#include "document/TdlgLinesEditor.h"
#include "document/TfrmDoc.h"
#include "engine/TNotifyReport.h"
#include "shell/PropertyCategoryTable.h"
#include "widgets/Dialogs.h"
#include "widgets/Messages.h"
#include "widgets/ObjectComboBox.h"
#include "widgets/RunGuarded.h"
#include "widgets/TKorvaLabel.h"
#include "widgets/TPropertyInspector.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vq {

namespace {

// The dataset a data-aware element reads, through its own DataSet property.
dbe::DataSet *dataSetOf(Persistent &element)
{
    // Only a reference property that has a getter can yield a dataset; no DataSet property, or a
    // reference that is not a dbe::DataSet, gives nullptr.
    const PropertyInfo *p = element.classInfo().findProperty(QStringLiteral("DataSet"));
    if (!p || p->kind != PropertyKind::Reference || !p->get)
        return nullptr;
    return dynamic_cast<dbe::DataSet *>(p->get(element).value<Component *>());
}

} // namespace

TfrmProps::TfrmProps(Messages &messages, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_messages(messages), m_dialogs(dialogs), m_strip(new TKorvaLabel(this)),
      m_objectList(new ObjectComboBox(this)), m_grid(new TPropertyInspector(this))
{
    setObjectName(QStringLiteral("frmProps"));
    setWindowTitle(QStringLiteral("Propriedades"));
    setGeometry(542, 265, 220, 262);

    m_strip->setObjectName(QStringLiteral("KorvaLabel1"));
    // ag90 turns the caption so it runs along the narrow strip on the left.
    m_strip->setAngle(TKorvaLabel::ag90);
    m_strip->setCaption(QStringLiteral("Object Inspector"));
    // The strip takes the highlight colour of the window's active palette.
    m_strip->setColor(palette().color(QPalette::Active, QPalette::Highlight));
    m_strip->setFontColor(Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    m_strip->setFont(font);
    m_strip->setFixedWidth(41);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_objectList);
    right->addWidget(m_grid, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_strip);
    layout->addLayout(right, 1);

    connect(m_objectList, &ObjectComboBox::picked, this, &TfrmProps::elementsPicked);
    installGridHooks();
}

TfrmProps::~TfrmProps() = default;

void TfrmProps::installGridHooks()
{
    // Categories are registered before the hooks, on the same model the hooks attach to.
    registerPropertyCategories(m_grid->model().categories());
    PropertyInspectorModel &model = m_grid->model();
    connect(&model, &PropertyInspectorModel::propertyChanged, this, &TfrmProps::propertyChanged);
    model.onError = [this](const QString &message) { m_messages.error(message); };
    // The element's current name is passed as the old name; without a document no check is made.
    model.onCheckRename = [this](Component *element, const QString &newName) {
        if (m_document)
            m_document->designer()->checkElementRename(element, element->name(), newName);
    };
    // References point at the report, its elements or the document's dataset; the property's
    // setter refuses the wrong kind.
    model.onReferenceCandidates = [this](const PropertyInfo &, const QList<Persistent *> &) {
        // The report comes first, then its elements, then the dataset if there is one; without a
        // document the list is empty.
        QList<Component *> candidates;
        if (!m_document)
            return candidates;
        candidates << m_document->report();
        candidates << m_document->report()->components();
        if (m_document->dataSet())
            candidates << m_document->dataSet();
        return candidates;
    };
    model.onValueList = [](const PropertyInfo &property,
                           const QList<Persistent *> &targets) -> std::optional<QStringList> {
        // The name match ignores case, so "datafield" also qualifies; other properties, or no
        // targets, give nullopt, meaning no value list.
        if (property.name.compare(QLatin1String("DataField"), Qt::CaseInsensitive) != 0
            || targets.isEmpty())
            return std::nullopt;
        // Only the first target's dataset is read; with no dataset, or an inactive one, DataField
        // gets an empty list rather than nullopt.
        dbe::DataSet *dataSet = dataSetOf(*targets.first());
        if (!dataSet || !dataSet->isActive())
            return QStringList();
        return dataSet->fieldNames();
    };
    TPropertyInspector::Dialogs &dialogs = m_grid->dialogs();
    dialogs.chooseFont = [this](const QFont &initial) { return m_dialogs.chooseFont(initial); };
    dialogs.choosePictureFile = [this]() {
        Dialogs::FileRequest request;
        request.filter = tr("Figuras (*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.ico;*.emf;*.wmf)|"
                            "*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.ico;*.emf;*.wmf|"
                            "Todos os arquivos (*.*)|*.*");
        return m_dialogs.openFile(request);
    };
}

void TfrmProps::setLinesEditor(TdlgLinesEditor *editor)
{
    // A null editor leaves any existing lines callback as it was.
    if (!editor)
        return;
    m_grid->dialogs().editLines =
        [this, editor](const QString &, const QStringList &lines) -> std::optional<QStringList> {
        // The editor works on a copy; when it is cancelled the result is nullopt, so the grid
        // keeps the old lines.
        QStringList edited = lines;
        if (!editor->execute(edited, m_document ? m_document->dataSet() : nullptr))
            return std::nullopt;
        return edited;
    };
}

void TfrmProps::setDocument(TfrmDoc *document)
{
    // The grid is cleared only when the document changes, so setting the same document again keeps
    // what the grid shows.
    if (document != m_document) {
        m_document = document;
        m_grid->setObjects({});
    }
    refreshObjectList();
}

void TfrmProps::refreshObjectList()
{
    QList<Component *> elements;
    if (m_document)
        elements = m_document->report()->components();
    // The selection is read before the list is replaced and then applied again afterwards.
    const QList<Component *> selected = m_objectList->selected();
    m_objectList->setObjects(elements);
    m_objectList->setSelected(selected);
}

void TfrmProps::removeObject(Component *element)
{
    m_objectList->removeObject(element);
    m_grid->removeObject(element);
}

void TfrmProps::showSelection(const QList<Component *> &selected)
{
    // The grid takes Persistent pointers, so the Component list is copied into one.
    m_grid->setObjects(QList<Persistent *>(selected.begin(), selected.end()));
    m_objectList->setSelected(selected);
}

void TfrmProps::refresh()
{
    m_grid->refresh();
    m_objectList->refreshNames();
}

void TfrmProps::elementsPicked(const QList<Component *> &picked)
{
    if (!m_document)
        return;
    // Errors raised while selecting go to m_messages through runGuarded.
    runGuarded(m_messages, [&] { m_document->designer()->selectComponents(picked); });
}

void TfrmProps::propertyChanged(const QString &path)
{
    // Names are refreshed even when no document is set.
    if (path.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
        m_objectList->refreshNames();
    if (!m_document)
        return;
    m_document->markModified();
    // The designer moves its handles to the new bounds and raises its change event, through
    // which the surface repaints and this grid re-reads.
    m_document->designer()->modified();
}

TfrmProps::HiddenDuringRun::HiddenDuringRun(TfrmProps *window) : m_window(window)
{
    // Visibility is recorded before hiding, so the destructor brings back whichever state the
    // window had.
    if (m_window) {
        m_wasVisible = m_window->isVisible();
        m_window->hide();
    }
}

TfrmProps::HiddenDuringRun::~HiddenDuringRun()
{
    // If the window was destroyed in the meantime, the QPointer is null and nothing happens.
    if (m_window)
        m_window->setVisible(m_wasVisible);
}

} // namespace vq

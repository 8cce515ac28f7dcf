/*
 * Attaches the editing command handlers to the frame. Each handler looks up the active TfrmDoc
 * through DocumentCommands when it fires and does nothing when there is none. Clipboard and delete
 * go straight to the designer. Locking, stacking, grid and the ten alignments act on the
 * designer's selection. Unlocking first passes the protection check in the frame's RunState.
 * Enabled-state, report-property, SQL and data changes update the property window and the document
 * through changedBehindTheGrid or DocumentCommands' notifications.
 */
#include "shell/DesignerCommands.h"

#include "data/TdlgData.h"
#include "data/TdlgReportProps.h"
#include "dbe/DataSet.h"
#include "designer/DesignTypes.h"
#include "designer/TDesigner.h"
#include "document/ChangeData.h"
#include "document/SqlPage.h"
#include "document/TfrmDoc.h"
#include "engine/TNotifyReport.h"
#include "kernel/Control.h"
#include "shell/CommandSpec.h"
#include "shell/DocumentCommands.h"
#include "shell/TAutoriza.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmProps.h"
#include "sqlbuilder/TSqlBuilderDialog.h"
#include "sqlbuilder/model/TSQBEngineDBE.h"

namespace vq {

namespace {

// The three lock kinds combined. Both the Lock command and protected reports use this full lock.
constexpr TDesignLock kFullLock = TDesignLock(dlMove | dlSize | dlDelete);

struct AlignKinds
{
    TDesignAlign horizontal;
    TDesignAlign vertical;
};

// The ten alignment commands by tag; any other tag aligns nothing.
AlignKinds alignKinds(int tag)
{
    // The index is the CommandSpec tag. Each entry aligns along one axis only. For example, tag 4
    // spaces the selection equally horizontally and tag 9 centres it vertically in its parent.
    static constexpr AlignKinds kinds[] = {
        {daNearEdges, daNone},      {daFarEdges, daNone},     {daNone, daNearEdges},
        {daNone, daFarEdges},       {daSpaceEqually, daNone}, {daNone, daSpaceEqually},
        {daCentres, daNone},        {daNone, daCentres},      {daCentreInParent, daNone},
        {daNone, daCentreInParent},
    };
    if (tag < 0 || tag >= int(std::size(kinds)))
        return {daNone, daNone};
    return kinds[tag];
}

} // namespace

DesignerCommands::DesignerCommands(TfrmMain &frame, DocumentCommands &documents)
    : QObject(&frame), m_frame(frame), m_documents(documents)
{
    using namespace Qt::StringLiterals;
    // run is a TDesigner member function, called on the designer of whichever document is active
    // when the command fires, not when the handler was installed.
    const auto forward = [this](const QString &command, void (TDesigner::*run)()) {
        m_frame.setCommandHandler(command, [this, run] {
            if (TfrmDoc *doc = m_documents.activeDocument())
                (doc->designer()->*run)();
        });
    };
    forward(u"actCut"_s, &TDesigner::cutToClipboard);
    forward(u"actCopy"_s, &TDesigner::copyToClipboard);
    forward(u"actPaste"_s, &TDesigner::pasteFromClipboard);
    forward(u"actDelete"_s, &TDesigner::deleteSelection);

    // Moves and restacking reach the document through the designer's change notification;
    // locks are never saved, so they leave the report unmodified.
    const auto onSelection = [this](const QString &command, auto run) {
        m_frame.setCommandHandler(command, [this, run] {
            if (TfrmDoc *doc = m_documents.activeDocument())
                run(doc->designer()->selection());
        });
    };
    onSelection(u"actLock"_s, [](TDesignerSelectedComponents &s) { s.lock(kFullLock); });
    onSelection(u"actAlignToGrid"_s, [](TDesignerSelectedComponents &s) { s.alignToGrid(); });
    onSelection(u"actBringToFront"_s, [](TDesignerSelectedComponents &s) { s.bringToFront(); });
    onSelection(u"actSendToBack"_s, [](TDesignerSelectedComponents &s) { s.sendToBack(); });
    // One handler per tagged command. The tag is captured by value, so each button keeps its own
    // alignment.
    for (const CommandSpec &spec : CommandSpec::all())
        if (spec.tag >= 0)
            m_frame.setCommandHandler(spec.name, [this, tag = spec.tag] {
                if (TfrmDoc *doc = m_documents.activeDocument())
                    align(*doc, tag);
            });

    onDocument(u"actUnlock"_s, &DesignerCommands::unlockSelection);
    onDocument(u"actUnlockAll"_s, &DesignerCommands::unlockAll);
    onDocument(u"actEnabled"_s, &DesignerCommands::toggleEnabled);
    onDocument(u"actEnableAll"_s, &DesignerCommands::enableAll);
    onDocument(u"actRepProps"_s, &DesignerCommands::reportProperties);
    onDocument(u"acSQL"_s, &DesignerCommands::buildSql);
    onDocument(u"actChangeData"_s, &DesignerCommands::changeData);
}

DesignerCommands::~DesignerCommands() = default;

// Wraps a member function in a handler that passes the active document by reference, which lets
// those members assume a document exists.
void DesignerCommands::onDocument(const QString &command, void (DesignerCommands::*run)(TfrmDoc &))
{
    m_frame.setCommandHandler(command, [this, run] {
        if (TfrmDoc *doc = m_documents.activeDocument())
            (this->*run)(*doc);
    });
}

bool DesignerCommands::protectionAllowsUnlock()
{
    RunState &state = m_frame.runState();
    // No administrator is asked while protection is off, or when the last report was made with New
    // rather than opened.
    if (!state.isProtectionActive() || state.lastWasNew)
        return true;
    // The flag is cleared before the dialog runs, so only a grant given during this call counts.
    // Without the dialog, the answer is no.
    state.protectionGranted = false;
    if (TAutoriza *dialog = m_frame.windows().autoriza)
        dialog->execute();
    return state.protectionGranted;
}

void DesignerCommands::unlockSelection(TfrmDoc &doc)
{
    if (!protectionAllowsUnlock())
        return;
    // A lock of 0 clears every lock kind on the selected elements.
    doc.designer()->selection().lock(TDesignLock(0));
}

void DesignerCommands::unlockAll(TfrmDoc &doc)
{
    if (!protectionAllowsUnlock())
        return;
    doc.designer()->lockAll(TDesignLock(0));
}

void DesignerCommands::toggleEnabled(TfrmDoc &doc)
{
    // Only a Control has an enabled state; for any other current element, or none, the command
    // does nothing.
    auto *control = dynamic_cast<Control *>(doc.designer()->selection().current());
    if (!control)
        return;
    control->setEnabled(!control->isEnabled());
    changedBehindTheGrid(doc);
}

void DesignerCommands::enableAll(TfrmDoc &doc)
{
    // Elements that are not Controls are skipped.
    for (Component *component : doc.report()->components())
        if (auto *control = dynamic_cast<Control *>(component))
            control->setEnabled(true);
    changedBehindTheGrid(doc);
}

void DesignerCommands::changedBehindTheGrid(TfrmDoc &doc)
{
    // The property window refreshes only when it shows this document; markModified runs in either
    // case.
    if (TfrmProps *props = m_frame.windows().frmProps; props && props->document() == &doc)
        props->refresh();
    doc.markModified();
}

void DesignerCommands::align(TfrmDoc &doc, int tag)
{
    const AlignKinds kinds = alignKinds(tag);
    doc.designer()->selection().align(kinds.horizontal, kinds.vertical);
}

void DesignerCommands::reportProperties(TfrmDoc &doc)
{
    TdlgReportProps *dialog = m_frame.windows().dlgReportProps;
    // The document counts as changed only when the dialog reports that it was confirmed.
    if (dialog && dialog->execute(*doc.report()))
        changedBehindTheGrid(doc);
}

TSqlBuilderDialog &DesignerCommands::sqlBuilder()
{
    if (!m_sqlBuilder) {
        // The engine is created first so the builder can be given its pointer. Both are owned
        // here. m_sqlEngine is declared before m_sqlBuilder, so the builder is destroyed first
        // while the engine still exists.
        m_sqlEngine = std::make_unique<TSQBEngineDBE>();
        m_sqlBuilder = std::make_unique<TSqlBuilderDialog>(m_frame.messages(), m_frame.dialogs());
        m_sqlBuilder->setSqbEngine(m_sqlEngine.get());
        // The database is the document's: the builder may not switch to another one.
        m_sqlEngine->setShowSystemTables(true);
        m_sqlBuilder->setShowButtons(TSqlBuilderDialog::bOpenDialog | TSqlBuilderDialog::bSaveDialog
                                     | TSqlBuilderDialog::bRunQuery
                                     | TSqlBuilderDialog::bSaveResultsDialog);
    }
    return *m_sqlBuilder;
}

std::optional<QStringList> DesignerCommands::runSqlBuilder(const QString &databaseName)
{
    TSqlBuilderDialog &builder = sqlBuilder();
    // The database is set on every run, so one shared builder can serve any document.
    m_sqlEngine->setDatabaseName(databaseName);
    if (!builder.execute(&m_frame))
        return std::nullopt;
    return builder.sql();
}

void DesignerCommands::buildSql(TfrmDoc &doc)
{
    // The builder uses the database remembered in RunState, not the document's own data set.
    const std::optional<QStringList> sql = runSqlBuilder(m_frame.runState().sqlDatabaseName);
    if (!sql)
        return;
    // The page keeps the new text even when running it fails.
    doc.sqlPage()->setSqlText(sql->join(QLatin1Char('\n')));
    doc.runSql();
}

void DesignerCommands::changeData(TfrmDoc &doc)
{
    TdlgData *wizard = m_frame.windows().dlgData;
    std::unique_ptr<dbe::DataSet> dataSet;
    if (!wizard || !wizard->execute(dataSet, &doc))
        return;
    // The qualification calls the free changeData function; unqualified, the name would find this
    // member.
    vq::changeData(doc, std::move(dataSet));
    // The builder works on the report's database from now on, as after Open.
    m_frame.runState().sqlDatabaseName = doc.dataSet()->databaseName();
    // The element list is refreshed before the property values because the new data can change
    // both.
    m_documents.documentElementsChanged(doc);
    m_documents.documentChanged(doc);
}

} // namespace vq

#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace vq {

class DocumentCommands;
class TSQBEngineDBE;
class TSqlBuilderDialog;
class TfrmDoc;
class TfrmMain;

// The frame's editing commands on the active document: clipboard, delete, locking, the
// elements' enabled state, grid alignment, stacking order, the ten alignments, the report
// properties and the SQL builder. Each forwards to the active document's designer or to a
// dialog, then marks the document modified where the designer does not do it itself.
class DesignerCommands : public QObject
{
    Q_OBJECT

public:
    // Installs the command handlers on the frame; frame and documents must outlive this object.
    DesignerCommands(TfrmMain &frame, DocumentCommands &documents);
    ~DesignerCommands() override;

    // The builder behind "Construtor SQL", created on first use.
    TSqlBuilderDialog &sqlBuilder();
    // Runs the builder on a database: its SQL lines when confirmed, nothing when cancelled.
    std::optional<QStringList> runSqlBuilder(const QString &databaseName);

private:
    void onDocument(const QString &command, void (DesignerCommands::*run)(TfrmDoc &));
    void unlockSelection(TfrmDoc &doc);
    void unlockAll(TfrmDoc &doc);
    void toggleEnabled(TfrmDoc &doc);
    void enableAll(TfrmDoc &doc);
    void align(TfrmDoc &doc, int tag);
    void reportProperties(TfrmDoc &doc);
    void buildSql(TfrmDoc &doc);
    void changeData(TfrmDoc &doc);
    // Unlocking a protected report needs the administrator; a grant is not remembered.
    bool protectionAllowsUnlock();
    // The property window re-reads what a command changed behind its back; the document is
    // modified.
    void changedBehindTheGrid(TfrmDoc &doc);

    TfrmMain &m_frame;
    DocumentCommands &m_documents;
    std::unique_ptr<TSQBEngineDBE> m_sqlEngine;
    std::unique_ptr<TSqlBuilderDialog> m_sqlBuilder;
};

} // namespace vq

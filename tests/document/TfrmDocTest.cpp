/*
 * Tests TfrmDoc through a ScriptedHost: the numbering and initial state of new documents, how data
 * elements are bound to the document's dataset, the close prompt, palette insertion, and how the
 * SQL and filter page buttons report failures as error messages. Each test builds its own host and
 * documents, so the counters and records it checks start fresh.
 */
#include "ScriptedHost.h"

#include "dbe/Query.h"
#include "designer/TDesigner.h"
#include "document/FilterPage.h"
#include "document/SqlPage.h"
#include "engine/ReportClasses.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQBand.h"
#include "engine/TVQDBText.h"
#include "engine/TVQLabel.h"
#include "kernel/VortiqError.h"

#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace vq;
using Answer = Messages::Answer;

TEST(TfrmDoc, NewDocumentsAreNumberedAndHoldAnEmptyDesignedReport)
{
    ScriptedHost host;
    TfrmDoc first(host);
    TfrmDoc second(host);
    EXPECT_EQ(first.windowTitle(), "Documento1");
    EXPECT_EQ(second.windowTitle(), "Documento2");
    // The counter lives in the host's state and holds 3 after two documents have taken the numbers
    // 1 and 2.
    EXPECT_EQ(host.state.documentCounter, 3);

    EXPECT_EQ(first.report()->name(), "Report");
    EXPECT_TRUE(first.report()->printIfEmpty());
    EXPECT_EQ(first.report()->componentCount(), 0);
    EXPECT_TRUE(first.designer()->isActive());
    EXPECT_EQ(first.designer()->clipboardFormat(), "Vortiq Designer");
    EXPECT_EQ(first.designer()->popupMenu(), &host.menu);
    EXPECT_EQ(first.dataSet(), nullptr);
    EXPECT_TRUE(first.fileName().isEmpty());
    EXPECT_FALSE(first.isModified());

    const QStringList pages = {first.pages()->tabText(0), first.pages()->tabText(1),
                               first.pages()->tabText(2)};
    EXPECT_EQ(pages, QStringList({"Desenho", "Filtrar Registro", "SQL"}));
    EXPECT_EQ(first.pages()->currentIndex(), 0);
}

TEST(TfrmDoc, DataElementsAreBoundOnInsertionAndWhenTheDataSetChanges)
{
    ScriptedHost host;
    TfrmDoc doc(host);
    auto query = std::make_unique<dbe::Query>();
    // QPointer turns null when the query is deleted, which lets the test see that replacing the
    // dataset frees the old one.
    QPointer<dbe::Query> first = query.get();
    doc.setDataSet(std::move(query));
    EXPECT_EQ(doc.report()->dataSet(), first.data());

    // Created the way the surface and the reader create elements.
    auto *band = dynamic_cast<TVQBand *>(TVQBand::staticClassInfo().factory()(doc.report()));
    band->setParentControl(doc.report());
    auto *text = dynamic_cast<TVQDBText *>(TVQDBText::staticClassInfo().factory()(doc.report()));
    text->setParentControl(band); // bound as the report was told of it
    EXPECT_EQ(text->dataSet(), first.data());
    EXPECT_TRUE(host.calls.contains("elements"));

    // Replacing the dataset must rebind existing data elements to the new one as well as free the
    // previous query.
    doc.setDataSet(std::make_unique<dbe::Query>());
    EXPECT_TRUE(first.isNull()); // the previous dataset was freed
    EXPECT_EQ(text->dataSet(), doc.dataSet());
    // A null dataset unbinds the elements rather than leaving them pointing at the freed query.
    doc.setDataSet(nullptr);
    EXPECT_EQ(text->dataSet(), nullptr);
}

TEST(TfrmDoc, ClosingPromptsOnlyWhenModifiedAndFollowsTheAnswer)
{
    const struct
    {
        const char *name;
        bool modified;
        Answer answer;
        bool saveAsConfirms;
        bool closes;
    } cases[] = {
        {"unmodified never asks", false, Answer::Cancel, false, true},
        {"cancel keeps the window", true, Answer::Cancel, false, false},
        {"no discards", true, Answer::No, false, true},
        {"yes without a name, dialog cancelled", true, Answer::Yes, false, false},
        {"yes without a name, dialog confirmed", true, Answer::Yes, true, true},
    };
    for (const auto &c : cases) {
        ScriptedHost host;
        // saveAs decides the Yes cases: a new document has no file name, so Yes goes to
        // saveDocumentAs and never to saveDocument, which is why saves stays 0 in every case.
        host.saveAs = [&](TfrmDoc &) { return c.saveAsConfirms; };
        // The answer is queued even for the unmodified case, where it is never asked for.
        host.scriptedMessages.queueAnswer(c.answer);
        TfrmDoc doc(host);
        if (c.modified)
            doc.markModified();
        EXPECT_EQ(doc.queryClose(), c.closes) << c.name;
        EXPECT_EQ(host.state.closeAccepted, c.closes) << c.name;
        EXPECT_EQ(host.saves, 0) << c.name;
        const QStringList asked = host.scriptedMessages.texts(ScriptedMessages::Kind::Ask);
        if (c.modified)
            EXPECT_EQ(asked, QStringList({"Savar documentos \"Documento1\"?"})) << c.name;
        else
            EXPECT_TRUE(asked.isEmpty()) << c.name;
        // "zoom clear" is logged exactly when the close is accepted.
        EXPECT_EQ(host.calls.contains("zoom clear"), c.closes) << c.name;
    }
}

TEST(TfrmDoc, InsertingFromThePaletteNamesSelectsAndResetsThePalette)
{
    registerReportClasses();
    ScriptedHost host;
    TfrmDoc doc(host);
    doc.resize(600, 500);
    doc.show();
    host.palette = &TVQLabel::staticClassInfo();
    // The palette class is asked for at the press; the engine inserts on release.
    const ClassInfo *asked = nullptr;
    doc.designer()->onComponentInserting(doc.designer(), asked);
    EXPECT_EQ(asked, &TVQLabel::staticClassInfo());
    // Insertion ends by resetting the palette once and clearing its class, so the next click
    // selects instead of inserting again.
    doc.designer()->onComponentInserted(doc.designer());
    EXPECT_EQ(host.paletteResets, 1);
    EXPECT_EQ(host.palette, nullptr);
}

TEST(TfrmDoc, PageButtonsShowFailuresInsteadOfEndingTheProgram)
{
    ScriptedHost host;
    TfrmDoc doc(host);
    using Kind = ScriptedMessages::Kind;

    // No data yet: both buttons say so.
    doc.sqlPage()->okButton()->click();
    doc.filterPage()->okButton()->click();
    EXPECT_EQ(host.scriptedMessages.texts(Kind::Error),
              QStringList({"O relatório não tem uma consulta SQL para executar.",
                           "O relatório não tem dados para filtrar."}));

    auto query = std::make_unique<dbe::Query>();
    // The database path is built from the source directory known at build time.
    query->setDatabaseName(QStringLiteral(VORTIQ_SOURCE_DIR "/data/DATA"));
    query->setSqlText(QStringLiteral("SELECT NOME FROM CLIENTES"));
    query->open();
    dbe::Query *q = query.get();
    doc.setDataSet(std::move(query));

    doc.sqlPage()->setSqlText(QStringLiteral("SELECT NADA FROM CLIENTES"));
    doc.sqlPage()->okButton()->click();
    // The bad query adds a third error and leaves the query inactive, while the SQL the user typed
    // stays in the page.
    EXPECT_EQ(host.scriptedMessages.texts(Kind::Error).size(), 3);
    EXPECT_FALSE(q->isActive());
    EXPECT_EQ(doc.sqlPage()->sqlText(), "SELECT NADA FROM CLIENTES"); // the text stays

    doc.sqlPage()->setSqlText(QStringLiteral("SELECT NOME FROM CLIENTES"));
    doc.sqlPage()->okButton()->click();
    EXPECT_TRUE(q->isActive());
    // A filter with an unclosed quote adds a fourth error but leaves the query open.
    doc.filterPage()->onApply(QStringLiteral("NOME = 'sem aspas"));
    EXPECT_EQ(host.scriptedMessages.texts(Kind::Error).size(), 4);
    EXPECT_TRUE(q->isActive());
}

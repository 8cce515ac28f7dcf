/*
 * Tests the Preview command through the shared shell fixture, with the preview window's
 * presentation replaced by a recorder. Instead of showing the window, the presenter notes the page
 * count, whether the properties window was visible at that moment, and every text on the pages.
 * Each document reads the demo data through a query left closed, so the command itself opens it.
 * Failures are read from the scripted messages.
 */
#include "ShellFixture.h"

#include "dbe/Query.h"
#include "engine/TVQBand.h"
#include "shell/PreviewCommand.h"
#include "shell/TfrmProps.h"
#include "widgets/PreviewWindow.h"

#include <QApplication>
#include <QTimer>

using namespace vq;

namespace {

// What the user would have seen in the preview window.
struct Previewed
{
    int pages = 0;
    // Starts true, so only the presenter's own reading can satisfy the hidden-window checks.
    bool propertyWindowShown = true;
    QStringList texts;
};

class PreviewCommandTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        m_props = m_frame.windows().frmProps;
        // A run that fails or is closed early is expected to record nothing, which the
        // empty-vector checks rely on.
        m_frame.previewCommand()->setPresenter([this](PreviewWindow &window) {
            Previewed seen;
            seen.pages = window.document().count();
            seen.propertyWindowShown = m_props->isVisible();
            for (int i = 0; i < seen.pages; ++i)
                for (const PageItem &item : window.document().page(i)->items())
                    if (const auto *text = std::get_if<PageText>(&item))
                        seen.texts << text->text;
            m_previewed.push_back(seen);
        });
    }

    TfrmDoc *documentOver(const QString &sql)
    {
        TfrmDoc *doc = newDocument();
        auto query = std::make_unique<dbe::Query>();
        query->setDatabaseName(QStringLiteral(VORTIQ_SOURCE_DIR "/data/DATA"));
        query->setSqlText(sql);
        doc->setDataSet(std::move(query)); // left closed: Preview opens it
        return doc;
    }

    static void caption(TfrmDoc *doc, const QString &text, int top, bool enabled = true)
    {
        // Each caption is a fixed 200 by 20 label at the given top, and a disabled one must not
        // reach the pages.
        TVQLabel *label = addLabel(doc, QRect(20, top, 200, 20));
        label->setCaption(text);
        label->setEnabled(enabled);
    }

    TfrmProps *m_props = nullptr;
    std::vector<Previewed> m_previewed;
};

TEST_F(PreviewCommandTest, ThePropertyWindowIsHiddenDuringThePreviewAndComesBackAsItWas)
{
    // Both starting states are tried, since the window must return to whichever it was in.
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        m_previewed.clear();
        TfrmDoc *doc = documentOver(QStringLiteral("SELECT NOME FROM CLIENTES"));
        caption(doc, QStringLiteral("Lista de clientes"), 20);
        m_props->setVisible(shown);
        run("actPreview");
        ASSERT_EQ(m_previewed.size(), 1u);
        EXPECT_FALSE(m_previewed[0].propertyWindowShown);
        EXPECT_EQ(m_props->isVisible(), shown);
        EXPECT_TRUE(m_messages.shown().isEmpty());
        // Closing the round's document keeps only one document open per round.
        close(doc);
    }
}

TEST_F(PreviewCommandTest, AFailingDatasetShowsTheErrorPreviewsNothingAndRestoresTheWindow)
{
    documentOver(QStringLiteral("SELECT * FROM TABELA_QUE_NAO_EXISTE"));
    m_props->show();
    run("actPreview");
    EXPECT_TRUE(m_previewed.empty());
    // Exactly one error is shown, and it names the missing table.
    ASSERT_EQ(m_messages.texts(ScriptedMessages::Kind::Error).size(), 1);
    EXPECT_TRUE(m_messages.texts(ScriptedMessages::Kind::Error)
                    .first()
                    .contains(QStringLiteral("TABELA_QUE_NAO_EXISTE"), Qt::CaseInsensitive));
    EXPECT_TRUE(m_props->isVisible());
}

TEST_F(PreviewCommandTest, AReportWithoutRecordsStillPreviewsWithoutItsDisabledElements)
{
    TfrmDoc *doc = documentOver(QStringLiteral("SELECT NOME FROM CLIENTES WHERE 1 = 0"));
    caption(doc, QStringLiteral("Visível"), 20);
    caption(doc, QStringLiteral("Desligado"), 60, false);
    run("actPreview");
    ASSERT_EQ(m_previewed.size(), 1u);
    // With no records the report still gives a single page, carrying only the enabled caption.
    EXPECT_EQ(m_previewed[0].pages, 1);
    EXPECT_TRUE(m_previewed[0].texts.contains(QStringLiteral("Visível")));
    EXPECT_FALSE(m_previewed[0].texts.contains(QStringLiteral("Desligado")));
}

TEST_F(PreviewCommandTest, ClosingTheWindowDuringTheRunEndsThePreview)
{
    TfrmDoc *doc = documentOver(QStringLiteral("SELECT NOME FROM CLIENTES"));
    auto *band = createOwned<TVQBand>(doc->report());
    band->setName(QStringLiteral("Detalhe"));
    band->setBandType(BandType::rbDetail);
    band->setParentControl(doc->report());
    band->setBounds(QRect(0, 40, 600, 300)); // a few records per page: several pages
    // Fires at the run's first pause, once the first page is showing.
    bool closedEarly = false;
    QTimer::singleShot(0, &m_frame, [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<PreviewWindow *>(top); window && window->isVisible()) {
                // The run has paused after its first page, and rejecting the window then stops it
                // before the presenter is reached.
                EXPECT_EQ(window->document().count(), 1);
                closedEarly = true;
                window->reject();
            }
    });
    run("actPreview");
    EXPECT_TRUE(closedEarly);
    EXPECT_TRUE(m_previewed.empty());
    EXPECT_TRUE(m_messages.shown().isEmpty());
}

} // namespace

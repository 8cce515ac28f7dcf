/*
 * Checks when a designer may be switched on, what switching it on and off does to the designed
 * root, the panel and the selection, and which calls an inactive or active designer refuses. A
 * parameterised suite builds the failing setups, and the fixture's designer covers the working
 * path. All refusals are observed through the VortiqError message that errorOf returns.
 */
#include "DesignerFixture.h"

#include "designer/EDesigner.h"

#include <functional>

using namespace vqtest;

namespace {

// Runs the action and returns the message of a thrown VortiqError, or an empty string when nothing
// is thrown, so a successful call can be compared with an expected empty message.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const VortiqError &e) {
        return e.message();
    }
    return {};
}

// One failing activation setup: which of the root, the parented root and the panel are given,
// whether another designer already holds the panel, and the message that must come out.
struct ActivationCase
{
    const char *name;
    bool withRoot;
    bool rootHasParent;
    bool withPanel;
    bool panelInUse;
    const char *message;
};

class ActivationErrors : public ::testing::TestWithParam<ActivationCase>
{};

// Each row breaks one more condition than the rows below it, so the first check wins.
const ActivationCase activationCases[] = {
    {"NoRootReportedBeforeEverythingElse", false, false, false, true,
     "Controle de desenho não especificado."},
    {"ParentedRootReportedBeforeMissingPanel", true, true, false, true,
     "O controle parent deve ser nil"},
    {"MissingPanelReportedBeforeBusyPanel", true, false, false, true, "Painel não especificado"},
    {"BusyPanelNamesThePanel", true, false, true, true,
     "Painel \"DesignPanel1\" está sendo usado por outro desenho."},
};

} // namespace

// Every row also has another active designer holding the panel, so all earlier faults are reported
// before the busy panel is. A failed activation must not move the root, mark it as designing or
// leave the designer active.
TEST_P(ActivationErrors, FailsInOrderAndLeavesEverythingUntouched)
{
    const ActivationCase &c = GetParam();
    TDesignPanel panel;
    panel.setObjectName(QStringLiteral("DesignPanel1"));
    TestBox holder;
    TestBox root;
    root.setBounds(30, 40, 100, 50);
    if (c.rootHasParent)
        root.setParentControl(&holder);
    TestBox otherRoot;
    TDesigner other;
    if (c.panelInUse) {
        other.setDesignedRoot(&otherRoot);
        other.setDesignPanel(&panel);
        other.setActive(true);
    }
    TDesigner designer;
    if (c.withRoot)
        designer.setDesignedRoot(&root);
    if (c.withPanel)
        designer.setDesignPanel(&panel);

    EXPECT_EQ(errorOf([&] { designer.setActive(true); }), QString::fromUtf8(c.message));
    EXPECT_FALSE(designer.isActive());
    EXPECT_EQ(root.boundsRect(), QRect(30, 40, 100, 50));
    EXPECT_FALSE(root.isDesigning());
    // Undoes the parenting set above before the locals go out of scope.
    root.setParentControl(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Designer, ActivationErrors, ::testing::ValuesIn(activationCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DesignerTest, ActivationMovesTheRootToTheOriginAndDeactivationPutsItBack)
{
    designer->setActive(false);
    // The root's place before activation, (25, 35), is what deactivation restores.
    root->setBounds(25, 35, 600, 400);
    designer->setActive(true);
    EXPECT_EQ(root->boundsRect(), QRect(0, 0, 600, 400));
    EXPECT_TRUE(root->isDesigning());
    ASSERT_EQ(designer->selection().count(), 1);
    EXPECT_EQ(designer->selection().current(), root.get());
    EXPECT_EQ(panel->engine(), designer->engine());

    // The size changed while designing is kept, and only the position goes back.
    root->setBounds(0, 0, 300, 200);
    designer->setActive(false);
    EXPECT_EQ(root->boundsRect(), QRect(25, 35, 300, 200)); // saved place, current size
    EXPECT_FALSE(root->isDesigning());
    EXPECT_EQ(panel->engine(), nullptr);
    EXPECT_EQ(designer->selection().count(), 0);
    EXPECT_EQ(designer->selection().current(), nullptr);
}

TEST_F(DesignerTest, OperationsNeedAnActiveDesigner)
{
    addLabel(QRect(10, 10, 50, 20));
    designer->setActive(false);
    const QString inactive = QStringLiteral("Desenho deve esta ativo");
    // Each of these throws the same inactive message. canCopy and canPaste just answer false
    // instead of throwing.
    const std::function<void()> operations[] = {
        [&] { designer->selectAll(); },
        [&] { designer->deleteSelection(); },
        [&] { designer->lockAll(7); },
        [&] { designer->copyToClipboard(); },
        [&] { designer->pasteFromClipboard(); },
        [&] { designer->uniqueName(QStringLiteral("TVQLabel")); },
        [&] { designer->selection().add(root.get()); },
        [&] { designer->selection().clear(); },
        [&] { designer->selection().align(daNearEdges, daNone); },
        [&] { designer->selection().alignToGrid(); },
        [&] { designer->selection().bringToFront(); },
        [&] { designer->selection().lock(7); },
    };
    for (const auto &operation : operations)
        EXPECT_EQ(errorOf(operation), inactive);
    EXPECT_FALSE(designer->canCopy());
    EXPECT_FALSE(designer->canPaste());
    // Index checks come first even when inactive; the message carries the bad index.
    EXPECT_EQ(errorOf([&] { designer->selection().items(0); }),
              QStringLiteral("Lista de índices fora de faixa (0)"));

    designer->setActive(true);
    // While active, the root and the panel cannot be replaced.
    EXPECT_EQ(errorOf([&] { designer->setDesignedRoot(nullptr); }), inactive);
    EXPECT_EQ(errorOf([&] { designer->setDesignPanel(nullptr); }), inactive);
    // Once active, only the root is selected, so index 1 is already out of range.
    EXPECT_EQ(errorOf([&] { designer->selection().items(1); }),
              QStringLiteral("Lista de índices fora de faixa (1)"));
}

TEST_F(DesignerTest, FreeingTheRootOrThePanelDeactivates)
{
    addLabel(QRect(10, 10, 50, 20));
    designer->selectAll();
    // Freeing the root deactivates the designer, forgets the root and detaches the engine from the
    // panel. The same follows below for freeing the panel, which leaves the root no longer
    // designing.
    root.reset();
    EXPECT_FALSE(designer->isActive());
    EXPECT_EQ(designer->designedRoot(), nullptr);
    EXPECT_EQ(panel->engine(), nullptr);

    root = std::make_unique<TestBox>();
    designer->setDesignedRoot(root.get());
    designer->setActive(true);
    panel.reset();
    EXPECT_FALSE(designer->isActive());
    EXPECT_EQ(designer->designPanel(), nullptr);
    EXPECT_FALSE(root->isDesigning());
}

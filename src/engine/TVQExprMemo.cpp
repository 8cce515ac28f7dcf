/*
 * Merges the values of braced expressions into a memo's lines during a print run. beginPrint
 * prepares the merger from the stored lines and the run's datasets, printText joins the merged
 * lines, and endPrint unprepares the merger. Without a prepared merger, the element prints as a
 * plain memo through the base class.
 */
#include "engine/TVQExprMemo.h"

#include "engine/PrintContext.h"

namespace vq {

TVQExprMemo::TVQExprMemo(Component *owner) : TVQCustomMemo(owner) {}

const ClassInfo &TVQExprMemo::staticClassInfo()
{
    static const ClassInfo info = [] {
        const auto p = [](const char *name) { return labelProperty(QString::fromLatin1(name)); };
        return ClassInfo(
            QStringLiteral("TVQExprMemo"), &TVQCustomMemo::staticClassInfo(),
            createOwned<TVQExprMemo>,
            {published(QStringLiteral("RemoveBlankLines"), PropertyKind::Boolean,
                       &TVQExprMemo::removeBlankLines, &TVQExprMemo::setRemoveBlankLines),
             p("Alignment"), p("AlignToBand"), p("AutoSize"), p("AutoStretch"), p("Color"),
             p("Font"), linesProperty(), p("ParentFont"), p("Transparent"), p("WordWrap")});
    }();
    return info;
}

void TVQExprMemo::beginPrint(PrintSetup &setup)
{
    TVQCustomMemo::beginPrint(setup);
    m_merger.prepare(constLines()->lines(), setup.dataSets());
}

void TVQExprMemo::endPrint()
{
    // Unprepares only a prepared merger, so endPrint without a prior beginPrint leaves the merger
    // untouched.
    if (m_merger.isPrepared())
        m_merger.unprepare();
    TVQCustomMemo::endPrint();
}

QString TVQExprMemo::printText(const PrintContext &context)
{
    if (!m_merger.isPrepared())
        return TVQCustomMemo::printText(context);
    // The lines are joined with a lone carriage return, so merged lines "A" and "B" give "A\rB";
    // blank lines are dropped by the merger when RemoveBlankLines is on.
    return m_merger.merge(m_removeBlankLines).join(u'\r');
}

} // namespace vq

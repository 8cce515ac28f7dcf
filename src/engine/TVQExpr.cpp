/*
 * Prints the value of an expression through an evaluator that exists only during a print run.
 * beginPrint builds it and prepares it with the run's datasets and functions. aggregate and print
 * advance or reset it, printText reads its value, and endPrint drops it. Outside a run there is no
 * evaluator, so printText yields an empty text and aggregate does nothing. A numeric value goes
 * through the Mask when one is set.
 */
#include "engine/TVQExpr.h"

#include "engine/PrintContext.h"
#include "engine/expr/NumberMask.h"
#include "engine/expr/TVQEvaluator.h"

namespace vq {

TVQExpr::TVQExpr(Component *owner) : TVQCustomLabel(owner) {}

TVQExpr::~TVQExpr() = default;

const ClassInfo &TVQExpr::staticClassInfo()
{
    static const ClassInfo info = [] {
        const auto p = [](const char *name) { return labelProperty(QString::fromLatin1(name)); };
        return ClassInfo(QStringLiteral("TVQExpr"), &TVQCustomLabel::staticClassInfo(),
                         createOwned<TVQExpr>,
                         {p("Alignment"), p("AlignToBand"), p("AutoSize"), p("AutoStretch"),
                          p("BiDiMode"), p("ParentBiDiMode"), p("Font"), p("Color"),
                          published(QStringLiteral("Master"), PropertyKind::Reference,
                                    &TVQExpr::master, &TVQExpr::setMaster),
                          p("OnPrint"), p("ParentFont"),
                          published(QStringLiteral("ResetAfterPrint"), PropertyKind::Boolean,
                                    &TVQExpr::resetAfterPrint, &TVQExpr::setResetAfterPrint),
                          p("Transparent"), p("WordWrap"),
                          published(QStringLiteral("Expression"), PropertyKind::String,
                                    &TVQExpr::expression, &TVQExpr::setExpression),
                          published(QStringLiteral("Mask"), PropertyKind::String, &TVQExpr::mask,
                                    &TVQExpr::setMask)});
    }();
    return info;
}

void TVQExpr::setExpression(const QString &value)
{
    // An equal text returns early, so textChanged fires only on a real change.
    if (value == m_expression)
        return;
    m_expression = value;
    textChanged();
}

QString TVQExpr::designText() const
{
    return m_expression.isEmpty() ? QStringLiteral("(none)") : m_expression;
}

void TVQExpr::beginPrint(PrintSetup &setup)
{
    TVQCustomLabel::beginPrint(setup);
    // Each run gets a fresh evaluator, and make_unique replaces any evaluator still held from
    // before.
    m_evaluator = std::make_unique<TVQEvaluator>();
    m_evaluator->setDataSets(setup.dataSets());
    m_evaluator->setEnvironment(setup.functions());
    m_evaluator->prepare(m_expression);
    // Registration comes after prepare, and a set Master registers the element even when the
    // expression itself does not aggregate.
    if (master() || m_evaluator->isAggregate())
        setup.registerAggregate(this);
    // Reset once before the first record, so the run starts from a cleared value.
    m_evaluator->reset();
}

void TVQExpr::endPrint()
{
    m_evaluator.reset(); // unprepares
    TVQCustomLabel::endPrint();
}

void TVQExpr::aggregate()
{
    if (m_evaluator)
        m_evaluator->aggregate();
}

void TVQExpr::print(PrintContext &context)
{
    TVQCustomLabel::print(context);
    // With ResetAfterPrint, the running value starts over after each printed value; the base
    // prints first, so the printed text still holds the value gathered so far.
    if (m_resetAfterPrint && m_evaluator)
        m_evaluator->reset();
}

QString TVQExpr::printText(const PrintContext &)
{
    if (!m_evaluator)
        return {};
    const TVQEvResult value = m_evaluator->value();
    // Non-numeric results such as texts, Booleans and errors print as their text and never reach
    // the Mask.
    if (!value.isNumeric())
        return value.text();
    if (m_mask.isEmpty())
        return value.text();
    // When the mask formatter gives no value, the element prints an empty text rather than the
    // unmasked number.
    return NumberMask::format(m_mask, value.toFloat()).value_or(QString());
}

} // namespace vq

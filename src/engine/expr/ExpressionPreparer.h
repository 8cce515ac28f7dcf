#pragma once

#include "engine/expr/TVQEvElement.h"

#include <QList>
#include <QStringView>

#include <memory>
#include <vector>

namespace vq {

class FieldSource;
class TVQEvEnvironment;

// Turns an expression text into the evaluator's prefix element sequence. The text is split
// top-down: a comparison level (the whole text and the inside of parentheses), an additive
// level ("+", "-", " or "), a multiplicative level ("*", "/", " and ") and a factor level.
// Each splitting level splits at the first operator, from the left, found outside strings,
// brackets and parentheses, and never at the first or the last character; the right part of
// "-" and "/" has its "+"/"-" (or "*"/"/") exchanged so that chains go from left to right.
// Mistakes become error elements; nesting deeper than maxDepth() becomes the error element
// "Expression too complex", so that neither preparing nor evaluating runs out of stack.
class ExpressionPreparer
{
public:
    using Sequence = std::vector<std::unique_ptr<TVQEvElement>>;

    // Appends to sequence; dataSets and environment are where names are looked up.
    ExpressionPreparer(const QList<const FieldSource *> &dataSets, TVQEvEnvironment *environment,
                       Sequence &sequence);

    // Prepares text at the comparison level.
    void prepare(const QString &text);

    static constexpr int maxDepth() { return 1000; }

private:
    void comparison(QStringView text);
    void additive(QStringView text);
    void multiplicative(QStringView text);
    void factor(QStringView text);
    void number(QStringView text);
    void nameOrCall(QStringView text);
    void name(const QString &text);
    void error(const QString &message);
    bool tooDeep();

    const QList<const FieldSource *> &m_dataSets;
    TVQEvEnvironment *m_environment;
    Sequence &m_sequence;
    int m_depth = 0;
};

} // namespace vq

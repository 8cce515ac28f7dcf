#pragma once

#include "engine/expr/TMemoEvaluator.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

namespace vq {

class FieldSource;

// Merges the values of the "{expression}"s written in an expression memo's lines into them.
// A line gives up its expressions from the left: the first "{" and the first "}" after it with
// at least one character between them; "{}" and a "}" with no "{" before it stay as text.
class ExprMemoMerger
{
public:
    // Takes the expressions out of lines and prepares each with dataSets (not owned, must
    // outlive the preparation) and no report functions: fields and global functions only.
    void prepare(const QStringList &lines, const QList<const FieldSource *> &dataSets);
    // The lines with each expression's text at its place (an error value as nothing); with
    // removeBlankLines, lines left empty are dropped. Lines without expressions stay as given.
    QStringList merge(bool removeBlankLines);
    // Drops the expressions and returns the lines given to prepare().
    QStringList unprepare();

    bool isPrepared() const { return m_prepared; }
    int expressionCount() const { return static_cast<int>(m_evaluators.size()); }
    // The lines with their expressions taken out.
    const QStringList &strippedLines() const { return m_stripped; }

private:
    QStringList m_original;
    QStringList m_stripped;
    std::vector<std::unique_ptr<TMemoEvaluator>> m_evaluators;
    bool m_prepared = false;
};

} // namespace vq

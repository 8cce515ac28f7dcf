/*
 * Cuts each "{expression}" out of memo lines, keeping an evaluator that knows its line and its
 * position in the cut line. merge puts the values back at those positions. merge works on a copy
 * of the cut lines, so it can run again after one prepare; prepare first calls unprepare to drop
 * earlier state.
 */
#include "engine/expr/ExprMemoMerger.h"

namespace vq {

void ExprMemoMerger::prepare(const QStringList &lines, const QList<const FieldSource *> &dataSets)
{
    unprepare();
    m_original = lines;
    m_stripped = lines;
    for (int l = 0; l < m_stripped.size(); ++l) {
        QString &line = m_stripped[l];
        qsizetype from = 0;
        for (;;) {
            const qsizetype open = line.indexOf(QLatin1Char('{'), from);
            const qsizetype close = open < 0 ? -1 : line.indexOf(QLatin1Char('}'), open + 1);
            if (close < 0)
                break;
            if (close == open + 1) { // "{}" is text
                from = close + 1;
                continue;
            }
            const QString expression = line.mid(open + 1, close - open - 1);
            line.remove(open, close - open + 1);
            auto evaluator = std::make_unique<TMemoEvaluator>(l, static_cast<int>(open));
            evaluator->setDataSets(dataSets);
            evaluator->prepare(expression);
            m_evaluators.push_back(std::move(evaluator));
            // "a{x}b{y}" becomes "ab" with x at 1 and y at 2, both positions in the cut line.
            from = open;
        }
    }
    m_prepared = true;
}

QStringList ExprMemoMerger::merge(bool removeBlankLines)
{
    if (m_evaluators.empty())
        return m_stripped;
    QStringList lines = m_stripped;
    // Back to front, so inserting a value never moves a place that is still to be filled.
    for (auto it = m_evaluators.rbegin(); it != m_evaluators.rend(); ++it) {
        const TVQEvResult value = (*it)->value();
        lines[(*it)->line()].insert((*it)->position(), value.isError() ? QString() : value.text());
    }
    if (removeBlankLines)
        lines.removeAll(QString());
    return lines;
}

QStringList ExprMemoMerger::unprepare()
{
    m_evaluators.clear();
    m_stripped.clear();
    m_prepared = false;
    return std::exchange(m_original, QStringList());
}

} // namespace vq

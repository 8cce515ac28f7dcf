#pragma once

#include "engine/expr/TVQEvElement.h"
#include "engine/expr/TVQEvResult.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace vq {

class FieldSource;
class TVQEvEnvironment;

// Prepares an expression text into a prefix sequence of elements, then evaluates it any
// number of times. Names are looked up at preparation: first as fields of the datasets, then in
// the report-function list (the environment), then in the global list. Nothing in the
// expression text makes preparing or evaluating throw: mistakes become error values.
class TVQEvaluator
{
public:
    TVQEvaluator();
    virtual ~TVQEvaluator();
    TVQEvaluator(const TVQEvaluator &) = delete;
    TVQEvaluator &operator=(const TVQEvaluator &) = delete;

    // The datasets searched for field names, in order; not owned, and they must outlive the
    // prepared sequence. Used by the next prepare().
    void setDataSets(const QList<const FieldSource *> &dataSets) { m_dataSets = dataSets; }
    const QList<const FieldSource *> &dataSets() const { return m_dataSets; }
    // The report-function list searched after the datasets; may be null; not owned. Used by the
    // next prepare().
    void setEnvironment(TVQEvEnvironment *environment) { m_environment = environment; }
    TVQEvEnvironment *environment() const { return m_environment; }

    // Builds the sequence (unpreparing first when prepared); an empty text is prepared as "' '".
    // Holds the global function list prepared until unprepare().
    void prepare(const QString &expression);
    void unprepare();
    bool isPrepared() const { return m_prepared; }
    const QString &expression() const { return m_expression; }

    // The expression's value. Throws VortiqError "Evaluator not prepared" when not prepared.
    TVQEvResult value();
    // One aggregation step of every aggregate function; the value is discarded. Throws like
    // value().
    void aggregate();
    // Clears the aggregate functions' running values.
    void reset();
    // Whether the expression calls an aggregate function.
    bool isAggregate() const;

    // Replaces the prepared sequence by one constant: how the report engine keeps PAGENUMBER,
    // COLUMNNUMBER and REPORTTITLE current. Throws like value().
    void setConstantValue(const TVQEvResult &value);

    // The sequence as text, elements separated by blanks (see TVQEvElement::describe()).
    QString describeSequence() const;

    // For the elements: evaluates the element at the read position and moves past it.
    TVQEvResult evaluateNext();
    // Whether the read position is at an argument end (or at the end of the sequence).
    bool atArgumentEnd() const;
    void skipArgumentEnd();
    bool isAggregating() const { return m_aggregating; }

private:
    friend class TVQEvEnvironment;

    void requirePrepared() const;

    std::vector<std::unique_ptr<TVQEvElement>> m_elements;
    size_t m_position = 0;
    bool m_prepared = false;
    bool m_aggregating = false;
    // False for the global list's own entries, which must not hold their own list.
    bool m_usesGlobalList = true;
    QString m_expression;
    QList<const FieldSource *> m_dataSets;
    TVQEvEnvironment *m_environment = nullptr;
};

} // namespace vq

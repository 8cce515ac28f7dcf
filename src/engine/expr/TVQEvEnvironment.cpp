/*
 * Manages lists of report functions. Entries are shared pointers found by upper-cased name.
 * Preparing binds each entry's evaluator to the list's datasets and to the list itself, then
 * parses its expression. Preparation is counted, so nested prepare/unprepare pairs act only at the
 * outermost level.
 */
#include "engine/expr/TVQEvEnvironment.h"

#include "engine/expr/DateTimeText.h"

#include <QDateTime>

namespace vq {

TVQEvEnvironment::~TVQEvEnvironment()
{
    // Entries referring to each other keep each other alive through their sequences.
    for (const auto &function : m_functions)
        function->evaluator().unprepare();
}

TVQEvEnvironment &TVQEvEnvironment::global()
{
    // Never destroyed: evaluators that outlive static destruction still release it safely.
    static TVQEvEnvironment *const list = [] {
        auto *l = new TVQEvEnvironment;
        l->m_isGlobal = true;
        const QDateTime start = QDateTime::currentDateTime();
        const auto quoted = [](const QString &t) {
            return QLatin1Char('\'') + t + QLatin1Char('\'');
        };
        l->setFunction(QStringLiteral("AppStartTime"), quoted(timeText(start.time())));
        l->setFunction(QStringLiteral("AppStartDate"), quoted(dateText(start.date())));
        l->setFunction(QStringLiteral("AppName"), quoted(QStringLiteral("Vortiq Professional")));
        return l;
    }();
    return *list;
}

void TVQEvEnvironment::setFunction(const QString &name, const QString &expression)
{
    std::shared_ptr<TVQEvEmbeddedFunction> function = find(name);
    if (function) {
        function->setExpression(expression);
    } else {
        function = std::make_shared<TVQEvEmbeddedFunction>(name, expression);
        // An entry of a non-global list makes its evaluator take and release a preparation of the
        // global list along with its own; entries of the global list do not.
        function->evaluator().m_usesGlobalList = !m_isGlobal;
        m_functions.push_back(function);
    }
    // Re-parses at once, so a new expression takes effect in a running list.
    if (isPrepared())
        prepareEntry(*function);
}

bool TVQEvEnvironment::removeFunction(const QString &name)
{
    const QString key = name.toUpper();
    for (auto it = m_functions.begin(); it != m_functions.end(); ++it) {
        if ((*it)->name() == key) {
            (*it)->evaluator().unprepare();
            m_functions.erase(it);
            return true;
        }
    }
    return false;
}

void TVQEvEnvironment::clear()
{
    for (const auto &function : m_functions)
        function->evaluator().unprepare();
    m_functions.clear();
}

void TVQEvEnvironment::addReportDefaults()
{
    setFunction(QStringLiteral("PAGENUMBER"), QStringLiteral("0"));
    setFunction(QStringLiteral("COLUMNNUMBER"), QStringLiteral("0"));
    setFunction(QStringLiteral("REPORTTITLE"), QStringLiteral("''"));
}

std::shared_ptr<TVQEvEmbeddedFunction> TVQEvEnvironment::find(const QString &name) const
{
    const QString key = name.toUpper();
    for (const auto &function : m_functions)
        if (function->name() == key)
            return function;
    return nullptr;
}

QStringList TVQEvEnvironment::names() const
{
    QStringList list;
    for (const auto &function : m_functions)
        list << function->name();
    return list;
}

void TVQEvEnvironment::prepare(const QList<const FieldSource *> &dataSets)
{
    // Only the first of nested calls prepares: after two prepare() calls, two unprepare() calls
    // are needed before entries are released.
    if (m_preparations++ > 0)
        return;
    m_dataSets = dataSets;
    for (const auto &function : m_functions)
        prepareEntry(*function);
}

void TVQEvEnvironment::unprepare()
{
    // Unpreparing a list that is not prepared does nothing, so the count never goes below zero.
    if (m_preparations == 0 || --m_preparations > 0)
        return;
    for (const auto &function : m_functions)
        function->evaluator().unprepare();
    m_dataSets.clear();
}

bool TVQEvEnvironment::setConstant(const QString &name, const TVQEvResult &value)
{
    const std::shared_ptr<TVQEvEmbeddedFunction> function = find(name);
    // The entry must be prepared, since setConstantValue replaces its prepared elements.
    if (!function || !function->evaluator().isPrepared())
        return false;
    function->evaluator().setConstantValue(value);
    return true;
}

void TVQEvEnvironment::prepareEntry(TVQEvEmbeddedFunction &function)
{
    // Datasets and environment are set before prepare, which parses the expression against them.
    function.evaluator().setDataSets(m_dataSets);
    function.evaluator().setEnvironment(this);
    function.evaluator().prepare(function.expression());
}

} // namespace vq

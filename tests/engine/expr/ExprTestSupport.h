#pragma once

#include "engine/expr/FieldSource.h"
#include "engine/expr/TVQEvEnvironment.h"
#include "engine/expr/TVQEvaluator.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

namespace vq::test {

// A value as vortiq-cli prints it: "integer 9", "error Cannot divide by 0".
inline QString shown(const TVQEvResult &value)
{
    return TVQEvResult::kindName(value.kind()).toLower() + QLatin1Char(' ') + value.text();
}

// Prepares and evaluates once.
inline QString evaluate(const QString &expression, const QList<const FieldSource *> &dataSets = {},
                        TVQEvEnvironment *environment = nullptr)
{
    TVQEvaluator evaluator;
    evaluator.setDataSets(dataSets);
    evaluator.setEnvironment(environment);
    evaluator.prepare(expression);
    return shown(evaluator.value());
}

// The prepared sequence as text.
inline QString sequence(const QString &expression, const QList<const FieldSource *> &dataSets = {})
{
    TVQEvaluator evaluator;
    evaluator.setDataSets(dataSets);
    evaluator.prepare(expression);
    return evaluator.describeSequence();
}

// Number texts depend on the locale: tests run in the C locale unless they pick another.
class LocaleScope
{
public:
    explicit LocaleScope(const QLocale &locale) : m_saved(QLocale())
    {
        QLocale::setDefault(locale);
    }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

class ExprTest : public testing::Test
{
protected:
    LocaleScope m_locale{QLocale::c()};
};

} // namespace vq::test

// Lets failing rows print their texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

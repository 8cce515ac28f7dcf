/*
 * Parses expression text by recursive splitting into a prefix element sequence. A level that finds
 * its operator pushes the operator element, then prepares the left part and then the right, so "1
 * + 2" gives Add, 1, 2; a call pushes its function element, each argument, then an argument-end
 * element. ScanState, shared by findOperator and exchanged, tells which characters stand at the
 * top level. Every level function raises m_depth through DepthGuard, and past maxDepth() pushes an
 * error element instead of going deeper. Names are looked up in the datasets, then the
 * environment, then the global environment.
 */
#include "engine/expr/ExpressionPreparer.h"

#include "engine/expr/FieldSource.h"
#include "engine/expr/TVQEvElementArgumentEnd.h"
#include "engine/expr/TVQEvElementConstant.h"
#include "engine/expr/TVQEvElementDataField.h"
#include "engine/expr/TVQEvElementError.h"
#include "engine/expr/TVQEvElementNot.h"
#include "engine/expr/TVQEvElementOperator.h"
#include "engine/expr/TVQEvElementString.h"
#include "engine/expr/TVQEvElementWrapper.h"
#include "engine/expr/TVQEvEnvironment.h"
#include "engine/expr/TVQFunctionLibrary.h"

#include <QLocale>

namespace vq {

namespace {

using Op = TVQEvElementOperator::Operator;

// Where a splitting level stands while it reads a text from the left.
struct ScanState
{
    bool inString = false;
    bool inBrackets = false;
    int depth = 0;

    bool atTopLevel() const { return !inString && !inBrackets && depth == 0; }

    void pass(QChar c)
    {
        // A quote inside brackets is part of the name, and brackets do not nest: the first ']'
        // ends them. Parentheses count only outside strings and brackets, so "(')'" leaves depth
        // 1.
        if (c == QLatin1Char('\'')) {
            if (!inBrackets)
                inString = !inString;
        } else if (!inString) {
            if (c == QLatin1Char('['))
                inBrackets = true;
            else if (c == QLatin1Char(']'))
                inBrackets = false;
            else if (!inBrackets && c == QLatin1Char('('))
                ++depth;
            else if (!inBrackets && c == QLatin1Char(')'))
                --depth;
        }
    }
};

struct Match
{
    Op op;
    // Characters the operator takes, so the right operand starts at i + length; " or " takes 4
    // with its blanks.
    int length;
};

// A blank, the word in any letter case and a blank, starting at position i.
bool blankWordAt(QStringView text, int i, QLatin1String word)
{
    // Index of the closing blank, which must lie before the end of text; with i at least 1 a word
    // needs text on both sides. In "a or b", i = 1 and end = 4.
    const int end = i + static_cast<int>(word.size()) + 1;
    if (end >= text.size() || text[i] != QLatin1Char(' ') || text[end] != QLatin1Char(' '))
        return false;
    return text.mid(i + 1, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

std::optional<Match> comparisonAt(QStringView text, int i)
{
    const QChar c = text[i];
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    // Two-character operators are tried first, so "<=" is not split as "<" followed by "=".
    if (c == QLatin1Char('<')) {
        if (next == QLatin1Char('>'))
            return Match{Op::NotEqual, 2};
        if (next == QLatin1Char('='))
            return Match{Op::LessEqual, 2};
        return Match{Op::Less, 1};
    }
    if (c == QLatin1Char('>'))
        return next == QLatin1Char('=') ? Match{Op::GreaterEqual, 2} : Match{Op::Greater, 1};
    if (c == QLatin1Char('='))
        return Match{Op::Equal, 1};
    return std::nullopt;
}

std::optional<Match> additiveAt(QStringView text, int i)
{
    if (text[i] == QLatin1Char('+'))
        return Match{Op::Add, 1};
    if (text[i] == QLatin1Char('-'))
        return Match{Op::Subtract, 1};
    if (blankWordAt(text, i, QLatin1String("or")))
        return Match{Op::Or, 4};
    return std::nullopt;
}

std::optional<Match> multiplicativeAt(QStringView text, int i)
{
    if (text[i] == QLatin1Char('*'))
        return Match{Op::Multiply, 1};
    if (text[i] == QLatin1Char('/'))
        return Match{Op::Divide, 1};
    if (blankWordAt(text, i, QLatin1String("and")))
        return Match{Op::And, 5};
    return std::nullopt;
}

// The first operator from the left at the top level, never at the first or last character.
template <typename Matcher>
std::optional<std::pair<int, Match>> findOperator(QStringView text, Matcher matcher)
{
    ScanState state;
    for (int i = 0; i < text.size(); ++i) {
        // Skipping the first character keeps a leading sign, as in "-3", from being taken as
        // subtraction. The state is checked before the character passes, so a closing ")" still
        // counts as inside.
        if (i >= 1 && i <= text.size() - 2 && state.atTopLevel()) {
            if (const std::optional<Match> m = matcher(text, i))
                return std::make_pair(i, *m);
        }
        state.pass(text[i]);
    }
    return std::nullopt;
}

// Swaps a and b where they stand at the top level. Bracketed names keep their characters, so
// 10 - [NET-VALUE] still names the field NET-VALUE.
QString exchanged(QStringView text, QChar a, QChar b)
{
    QString out = text.toString();
    ScanState state;
    for (QChar &c : out) {
        const QChar original = c;
        if (state.atTopLevel()) {
            if (c == a)
                c = b;
            else if (c == b)
                c = a;
        }
        state.pass(original);
    }
    return out;
}

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Every character at or below a blank counts, control characters included.
    while (begin < end && text[begin].unicode() <= ' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= ' ')
        --end;
    return text.mid(begin, end - begin);
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Arguments split at commas outside strings and parentheses (brackets are not looked at).
QList<QStringView> splitArguments(QStringView text)
{
    QList<QStringView> pieces;
    // Empty text gives no arguments, so "F()" calls F with none.
    if (text.isEmpty())
        return pieces;
    bool inString = false;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\''))
            inString = !inString;
        else if (inString)
            continue;
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            pieces << text.mid(start, i - start);
            start = i + 1;
        }
    }
    // The last piece is always added, so "1," gives "1" and an empty argument.
    pieces << text.mid(start);
    return pieces;
}

} // namespace

// Keeps references to dataSets and sequence, which must outlive the preparer; environment may be
// null.
ExpressionPreparer::ExpressionPreparer(const QList<const FieldSource *> &dataSets,
                                       TVQEvEnvironment *environment, Sequence &sequence)
    : m_dataSets(dataSets), m_environment(environment), m_sequence(sequence)
{
}

void ExpressionPreparer::prepare(const QString &text)
{
    comparison(text);
}

// Counts the nesting of the level functions for as long as one runs.
struct DepthGuard
{
    int &depth;
    // Raises the depth on entry and lowers it on every way out, early returns included.
    explicit DepthGuard(int &d) : depth(++d) {}
    ~DepthGuard() { --depth; }
};

bool ExpressionPreparer::tooDeep()
{
    // The level that crosses the limit becomes one error element and returns, so nothing below it
    // is prepared.
    if (m_depth <= maxDepth())
        return false;
    error(QStringLiteral("Expression too complex"));
    return true;
}

void ExpressionPreparer::comparison(QStringView text)
{
    DepthGuard guard(m_depth);
    if (tooDeep())
        return;
    const auto found = findOperator(text, comparisonAt);
    if (!found) {
        additive(text);
        return;
    }
    const auto [i, match] = *found;
    // Only one comparison is split here: both parts go to the additive level, which does not split
    // a further comparison operator.
    m_sequence.push_back(std::make_unique<TVQEvElementOperator>(match.op));
    additive(text.left(i));
    additive(text.mid(i + match.length));
}

void ExpressionPreparer::additive(QStringView text)
{
    DepthGuard guard(m_depth);
    if (tooDeep())
        return;
    const auto found = findOperator(text, additiveAt);
    if (!found) {
        multiplicative(text);
        return;
    }
    const auto [i, match] = *found;
    m_sequence.push_back(std::make_unique<TVQEvElementOperator>(match.op));
    // The left part holds no additive operator at the top level, since the first one from the left
    // was taken.
    multiplicative(text.left(i));
    const QStringView right = text.mid(i + match.length);
    // Swapping makes chains run left to right: in "a - b + c" the right part " b + c" becomes " b
    // - c", and a - (b - c) equals a - b + c.
    if (match.op == Op::Subtract)
        additive(exchanged(right, QLatin1Char('+'), QLatin1Char('-')));
    else
        additive(right);
}

void ExpressionPreparer::multiplicative(QStringView text)
{
    DepthGuard guard(m_depth);
    if (tooDeep())
        return;
    const auto found = findOperator(text, multiplicativeAt);
    if (!found) {
        factor(text);
        return;
    }
    const auto [i, match] = *found;
    m_sequence.push_back(std::make_unique<TVQEvElementOperator>(match.op));
    factor(text.left(i));
    const QStringView right = text.mid(i + match.length);
    // The same for division: "a / b * c" gives a / (b / c), which equals a * c / b.
    if (match.op == Op::Divide)
        multiplicative(exchanged(right, QLatin1Char('*'), QLatin1Char('/')));
    else
        multiplicative(right);
}

void ExpressionPreparer::factor(QStringView whole)
{
    DepthGuard guard(m_depth);
    if (tooDeep())
        return;
    const QStringView text = trimmed(whole);
    const qsizetype n = text.size();
    // The operand after "not" goes to the additive level, so "not a or b" gives Not, Or, a, b,
    // negating the whole "or".
    if (n >= 3 && text.left(3).compare(QLatin1String("not"), Qt::CaseInsensitive) == 0) {
        m_sequence.push_back(std::make_unique<TVQEvElementNot>());
        additive(text.mid(3));
        return;
    }
    const QChar first = n > 0 ? text[0] : QChar();
    const QChar last = n > 0 ? text[n - 1] : QChar();
    if (first == QLatin1Char('\'')) {
        if (last == QLatin1Char('\'')) {
            const QStringView inside = text.mid(1, std::max<qsizetype>(n - 2, 0));
            m_sequence.push_back(std::make_unique<TVQEvElementString>(inside.toString()));
        } else {
            error(QStringLiteral("Missing '"));
        }
    } else if (first == QLatin1Char('(')) {
        // The inside starts again at the comparison level.
        if (last == QLatin1Char(')') && n >= 2)
            comparison(text.mid(1, n - 2));
        else
            error(QStringLiteral("Missing )"));
    } else if (first == QLatin1Char('+')) {
        // A unary plus is dropped.
        factor(text.mid(1));
    } else if (first == QLatin1Char('-')) {
        // A unary minus becomes subtraction from zero: "-2" gives Subtract, 0, 2.
        additive(QString(QStringLiteral("0-") + text.mid(1).toString()));
    } else if (isAsciiDigit(first)) {
        number(text);
    } else if (first.isLetter()) {
        nameOrCall(text);
    } else if (first == QLatin1Char('[')) {
        if (last == QLatin1Char(']') && n >= 2)
            name(text.mid(1, n - 2).toString());
        else
            error(QStringLiteral("Missing ]"));
    } else {
        error(QStringLiteral("Error in expression : ") + text.toString());
    }
}

void ExpressionPreparer::number(QStringView text)
{
    qsizetype digits = 0;
    while (digits < text.size() && isAsciiDigit(text[digits]))
        ++digits;
    // Digits only are read as int. Digits beyond the int range fail toInt and take the float path,
    // so "3000000000" becomes a float constant.
    if (digits == text.size()) {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (ok) {
            m_sequence.push_back(
                std::make_unique<TVQEvElementConstant>(TVQEvResult::fromInteger(value)));
            return;
        }
    }
    for (qsizetype i = digits; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isAsciiDigit(c) && c != QLatin1Char('+') && c != QLatin1Char('-')
            && c != QLatin1Char('.') && c != QLatin1Char('E') && c != QLatin1Char('e')) {
            error(QStringLiteral("Illegal character in numeric contant \"%1\"").arg(text));
            return;
        }
    }
    // The point is always the decimal separator here, whatever the locale says.
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok) {
        error(QStringLiteral("Illegal character in numeric contant \"%1\"").arg(text));
        return;
    }
    m_sequence.push_back(std::make_unique<TVQEvElementConstant>(TVQEvResult::fromFloat(value)));
}

void ExpressionPreparer::nameOrCall(QStringView text)
{
    const TVQFunctionLibrary &library = TVQFunctionLibrary::instance();
    const qsizetype open = text.indexOf(QLatin1Char('('));
    // Without "(", a library function becomes a call with no arguments; any other text is looked
    // up as a name in upper case.
    if (open < 0) {
        const QString upper = text.toString().toUpper();
        if (const TVQFunctionLibrary::Entry *entry = library.find(upper)) {
            m_sequence.push_back(entry->createElement());
            m_sequence.push_back(std::make_unique<TVQEvElementArgumentEnd>());
        } else {
            name(upper);
        }
        return;
    }
    if (text.back() != QLatin1Char(')')) {
        error(QStringLiteral("Unknown function : "));
        return;
    }
    const QString functionName = text.left(open).toString().toUpper();
    const TVQFunctionLibrary::Entry *entry = library.find(functionName);
    if (!entry) {
        error(QStringLiteral("Unknown function : ") + functionName);
        return;
    }
    m_sequence.push_back(entry->createElement());
    // The arguments are the text between the first "(" and the final ")", each prepared at the
    // comparison level in turn: "MAX(1,2)" gives the function element, 1, 2 and the argument end.
    for (const QStringView argument : splitArguments(text.mid(open + 1, text.size() - open - 2)))
        comparison(argument);
    m_sequence.push_back(std::make_unique<TVQEvElementArgumentEnd>());
}

void ExpressionPreparer::name(const QString &text)
{
    // The text before the first dot names a dataset and the rest names the field, both matched in
    // upper case: "orders.total" looks only in a source named ORDERS.
    if (!m_dataSets.isEmpty()) {
        const qsizetype dot = text.indexOf(QLatin1Char('.'));
        const QString dataSet = dot < 0 ? QString() : text.left(dot).toUpper();
        const QString field = (dot < 0 ? text : text.mid(dot + 1)).toUpper();
        // Without a dataset, the sources are tried in order and the first holding the field wins;
        // null sources are skipped.
        for (const FieldSource *source : m_dataSets) {
            if (!source || (!dataSet.isEmpty() && source->sourceName().toUpper() != dataSet))
                continue;
            const int index = source->fieldIndex(field);
            if (index >= 0) {
                m_sequence.push_back(std::make_unique<TVQEvElementDataField>(source, index));
                return;
            }
            // With a dataset, only the first source of that name is asked, and a miss falls
            // through to the function lookup.
            if (!dataSet.isEmpty())
                break; // the named dataset has no such field
        }
    }
    // The environment, when there is one, is asked first, so its functions take precedence over
    // global ones of the same name.
    std::shared_ptr<TVQEvEmbeddedFunction> function =
        m_environment ? m_environment->find(text) : nullptr;
    if (!function)
        function = TVQEvEnvironment::global().find(text);
    if (function)
        m_sequence.push_back(std::make_unique<TVQEvElementWrapper>(std::move(function)));
    else
        error(QStringLiteral("Unknown function : ") + text);
}

void ExpressionPreparer::error(const QString &message)
{
    // Errors go into the sequence instead of stopping preparation, so the rest of the text still
    // gets its elements.
    m_sequence.push_back(std::make_unique<TVQEvElementError>(message));
}

} // namespace vq

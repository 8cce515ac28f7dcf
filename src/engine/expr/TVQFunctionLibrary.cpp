/*
 * Builds the program's single, read-only table of functions that expressions can call, and looks
 * names up in it. The constructor fills the entries in order and then indexes each name to its
 * position in the vector. find() upper-cases the name it is given, so only names stored in upper
 * case can ever be found. Each entry makes its element either through its aggregate factory or as
 * a plain function element wrapping its compute pointer.
 */
#include "engine/expr/TVQFunctionLibrary.h"

#include "engine/expr/LibraryFunctions.h"
#include "engine/expr/TVQEvElementAverage.h"
#include "engine/expr/TVQEvElementCount.h"
#include "engine/expr/TVQEvElementExtreme.h"
#include "engine/expr/TVQEvElementSum.h"

namespace vq {

namespace {

// One factory serves every aggregate element that needs no constructor argument; its signature
// matches Entry::createAggregate, so its address can be stored in an entry.
template <typename Element>
std::unique_ptr<TVQEvElementFunction> aggregate()
{
    return std::make_unique<Element>();
}

// MAX and MIN share one element type and differ only in the direction given here, which is why
// they need their own factories.
std::unique_ptr<TVQEvElementFunction> maximum()
{
    return std::make_unique<TVQEvElementExtreme>(TVQEvElementExtreme::Direction::Maximum);
}

std::unique_ptr<TVQEvElementFunction> minimum()
{
    return std::make_unique<TVQEvElementExtreme>(TVQEvElementExtreme::Direction::Minimum);
}

} // namespace

TVQFunctionLibrary::TVQFunctionLibrary()
{
    namespace f = libraryfunctions;
    // Fields in order: name, syntax, type code, description, compute, createAggregate; each entry
    // sets exactly one of the last two, and createElement() uses that choice.
    m_entries.push_back({"IF", "IF(<Exp>, <X>, <Y>)", "5BVV",
                         "Returns <X> or <Y> depending on the boolean expression <Exp>",
                         f::ifFunction, nullptr});
    m_entries.push_back(
        {"STR", "STR(<X>)", "7N", "Convert a numeric <X> to a string", f::strFunction, nullptr});
    m_entries.push_back({"UPPER", "UPPER(<X>)", "7S", "Converts a string to upper case letters",
                         f::upperFunction, nullptr});
    m_entries.push_back({"LOWER", "LOWER(<X>)", "7S", "Converts a string to lower case letters",
                         f::lowerFunction, nullptr});
    m_entries.push_back({"PRETTY", "PRETTY(<X>)", "7S",
                         "Makes the first character upper case and the rest lower case",
                         f::prettyFunction, nullptr});
    m_entries.push_back(
        {"TIME", "TIME", "1", "Return current time as a string", f::timeFunction, nullptr});
    m_entries.push_back(
        {"DATE", "DATE", "1", "Return current date as a string", f::dateFunction, nullptr});
    m_entries.push_back({"COPY", "COPY(<X>, <St>,<Len>)", "7SNN", "Returns a substring of string X",
                         f::copyFunction, nullptr});
    m_entries.push_back(
        {"SUM", "SUM(<X>)", "3N", "Sums the numeric <X>", nullptr, aggregate<TVQEvElementSum>});
    m_entries.push_back({"COUNT", "COUNT", "3", "Increments for each iteration", nullptr,
                         aggregate<TVQEvElementCount>});
    m_entries.push_back({"MAX", "MAX(<X>)", "3V", "Returns the highest <X>", nullptr, maximum});
    m_entries.push_back({"MIN", "MIN(<X>)", "3V", "Returns the lowest <X>", nullptr, minimum});
    m_entries.push_back({"AVERAGE", "AVERAGE(<X>)", "3N", "Returns the average of numeric <X>",
                         nullptr, aggregate<TVQEvElementAverage>});
    m_entries.push_back({"TRUE", "TRUE", "5", "boolean value", f::trueFunction, nullptr});
    m_entries.push_back({"FALSE", "FALSE", "5", "boolean value", f::falseFunction, nullptr});
    m_entries.push_back(
        {"INT", "INT(<X>)", "2N", "Returns the integer part of <X>", f::intFunction, nullptr});
    m_entries.push_back({"FRAC", "FRAC(<X>)", "2N", "Returns the fractional part of <X>",
                         f::fracFunction, nullptr});
    m_entries.push_back(
        {"SQRT", "SQRT(<X>)", "2N", "Returns square root of <X>", f::sqrtFunction, nullptr});
    m_entries.push_back(
        {"DIV", "DIV(<X>, <Y>)", "2NN", "Integer division of <X> by <Y>", f::divFunction, nullptr});
    m_entries.push_back({"TYPEOF", "TYPEOF(<Exp>)", "6N", "Returns the data type of <Exp>",
                         f::typeOfFunction, nullptr});
    m_entries.push_back({"FORMATNUMERIC", "FORMATNUMERIC(<F>,<N>)", "7SN",
                         "Formats numeric <N> using the mask in <F>", f::formatNumericFunction,
                         nullptr});
    // The index is filled only after every push_back, and it stores positions rather than
    // pointers, so vector growth cannot leave it dangling; a repeated name would overwrite the
    // earlier position, leaving the last entry as the one found.
    for (int i = 0; i < static_cast<int>(m_entries.size()); ++i)
        m_index.insert(m_entries[i].name, i);
}

// The aggregate factory is checked first; a plain entry gets a generic function element built from
// its name and compute pointer.
std::unique_ptr<TVQEvElementFunction> TVQFunctionLibrary::Entry::createElement() const
{
    if (createAggregate)
        return createAggregate();
    return std::make_unique<TVQEvElementFunction>(name, compute);
}

const TVQFunctionLibrary &TVQFunctionLibrary::instance()
{
    // A function-local static is built once, on first use, and C++ makes that first initialisation
    // thread-safe; the table never changes afterwards.
    static const TVQFunctionLibrary library;
    return library;
}

const TVQFunctionLibrary::Entry *TVQFunctionLibrary::find(const QString &name) const
{
    // A lookup for "sum" becomes "SUM" and matches the stored key; the pointer returned points
    // into m_entries and stays valid because the table is never modified.
    const auto it = m_index.constFind(name.toUpper());
    return it == m_index.constEnd() ? nullptr : &m_entries[*it];
}

} // namespace vq

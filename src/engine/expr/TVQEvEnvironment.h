#pragma once

#include "engine/expr/TVQEvEmbeddedFunction.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

namespace vq {

class FieldSource;

// An ordered list of named functions (a report's Functions, or the global list), names kept in
// upper case and looked up without regard to case. Preparing is counted: the first prepare()
// prepares every entry (with the given datasets and this list as environment), the last
// unprepare() unprepares them.
class TVQEvEnvironment
{
public:
    TVQEvEnvironment() = default;
    ~TVQEvEnvironment();
    TVQEvEnvironment(const TVQEvEnvironment &) = delete;
    TVQEvEnvironment &operator=(const TVQEvEnvironment &) = delete;

    // The program's global list: APPSTARTTIME, APPSTARTDATE and APPNAME, string constants
    // fixed when it is first used (the program's main calls it at start). Lives for the whole
    // run.
    static TVQEvEnvironment &global();

    // Adds a function at the end, or gives the one of that name a new expression; an entry of a
    // prepared list is prepared again at once.
    void setFunction(const QString &name, const QString &expression);
    // Drops the named function; references already prepared then give "Evaluator not prepared".
    bool removeFunction(const QString &name);
    void clear();
    // PAGENUMBER "0", COLUMNNUMBER "0" and REPORTTITLE "''": a new report's functions.
    void addReportDefaults();

    int count() const { return static_cast<int>(m_functions.size()); }
    const std::shared_ptr<TVQEvEmbeddedFunction> &at(int index) const { return m_functions[index]; }
    // The named function, letter case ignored; null when there is none.
    std::shared_ptr<TVQEvEmbeddedFunction> find(const QString &name) const;
    QStringList names() const;

    // dataSets are not owned and must outlive the prepared entries.
    void prepare(const QList<const FieldSource *> &dataSets = {});
    void unprepare();
    bool isPrepared() const { return m_preparations > 0; }
    int preparations() const { return m_preparations; }

    // Writes value into the named function's prepared expression, which becomes that constant
    // (PAGENUMBER, COLUMNNUMBER, REPORTTITLE during a run). False when the function is missing
    // or the list is not prepared.
    bool setConstant(const QString &name, const TVQEvResult &value);

private:
    void prepareEntry(TVQEvEmbeddedFunction &function);

    std::vector<std::shared_ptr<TVQEvEmbeddedFunction>> m_functions;
    QList<const FieldSource *> m_dataSets;
    int m_preparations = 0;
    bool m_isGlobal = false;
};

} // namespace vq

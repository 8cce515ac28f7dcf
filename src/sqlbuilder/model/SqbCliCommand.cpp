/*
 * Command line form of the builder. It loads a model file into a fresh model through a session on
 * the binding, prints readFile's problems to err, and prints the generated SQL to out.
 */
#include "sqlbuilder/model/SqbCliCommand.h"

#include "kernel/VortiqError.h"
#include "sqlbuilder/model/SqbModel.h"
#include "sqlbuilder/model/SqbSession.h"
#include "sqlbuilder/model/TSQBEngineDBE.h"

namespace vq {

int sqlBuilderCommandOn(TSQBEngine &engine, const QStringList &args, QTextStream &out,
                        QTextStream &err)
{
    // A wrong argument count exits with 2, apart from the exit code 1 of a failed run.
    if (args.size() != 1) {
        err << "usage: vortiq-cli sqlbuilder MODEL.qb\n";
        return 2;
    }
    SqbModel model;
    SqbSession session(engine, model);
    try {
        // Problems reported by readFile are only warnings: they are printed and generation still
        // goes ahead.
        for (const QString &problem : session.readFile(args.first()))
            err << problem << '\n';
        for (const QString &line : session.generateSql())
            out << line << '\n';
    } catch (const VortiqError &e) {
        err << e.message() << '\n';
        return 1;
    }
    return 0;
}

int sqlBuilderCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Without a given binding, a default TSQBEngineDBE is used for the run.
    TSQBEngineDBE engine;
    return sqlBuilderCommandOn(engine, args, out, err);
}

} // namespace vq

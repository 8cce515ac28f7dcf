#pragma once

#include <QStringList>
#include <QTextStream>

// What a vortiq-cli command function returned and printed, for tests that call it directly.
struct CommandRun
{
    int code = 0;
    QString out;
    QString err;
};

// Runs command(args, out, err) and collects what it printed.
template <class Command>
CommandRun runCommand(Command &&command, const QStringList &args)
{
    CommandRun r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.code = command(args, out, err);
    out.flush();
    err.flush();
    return r;
}

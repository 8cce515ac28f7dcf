#pragma once

#include "reportfile/ReportFileCommands.h"

#include <QFile>
#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

// `vortiq-cli dump` of a file the tests wrote, then `build` of that text: the same bytes,
// and dumping them again gives the same text.
inline void expectDumpAndBuildGiveBack(const QString &path)
{
    QString text;
    QString errors;
    QTextStream out(&text);
    QTextStream err(&errors);
    ASSERT_EQ(vq::dumpReportCommand({path}, out, err), 0) << errors.toStdString();
    out.flush();
    QFile textFile(path + QStringLiteral(".txt"));
    ASSERT_TRUE(textFile.open(QIODevice::WriteOnly));
    textFile.write(text.toUtf8());
    textFile.close();

    const QString rebuilt = path + QStringLiteral(".rebuilt");
    const QStringList buildArgs = {textFile.fileName(), QStringLiteral("-o"), rebuilt};
    ASSERT_EQ(vq::buildReportCommand(buildArgs, out, err), 0) << errors.toStdString();
    QFile original(path);
    QFile copy(rebuilt);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll()) << "build of the dump of " << path.toStdString();

    QString again;
    QTextStream againOut(&again);
    ASSERT_EQ(vq::dumpReportCommand({rebuilt}, againOut, err), 0);
    againOut.flush();
    EXPECT_EQ(again, text);
}

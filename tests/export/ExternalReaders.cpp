/*
 * Runs the real programs that open exported files, each in a process with its home, runtime folder
 * and locale set inside a given work folder and with DISPLAY removed. It also wraps two of those
 * programs: LibreOffice conversion and pdftotext. runReader is the one call the other helpers go
 * through; its ReaderRun keeps exit code -1 when the run timed out or did not end normally.
 */
#include "ExternalReaders.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

bool hasProgram(const QString &name)
{
    // findExecutable searches PATH and returns an empty string when the name is not found there.
    return !QStandardPaths::findExecutable(name).isEmpty();
}

ReaderRun runReader(const QString &program, const QStringList &args, const QString &workDir,
                    int timeoutMs)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = workDir + QStringLiteral("/home");
    // mkpath also creates the home folder; the run folder is then limited to its owner.
    QDir().mkpath(home + QStringLiteral("/run"));
    QFile::setPermissions(home + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    // A fixed C.UTF-8 locale keeps the readers' output, such as dates, the same whatever locale
    // the test machine uses.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workDir);
    process.start(program, args);
    ReaderRun run;
    // On timeout the process is killed and waited for, so no child outlives the test; the result
    // keeps exit code -1 and no output.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.err = "timed out";
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString libreOfficeConvert(const QString &file, const QString &filter, const QString &extension,
                           const QString &outDir)
{
    QDir().mkpath(outDir);
    const QString profile =
        QStringLiteral("-env:UserInstallation=file://") + outDir + QStringLiteral("/profile");
    runReader(QStringLiteral("soffice"),
              {QStringLiteral("--headless"), QStringLiteral("--norestore"), profile,
               QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), outDir, file},
              outDir);
    // The name is the input's complete base name plus the extension, so report.rtf becomes
    // outDir/report.pdf; completeBaseName keeps any earlier dots.
    const QString converted = outDir + QLatin1Char('/') + QFileInfo(file).completeBaseName()
                              + QLatin1Char('.') + extension;
    // The file's existence decides success, not the exit code, so an empty string means no file
    // was produced.
    return QFileInfo::exists(converted) ? converted : QString();
}

QString pdfText(const QString &pdf, const QString &workDir)
{
    const ReaderRun run = runReader(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, workDir);
    return QString::fromUtf8(run.out);
}

// SPDX-License-Identifier: MIT
#include "ProgramRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtGlobal>

#include <unistd.h>

Run run(const QStringList& arguments, Output output, const QProcessEnvironment& extra, const QString& programPath,
        const QByteArray& input)
{
    Run result;
    QTemporaryDir home;
    if (!home.isValid())
        return result;
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display of any kind: a program that needed one would fail to start.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    // HOME and every XDG folder point at the same temporary folder, so anything the program writes
    // to any of them lands in the one place that is checked for leftovers at the end.
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(QLatin1String(name), home.path());
    // Inserted last, so a caller's variable, such as LD_DEBUG, replaces any value set above.
    environment.insert(extra);

    QProcess program;
    program.setProcessEnvironment(environment);
    int pipeEnds[2] = {-1, -1};
    switch (output) {
    case Output::Captured:
        break;
    case Output::FullDevice:
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
        break;
    case Output::Closed:
        // Runs in the child before the program starts, so the program begins with no descriptor 1
        // at all.
        program.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        break;
    case Output::ClosedPipe:
        // The reading end is closed at once, so the child's standard output is a pipe nobody reads
        // and its first write meets a closed pipe.
        if (::pipe(pipeEnds) != 0)
            return result;
        ::close(pipeEnds[0]);
        program.setChildProcessModifier([&pipeEnds] { ::dup2(pipeEnds[1], STDOUT_FILENO); });
        break;
    }
    program.start(programPath, arguments);
    // Only the pipe case sets this end, and the child already holds its own copy once start has
    // run.
    if (pipeEnds[1] != -1)
        ::close(pipeEnds[1]);
    program.write(input);
    // Closing after the input tells the program its standard input has ended, even when the input
    // is empty.
    program.closeWriteChannel();
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        qWarning("the program did not end by itself");
        return result;
    }
    // A program ended by a signal reports it as a shell does: SIGPIPE (13) gives 141.
    result.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : 128 + program.exitCode();
    result.out = program.readAllStandardOutput();
    result.err = program.readAllStandardError();

    QStringList left;
    // Hidden entries and subfolders count too, so a lock or settings file anywhere turns the
    // result into -1.
    QDirIterator inside(home.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
    while (inside.hasNext())
        left.append(inside.next());
    if (!left.isEmpty()) {
        qWarning("the program left files behind: %s", qPrintable(left.join(QLatin1String(", "))));
        result.exitCode = -1;
    }
    return result;
}

std::unique_ptr<frmMain> windowAfterReading(const QString& first, const QString& last)
{
    auto window = std::make_unique<frmMain>();
    window->txtNameFirst->setText(first);
    window->txtNameLast->setText(last);
    window->cmdProceed->click();
    return window;
}

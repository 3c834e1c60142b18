/*
 * Runs the outside commands the install tests need and gathers the fixtures they share. runCommand
 * starts a program, waits for it, kills it if it overruns and returns a CommandResult whose
 * report() goes into failure messages. builtPackage, controlField and packageModes call dpkg-deb
 * through runCommand and turn any failure into an empty result. guideBlock cuts fenced code out of
 * doc/charts.md, and writeGuideProgram writes its cmake and cpp blocks into a project.
 * countingEnvironment and writeSources prepare a launched application and a folder for it to
 * count.
 */
#include "tests/install/InstallTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUuid>

namespace qm::install {

std::string CommandResult::report() const
{
    // finished is false after a run past its time, a crash or a start that failed, so all three
    // read "did not end" with whatever was written.
    QString status = finished ? QStringLiteral("exit status %1").arg(exitCode) : QStringLiteral("did not end");
    return (command + QStringLiteral(": ") + status + QStringLiteral("\n") + QString::fromLocal8Bit(output) +
            QString::fromLocal8Bit(errors))
        .toStdString();
}

CommandResult runCommand(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                         int seconds)
{
    CommandResult result;
    result.command = (QStringList{program} + arguments).join(QLatin1Char(' '));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A program that cannot start, such as one not on the PATH, returns at once with finished
    // false, exitCode -1 and QProcess's error text as errors.
    if (!process.waitForStarted(30000)) {
        result.errors = process.errorString().toLocal8Bit();
        return result;
    }
    // Only a normal exit within the time counts as finished; after a crash the exit code means
    // nothing, so succeeded() needs both.
    result.finished = process.waitForFinished(seconds * 1000) && process.exitStatus() == QProcess::NormalExit;
    // A program past its time is killed and waited for, so it does not keep running while the test
    // reads its output.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
    }
    result.exitCode = process.exitCode();
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

QProcessEnvironment countingEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QUILLMARROW_TEST_REPORT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QUILLMARROW_QUIT_AFTER_FIRST_COUNT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QUILLMARROW_QUIT_AFTER"), QStringLiteral("60"));
    // A fresh UUID per call gives each launch its own instance key, so it never hands its folder
    // to an instance another test started.
    environment.insert(QStringLiteral("QUILLMARROW_INSTANCE_KEY"),
                       QStringLiteral("quillmarrow-install-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    return environment;
}

QString writeSources(const QString& parent, const QString& name)
{
    const QString folder = QDir(parent).filePath(name);
    QDir().mkpath(folder);
    QFile c(folder + QStringLiteral("/main.c"));
    if (c.open(QIODevice::WriteOnly))
        c.write("/* entry */\nint main(void)\n{\n    return 0;\n}\n");
    QFile py(folder + QStringLiteral("/tool.py"));
    if (py.open(QIODevice::WriteOnly))
        py.write("# a tool\nprint('hi')\n\n");
    return folder;
}

QString builtPackage(const QString& name)
{
    const QDir folder(QStringLiteral(QM_PACKAGE_BUILD_DIR));
    // Zero matches and several matches, such as two versions left in the folder, both give "".
    const QStringList debs = folder.entryList({name + QStringLiteral("_*.deb")}, QDir::Files);
    return debs.size() == 1 ? folder.filePath(debs.front()) : QString();
}

QString controlField(const QString& deb, const QString& name)
{
    const CommandResult r = runCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, name});
    return QString::fromUtf8(r.output).trimmed();
}

QMap<QString, QString> packageModes(const QString& deb)
{
    const CommandResult listing = runCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
    QMap<QString, QString> modes;
    for (const QByteArray& line : listing.output.split('\n')) {
        const QStringList columns = QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A listing line has mode, owner/group, size, date, time and path; the last column is the
        // key, and shorter lines such as the trailing empty one are skipped.
        if (columns.size() >= 6)
            modes.insert(columns.last(), columns.first() + QLatin1Char(' ') + columns.at(1));
    }
    return modes;
}

QString guideBlock(const QString& heading, const QString& language)
{
    QFile file(QStringLiteral(QM_SOURCE_DIR "/doc/charts.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype section = text.indexOf(QLatin1Char('\n') + heading + QLatin1Char('\n'));
    if (section < 0)
        return {};
    const QString fence = QStringLiteral("\n```") + language + QLatin1Char('\n');
    const qsizetype start = text.indexOf(fence, section);
    // The search for the closing fence starts at the newline that ends the opening line, so an
    // empty block finds it at once: in "\n```cpp\n```" start is 0, the fence is 8 long, end is 7,
    // and the length 7-0-8+1 is 0.
    const qsizetype end = start < 0 ? -1 : text.indexOf(QStringLiteral("\n```"), start + fence.size() - 1);
    if (end < 0)
        return {};
    // The text keeps its last newline: "\n```cpp\nx\n```" gives end 9, length 2 and "x\n".
    return text.mid(start + fence.size(), end - start - fence.size() + 1);
}

bool writeGuideProgram(const QString& folder)
{
    // Under the project line any CMakeLists.txt begins with.
    const QString heading = QStringLiteral("## Using it in another program");
    const QString lists = guideBlock(heading, QStringLiteral("cmake"));
    const QString program = guideBlock(heading, QStringLiteral("cpp"));
    // An empty block from guideBlock fails these checks too, so nothing is written for a guide
    // without the program.
    if (!lists.contains(QStringLiteral("find_package(Quillmarrow")) || !program.contains(QStringLiteral("int main(")))
        return false;
    QDir().mkpath(folder);
    QFile listsFile(folder + QStringLiteral("/CMakeLists.txt"));
    QFile programFile(folder + QStringLiteral("/main.cpp"));
    return listsFile.open(QIODevice::WriteOnly) &&
           listsFile.write("cmake_minimum_required(VERSION 3.25)\nproject(myapp LANGUAGES CXX)\n" + lists.toUtf8()) >
               0 &&
           programFile.open(QIODevice::WriteOnly) && programFile.write(program.toUtf8()) > 0;
}

} // namespace qm::install

/*
 * Runs a tool executable as a child process. startTool builds the environment and starts the
 * process. runTool also writes any given input, waits up to 120000 ms and collects the exit code
 * and the merged output. PlacedTool copies the tool into a temporary folder of its own, with a
 * settings file beside it when a password is given.
 */
#include "ToolRun.h"

#include "SettingsFile.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace ToolRun {

QString builtTool()
{
    return QStringLiteral(NEWDB_PROGRAM);
}

void startTool(QProcess& process, const QStringList& arguments, const QString& passwordVariable,
               const Setup& setup)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Because these are removed first, a password set in the test run's own environment never
    // reaches the tool; setup.variables is inserted last, so a case can still set any of them.
    for (const char* name : {"OSTREL_DB_PASSWORD", "PGPASSWORD", "PGPASSFILE"})
        environment.remove(QString::fromLatin1(name));
    if (!passwordVariable.isEmpty())
        environment.insert(QStringLiteral("OSTREL_DB_PASSWORD"), passwordVariable);
    environment.insert(setup.variables);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(setup.program, arguments);
}

Result runTool(const QStringList& arguments, const QString& passwordVariable, const Setup& setup)
{
    QProcess process;
    startTool(process, arguments, passwordVariable, setup);
    if (!setup.input.isNull()) {
        process.write(setup.input);
        process.closeWriteChannel();
    }
    Result result;
    // A crash, a kill or the two-minute timeout leaves finished false.
    result.finished =
        process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

PlacedTool::PlacedTool(const QString& password, const QString& serverUrl, const QString& tool)
    : m_program(m_dir.filePath(QFileInfo(tool).fileName()))
{
    // The copy may only be read and executed by its owner; if either step fails, the constructor
    // throws.
    if (!QFile::copy(tool, m_program) ||
        !QFile::setPermissions(m_program, QFile::ReadOwner | QFile::ExeOwner))
        throw std::runtime_error("cannot place a copy of the tool");
    if (!password.isNull())
        writeSettings(m_dir.path(), password, serverUrl);
}

} // namespace ToolRun

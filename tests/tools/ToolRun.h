#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The newdb tool run as a program, as a librarian would run it.
namespace ToolRun {

QString builtTool();

struct Result {
    bool finished = false;
    int exitCode = -1;
    QString output; // stdout and stderr together
};

struct Setup {
    QString program = builtTool();
    QProcessEnvironment variables; // set on top of a librarian's environment
    // Written to standard input, which is then closed; null leaves it open and unwritten, so
    // a tool that reads it waits.
    QByteArray input = {};
};

// A librarian's environment has none of the password variables (OSTREL_DB_PASSWORD,
// PGPASSWORD, PGPASSFILE) unless a case sets one; passwordVariable non-empty sets the first.
void startTool(QProcess& process, const QStringList& arguments, const QString& passwordVariable,
               const Setup& setup = {});
Result runTool(const QStringList& arguments, const QString& passwordVariable = {},
               const Setup& setup = {});

// The tool copied into a folder of its own, with a settings file there that gives the
// password (none for a null password); the tool reads a server's password beside itself.
class PlacedTool {
public:
    // With a null password, no settings file beside it, as an installed tool has none.
    explicit PlacedTool(const QString& password, const QString& serverUrl = {},
                        const QString& tool = builtTool());
    QString program() const { return m_program; }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_program;
};

} // namespace ToolRun

#pragma once

#include <QString>
#include <QTextStream>

#include <functional>

class QCommandLineParser;

// What the tools print. Their messages carry paths, cells and the engine's words: none of
// them may drive the terminal that shows them.
namespace ToolOutput {

// Names the tool, with the program's version, and gives its parser the description and the
// --help and --version options.
void describeTool(QCommandLineParser& parser, const QString& name, const QString& description);

QTextStream& out();
QTextStream& err();

// "tool: message" on standard error; the exit code of a refusal, 1.
int fail(const QString& message);

// A file's or a cell's text as one line.
QString shown(const QString& text);

// A line "doing: N%" kept up to date on a terminal; none for a log or a pipe, which get the
// summary alone.
std::function<bool(int done, int total)> progressLine(const QString& doing);

// Where a database password can come from besides the settings file.
inline const QString PasswordVariableNote =
    QStringLiteral(" (The environment variable OSTREL_DB_PASSWORD can give it instead.)");

} // namespace ToolOutput

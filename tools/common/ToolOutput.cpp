/*
 * Sets up each tool's name, version, description and standard options, and keeps one static stream
 * each for standard output and standard error. fail writes to that error stream after passing the
 * message through TerminalText::lines. The progress callback rewrites its line in place on a
 * terminal.
 */
#include "ToolOutput.h"

#include "TerminalText.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <unistd.h>

namespace ToolOutput {

void describeTool(QCommandLineParser& parser, const QString& name, const QString& description)
{
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QStringLiteral(SHELVANE_VERSION));
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addVersionOption();
}

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

int fail(const QString& message)
{
    err() << QCoreApplication::applicationName() << ": " << TerminalText::lines(message)
          << Qt::endl;
    return 1;
}

QString shown(const QString& text)
{
    return TerminalText::line(text);
}

std::function<bool(int, int)> progressLine(const QString& doing)
{
    // Gives an empty function off a terminal, and calling an empty std::function throws, so
    // callers test it first.
    if (!isatty(STDERR_FILENO))
        return {};
    return [doing, last = -1](int done, int total) mutable {
        // A 64-bit product keeps done * 100 from overflowing: 3 of 8 gives 37, and a total of 0
        // counts as finished.
        const int percent = total > 0 ? int(qint64(done) * 100 / total) : 100;
        if (percent != last)
            err() << '\r' << doing << ": " << percent << '%' << Qt::flush;
        // The line end is written only on first reaching 100, so repeated calls at 100 leave a
        // single line.
        if (percent == 100 && last != 100)
            err() << Qt::endl;
        last = percent;
        return true;
    };
}

} // namespace ToolOutput

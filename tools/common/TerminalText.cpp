/*
 * Replaces control characters in text meant for the terminal with U+FFFD, keeping line feeds only
 * when asked, and reads one line of standard input with echo turned off at a terminal, putting
 * back the saved terminal settings after the read.
 */
#include "TerminalText.h"

#include <QTextStream>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace TerminalText {

namespace {

QString replaced(const QString& text, bool keepLineFeeds)
{
    QString result = text;
    // Other_Control also covers tab and DEL, so a tab becomes U+FFFD as well.
    for (QChar& c : result)
        if (c.category() == QChar::Other_Control && !(keepLineFeeds && c == QLatin1Char('\n')))
            c = QChar::ReplacementCharacter;
    return result;
}

} // namespace

QString line(const QString& text)
{
    return replaced(text, false);
}

QString lines(const QString& text)
{
    return replaced(text, true);
}

QString readSecret(const QString& prompt)
{
    const bool terminal = isatty(STDIN_FILENO);
    QTextStream err(stderr);
    termios saved{};
    if (terminal) {
        err << prompt << Qt::flush;
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QTextStream in(stdin);
    const QString line = in.readLine();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        err << Qt::endl;
    }
    return line;
}

std::optional<QString> readNewSecret(const QString& prompt)
{
    const QString secret = readSecret(prompt);
    // The second prompt is only shown at a terminal, so a piped secret is read once.
    if (isatty(STDIN_FILENO) && readSecret(QStringLiteral("Once more: ")) != secret)
        return std::nullopt;
    return secret;
}

} // namespace TerminalText

#pragma once

#include <QString>

#include <optional>

// What a tool says to the terminal and reads from it.
namespace TerminalText {

// Text from a file or a database as a tool prints it: every control character (ESC, the C1
// CSI, BEL, a carriage return, ...) becomes U+FFFD, so a cell cannot drive the terminal
// that shows it.

// One line: line feeds are replaced too.
QString line(const QString& text);
// A message of several lines: line feeds are kept.
QString lines(const QString& text);

// One line of standard input, without its line end. At a terminal `prompt` goes to standard
// error first and what is typed is not shown; a pipe is read without a prompt.
QString readSecret(const QString& prompt);
// A new secret: typed twice at a terminal, the second time after "Once more: "; one line of a
// pipe. Nothing when the two typed differ.
std::optional<QString> readNewSecret(const QString& prompt);

} // namespace TerminalText

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starting another program (the calculator, the system-information tool).
namespace ui {

// The first of the programs found on the PATH, or an empty text.
QString findProgram(const QStringList& candidates);
// Starts the program detached; false when it could not be started.
bool launch(const QString& program, const QStringList& arguments = {});

using LaunchHandler = std::function<bool(const QString& program, const QStringList& arguments)>;
using FindHandler = std::function<QString(const QStringList& candidates)>;
void setLauncher(LaunchHandler launcher, FindHandler finder); // empty: the real ones

} // namespace ui

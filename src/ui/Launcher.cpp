/*
 * Starts other programs and finds them on the PATH, unless replacement handlers are installed.
 * Each handler lives in a function-local static that setLauncher overwrites. findProgram and
 * launch call a non-empty handler instead of doing the work themselves.
 */
#include "Launcher.h"

#include <QProcess>
#include <QStandardPaths>

namespace ui {

namespace {
LaunchHandler& launcher()
{
    static LaunchHandler instance;
    return instance;
}
FindHandler& finder()
{
    static FindHandler instance;
    return instance;
}
} // namespace

void setLauncher(LaunchHandler l, FindHandler f)
{
    launcher() = std::move(l);
    finder() = std::move(f);
}

QString findProgram(const QStringList& candidates)
{
    // A set finder answers alone, and the PATH is then not searched at all.
    if (finder())
        return finder()(candidates);
    for (const QString& name : candidates) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool launch(const QString& program, const QStringList& arguments)
{
    if (launcher())
        return launcher()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

} // namespace ui

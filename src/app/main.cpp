#include "app/ScreenCatalog.h"
#include "data/Globals.h"
#include "data/Settings.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/GuardedApplication.h"
#include "ui/Messages.h"

#include <QScreen>

#include <cstdio>
#include <string_view>

namespace {

const char* const usage =
    "Usage: ostrel-shelvane [--help] [--version]\n"
    "The lending desk of a school library: the catalogue, the borrowers, loans and returns,\n"
    "reports, and the librarians' accounts.\n\n"
    "The library is MasterFile.mdb beside the program. Its password is the setting\n"
    "database/password in ostrel-shelvane.ini beside it, or the environment variable\n"
    "OSTREL_DB_PASSWORD; the setting database/url names a PostgreSQL server instead.\n\n"
    "  -h, --help   Show this text.\n"
    "  --version    Show the version.\n";

} // namespace

int main(int argc, char* argv[])
{
    // Answered before any window system is needed, so they work without a display.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--version") {
            std::printf("ostrel-shelvane %s\n", SHELVANE_VERSION);
            return 0;
        }
        if (argument == "--help" || argument == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
    }
    GuardedApplication app(argc, argv);
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SHELVANE_APP_ID));
    QApplication::setApplicationName(ui::applicationTitle());
    MAIN_CONTAINER window(Settings::databasePath());
    registerScreens(window);
    if (!window.startUp())
        return terminate_app ? 0 : 1;
    // Without a window manager "maximised" means nothing, so fill the screen ourselves.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}

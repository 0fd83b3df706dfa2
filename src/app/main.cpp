/*
 * Program entry. Options are read first, with plain C output, so --help, --version and a
 * --database with no value end the run before any application object exists. After that, the
 * application, its language and its names are set up. The main window is built on the library that
 * LibraryLocation::find picks from the --database value, the commands are registered, and startUp
 * decides whether the window is shown at all. Exit codes are 0 for help or version, 2 for a
 * missing --database value, and otherwise those of startUp or the event loop.
 */
#include "app/ScreenCatalog.h"
#include "data/library/Globals.h"
#include "data/location/LibraryLocation.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/GuardedApplication.h"
#include "ui/Language.h"
#include "ui/Messages.h"

#include <QScreen>

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

const char* const usage =
    "Usage: ostrel-shelvane [--database PATH|URL] [--help] [--version]\n"
    "The lending desk of a school library: the catalogue, the borrowers, loans and returns,\n"
    "reports, and the librarians' accounts.\n\n"
    "  --database PATH|URL  The library: a file, or a PostgreSQL server's\n"
    "                       postgresql://user@host:port/name.\n"
    "  -h, --help           Show this text.\n"
    "  --version            Show the version.\n\n"
    "Without --database the library is MasterFile.mdb beside the program when it is there\n"
    "(or the settings file beside it names a server), else MasterFile.mdb in\n"
    "$XDG_DATA_HOME/ostrel-shelvane (~/.local/share/ostrel-shelvane), made at the first start.\n"
    "Its password is the setting database/password in ostrel-shelvane.ini beside it, or for\n"
    "the user's library in $XDG_CONFIG_HOME/ostrel-shelvane (~/.config/ostrel-shelvane); the\n"
    "environment variable OSTREL_DB_PASSWORD overrides it. The setting database/url names a\n"
    "PostgreSQL server instead of the file.\n";

struct Arguments {
    QString database;
    int exitCode = -1; // set when the program ends at once
};

// Read before any window system is needed, so --help and --version work without a display.
Arguments readArguments(int argc, char* argv[])
{
    Arguments read;
    // Later options override earlier ones: "--database a --database=b" leaves b.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--version") {
            std::printf("ostrel-shelvane %s\n", SHELVANE_VERSION);
            return {{}, 0};
        }
        if (argument == "--help" || argument == "-h") {
            std::fputs(usage, stdout);
            return {{}, 0};
        }
        if (argument == "--database") {
            if (i + 1 == argc) {
                std::fputs("ostrel-shelvane: --database needs a path or URL (see --help)\n",
                           stderr);
                return {{}, 2};
            }
            // The ++i consumes the value, so it is never read as an option. In "--database --help"
            // the text "--help" is taken as the path.
            read.database = QString::fromLocal8Bit(argv[++i]);
        } else if (argument.starts_with("--database=")) {
            // Example: "--database=lib.mdb" keeps the text after the 11-character prefix,
            // "lib.mdb". A bare "--database=" gives an empty value.
            read.database = QString::fromLocal8Bit(argument.substr(std::strlen("--database=")));
        }
        // Anything else is left to Qt's own options, such as -platform.
    }
    return read;
}

} // namespace

int main(int argc, char* argv[])
{
    const Arguments arguments = readArguments(argc, argv);
    // -1 means carry on; any code of 0 or more returns before GuardedApplication is constructed.
    if (arguments.exitCode >= 0)
        return arguments.exitCode;
    GuardedApplication app(argc, argv);
    Language::install(app);
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SHELVANE_APP_ID));
    QApplication::setApplicationName(ui::applicationTitle());
    MAIN_CONTAINER window(LibraryLocation::find(arguments.database));
    registerScreens(window);
    // When startUp fails the window is never shown. terminate_app decides whether that counts as a
    // normal end.
    if (!window.startUp())
        return terminate_app ? 0 : 1;
    // Without a window manager "maximised" means nothing, so fill the screen ourselves.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}

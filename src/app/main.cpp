#include "app/ScreenCatalog.h"
#include "data/Globals.h"
#include "data/Settings.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/GuardedApplication.h"
#include "ui/Messages.h"

#include <QScreen>

int main(int argc, char* argv[])
{
    GuardedApplication app(argc, argv);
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

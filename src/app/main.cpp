#include "data/Globals.h"
#include "data/Settings.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ui::applicationTitle());
    const QString path = Settings::databasePath();
    try {
        db_connection.open(path, Settings::databasePassword(path));
    } catch (const DbError& error) {
        ui::message(ui::Icon::Critical,
                    error.description() + QStringLiteral("\r\n\r\nError Number: ") +
                        QString::number(error.number()));
        return 1;
    }
    QMainWindow window;
    window.setWindowTitle(ui::applicationTitle());
    window.showMaximized();
    const int result = QApplication::exec();
    db_connection.close();
    return result;
}

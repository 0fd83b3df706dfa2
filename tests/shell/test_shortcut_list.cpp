#include "TestRegistry.h"

#include "shell/CommandTable.h"
#include "shell/FRM_KEYBOARD_SHOTCUT.h"

#include <QKeySequence>
#include <QTest>

#include <map>

// The keyboard-shortcut window is text of its own, not made from the command table: every key
// it lists must be the key the table gives the command that line names, and every key in the
// table must be listed.
class ShortcutListTest : public QObject {
    Q_OBJECT
private slots:
    void everyListedKeyRunsTheCommandItNames()
    {
        // The window's names for the commands, which are not the menus' texts.
        const std::map<QString, Command> named{
            {QStringLiteral("About Library System"), Command::About},
            {QStringLiteral("Barrowers"), Command::Borrowers},
            {QStringLiteral("Category"), Command::Category},
            {QStringLiteral("Due Books"), Command::DueBooks},
            {QStringLiteral("Exit"), Command::Exit},
            {QStringLiteral("Log-in History"), Command::LoginHistory},
            {QStringLiteral("Librarian"), Command::Librarian},
            {QStringLiteral("Keyboard Shortcuts"), Command::KeyboardShortcuts},
            {QStringLiteral("Lock Application"), Command::LockApplication},
            {QStringLiteral("Returned Books"), Command::ReturnedBooks},
            {QStringLiteral("Book Records"), Command::BookRecords},
            {QStringLiteral("Reservations"), Command::Reservations},
            {QStringLiteral("Library Setup"), Command::LibrarySetup},
            {QStringLiteral("Stocktake"), Command::Stocktake},
            {QStringLiteral("Course"), Command::Course},
            {QStringLiteral("Level"), Command::Level},
            {QStringLiteral("Barrowed Books"), Command::BorrowedBooks},
            {QStringLiteral("Print Barrowers"), Command::BarrowerReport},
            {QStringLiteral("Print Barrowers w/ Fines"), Command::FinesReport},
            {QStringLiteral("Print Book Records"), Command::BookReport},
            {QStringLiteral("Print Barrowed Books"), Command::BarrowedReport},
            {QStringLiteral("Print Due Books"), Command::DueReport},
            {QStringLiteral("Print Returned"), Command::ReturnedReport},
            {QStringLiteral("Quick Inventory Report"), Command::QuickInventoryReport},
            {QStringLiteral("Circulation Desk"), Command::CirculationDesk},
            {QStringLiteral("Print Overdue Books by Course and Level"), Command::OverdueReport},
            {QStringLiteral("Print Overdue Notices"), Command::OverdueNotices},
        };
        QList<Command> listed;
        const QStringList lines =
            FRM_KEYBOARD_SHOTCUT::keyList().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const QString key = line.section(QLatin1Char(' '), 0, 0);
            const QString name = line.section(QLatin1Char(' '), 1).trimmed();
            const auto command = named.find(name);
            QVERIFY2(command != named.end(), qPrintable(line));
            QCOMPARE(QKeySequence(CommandTable::entry(command->second).key).toString(),
                     QKeySequence::fromString(key).toString());
            listed << command->second;
        }
        QCOMPARE(listed.size(), qsizetype(named.size())); // each name once
        for (const CommandTable::Entry& entry : CommandTable::entries())
            if (entry.key != QKeyCombination())
                QVERIFY2(listed.contains(entry.command), entry.name);
    }
};
SHELVANE_TEST(ShortcutListTest)

#include "test_shortcut_list.moc"

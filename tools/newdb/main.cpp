/*
 * Command-line entry of the new-database tool, which takes one of three paths: a new file, a new
 * library in an empty server database, or a copy of an existing file into an empty server
 * database. run checks the arguments that rule out a path before reading the rest. readNewLibrary
 * fills a NewLibrary, asking for any password last. createFile takes the instance guard, refuses
 * or backs up an existing file and settles the key before makeFile writes through
 * NewDatabase::createFile. Both server paths first pass openEmptyServer and end with vacuum. Every
 * function returns 0 on success or the code that fail gives after printing its message.
 */
#include "DemoLibrary.h"
#include "ServerCopy.h"

#include "data/engine/Connection.h"
#include "data/engine/DbError.h"
#include "data/library/NewDatabase.h"
#include "data/location/Settings.h"
#include "data/location/SingleInstance.h"
#include "data/safekeeping/Backup.h"
#include "data/safekeeping/DatabaseKey.h"
#include "data/safekeeping/FileSync.h"
#include "tools/common/TerminalText.h"
#include "tools/common/ToolOutput.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include <optional>

using ToolOutput::err;
using ToolOutput::fail;
using ToolOutput::out;
using ToolOutput::PasswordVariableNote;

namespace {

QString seconds(const QElapsedTimer& clock)
{
    // Milliseconds to seconds with one decimal, for example 1234 ms gives "1.2".
    return QString::number(clock.elapsed() / 1000.0, 'f', 1);
}

// What goes into a new library: its setup, its first administrator and any sample library.
struct NewLibrary {
    NewDatabase::Options options;
    // Zero leaves write without a sample library, and reportCreated then reports an empty library.
    int demoBooks = 0; // none
    // Passed unchanged to DemoLibrary::fill, so the same seed and book count give the same sample
    // library.
    quint64 seed = 1;
};

// Writes it all into an open, empty database in one transaction.
DemoCounts write(Connection& connection, const NewLibrary& library)
{
    // The setup, the administrator and any sample rows share this transaction. Commit is reached
    // only when initialize and fill both return without throwing.
    Transaction transaction(connection);
    NewDatabase::initialize(connection, library.options);
    DemoCounts counts;
    if (library.demoBooks > 0) {
        DemoOptions demo;
        demo.books = library.demoBooks;
        demo.seed = library.seed;
        demo.librarianId = library.options.adminId;
        // progressLine may give an empty callable, which is why the lambda below tests it before
        // each call.
        const auto line = ToolOutput::progressLine(QStringLiteral("Filling the sample library"));
        // fill reports a percentage, which is shown against a fixed total of 100.
        counts = DemoLibrary::fill(connection, demo, [&line](int percent) {
            if (line)
                line(percent, 100);
        });
    }
    transaction.commit();
    return counts;
}

void reportCreated(const QString& where, const NewLibrary& library, const DemoCounts& counts,
                   const QElapsedTimer& clock)
{
    out() << "Created " << where << ": ";
    // Counts are printed only for a sample library, since without one the DemoCounts stay at their
    // defaults.
    if (library.demoBooks > 0)
        out() << counts.categories << " categories, " << counts.courses << " courses, "
              << counts.levels << " levels, " << counts.books << " books (" << counts.copies
              << " copies), " << counts.students << " students, " << counts.openLoans
              << " loans out, " << counts.returnedLoans << " returned, " << counts.userLogs
              << " log-ins; ";
    else
        out() << "empty library; ";
    out() << "administrator " << library.options.adminId << " (user " << library.options.adminUser
          << ") in " << seconds(clock) << " s" << Qt::endl;
}

// A copy in the backups folder of the library a new one replaces (and of its journal, which
// it needs to read whole), under a name no other run takes. Empty, with `error` set, when it
// cannot be kept.
QString keepReplaced(const QString& path, QString& error)
{
    QString folder;
    try {
        // madeFolderFor reports failure by throwing DbError, which is turned into an empty result
        // with `error` set.
        folder = Backup::madeFolderFor(path);
    } catch (const DbError& failure) {
        error = failure.description();
        return {};
    }
    // The stem is the backups folder, the file's base name, "-replaced-" and the local time to the
    // second. Two runs within the same second share it, and keptName's numbering separates them.
    const QString stem = QDir(folder).filePath(
        QFileInfo(path).completeBaseName() + QStringLiteral("-replaced-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    // Turns a number into a candidate name: 1 gives the stem plus ".mdb", and 3 gives the stem
    // plus "-3.mdb".
    const auto keptName = [&](int n) -> QString {
        return stem + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".mdb");
    };
    FileSync::Error failure;
    const QString kept = FileSync::copyToFreeName(path, keptName, &failure);
    if (kept.isEmpty()) {
        error = failure.text;
        return {};
    }
    const QString journal = path + QStringLiteral("-journal");
    // The journal is copied under the kept name plus "-journal", the name SQLite looks for beside
    // that copy. If this copy fails, the copied database is removed again so no copy without its
    // journal is left.
    if (QFileInfo::exists(journal) && !QFile::copy(journal, kept + QStringLiteral("-journal"))) {
        QFile::remove(kept);
        error = QStringLiteral("%1 could not be kept").arg(journal);
        return {};
    }
    return kept;
}

void dropKept(const QString& kept)
{
    // An empty `kept` means nothing was backed up, so there is nothing to remove.
    if (!kept.isEmpty()) {
        QFile::remove(kept + QStringLiteral("-journal"));
        QFile::remove(kept);
    }
}

// Makes the new file once its place and key are settled. `kept` is the copy of the library it
// replaces, dropped again when no new file is made; `settingsFile` is where the key came from.
int makeFile(const QString& path, const QString& password, const QString& settingsFile, bool force,
             const NewLibrary& library, const QString& kept)
{
    QElapsedTimer clock;
    clock.start();
    DemoCounts counts;
    // The lambda runs inside createFile on the new connection and fills `counts` by reference,
    // which is why `counts` is declared before the call.
    const NewDatabase::Creation creation =
        NewDatabase::createFile(path, password, force, [&](Connection& connection) {
            counts = write(connection, library);
        });
    switch (creation.made) {
    case NewDatabase::Made::Done:
        break;
    // The existence check in createFile passed, yet a file was there by the time it was made. The
    // backup is dropped because the library it copied was not replaced.
    case NewDatabase::Made::TargetTaken:
        dropKept(kept);
        return fail(QStringLiteral("%1 appeared while the new database was made; it was left as "
                                   "it is. Use --force to replace it with a new database.")
                        .arg(path));
    case NewDatabase::Made::Failed:
        dropKept(kept);
        return fail(QStringLiteral("%1 was not created: %2").arg(path, creation.error));
    }
    // The backup is announced only here, once the new file has really replaced the old one.
    if (!kept.isEmpty())
        out() << "The library that was there is kept as " << kept << Qt::endl;

    // settingsFile is empty when OSTREL_DB_PASSWORD gave the key, so the note appears only when a
    // settings file elsewhere, such as the one beside the tool, supplied it.
    if (!settingsFile.isEmpty() && settingsFile != Settings::settingsPath(path))
        err() << "Note: the password came from " << settingsFile
              << "; the program opens the database with the ostrel-shelvane.ini beside it."
              << Qt::endl;
    reportCreated(path, library, counts, clock);
    return 0;
}

int createFile(const QString& path, bool force, const NewLibrary& library)
{
    // Checked first, because a folder must never reach the existence and --force logic below.
    if (QFileInfo(path).isDir())
        return fail(QStringLiteral("%1 is a folder, not a database file.").arg(path));
    // The program's own guard: a library open anywhere on this computer is never replaced.
    SingleInstance guard(path);
    // The guard stays held until this function returns, which covers the backup and the whole of
    // makeFile.
    if (!guard.tryAcquire())
        return fail(guard.refusal(path));
    // A leftover rollback journal would be replayed into the new file, so it counts too.
    const bool exists =
        QFileInfo::exists(path) || QFileInfo::exists(path + QStringLiteral("-journal"));
    if (exists && !force)
        return fail(QStringLiteral("%1 already exists; it was left as it is. Use --force to "
                                   "replace it with a new database.")
                        .arg(path));

    QString settingsFile;
    QString password;
    try {
        // Read before any backup is made, so a missing password refuses the run without leaving a
        // copy in backups/.
        password =
            DatabaseKey::forNewFile(path, QCoreApplication::applicationDirPath(), &settingsFile);
    } catch (const SettingsError& error) {
        return fail(error.message() + PasswordVariableNote);
    }

    QString kept;
    // A leftover journal with no database beside it counts as existing for --force, but there is
    // no library to keep, so no backup is made.
    if (exists && QFileInfo::exists(path)) {
        QString error;
        kept = keepReplaced(path, error);
        if (kept.isEmpty())
            return fail(QStringLiteral("%1 was left as it is: %2.").arg(path, error));
    }
    return makeFile(path, password, settingsFile, force, library, kept);
}

// Connects to a server database that holds no tables yet; the message why not otherwise.
QString openEmptyServer(Connection& connection, const QString& url)
{
    try {
        // The server password is looked up through the settings of the default database path,
        // whatever URL was given.
        connection.openServer(url, Settings::serverPassword(Settings::databasePath()));
    } catch (const DbError& error) {
        return QStringLiteral("could not connect to the server database: %1")
            .arg(error.description());
    }
    const QStringList tables = NewDatabase::existingTables(connection);
    // An empty return is the success case: the connection is open and the database holds nothing.
    if (tables.isEmpty())
        return {};
    // Caps how many table names the refusal lists. For example, seven tables give the first five
    // followed by ", ...".
    constexpr int Named = 5;
    return QStringLiteral("%1 already holds tables (%2); it was left as it is. A server database "
                          "is never replaced (--force is for files only): give an empty one, "
                          "made for example with createdb --locale=C --encoding=UTF8 "
                          "--template=template0 NAME.")
        .arg(connection.path(), tables.mid(0, Named).join(QStringLiteral(", ")) +
                                    (tables.size() > Named ? QStringLiteral(", ...") : QString()));
}

// A server reads a list from its index alone only once the table has been vacuumed; until its
// own maintenance gets to a freshly filled one, each list would be sorted anew. The rows are
// committed already, so a failure here is only told.
void vacuum(Connection& server)
{
    try {
        // Runs after write or copy has committed, so a failure only prints a note and the function
        // still returns normally.
        server.execute(QStringLiteral("VACUUM (ANALYZE)"));
    } catch (const DbError& error) {
        err() << "Note: the new tables were not vacuumed ("
              << TerminalText::lines(error.description())
              << "); the server's own maintenance will do it." << Qt::endl;
    }
}

int createOnServer(const QString& url, const NewLibrary& library)
{
    QElapsedTimer clock;
    clock.start();
    Connection connection;
    try {
        // A refusal from openEmptyServer is returned before anything is written, so a database
        // that already holds tables is never touched.
        if (const QString refused = openEmptyServer(connection, url); !refused.isEmpty())
            return fail(refused);
        const DemoCounts counts = write(connection, library);
        vacuum(connection);
        reportCreated(connection.path(), library, counts, clock);
    } catch (const DbError& error) {
        return fail(QStringLiteral("%1 was left as it was: %2")
                        .arg(connection.path(), error.description()));
    }
    return 0;
}

int copyToServer(const QString& source, const QString& url)
{
    // Made absolute so that messages and the settings lookup below use the same full path.
    const QString path = QFileInfo(source).absoluteFilePath();
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("There is no database file at %1.").arg(path));
    QElapsedTimer clock;
    clock.start();
    Connection file;
    try {
        // The file's own settings file supplies its password. A SettingsError means no password
        // was found, while a DbError means the file could not be opened with it.
        file.open(path, Settings::databasePassword(path));
    } catch (const SettingsError& error) {
        return fail(error.message() + PasswordVariableNote);
    } catch (const DbError& error) {
        return fail(QStringLiteral("%1 could not be read: %2").arg(path, error.description()));
    }
    Connection server;
    QList<ServerCopy::Table> copied;
    try {
        // The file is already open here, so a refusal from the server comes only after the source
        // has been checked.
        if (const QString refused = openEmptyServer(server, url); !refused.isEmpty())
            return fail(refused);
        copied = ServerCopy::copy(file, server);
        vacuum(server);
    } catch (const DbError& error) {
        return fail(QStringLiteral("%1 was not copied; %2 was left as it was: %3")
                        .arg(path, server.path(), error.description()));
    }
    out() << "Copied " << path << " to " << server.path() << " in " << seconds(clock) << " s:";
    // Prints each table as its name and row count, separated by commas. The address comparison
    // leaves the comma off the last table.
    for (const ServerCopy::Table& table : copied)
        out() << ' ' << table.name << ' ' << table.rows
              << (&table == &copied.constLast() ? "" : ",");
    out() << Qt::endl;
    return 0;
}

QString toolDescription()
{
    return QStringLiteral(
        "Creates a new library database for Ostrel Shelvane: the tables and saved queries, the "
        "library setup and a first administrator, with --demo also a sample school library. "
        "The database is a new MasterFile.mdb, or an existing, empty database on a PostgreSQL "
        "server (--database postgresql://user@host:port/name), written in one transaction. "
        "With --copy-from, the server database gets a copy of an existing MasterFile.mdb "
        "instead.\n\n"
        "Without --database the file is MasterFile.mdb beside this tool when the program's "
        "portable folder holds one, else MasterFile.mdb in the user's data folder "
        "($XDG_DATA_HOME/ostrel-shelvane), whose settings file is in the user's config folder "
        "($XDG_CONFIG_HOME/ostrel-shelvane).\n\n"
        "Passwords come from ostrel-shelvane.ini (key database/password); "
        "OSTREL_DB_PASSWORD overrides it, for the file and the server alike. A new file's is "
        "read from its settings file (beside it, or the user's), else for a file elsewhere "
        "beside this tool; else a new random key is written to its settings file, readable by "
        "its owner only. A copied file's is read from its settings file, a server's beside "
        "this tool where that file also names the server (database/url); without one, libpq's "
        "PGPASSFILE or PGPASSWORD apply. Passwords are never shown.");
}

QCommandLineOption hidden(QCommandLineOption option)
{
    // Keeps the option known to the parser while leaving it out of --help.
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// The tool's options, in the order --help lists them.
struct Options {
    // Supplies both the defaults shown in each help text and the values the parser returns when an
    // option is not given.
    const NewDatabase::Options defaults;
    const QCommandLineOption database{
        QStringLiteral("database"),
        QStringLiteral("The file to create (default: %1), or a URL postgresql://... or "
                       "postgres://... naming an empty server database to fill; it must use "
                       "the character type C (createdb --locale=C --encoding=UTF8 "
                       "--template=template0 NAME).")
            .arg(Settings::databasePath()),
        QStringLiteral("path or URL")};
    const QCommandLineOption force{
        QStringLiteral("force"),
        QStringLiteral("Replace the file if it exists and nobody has it open; the old file is kept "
                       "in backups/ beside it. A server database is never replaced.")};
    const QCommandLineOption copyFrom{
        QStringLiteral("copy-from"),
        QStringLiteral("Copy this MasterFile.mdb, every row and key, into the server database "
                       "that --database names, in place of a new library. The file is only "
                       "read; it must be at this program's version (open an older one once "
                       "with the program first)."),
        QStringLiteral("path")};
    const QCommandLineOption institution{
        QStringLiteral("institution"),
        QStringLiteral("Name of the institution (default: %1).").arg(defaults.institution),
        QStringLiteral("name"), defaults.institution};
    const QCommandLineOption address{
        QStringLiteral("address"),
        QStringLiteral("Address of the institution (default: %1).").arg(defaults.address),
        QStringLiteral("text"), defaults.address};
    const QCommandLineOption adminUser{
        QStringLiteral("admin-user"),
        QStringLiteral("User name of the first administrator (default: %1).")
            .arg(defaults.adminUser),
        QStringLiteral("name"), defaults.adminUser};
    const QCommandLineOption adminPasswordStdin{
        QStringLiteral("admin-password-stdin"),
        QStringLiteral("Read the password of the first administrator from standard input: one "
                       "line, or typed twice at a terminal without being shown. Without it the "
                       "password is %1; change it after the first log-in.")
            .arg(defaults.adminPassword)};
    // A password on the command line is shown to every user of the computer and kept in the
    // shell's history: refused with the way to give it instead.
    const QCommandLineOption visiblePassword = hidden(
        QCommandLineOption(QStringLiteral("admin-password"), {}, QStringLiteral("password")));
    const QCommandLineOption demo{
        QStringLiteral("demo"),
        QStringLiteral("Also fill in a sample library of N books (1 to %1).")
            .arg(DemoLibrary::MaxBooks),
        QStringLiteral("N")};
    const QCommandLineOption seed{
        QStringLiteral("seed"),
        QStringLiteral("Random seed of the sample library; the same seed gives the same "
                       "library (default: 1)."),
        QStringLiteral("number"), QStringLiteral("1")};

    // What only a new library takes; a copy keeps the file's own.
    QList<QCommandLineOption> newLibrary() const
    {
        // The same list is registered with the parser in main and checked by runCopy, so an option
        // added here is both accepted and refused for a copy.
        return {institution, address, adminUser, adminPasswordStdin, demo, seed};
    }
};

// Fills `library` from the options, its password read last once every argument has passed.
// 0, or the exit code once a refusal is told.
int readNewLibrary(const QCommandLineParser& parser, const Options& options, NewLibrary& library)
{
    library.options.institution = parser.value(options.institution);
    library.options.address = parser.value(options.address);
    // Trimmed before the check, so a user name of only spaces counts as empty and is refused.
    library.options.adminUser = parser.value(options.adminUser).trimmed();
    if (library.options.adminUser.isEmpty())
        return fail(QStringLiteral("the administrator needs a user name."));

    if (parser.isSet(options.demo)) {
        bool ok = false;
        // Text that is not a number leaves ok false and is refused the same way as a count out of
        // range, for example "abc" or 0.
        library.demoBooks = parser.value(options.demo).toInt(&ok);
        if (!ok || library.demoBooks < 1 || library.demoBooks > DemoLibrary::MaxBooks)
            return fail(QStringLiteral("--demo takes a number of books from 1 to %1.")
                            .arg(DemoLibrary::MaxBooks));
    }
    bool seedOk = false;
    // The seed is checked even without --demo, so a malformed --seed is refused either way.
    library.seed = parser.value(options.seed).toULongLong(&seedOk);
    if (!seedOk)
        return fail(QStringLiteral("--seed takes a whole number."));

    // Read last, so nobody is asked for a password when an earlier argument would refuse the run
    // anyway.
    if (parser.isSet(options.adminPasswordStdin)) {
        const std::optional<QString> password =
            TerminalText::readNewSecret(QStringLiteral("Password of the first administrator: "));
        // No value means the two entries typed at the terminal did not match.
        if (!password)
            return fail(QStringLiteral("the two passwords differ; nothing was created."));
        if (password->isEmpty())
            return fail(QStringLiteral("--admin-password-stdin read no password: give it as one "
                                       "line on standard input. Nothing was created."));
        library.options.adminPassword = *password;
    }
    return 0;
}

// --copy-from: into a server database, and with none of a new library's options.
int runCopy(const QCommandLineParser& parser, const Options& options, const QString& database,
            bool server)
{
    // A copy goes only to a server, so a file target is refused before any option is read.
    if (!server)
        return fail(QStringLiteral("--copy-from copies into a server database: give "
                                   "--database postgresql://user@host:port/name."));
    // The first name of the first such option found is quoted in the refusal.
    for (const QCommandLineOption& option : options.newLibrary())
        if (parser.isSet(option))
            return fail(QStringLiteral("--%1 is for a new library; a copy keeps the file's "
                                       "own setup, librarians and rows.")
                            .arg(option.names().constFirst()));
    return copyToServer(parser.value(options.copyFrom), database);
}

int run(const QCommandLineParser& parser, const Options& options)
{
    // The tool takes options only; the first stray word is quoted back.
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument: %1 (see --help)")
                        .arg(parser.positionalArguments().constFirst()));
    // Refused before anything else, so a run that exposed the password never goes on to create
    // anything.
    if (parser.isSet(options.visiblePassword))
        return fail(QStringLiteral("--admin-password would show the password to everyone on this "
                                   "computer; give it on standard input with "
                                   "--admin-password-stdin. Nothing was created."));

    // Without --database this falls back to Settings::databasePath, the default file location
    // described in the help text.
    const QString database =
        parser.isSet(options.database) ? parser.value(options.database) : Settings::databasePath();
    const bool server = Settings::isServerUrl(database);
    // Checked before --copy-from, so --force with a server URL is refused on both server paths.
    if (server && parser.isSet(options.force))
        return fail(QStringLiteral("--force replaces a file only; a server database is never "
                                   "replaced, only filled when it is empty."));
    if (parser.isSet(options.copyFrom))
        return runCopy(parser, options, database, server);

    NewLibrary library;
    if (const int refused = readNewLibrary(parser, options, library))
        return refused;
    if (server)
        return createOnServer(database, library);
    // The folder is made only for the default location. A path given with --database must point
    // into an existing folder.
    if (!parser.isSet(options.database))
        QDir().mkpath(QFileInfo(database).absolutePath()); // the user's data folder, at first
    // Made absolute so the guard, the backup and the messages all use the same full path.
    return createFile(QFileInfo(database).absoluteFilePath(), parser.isSet(options.force), library);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    ToolOutput::describeTool(parser, QStringLiteral("ostrel-shelvane-newdb"), toolDescription());
    const Options options;
    // visiblePassword is registered here but not in newLibrary, so runCopy does not list it; run
    // refuses it before any path is chosen.
    parser.addOptions({options.database, options.force, options.copyFrom, options.visiblePassword});
    parser.addOptions(options.newLibrary());
    // process handles --help and exits on unknown options before run is reached.
    parser.process(app);
    return run(parser, options);
}

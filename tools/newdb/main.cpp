#include "DemoLibrary.h"
#include "NewDatabase.h"
#include "StagedFile.h"

#include "data/Connection.h"
#include "data/DbError.h"
#include "data/Settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include <unistd.h>

namespace {

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

int fail(const QString& message)
{
    err() << QCoreApplication::applicationName() << ": " << message << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ostrel-shelvane-newdb"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Creates a new MasterFile.mdb for Ostrel Shelvane: the tables and saved queries, the "
        "library setup and a first administrator. With --demo it also fills in a sample "
        "school library. The database password comes from ostrel-shelvane.ini beside the "
        "database (else the one beside this tool); OSTREL_DB_PASSWORD overrides it."));
    parser.addHelpOption();
    const NewDatabase::Options defaults;
    const QCommandLineOption databaseOption(
        QStringLiteral("database"),
        QStringLiteral("The file to create (default: %1).").arg(Settings::databasePath()),
        QStringLiteral("path"));
    const QCommandLineOption forceOption(QStringLiteral("force"),
                                         QStringLiteral("Replace the file if it exists."));
    const QCommandLineOption institutionOption(
        QStringLiteral("institution"),
        QStringLiteral("Name of the institution (default: %1).").arg(defaults.institution),
        QStringLiteral("name"), defaults.institution);
    const QCommandLineOption addressOption(
        QStringLiteral("address"),
        QStringLiteral("Address of the institution (default: %1).").arg(defaults.address),
        QStringLiteral("text"), defaults.address);
    const QCommandLineOption userOption(
        QStringLiteral("admin-user"),
        QStringLiteral("User name of the first administrator (default: %1).")
            .arg(defaults.adminUser),
        QStringLiteral("name"), defaults.adminUser);
    const QCommandLineOption passwordOption(
        QStringLiteral("admin-password"),
        QStringLiteral("Password of the first administrator (default: %1; change it "
                       "after the first log-in).")
            .arg(defaults.adminPassword),
        QStringLiteral("password"), defaults.adminPassword);
    const QCommandLineOption demoOption(
        QStringLiteral("demo"),
        QStringLiteral("Also fill in a sample library of N books (1 to %1).")
            .arg(DemoLibrary::MaxBooks),
        QStringLiteral("N"));
    const QCommandLineOption seedOption(
        QStringLiteral("seed"),
        QStringLiteral("Random seed of the sample library; the same seed gives the same "
                       "library (default: 1)."),
        QStringLiteral("number"), QStringLiteral("1"));
    parser.addOptions({databaseOption, forceOption, institutionOption, addressOption, userOption,
                       passwordOption, demoOption, seedOption});
    parser.process(app);
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument: %1 (see --help)")
                        .arg(parser.positionalArguments().constFirst()));

    NewDatabase::Options options;
    options.institution = parser.value(institutionOption);
    options.address = parser.value(addressOption);
    options.adminUser = parser.value(userOption).trimmed();
    options.adminPassword = parser.value(passwordOption);
    if (options.adminUser.isEmpty() || options.adminPassword.isEmpty())
        return fail(QStringLiteral("the administrator needs a user name and a password."));

    int demoBooks = 0;
    if (parser.isSet(demoOption)) {
        bool ok = false;
        demoBooks = parser.value(demoOption).toInt(&ok);
        if (!ok || demoBooks < 1 || demoBooks > DemoLibrary::MaxBooks)
            return fail(QStringLiteral("--demo takes a number of books from 1 to %1.")
                            .arg(DemoLibrary::MaxBooks));
    }
    bool seedOk = false;
    const quint64 seed = parser.value(seedOption).toULongLong(&seedOk);
    if (!seedOk)
        return fail(QStringLiteral("--seed takes a whole number."));

    const QString path = QFileInfo(parser.isSet(databaseOption) ? parser.value(databaseOption)
                                                                : Settings::databasePath())
                             .absoluteFilePath();
    if (QFileInfo(path).isDir())
        return fail(QStringLiteral("%1 is a folder, not a database file.").arg(path));
    // A leftover rollback journal would be replayed into the new file, so it counts too.
    const bool exists =
        QFileInfo::exists(path) || QFileInfo::exists(path + QStringLiteral("-journal"));
    if (exists && !parser.isSet(forceOption))
        return fail(QStringLiteral("%1 already exists; it was left as it is. Use --force to "
                                   "replace it with a new database.")
                        .arg(path));

    QString settingsFile;
    QString password;
    try {
        password =
            NewDatabase::password(path, QCoreApplication::applicationDirPath(), &settingsFile);
    } catch (const SettingsError& error) {
        return fail(error.message() +
                    QStringLiteral(" (The environment variable OSTREL_DB_PASSWORD can give it "
                                   "instead.)"));
    }

    QElapsedTimer clock;
    clock.start();
    StagedFile staged(path);
    if (!staged.create())
        return fail(QStringLiteral("%1 was not created: %2").arg(path, staged.error()));
    Connection connection;
    DemoCounts counts;
    try {
        // An empty file is an empty database; the key set first encrypts all that is written.
        connection.open(staged.path(), password);
        NewDatabase::initialize(connection, options);
        if (demoBooks > 0) {
            DemoOptions demo;
            demo.books = demoBooks;
            demo.seed = seed;
            demo.librarianId = options.adminId;
            const bool terminal = isatty(STDERR_FILENO);
            counts = DemoLibrary::fill(connection, demo, [&](int percent) {
                if (terminal)
                    err() << "\rFilling the sample library: " << percent << '%' << Qt::flush;
            });
            if (terminal)
                err() << Qt::endl;
        }
        connection.close();
    } catch (const DbError& error) {
        return fail(QStringLiteral("%1 was not created: %2 (%3)")
                        .arg(path, error.description())
                        .arg(error.number()));
    }
    switch (staged.place(parser.isSet(forceOption))) {
    case StagedFile::Placement::Placed:
        break;
    case StagedFile::Placement::TargetTaken:
        return fail(QStringLiteral("%1 appeared while the new database was made; it was left as "
                                   "it is. Use --force to replace it with a new database.")
                        .arg(path));
    case StagedFile::Placement::Failed:
        return fail(QStringLiteral("%1 was not created: %2").arg(path, staged.error()));
    }

    if (!settingsFile.isEmpty() && settingsFile != Settings::settingsPath(path))
        err() << "Note: the password came from " << settingsFile
              << "; the program opens the database with the ostrel-shelvane.ini beside it."
              << Qt::endl;

    QTextStream out(stdout);
    out << "Created " << path << ": ";
    if (demoBooks > 0)
        out << counts.categories << " categories, " << counts.courses << " courses, "
            << counts.levels << " levels, " << counts.books << " books (" << counts.copies
            << " copies), " << counts.students << " students, " << counts.openLoans
            << " loans out, " << counts.returnedLoans << " returned, " << counts.userLogs
            << " log-ins; ";
    else
        out << "empty library; ";
    out << "administrator " << options.adminId << " (user " << options.adminUser << ") in "
        << QString::number(clock.elapsed() / 1000.0, 'f', 1) << " s" << Qt::endl;
    return 0;
}

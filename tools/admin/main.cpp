#include "data/Backup.h"
#include "data/Connection.h"
#include "data/CsvExport.h"
#include "data/CsvReader.h"
#include "data/DbError.h"
#include "data/Import.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "data/Settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <unistd.h>

namespace {

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

int fail(const QString& message)
{
    err() << QCoreApplication::applicationName() << ": " << message << Qt::endl;
    return 1;
}

bool isServerUrl(const QString& text)
{
    return text.startsWith(QLatin1String("postgresql://")) ||
           text.startsWith(QLatin1String("postgres://"));
}

// Opens what --database names, or else what the program beside this tool opens: its
// MasterFile.mdb, or the server its settings name. Whoever can read the settings file that
// holds the key can use the library: the operating system's access to that file is the check.
// Empty on success, else why not.
QString openLibrary(Connection& connection, const QString& given)
{
    const QString programDatabase = Settings::databasePath();
    const QString target = given.isEmpty() ? Settings::serverUrl(programDatabase) : given;
    try {
        if (isServerUrl(target)) {
            connection.openServer(target, Settings::serverPassword(programDatabase));
        } else {
            const QString path =
                QFileInfo(target.isEmpty() ? programDatabase : target).absoluteFilePath();
            if (!QFileInfo(path).isFile())
                return QStringLiteral("There is no database file at %1.").arg(path);
            connection.open(path, Settings::databasePassword(path));
        }
        Schema::upgrade(connection);
    } catch (const SettingsError& error) {
        return error.message() + QStringLiteral(" (The environment variable OSTREL_DB_PASSWORD "
                                                "can give it instead.)");
    } catch (const DbError& error) {
        return QStringLiteral("The library could not be opened: %1").arg(error.description());
    }
    return {};
}

// A progress line on a terminal only; a log or a pipe gets the summary alone.
std::function<bool(int, int)> progressLine(const QString& doing)
{
    if (!isatty(STDERR_FILENO))
        return {};
    return [doing, last = -1](int done, int total) mutable {
        const int percent = total > 0 ? int(qint64(done) * 100 / total) : 100;
        if (percent != last)
            err() << '\r' << doing << ": " << percent << '%' << Qt::flush;
        if (percent == 100 && last != 100)
            err() << Qt::endl;
        last = percent;
        return true;
    };
}

void printProblems(const Import::Summary& summary)
{
    constexpr int Shown = 20;
    int shown = 0;
    for (const Import::Problem& p : summary.problems) {
        if (shown++ == Shown) {
            err() << "... and " << summary.problems.size() - Shown << " more." << Qt::endl;
            break;
        }
        if (p.line > 0)
            err() << "line " << p.line << ": ";
        err() << Import::severityWord(p.severity) << ": ";
        if (!p.column.isEmpty())
            err() << p.column << ": ";
        err() << p.message << Qt::endl;
    }
}

struct ImportRequest {
    Import::Target target;
    QString input;
    QString database;
    QString errorsFile; // empty: beside the input
    Import::Options options;
};

int runImport(const ImportRequest& request)
{
    const CsvReader::Result file = CsvReader::readFile(request.input);
    Import::Summary summary;
    if (!file.error.isEmpty()) {
        summary = Import::unreadable(file.error);
    } else {
        Connection connection;
        if (const QString refused = openLibrary(connection, request.database); !refused.isEmpty())
            return fail(refused);
        try {
            Import::Options options = request.options;
            options.progress = progressLine(QStringLiteral("Importing"));
            summary = Import::run(connection, request.target, file.table, options);
        } catch (const DbError& error) {
            return fail(QStringLiteral("Nothing was changed: %1").arg(error.description()));
        }
    }
    printProblems(summary);
    const bool worthAFile = std::any_of(
        summary.problems.cbegin(), summary.problems.cend(),
        [](const Import::Problem& p) { return p.severity != Import::Severity::Notice; });
    if (worthAFile && file.error.isEmpty()) {
        const QString path = request.errorsFile.isEmpty() ? Import::problemsPathFor(request.input)
                                                          : request.errorsFile;
        QString error;
        if (Import::saveProblems(summary, path, &error))
            err() << "The problems are listed in " << path << '.' << Qt::endl;
        else
            err() << "The problems were not saved: " << error << Qt::endl;
    }
    if (summary.errors() > 0)
        return fail(QStringLiteral("%1: %2 error(s); nothing was changed.")
                        .arg(request.input)
                        .arg(summary.errors()));
    if (request.options.dryRun)
        out() << request.input << ": checked, nothing was changed; it would give "
              << Import::describe(summary) << '.' << Qt::endl;
    else
        out() << request.input << ": " << Import::describe(summary) << '.' << Qt::endl;
    return 0;
}

int runExport(const QString& word, const QString& output, const QString& database)
{
    const std::optional<CsvExport::List> list = CsvExport::listNamed(word);
    Connection connection;
    if (const QString refused = openLibrary(connection, database); !refused.isEmpty())
        return fail(refused);
    try {
        RecordSet rows(connection, list->query.sql, list->query.params, RecordSet::Kind::Forward);
        QList<int> fields;
        for (const QString& column : list->columns)
            fields << rows.fieldIndex(column);
        QString error;
        if (CsvExport::write(rows, fields, output, progressLine(QStringLiteral("Exporting")),
                             &error) != CsvExport::Outcome::Written)
            return fail(QStringLiteral("%1 was not written: %2").arg(output, error));
        out() << "Exported " << rows.recordCount() << ' ' << word << " to " << output << '.'
              << Qt::endl;
    } catch (const DbError& error) {
        return fail(QStringLiteral("%1 was not written: %2").arg(output, error.description()));
    }
    return 0;
}

// A copy of the library: to `target`, or else into the backups folder beside it, where only
// the newest copies are kept.
int runBackup(const QString& target, const QString& database)
{
    Connection connection;
    if (const QString refused = openLibrary(connection, database); !refused.isEmpty())
        return fail(refused);
    try {
        const QString written =
            target.isEmpty()
                ? Backup::keepCopy(connection, connection.path(), QDateTime::currentDateTime(),
                                   Settings::backupsKept(connection.path()))
                : (Backup::copyTo(connection, target), target);
        out() << "Backed up " << connection.path() << " to " << written << '.' << Qt::endl;
    } catch (const DbError& error) {
        return fail(QStringLiteral("No backup was made: %1").arg(error.description()));
    }
    return 0;
}

// Reads every page and index of the library; exit code 1 when anything is wrong.
int runCheck(const QString& database)
{
    Connection connection;
    if (const QString refused = openLibrary(connection, database); !refused.isEmpty())
        return fail(refused);
    if (connection.kind() != Connection::Kind::File)
        return fail(QStringLiteral("A library on a PostgreSQL server is checked by the server "
                                   "itself; nothing was read."));
    const QString verdict = Backup::integrity(connection, false);
    if (verdict == QLatin1String("ok")) {
        out() << connection.path() << " is whole." << Qt::endl;
        return 0;
    }
    // The engine lists every page it could not read; the first few tell enough.
    constexpr int Shown = 5;
    QStringList findings = verdict.split(QLatin1Char('\n'));
    if (findings.size() > Shown + 1)
        findings = findings.mid(0, Shown) +
                   QStringList{QStringLiteral("... and %1 more.").arg(findings.size() - Shown)};
    const QString copy = Backup::newestCopy(connection.path());
    return fail(QStringLiteral("%1 is damaged: %2\n%3")
                    .arg(connection.path(), findings.join(QLatin1Char('\n')),
                         copy.isEmpty()
                             ? QStringLiteral("There is no automatic copy beside it.")
                             : QStringLiteral("The newest automatic copy is %1.").arg(copy)));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ostrel-shelvane-admin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Administers an Ostrel Shelvane library.\n\n"
        "  import books|students|categories|courses|levels FILE.csv\n"
        "      Adds the rows whose key (BookNo, StudentID, the name) is new and updates the "
        "others in the columns the file has; an empty cell leaves its field as it is. Nothing "
        "is written unless every row passes.\n"
        "  export books|students|loans|returned|categories|courses|levels FILE.csv\n"
        "      Writes the list as CSV, with ISO dates and plain numbers.\n"
        "  backup [--to FILE]\n"
        "      Copies the library file, encrypted with its own key; without --to into the "
        "backups folder beside it, which keeps the newest copies (setting backup/keep, "
        "default 10).\n"
        "  check\n"
        "      Reads every page and index of the library file; exit code 1 when it is "
        "damaged.\n\n"
        "The library's password comes from ostrel-shelvane.ini (key database/password) beside "
        "the database, or from OSTREL_DB_PASSWORD: whoever can read that file can use this "
        "tool."));
    parser.addHelpOption();
    const QCommandLineOption databaseOption(
        QStringLiteral("database"),
        QStringLiteral("The library file, or a URL postgresql://... of a server database "
                       "(default: the one the program opens, %1, or the server its settings "
                       "name).")
            .arg(Settings::databasePath()),
        QStringLiteral("path or URL"));
    const QCommandLineOption dryRunOption(QStringLiteral("dry-run"),
                                          QStringLiteral("Check everything, change nothing."));
    const QCommandLineOption strictOption(
        QStringLiteral("strict"), QStringLiteral("A column the import does not know is an error."));
    const QCommandLineOption createLookupsOption(
        QStringLiteral("create-lookups"),
        QStringLiteral("Add a category, course or level that a row names and the library "
                       "lacks."));
    const QCommandLineOption errorsOption(
        QStringLiteral("errors"),
        QStringLiteral("Where the problems are listed (default: beside the input, its name "
                       "with .errors.csv). An existing file is never replaced."),
        QStringLiteral("file"));
    const QCommandLineOption toOption(QStringLiteral("to"),
                                      QStringLiteral("Where backup writes its copy."),
                                      QStringLiteral("file"));
    parser.addOptions(
        {databaseOption, dryRunOption, strictOption, createLookupsOption, errorsOption, toOption});
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("import, export, backup or check"));
    parser.addPositionalArgument(QStringLiteral("list"),
                                 QStringLiteral("books, students, categories, ..."));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the CSV file"));
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    if (arguments.value(0) == QLatin1String("check")) {
        if (arguments.size() != 1)
            return fail(QStringLiteral("check takes no file of its own; give --database PATH."));
        return runCheck(parser.value(databaseOption));
    }
    if (arguments.value(0) == QLatin1String("backup")) {
        if (arguments.size() != 1)
            return fail(QStringLiteral("backup takes no file of its own; give --to FILE."));
        return runBackup(parser.value(toOption), parser.value(databaseOption));
    }
    if (arguments.size() != 3)
        return fail(QStringLiteral("give a command, a list and a file; see --help."));
    const QString& command = arguments[0];
    const QString& list = arguments[1];
    const QString& file = arguments[2];
    const QString database = parser.value(databaseOption);

    if (command == QLatin1String("export")) {
        if (!CsvExport::listNamed(list))
            return fail(QStringLiteral("export takes one of: %1.")
                            .arg(CsvExport::listWords().join(QStringLiteral(", "))));
        return runExport(list, file, database);
    }
    if (command != QLatin1String("import"))
        return fail(QStringLiteral("unknown command %1; it is import, export, backup or check.")
                        .arg(command));
    const std::optional<Import::Target> target = Import::targetNamed(list);
    if (!target)
        return fail(QStringLiteral("import takes one of: books, students, categories, courses, "
                                   "levels."));
    ImportRequest request{*target, file, database, parser.value(errorsOption), {}};
    request.options.dryRun = parser.isSet(dryRunOption);
    request.options.strict = parser.isSet(strictOption);
    request.options.createLookups = parser.isSet(createLookupsOption);
    if (!request.errorsFile.isEmpty() && QFileInfo::exists(request.errorsFile))
        return fail(
            QStringLiteral("%1 exists already; give --errors a new file.").arg(request.errorsFile));
    return runImport(request);
}

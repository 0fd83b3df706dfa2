/*
 * Command-line administration for a library database. `main` registers the `Options` struct and
 * the help text with a QCommandLineParser, then dispatches on the first positional word. `labels`
 * runs in an offscreen GUI application, `stocktake` goes to its own runner,
 * `check`/`restore`/`rekey`/`backup` go to `runLibraryCommand`, and anything else reaches
 * `runListCommand` for import and export. Each runner checks its words and options before it opens
 * the library through `openLibrary`, which also upgrades the schema. It turns DbError and the
 * other thrown errors into a message through `fail` and returns the exit code. Import (unless a
 * dry run), restore and rekey first take the `SingleInstance` guard; the other commands do not.
 */
#include "data/engine/Connection.h"
#include "data/engine/DbError.h"
#include "data/library/LabelRows.h"
#include "data/library/Stocktake.h"
#include "data/location/LibraryLocation.h"
#include "data/location/Settings.h"
#include "data/location/SingleInstance.h"
#include "data/recordset/RecordSet.h"
#include "data/safekeeping/Backup.h"
#include "data/safekeeping/DatabaseKey.h"
#include "data/safekeeping/Restore.h"
#include "data/schema/Schema.h"
#include "data/transfer/CsvExport.h"
#include "data/transfer/CsvReader.h"
#include "data/transfer/CsvWriter.h"
#include "data/transfer/Import.h"
#include "data/transfer/ImportFile.h"
#include "data/transfer/MarcExport.h"
#include "data/transfer/MarcRecords.h"
#include "data/transfer/StocktakeExport.h"
#include "reports/LabelSettings.h"
#include "reports/LabelSheet.h"
#include "reports/ReportError.h"
#include "tools/common/TerminalText.h"
#include "tools/common/ToolOutput.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <memory>
#include <optional>

using ToolOutput::err;
using ToolOutput::fail;
using ToolOutput::out;
using ToolOutput::progressLine;
using ToolOutput::shown;

namespace {

// Opens what --database names, or else what the program beside this tool opens (its portable
// folder's library, or the user's). Whoever can read the settings file that holds the key can
// use the library: the operating system's access to that file is the check. Empty on success,
// else why not.
QString openLibrary(Connection& connection, const QString& given)
{
    // The location is resolved first so a server library and a file library take separate paths.
    // The server password is looked up by the location's databasePath, so even a server library's
    // password is tied to a settings file for that path.
    const LibraryLocation library = LibraryLocation::find(given);
    try {
        if (library.isServer()) {
            connection.openServer(library.serverUrl,
                                  Settings::serverPassword(library.databasePath));
        } else {
            // A missing file is reported here, naming the path, instead of being left to whatever
            // DatabaseKey::open would make of it.
            if (!QFileInfo(library.databasePath).isFile())
                return QStringLiteral("There is no database file at %1.").arg(library.databasePath);
            DatabaseKey::open(connection, library.databasePath);
        }
        // Every command that opens the library through here works on an upgraded schema. A DbError
        // from the upgrade is caught below like one from opening.
        Schema::upgrade(connection);
    } catch (const SettingsError& error) {
        // A settings problem, such as no password found, gets ToolOutput::PasswordVariableNote
        // appended to its message.
        return error.message() + ToolOutput::PasswordVariableNote;
    } catch (const DbError& error) {
        return QStringLiteral("The library could not be opened: %1").arg(error.description());
    }
    // Callers treat an empty result as success and test it with isEmpty, so every refusal above
    // must carry a non-empty message.
    return {};
}

// What writes to the library takes the program's own guard, so it never changes a file that
// the program on this computer has open. Null, with the message printed, when it is taken.
std::unique_ptr<SingleInstance> guard(const QString& given)
{
    // The location is resolved here on its own, from the same `given`, so the guard follows the
    // same default as openLibrary.
    const LibraryLocation library = LibraryLocation::find(given);
    std::unique_ptr<SingleInstance> instance;
    try {
        // forLibrary may throw DbError. The guard is heap-held so the caller can keep it alive in
        // a local for the whole command.
        instance = std::make_unique<SingleInstance>(SingleInstance::forLibrary(library));
    } catch (const DbError& error) {
        fail(error.description());
        return nullptr;
    }
    // Only a guard that was actually taken is handed back; a refused one is dropped here after its
    // message is printed.
    if (instance->tryAcquire())
        return instance;
    // refusal is given the library's target so the message can name which library is held.
    fail(instance->refusal(library.target()));
    return nullptr;
}

// `rowNoun` is what a problem's number counts: a line of CSV or a MARC record.
void printProblems(const Import::Summary& summary, const QString& rowNoun)
{
    // The counter is tested before it is incremented, so with 25 problems the first 20 print, the
    // 21st pass prints "... and 5 more." and stops. With exactly 20 the loop ends before the check
    // fires and no "more" line appears.
    constexpr int Shown = 20;
    int printed = 0;
    for (const Import::Problem& p : summary.problems) {
        if (printed++ == Shown) {
            err() << "... and " << summary.problems.size() - Shown << " more." << Qt::endl;
            break;
        }
        // A line of 0 or less marks a problem of the file as a whole, so no row prefix is printed
        // for it.
        if (p.line > 0)
            err() << rowNoun << ' ' << p.line << ": ";
        err() << Import::severityWord(p.severity) << ": ";
        if (!p.column.isEmpty())
            err() << shown(p.column) << ": ";
        err() << shown(p.message) << Qt::endl;
    }
}

// Everything runListCommand parsed for one import, built by aggregate initialisation in field
// order, so a new field changes that initialiser.
struct ImportRequest {
    Import::Target target;
    QString input;
    QString database;
    QString errorsFile; // empty: beside the input
    Import::Options options;
    // Engaged only when --book-number was given; runImport uses its presence to refuse a CSV
    // input.
    std::optional<MarcRecords::FieldRef> bookNumber; // --book-number, for MARC records only
};

int runImport(const ImportRequest& request)
{
    // The file is read before any guard or connection, so an unreadable or mistaken file is
    // reported without touching the library. Without --book-number a default FieldRef is passed.
    const ImportFile::Result input =
        ImportFile::read(request.input, request.bookNumber.value_or(MarcRecords::FieldRef{}));
    const CsvReader::Result& file = input.read;
    // The refusal applies only when the read succeeded; a failed read goes on to the
    // unreadable-file summary below instead.
    if (request.bookNumber && !input.marc && file.error.isEmpty())
        return fail(QStringLiteral("%1 is a CSV file: --book-number names a field of MARC "
                                   "records, and a CSV file has its BookNo column. Nothing was "
                                   "changed.")
                        .arg(request.input));
    Import::Summary summary;
    // An unreadable file becomes a summary carrying its error, so it runs through the same
    // printing and stop logic as a failed import.
    if (!file.error.isEmpty()) {
        summary = Import::unreadable(file.error);
    } else {
        std::unique_ptr<SingleInstance> held;
        // A dry run only checks, so it takes no guard and works even while the program has the
        // library open. Otherwise the guard is taken before the library is opened, and `held`
        // keeps it for the rest of the function.
        if (!request.options.dryRun && !(held = guard(request.database)))
            return 1;
        Connection connection;
        if (const QString refused = openLibrary(connection, request.database); !refused.isEmpty())
            return fail(refused);
        try {
            // The request is const, so the options are copied to attach the progress line.
            Import::Options options = request.options;
            options.progress = progressLine(QStringLiteral("Importing"));
            summary = Import::run(connection, request.target, file.table, options);
        } catch (const DbError& error) {
            return fail(QStringLiteral("Nothing was changed: %1").arg(error.description()));
        }
    }
    // Problems are printed in every case, including a stopped import, so the user always sees why.
    printProblems(summary, file.table.rowNoun);
    // Refused rows are saved through refusedPathFor(request.input) so they can be mended and
    // imported again. A failure to save is printed but does not change the exit code.
    if (summary.refused > 0) {
        const QString path = Import::refusedPathFor(request.input);
        QString error;
        if (Import::saveRefused(file.table, summary, path, &error))
            err() << "The refused rows are in " << shown(path)
                  << "; mend them there and import that file again." << Qt::endl;
        else
            err() << shown(error) << Qt::endl;
    }
    // A summary holding only Notice problems gets no problems file; any problem of another
    // severity makes one.
    const bool worthAFile = std::any_of(
        summary.problems.cbegin(), summary.problems.cend(),
        [](const Import::Problem& p) { return p.severity != Import::Severity::Notice; });
    // An unreadable input has no rows for a problems file to point at, so none is written. A path
    // given with --errors replaces the default beside the input.
    if (worthAFile && file.error.isEmpty()) {
        const QString path = request.errorsFile.isEmpty() ? Import::problemsPathFor(request.input)
                                                          : request.errorsFile;
        QString error;
        if (Import::saveProblems(summary, path, &error, file.table.rowNoun))
            err() << "The problems are listed in " << shown(path) << '.' << Qt::endl;
        else
            err() << shown(error) << Qt::endl;
    }
    // The exit checks go in order: a stopped import, then all rows refused, then success. Ten rows
    // all refused give added+updated+unchanged == 0 and exit code 1, even though their refused
    // file was written above.
    if (summary.stopped())
        return fail(QStringLiteral("%1: %2 error(s); nothing was changed.")
                        .arg(request.input)
                        .arg(summary.errors()));
    if (summary.refused > 0 && summary.added + summary.updated + summary.unchanged == 0)
        return fail(
            QStringLiteral("%1: every row was refused; nothing was changed.").arg(request.input));
    // A dry run reports what the import would give; both branches describe the same summary.
    if (request.options.dryRun)
        out() << shown(request.input) << ": checked, nothing was changed; it would give "
              << Import::describe(summary) << '.' << Qt::endl;
    else
        out() << shown(request.input) << ": " << Import::describe(summary) << '.' << Qt::endl;
    return 0;
}

// A list as CSV, or the books as MARC 21 when the file's name asks for it.
int runExport(const QString& word, const QString& output, const QString& database)
{
    // The output name alone chooses MARC or CSV. runListCommand has already checked that `word`
    // names a list and that a MARC name is used only for books, so `list` is engaged here.
    const std::optional<MarcRecords::Format> marc = MarcExport::formatForName(output);
    const std::optional<CsvExport::List> list = CsvExport::listNamed(word);
    Connection connection;
    if (const QString refused = openLibrary(connection, database); !refused.isEmpty())
        return fail(refused);
    try {
        // Forward-only rows are read once, in order, while they are written. `fields` maps each of
        // the list's column names to its index in the result, so CSV columns follow list->columns.
        RecordSet rows(connection, list->query.sql, list->query.params, RecordSet::Kind::Forward);
        QList<int> fields;
        for (const QString& column : list->columns)
            fields << rows.fieldIndex(column);
        QString error;
        const auto progress = progressLine(QStringLiteral("Exporting"));
        // Both writers report a CsvExport::Outcome; anything but Written fails with the writer's
        // own error text.
        if ((marc ? MarcExport::write(rows, output, *marc, progress, &error)
                  : CsvExport::write(rows, fields, output, progress, &error)) !=
            CsvExport::Outcome::Written)
            return fail(QStringLiteral("%1 was not written: %2").arg(output, error));
        out() << "Exported " << rows.recordCount() << ' ' << word << " to " << shown(output) << '.'
              << Qt::endl;
    } catch (const DbError& error) {
        return fail(QStringLiteral("%1 was not written: %2").arg(output, error.description()));
    }
    return 0;
}

// A copy of the library: to `target`, or else into the backups folder beside it, where only
// the newest copies are kept. A file at `target` is replaced only when `force` says so, and
// never when it is one of the library's own.
int runBackup(const QString& target, bool force, const QString& database)
{
    Connection connection;
    if (const QString refused = openLibrary(connection, database); !refused.isEmpty())
        return fail(refused);
    try {
        // Only an existing target without --force is refused here. forbiddenTarget says why when
        // the file is one of the library's own; otherwise the generic "exists already" message is
        // used. With --force the file reaches copyTo with Existing::Replace.
        if (!target.isEmpty() && !force && QFileInfo(target).exists()) {
            const QString why = Backup::forbiddenTarget(connection.path(), target);
            return fail(QStringLiteral("No backup was made: %1")
                            .arg(!why.isEmpty() ? why
                                                : QStringLiteral("%1 exists already; give --force "
                                                                 "to replace it.")
                                                      .arg(target)));
        }
        // Without --to, keepCopy writes into the backups folder, given the current time and the
        // number of copies the settings keep, and returns the path it wrote. With --to, the comma
        // operator calls copyTo and then yields target, so `written` is the path to print either
        // way.
        const QString written =
            target.isEmpty()
                ? Backup::keepCopy(connection, connection.path(), QDateTime::currentDateTime(),
                                   Settings::backupsKept(connection.path()))
                : (Backup::copyTo(connection, target,
                                  force ? Backup::Existing::Replace : Backup::Existing::Keep),
                   target);
        out() << "Backed up " << shown(connection.path()) << " to " << shown(written) << '.'
              << Qt::endl;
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
    // The integrity check reads a library file; a server library is refused before anything is
    // read.
    if (connection.kind() != Connection::Kind::File)
        return fail(QStringLiteral("A library on a PostgreSQL server is checked by the server "
                                   "itself; nothing was read."));
    // Anything other than "ok" is the verdict text. It goes to describeDamage with the newest
    // backup that checks as whole, found with the library's own key.
    const QString verdict = Backup::integrity(connection, false);
    if (verdict == QLatin1String("ok")) {
        out() << shown(connection.path()) << " is whole." << Qt::endl;
        return 0;
    }
    return fail(
        Backup::describeDamage(connection.path(), verdict,
                               Backup::newestGoodCopy(connection.path(), connection.access().key)));
}

// Puts a backup in the library's place once every check passes; the library as it was is
// kept in its backups folder.
int runRestore(const QString& backup, const QString& database, bool askPassword)
{
    // The guard is taken first, so a library held by the program is refused even before the server
    // check.
    const std::unique_ptr<SingleInstance> held = guard(database);
    if (!held)
        return 1;
    // The location is resolved again here; only a file library can be restored by this tool.
    const LibraryLocation location = LibraryLocation::find(database);
    if (location.isServer())
        return fail(QStringLiteral("A library on a PostgreSQL server is restored with the "
                                   "server's own tools (pg_restore); nothing was changed."));
    const QString target = location.databasePath;
    // A damaged or missing library is what a restore is for: it need not open.
    Connection library;
    // Both errors are swallowed so a damaged or missing library does not stop the restore.
    // `library` then stays unopened, and the key comes from the settings below.
    try {
        if (QFileInfo::exists(target))
            DatabaseKey::open(library, target);
    } catch (const SettingsError&) {
    } catch (const DbError&) {
    }
    // The key the restored file must open with comes from the open library when it opened, else
    // from the settings for the target path. A SettingsError here ends the restore, since no key
    // is known.
    QString key;
    try {
        key = library.isOpen() ? QString::fromUtf8(library.access().key)
                               : Settings::databasePassword(target);
    } catch (const SettingsError& error) {
        return fail(error.message());
    }
    try {
        // The backup's own password is read only with --ask-password; otherwise an empty string
        // goes to stage.
        const QString backupPassword =
            askPassword ? TerminalText::readSecret(QStringLiteral("Password of the backup: "))
                        : QString();
        // stage checks the backup before replace touches the target. replace gets the library
        // connection, open or not, and returns where the old file was kept; an empty result prints
        // no kept-copy line.
        Restore::Staged staged = Restore::stage(backup, target, key, backupPassword);
        const QString safety = Restore::replace(library, target, staged);
        out() << "Restored " << shown(target) << " from " << shown(backup) << '.' << Qt::endl;
        if (!safety.isEmpty())
            out() << "The library as it was is kept in " << shown(safety) << '.' << Qt::endl;
    } catch (const Restore::Refused& refused) {
        // A refusal on the Password check without --ask-password gets a hint added. Every refusal
        // ends with the statement that nothing was changed.
        return fail(refused.message +
                    (refused.check == Restore::Check::Password && !askPassword
                         ? QStringLiteral(" (--ask-password reads it.)")
                         : QString()) +
                    QStringLiteral(" Nothing was changed."));
    } catch (const DbError& error) {
        return fail(error.description());
    }
    return 0;
}

// A new database password, read twice from the terminal or once from a pipe.
int runRekey(const QString& database)
{
    // The guard and the open library are needed before the password is read. whyUnchangeable is
    // asked first so the user is not prompted for a password that cannot be used.
    const std::unique_ptr<SingleInstance> held = guard(database);
    if (!held)
        return 1;
    Connection connection;
    if (const QString refused = openLibrary(connection, database); !refused.isEmpty())
        return fail(refused);
    const QString path = connection.path();
    if (const QString why = DatabaseKey::whyUnchangeable(connection, path); !why.isEmpty())
        return fail(why);
    // An empty optional is reported as the two entries differing.
    const std::optional<QString> password =
        TerminalText::readNewSecret(QStringLiteral("New database password: "));
    if (!password)
        return fail(QStringLiteral("The two passwords differ; nothing was changed."));
    try {
        // The change is given the file path. The success message then names the settings file that
        // Settings::settingsPath(path) gives as holding the new password.
        DatabaseKey::change(connection, path, *password);
    } catch (const DbError& error) {
        return fail(error.description());
    }
    out() << "The database password of " << shown(path) << " was changed, and "
          << shown(Settings::settingsPath(path))
          << " gives the new one. Older backups keep the password they were made with." << Qt::endl;
    return 0;
}

// One help line per built-in template, then one for the custom sheet. The negative field width
// left-aligns each name in 12 characters, so a 6-character name is followed by six spaces before
// its description.
QString templateList()
{
    QString list;
    for (const labels::LabelTemplate& sheet : labels::builtInTemplates())
        list +=
            QStringLiteral("        %1  %2\n").arg(sheet.name, -12).arg(labels::describe(sheet));
    return list + QStringLiteral("        %1  the sheet measured in the program (Print "
                                 "Labels…)\n")
                      .arg(labels::CustomTemplateName, -12);
}

// The --help text. templateList is spliced in so the template names follow the labels paragraph
// and stay in step with labels::builtInTemplates.
QString toolDescription()
{
    return QStringLiteral(
               "Administers an Ostrel Shelvane library.\n\n"
               "  import books|students|categories|courses|levels FILE.csv\n"
               "      Adds the rows whose key (BookNo, StudentID, the name) is new and updates the "
               "others in the columns the file has; an empty cell leaves its field as it is. "
               "Nothing "
               "is written unless every row passes, or with --skip-invalid the rows that pass are. "
               "Numbers may be written as spreadsheets write them (2008.0, 1.5E+3), prices with a "
               "currency sign and the file's thousands separators ($1,250.00; 1.250,00 € in a file "
               "of "
               "semicolons); an ISBN is stored as its digits, with leading zeros a spreadsheet "
               "dropped "
               "given back. FILE.csv is a regular file of up to 1 GiB.\n"
               "  import books FILE.mrc|FILE.xml [--book-number FIELD]\n"
               "      Reads MARC 21 records, ISO 2709 (UTF-8 or MARC-8) or MARCXML, whatever the "
               "file's name: the book number from FIELD (default 001; 952p for field 952, subfield "
               "p), "
               "ISBN from 020, author from 100, 110, 111 or else 700, title from 245, year from "
               "264 "
               "or 260. Problems name the record by its number in the file.\n"
               "  export books|students|loans|returned|categories|courses|levels FILE.csv\n"
               "      Writes the list as CSV, with ISO dates and plain numbers, readable by its "
               "owner "
               "only. A cell that a spreadsheet would run as a formula (=, +, -, @, a tab or a "
               "carriage return first) gets an apostrophe before it, which the import drops again. "
               "A symbolic link at FILE.csv is refused.\n"
               "  export books FILE.mrc|FILE.dat|FILE.xml\n"
               "      Writes the catalogue as MARC 21 records in UTF-8, ISO 2709 for .mrc and "
               ".dat, "
               "MARCXML for .xml: 001 the book number, 020 ISBN, 100 author, 245 title, 264 year. "
               "Written as the CSV export is.\n"
               "  backup [--to FILE [--force]]\n"
               "      Copies the library file, encrypted with its own key; without --to into the "
               "backups folder beside it, which keeps the newest copies (setting backup/keep, "
               "default 10). An existing FILE is replaced only with --force, and never when it is "
               "the library, its settings file or a file in its backups folder.\n"
               "  check\n"
               "      Reads every page and index of the library file; exit code 1 when it is "
               "damaged.\n"
               "  restore FILE [--ask-password]\n"
               "      Puts a backup in the library file's place once it opens, is a library, reads "
               "whole and has a version this program knows; the file as it was is kept in the "
               "backups folder.\n"
               "  rekey\n"
               "      Changes the database password: it is read from the terminal (twice) or from "
               "standard input, and written to the settings file. Older backups keep their old "
               "password.\n"
               "  labels books|cards --to FILE.pdf [--template NAME] [--start N]\n"
               "      Writes barcode labels for the books (all, or with --from-date those that "
               "arrived "
               "since; --copies gives each book one label per copy) or library cards for the "
               "students (all, or one --course or --level) as a PDF of the sheet's own page size, "
               "as the program prints them: print it at 100% (actual size), never fitted to the "
               "page. --start is the first free label of a sheet already partly used, counted "
               "across the rows from the top left. A key a scanner could not give back, or too "
               "long "
               "for the label, is named and its label left out. Templates (default: the one the "
               "program used last, else A4-3x7 for books and card for cards):\n") +
           templateList() +
           QStringLiteral(
               "  stocktake start NAME [--category NAME]...\n"
               "      Starts counting the shelves: every book, or those of the categories given. "
               "The books counted and each one's Qty are those of this moment; only one stocktake "
               "is open at a time.\n"
               "  stocktake scan FILE\n"
               "      Counts each code of a portable scanner's file (one a line, LF or CRLF, blank "
               "lines skipped) as one copy seen, and names the unusual ones: not in the "
               "catalogue, more copies than the book has, a book not counted, more copies than "
               "are on the shelf while some are on loan, the same code twice in a row.\n"
               "  stocktake report --to FILE.csv\n"
               "      Writes the findings of the open stocktake, else the last one closed, written "
               "as the CSV export is: BookNo, BookTitle, Expected, Seen, OnLoan and Group, one of "
               "missing, seen-on-loan, too-many, unknown, out-of-scope, added-since.\n"
               "  stocktake close [--record-missing] | stocktake discard\n"
               "      Ends the open stocktake. --record-missing lowers each book's Qty by its "
               "missing copies, never below its copies out, and keeps the change in the "
               "stocktake's record; otherwise nothing is changed. Loans count as they stand.\n"
               "\n"
               "import, restore and rekey refuse while the program has the library open on this "
               "computer.\n\n"
               "The library's password comes from ostrel-shelvane.ini (key database/password) "
               "beside "
               "the database, or for a library in the user's data folder ($XDG_DATA_HOME/"
               "ostrel-shelvane) from the one in the user's config folder ($XDG_CONFIG_HOME/"
               "ostrel-shelvane), or from OSTREL_DB_PASSWORD: whoever can read that file can use "
               "this "
               "tool.");
}

// The tool's options, in the order --help lists them.
struct Options {
    // The default path shown in --help is taken from Settings::databasePath() when Options is
    // constructed, so help names the actual default.
    const QCommandLineOption database{
        QStringLiteral("database"),
        QStringLiteral("The library file, or a URL postgresql://... of a server database "
                       "(default: the one the program opens, %1, or the server its settings "
                       "name).")
            .arg(Settings::databasePath()),
        QStringLiteral("path or URL")};
    const QCommandLineOption dryRun{QStringLiteral("dry-run"),
                                    QStringLiteral("Check everything, change nothing.")};
    const QCommandLineOption strict{
        QStringLiteral("strict"), QStringLiteral("A column the import does not know is an error.")};
    const QCommandLineOption createLookups{
        QStringLiteral("create-lookups"),
        QStringLiteral("Add a category, course or level that a row names and the library "
                       "lacks.")};
    // May repeat. runListCommand reads every value with parser.values and splits each at its first
    // '='.
    const QCommandLineOption set{
        QStringLiteral("set"),
        QStringLiteral("import: give FIELD this value in every row that adds a book or "
                       "borrower and lacks one (an empty cell or no column), e.g. --set "
                       "Category=General --set Price=1. A row that updates keeps what is "
                       "stored. Repeat for more fields."),
        QStringLiteral("FIELD=VALUE")};
    const QCommandLineOption skipInvalid{
        QStringLiteral("skip-invalid"),
        QStringLiteral("import: take every row that passes, in one transaction, and write the "
                       "refused ones beside the input, its name with .refused.csv, with a last "
                       "column Problems: mend them there and import that file again.")};
    // runListCommand checks a given path with CsvWriter::refusal before the import runs, so an
    // unusable file is refused up front.
    const QCommandLineOption errors{
        QStringLiteral("errors"),
        QStringLiteral("Where the problems are listed (default: beside the input, its name "
                       "with .errors.csv), readable by its owner only. An existing file is "
                       "never replaced, nor a symbolic link written through."),
        QStringLiteral("file")};
    const QCommandLineOption bookNumber{
        QStringLiteral("book-number"),
        QStringLiteral("import books from MARC: the field that holds the book number, 001 (the "
                       "default) or a data field and its subfield, as 952p."),
        QStringLiteral("field")};
    const QCommandLineOption to{
        QStringLiteral("to"),
        QStringLiteral("Where backup writes its copy, labels its PDF file and stocktake report "
                       "its CSV file."),
        QStringLiteral("file")};
    const QCommandLineOption force{QStringLiteral("force"),
                                   QStringLiteral("backup: replace the file --to names.")};
    const QCommandLineOption askPassword{
        QStringLiteral("ask-password"),
        QStringLiteral("restore: read the password a backup was made with, for one made before "
                       "the database password changed.")};

    const QCommandLineOption labelTemplate{
        QStringLiteral("template"), QStringLiteral("labels: the sheet, by name (see above)."),
        QStringLiteral("name")};
    const QCommandLineOption start{
        QStringLiteral("start"),
        QStringLiteral("labels: the first free label of the first sheet (default 1)."),
        QStringLiteral("N")};
    const QCommandLineOption fromDate{
        QStringLiteral("from-date"),
        QStringLiteral("labels books: only the books that arrived on this day or later."),
        QStringLiteral("YYYY-MM-DD")};
    const QCommandLineOption copies{QStringLiteral("copies"),
                                    QStringLiteral("labels books: a label for every copy.")};
    const QCommandLineOption course{
        QStringLiteral("course"), QStringLiteral("labels cards: only the students of this course."),
        QStringLiteral("name")};
    const QCommandLineOption level{QStringLiteral("level"),
                                   QStringLiteral("labels cards: only the students of this "
                                                  "level."),
                                   QStringLiteral("name")};
    const QCommandLineOption symbology{
        QStringLiteral("symbology"),
        QStringLiteral("labels: code128, or code39 for older scanners (default: the "
                       "program's setting, else code128)."),
        QStringLiteral("name")};
    const QCommandLineOption category{
        QStringLiteral("category"),
        QStringLiteral("stocktake start: count only the books of this category. Repeat for "
                       "more; without it every book is counted."),
        QStringLiteral("name")};
    const QCommandLineOption recordMissing{
        QStringLiteral("record-missing"),
        QStringLiteral("stocktake close: lower each book's Qty by its missing copies, never "
                       "below its copies out.")};

    // Registration order is --help's order. An option left out of this list is unknown to the
    // parser, so it could not be given on the command line.
    QList<QCommandLineOption> all() const
    {
        return {database,   dryRun, strict, createLookups, set,           skipInvalid,  errors,
                bookNumber, to,     force,  askPassword,   labelTemplate, start,        fromDate,
                copies,     course, level,  symbology,     category,      recordMissing};
    }
};

// What `labels` is asked for, checked before the library is opened. Empty, with `request`
// filled, when every option fits; else why not.
struct LabelRequest {
    // Defaults only; readLabelRequest sets the kind and replaces `options` with the saved options
    // for that kind before applying flags.
    labels::LabelKind kind = labels::LabelKind::Books;
    labels::SheetOptions options;
    LabelRows::BookChoice books;
    LabelRows::CardChoice cards;
    QString to;
};

// The order of checks matters: the template is applied before --start because the valid range of
// --start is that sheet's perPage. On a sheet of 21 labels per page, --start 21 passes and 22 is
// refused.
QString readLabelRequest(const QCommandLineParser& parser, const Options& options,
                         LabelRequest& request)
{
    const QStringList arguments = parser.positionalArguments();
    const QString what = arguments.value(1);
    // Exactly two words, "labels" and the kind; a third word is refused along with an unknown
    // kind.
    if (arguments.size() != 2 || (what != QLatin1String("books") && what != QLatin1String("cards")))
        return QStringLiteral("labels takes books or cards; see --help.");
    request.kind =
        what == QLatin1String("books") ? labels::LabelKind::Books : labels::LabelKind::Cards;
    const bool books = request.kind == labels::LabelKind::Books;
    request.to = parser.value(options.to);
    if (request.to.isEmpty())
        return QStringLiteral("labels writes a PDF file; give --to FILE.pdf.");
    // Options of the other kind are refused rather than ignored, so a mistaken command line does
    // not quietly print everything.
    for (const QCommandLineOption* bookOnly : {&options.fromDate, &options.copies})
        if (!books && parser.isSet(*bookOnly))
            return QStringLiteral("--%1 is for labels books.").arg(bookOnly->names().first());
    for (const QCommandLineOption* cardOnly : {&options.course, &options.level})
        if (books && parser.isSet(*cardOnly))
            return QStringLiteral("--%1 is for labels cards.").arg(cardOnly->names().first());

    // The saved options give the last-used sheet and settings for this kind; each option given
    // below overrides only its own field.
    request.options = labels::savedOptions(request.kind);
    if (parser.isSet(options.labelTemplate)) {
        const QString name = parser.value(options.labelTemplate);
        const std::optional<labels::LabelTemplate> sheet = labels::templateNamed(name);
        // The name is compared case-insensitively with the custom name, so "Custom" in any case
        // gets the hint to measure a sheet first rather than "no template".
        if (!sheet)
            return name.compare(labels::CustomTemplateName, Qt::CaseInsensitive) == 0
                       ? QStringLiteral("No custom sheet is saved; measure one in the "
                                        "program's Print Labels… first.")
                       : QStringLiteral("There is no template %1; see --help for their names.")
                             .arg(name);
        if (const QString why = labels::whyUnusable(*sheet); !why.isEmpty())
            return QStringLiteral("The sheet %1 cannot be printed on: %2").arg(name, why);
        request.options.sheet = *sheet;
    }
    if (parser.isSet(options.start)) {
        bool number = false;
        // toInt leaves `number` false for text such as "3a", which is refused together with values
        // outside 1 to perPage.
        request.options.start = parser.value(options.start).toInt(&number);
        const int last = request.options.sheet.perPage();
        if (!number || request.options.start < 1 || request.options.start > last)
            return QStringLiteral("--start is a label of the sheet %1, from 1 to %2.")
                .arg(request.options.sheet.name)
                .arg(last);
    }
    if (parser.isSet(options.symbology)) {
        const std::optional<labels::Symbology> symbology =
            labels::symbologyNamed(parser.value(options.symbology));
        if (!symbology)
            return QStringLiteral("--symbology is code128 or code39.");
        request.options.symbology = *symbology;
    }
    if (parser.isSet(options.fromDate)) {
        request.books.which = LabelRows::BookChoice::Which::ArrivedSince;
        // Only the ISO form parses. A day that does not exist, such as month 13, gives an invalid
        // date and is refused.
        request.books.since = QDate::fromString(parser.value(options.fromDate), Qt::ISODate);
        if (!request.books.since.isValid())
            return QStringLiteral("--from-date is a day written YYYY-MM-DD, as 2025-09-01.");
    }
    // For cards --copies was refused above, so perCopy is false there.
    request.books.perCopy = parser.isSet(options.copies);
    if (parser.isSet(options.course) && parser.isSet(options.level))
        return QStringLiteral("Give --course or --level, not both.");
    if (parser.isSet(options.course)) {
        request.cards.which = LabelRows::CardChoice::Which::Course;
        request.cards.name = parser.value(options.course);
    } else if (parser.isSet(options.level)) {
        request.cards.which = LabelRows::CardChoice::Which::Level;
        request.cards.name = parser.value(options.level);
    }
    return {};
}

// Book labels or library cards as a PDF, the same pages the program prints. Exit code 0 when
// any label was written, even with some left out.
int runLabels(const QCommandLineParser& parser, const Options& options)
{
    // The request is checked before the library is opened, so a bad option costs no connection.
    LabelRequest request;
    if (const QString refused = readLabelRequest(parser, options, request); !refused.isEmpty())
        return fail(refused);
    Connection connection;
    if (const QString refused = openLibrary(connection, parser.value(options.database));
        !refused.isEmpty())
        return fail(refused);
    const bool books = request.kind == labels::LabelKind::Books;
    labels::LabelSheet sheet;
    try {
        // Cards also need the institution name from the library. Both builders read the library,
        // so their DbError is caught here and reported against the target file.
        sheet =
            books ? labels::bookLabels(LabelRows::books(connection, request.books), request.options)
                  : labels::libraryCards(LabelRows::institutionName(connection),
                                         LabelRows::cards(connection, request.cards),
                                         request.options);
    } catch (const DbError& error) {
        return fail(QStringLiteral("%1 was not written: %2").arg(request.to, error.description()));
    }
    // Warnings name left-out labels and are printed even when others were drawn. With no labels at
    // all, exit code 1 and no PDF is written.
    for (const QString& warning : sheet.warnings)
        err() << shown(warning) << Qt::endl;
    if (sheet.labels == 0)
        return fail(
            QStringLiteral("There is no %1 to print; %2 was not written.")
                .arg(books ? QStringLiteral("book label") : QStringLiteral("card"), request.to));
    try {
        // Only the PDF writer throws ReportError; its description is the whole message.
        labels::writePdf(sheet, request.to);
    } catch (const reports::ReportError& error) {
        return fail(error.description());
    }
    out() << "Wrote " << sheet.labels << (books ? " book labels" : " library cards") << " on "
          << sheet.document.pageCount() << " sheet(s) " << shown(request.options.sheet.name)
          << " to " << shown(request.to) << ". Print it at 100% (actual size), not fitted to "
          << "the page." << Qt::endl;
    return 0;
}

// The stocktake commands work in ordinary transactions beside the program, which may have the
// library open: they take no guard. The tool scans as a desk of its own.
const QString ToolDesk = QStringLiteral("tool");
// ToolLibrarian is recorded as who started a stocktake (passed to Stocktake::start), and ToolDesk
// as the desk of every scan the tool makes.
const QString ToolLibrarian = QStringLiteral("ostrel-shelvane-admin");

// A portable scanner's file is far smaller than this; more is no such file.
constexpr qint64 MaxScanFileBytes = 64 * 1024 * 1024;

// Each flag set on the finding adds its wording, in a fixed order, joined by "; ". An empty result
// means an ordinary scan. tooMany with 3 seen and 2 expected reads "more copies seen (3) than the
// book has (2)".
QString unusual(const Stocktake::Finding& finding)
{
    QStringList words;
    if (finding.unknown)
        words << QStringLiteral("not in the catalogue");
    if (finding.addedSince)
        words << QStringLiteral("added since the start");
    if (finding.outOfScope)
        words << QStringLiteral("not counted in this stocktake");
    if (finding.tooMany)
        words << QStringLiteral("more copies seen (%1) than the book has (%2)")
                     .arg(finding.seen)
                     .arg(finding.expected);
    if (finding.seenOnLoan)
        words << QStringLiteral("more copies seen than are on the shelf, %1 on loan (a loan "
                                "never returned?)")
                     .arg(finding.onLoan);
    if (finding.repeated)
        words << QStringLiteral("scanned twice in a row (one copy scanned twice?)");
    return words.join(QStringLiteral("; "));
}

int runStocktakeScan(Connection& connection, const QString& path)
{
    // The size is checked after opening but before readAll, so no more than the cap is read into
    // memory.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    if (file.size() > MaxScanFileBytes)
        return fail(QStringLiteral("%1 is larger than a scanner's file can be.").arg(path));
    // Splitting on '\n' and trimming each line removes the '\r' of CRLF files, so both line
    // endings give the same codes.
    const QList<QByteArray> lines = file.readAll().split('\n');
    // One transaction for the whole file: every code is counted, or none.
    Transaction transaction(connection);
    int scanned = 0;
    int flagged = 0;
    // The index counts blank lines too, so line + 1 is the line's number in the file itself.
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const QString code = QString::fromUtf8(lines[line]).trimmed();
        if (code.isEmpty())
            continue;
        const Stocktake::Finding finding =
            Stocktake::scan(connection, code, ToolDesk, QDateTime::currentDateTime());
        // The first refused code aborts the whole file before commit.
        if (finding.outcome != Stocktake::Outcome::Done)
            return fail(Stocktake::refusal(finding.outcome) +
                        QStringLiteral(" Nothing was scanned."));
        ++scanned;
        if (const QString words = unusual(finding); !words.isEmpty()) {
            ++flagged;
            out() << "line " << line + 1 << ": " << shown(finding.code) << ": " << words
                  << Qt::endl;
        }
    }
    transaction.commit();
    out() << "Scanned " << scanned << " codes, " << flagged << " of them unusual." << Qt::endl;
    return 0;
}

int runStocktakeReport(Connection& connection, const QString& path)
{
    // reported gives the open stocktake, else the last one closed; with neither there is nothing
    // to write.
    const std::optional<Stocktake::Info> stocktake = Stocktake::reported(connection);
    if (!stocktake)
        return fail(QStringLiteral("There is no stocktake, open or closed, to report."));
    const std::vector<Stocktake::Row> rows = Stocktake::result(connection, stocktake->id);
    // `error` lives only in this if statement; it is filled by the writer when it fails.
    if (QString error; !StocktakeExport::write(rows, path, &error))
        return fail(QStringLiteral("%1 was not written: %2").arg(path, error));
    out() << "Wrote " << rows.size() << " findings of the stocktake " << shown(stocktake->name)
          << " to " << shown(path) << '.' << Qt::endl;
    return 0;
}

// stocktake start|scan|report|close|discard.
int runStocktake(const QCommandLineParser& parser, const Options& options)
{
    const QStringList arguments = parser.positionalArguments();
    const QString command = arguments.value(1);
    // start and scan take a third word (the name or the file); report, close and discard take
    // none. "stocktake close x" is therefore refused.
    const bool takesWord = command == QLatin1String("start") || command == QLatin1String("scan");
    if (arguments.size() != (takesWord ? 3 : 2) ||
        !QStringList{QStringLiteral("start"), QStringLiteral("scan"), QStringLiteral("report"),
                     QStringLiteral("close"), QStringLiteral("discard")}
             .contains(command))
        return fail(QStringLiteral("stocktake takes start NAME, scan FILE, report --to FILE.csv, "
                                   "close or discard; see --help."));
    // Option and command mismatches are refused before the library is opened.
    if (command == QLatin1String("report") && !parser.isSet(options.to))
        return fail(QStringLiteral("stocktake report writes to a file: give --to FILE.csv."));
    if (parser.isSet(options.category) && command != QLatin1String("start"))
        return fail(QStringLiteral("--category chooses the books of stocktake start."));
    if (parser.isSet(options.recordMissing) && command != QLatin1String("close"))
        return fail(QStringLiteral("--record-missing is for stocktake close."));

    Connection connection;
    if (const QString refused = openLibrary(connection, parser.value(options.database));
        !refused.isEmpty())
        return fail(refused);
    // One time is used for start, close and discard.
    const QDateTime now = QDateTime::currentDateTime();
    try {
        Stocktake::Outcome outcome = Stocktake::Outcome::Done;
        // scan and report return from inside the try, so their DbError is caught and reported here
        // too.
        if (command == QLatin1String("scan"))
            return runStocktakeScan(connection, arguments[2]);
        if (command == QLatin1String("report"))
            return runStocktakeReport(connection, parser.value(options.to));
        if (command == QLatin1String("start")) {
            outcome = Stocktake::start(connection, arguments[2], parser.values(options.category),
                                       ToolLibrarian, now);
            if (outcome == Stocktake::Outcome::Done)
                out() << "Started the stocktake " << shown(arguments[2]) << '.' << Qt::endl;
        } else if (command == QLatin1String("close")) {
            // The open stocktake is read before closing so its name and id can still be reported
            // afterwards.
            const std::optional<Stocktake::Info> open = Stocktake::open(connection);
            const bool record = parser.isSet(options.recordMissing);
            outcome = Stocktake::close(connection, record, now);
            if (outcome == Stocktake::Outcome::Done) {
                out() << "Closed the stocktake " << shown(open->name) << '.';
                // The count printed is the number of books recordedChanges lists for this
                // stocktake.
                if (record)
                    out() << " The Qty of "
                          << Stocktake::recordedChanges(connection, open->id).size()
                          << " books was lowered by their missing copies.";
                out() << Qt::endl;
            }
        } else {
            outcome = Stocktake::discard(connection, now);
            if (outcome == Stocktake::Outcome::Done)
                out() << "Discarded the open stocktake; nothing was changed." << Qt::endl;
        }
        // Any outcome other than Done becomes Stocktake::refusal's message and exit code 1.
        if (outcome != Stocktake::Outcome::Done)
            return fail(Stocktake::refusal(outcome));
    } catch (const DbError& error) {
        return fail(QStringLiteral("The stocktake was not changed: %1").arg(error.description()));
    }
    return 0;
}

// check, restore, rekey and backup: the commands on the library as a whole. Nothing when the
// arguments name none of them.
std::optional<int> runLibraryCommand(const QCommandLineParser& parser, const Options& options)
{
    const QStringList arguments = parser.positionalArguments();
    if (arguments.value(0) == QLatin1String("check")) {
        if (arguments.size() != 1)
            return fail(QStringLiteral("check takes no file of its own; give --database PATH."));
        return runCheck(parser.value(options.database));
    }
    if (arguments.value(0) == QLatin1String("restore")) {
        if (arguments.size() != 2)
            return fail(QStringLiteral("restore takes the backup file; see --help."));
        return runRestore(arguments[1], parser.value(options.database),
                          parser.isSet(options.askPassword));
    }
    if (arguments.value(0) == QLatin1String("rekey")) {
        if (arguments.size() != 1)
            return fail(QStringLiteral("rekey reads the new password, never from the command "
                                       "line; give no more words."));
        return runRekey(parser.value(options.database));
    }
    if (arguments.value(0) == QLatin1String("backup")) {
        if (arguments.size() != 1)
            return fail(QStringLiteral("backup takes no file of its own; give --to FILE."));
        // Without --to the backup goes to the backups folder and replaces nothing, so --force
        // alone is refused.
        if (parser.isSet(options.force) && !parser.isSet(options.to))
            return fail(QStringLiteral("--force replaces the file that --to names; give --to "
                                       "FILE too."));
        return runBackup(parser.value(options.to), parser.isSet(options.force),
                         parser.value(options.database));
    }
    return std::nullopt;
}

// export and import: a command, a list and a file.
int runListCommand(const QCommandLineParser& parser, const Options& options)
{
    const QStringList arguments = parser.positionalArguments();
    // Exactly three words are needed. This also catches an empty command line and any unknown
    // single word, since main sends everything unmatched here.
    if (arguments.size() != 3)
        return fail(QStringLiteral("give a command, a list and a file; see --help."));
    const QString& command = arguments[0];
    const QString& list = arguments[1];
    const QString& file = arguments[2];
    const QString database = parser.value(options.database);

    if (command == QLatin1String("export")) {
        if (!CsvExport::listNamed(list))
            return fail(QStringLiteral("export takes one of: %1.")
                            .arg(CsvExport::listWords().join(QStringLiteral(", "))));
        // A MARC file name for any list but books is refused before runExport, which relies on
        // this.
        if (MarcExport::formatForName(file) && list != QLatin1String("books"))
            return fail(QStringLiteral("Only books are exported as MARC records; give %1 a name "
                                       "ending in .csv.")
                            .arg(list));
        return runExport(list, file, database);
    }
    if (command != QLatin1String("import"))
        return fail(
            QStringLiteral("unknown command %1; it is import, export, backup, check, restore, "
                           "rekey, labels or stocktake.")
                .arg(command));
    const std::optional<Import::Target> target = Import::targetNamed(list);
    if (!target)
        return fail(QStringLiteral("import takes one of: books, students, categories, courses, "
                                   "levels."));
    // In field order: target, input file, database, --errors path, default options, no book
    // number.
    ImportRequest request{*target, file, database, parser.value(options.errors), {}, {}};
    request.options.dryRun = parser.isSet(options.dryRun);
    request.options.strict = parser.isSet(options.strict);
    request.options.createLookups = parser.isSet(options.createLookups);
    request.options.skipInvalid = parser.isSet(options.skipInvalid);
    for (const QString& given : parser.values(options.set)) {
        // `equals` is -1 with no '=' and 0 for an empty field name; both are refused. The split is
        // at the first '=', so "Note=a=b" gives field Note the value "a=b", and "Price=" gives an
        // empty value.
        const qsizetype equals = given.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return fail(QStringLiteral("--set takes FIELD=VALUE, as in --set Category=General; "
                                       "%1 is not.")
                            .arg(given));
        request.options.valuesForEveryRow.append({given.left(equals), given.mid(equals + 1)});
    }
    if (parser.isSet(options.bookNumber)) {
        QString why;
        request.bookNumber = MarcRecords::FieldRef::named(parser.value(options.bookNumber), &why);
        if (!request.bookNumber)
            return fail(QStringLiteral("--book-number: %1").arg(why));
    }
    // A given --errors file is checked with Existing::Kept before the import runs, so an unusable
    // path is refused before any work.
    if (!request.errorsFile.isEmpty())
        if (const QString why = CsvWriter::refusal(request.errorsFile, CsvWriter::Existing::Kept);
            !why.isEmpty())
            return fail(QStringLiteral("%1 cannot take the problems: %2 Give --errors a new file.")
                            .arg(request.errorsFile, why));
    return runImport(request);
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object is heap-held so the labels command can destroy it and construct a
    // QGuiApplication in its place, since Qt allows only one application object at a time.
    auto app = std::make_unique<QCoreApplication>(argc, argv);
    QCommandLineParser parser;
    // process handles --help itself and ends the program on it or on a parse error.
    ToolOutput::describeTool(parser, QStringLiteral("ostrel-shelvane-admin"), toolDescription());
    const Options options;
    parser.addOptions(options.all());
    // The positional names only shape --help. The parser accepts any number of words, and each
    // command checks its own count.
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QStringLiteral("import, export, backup, check, restore, rekey, labels or stocktake"));
    parser.addPositionalArgument(QStringLiteral("list"),
                                 QStringLiteral("books, students, categories, ..."));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the CSV or MARC file"));
    parser.process(*app);

    if (parser.positionalArguments().value(0) == QLatin1String("labels")) {
        // Labels are drawn with fonts, which only Qt's GUI application gives: this command
        // alone runs in one, with no window system, so it works on a server without a display
        // and the other commands stay as light as they were.
        app.reset();
        // The platform is set before QGuiApplication is constructed, since the platform plugin is
        // chosen then. The parser's results from the first application stay in use.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication gui(argc, argv);
        return runLabels(parser, options);
    }
    // The remaining commands need no GUI application and keep running under the core application.
    if (parser.positionalArguments().value(0) == QLatin1String("stocktake"))
        return runStocktake(parser, options);
    if (const std::optional<int> code = runLibraryCommand(parser, options))
        return *code;
    return runListCommand(parser, options);
}

/*
 * Runs the administrator's tool as a separate process against a 200-book demo library that newdb
 * builds once in initTestCase, and checks its exit codes, its printed messages and the files it
 * leaves. Cases that use on() share that library in m_dir, so any rows they add are deleted before
 * they end. Cases that lock, rekey or overwrite work on a DeskFolder copy with its own settings
 * file. Processes are stopped midway by starting them with startTool and sending SIGKILL. Results
 * are checked by reopening files with Connection and by comparing folder digests taken before and
 * after.
 */
#include "FileContents.h"
#include "OpenUmask.h"
#include "PdfScan.h"
#include "SettingsFile.h"
#include "SmallDisk.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "ToolRun.h"

#include "data/engine/Connection.h"
#include "data/location/Settings.h"
#include "data/location/SingleInstance.h"
#include "data/safekeeping/DatabaseKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace {

// The demo library's password: initTestCase makes the library with it, DeskFolder writes it into
// each settings file, and admin() passes it in OSTREL_DB_PASSWORD.
const QString Key = QStringLiteral("admin-test-key");

// Runs ADMIN_PROGRAM rather than runTool's default newdb, with Key as the password variable.
// Standard input is left open and unwritten, so a prompt would wait until the timeout.
ToolRun::Result admin(const QStringList& arguments)
{
    return ToolRun::runTool(arguments, Key, {QStringLiteral(ADMIN_PROGRAM), {}});
}

// The tool with `input` on its standard input, as a pipe gives a password.
ToolRun::Result adminWithInput(const QStringList& arguments, const QByteArray& input)
{
    // No password variable is set. The input is written and the channel closed, so a read past it
    // sees end of file rather than waiting; an empty input closes standard input at once.
    QProcess process;
    ToolRun::startTool(process, arguments, {}, {QStringLiteral(ADMIN_PROGRAM), {}});
    process.write(input);
    process.closeWriteChannel();
    ToolRun::Result result;
    result.finished =
        process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

// A desk's folder: a copy of the library and a settings file that gives its key.
struct DeskFolder {
    QTemporaryDir dir;
    // Initialised after dir only because it is declared after it; the other order would call
    // filePath on a folder not yet made.
    QString database = dir.filePath(QStringLiteral("MasterFile.mdb"));

    explicit DeskFolder(const QString& library)
    {
        // Each desk starts from m_database as it stands at that moment, and later changes to the
        // copy never reach m_database.
        QFile::copy(library, database);
        // The settings file goes in the copy's own folder, so commands run without a password
        // variable, through adminWithInput, can still open the copy.
        writeSettings(dir.path(), Key);
    }
    // Takes the list by value, so a braced list can be passed straight in; it then appends
    // --database and the copy's path.
    QStringList on(QStringList arguments) const
    {
        return arguments << QStringLiteral("--database") << database;
    }
    // Opens the copy with the given password and counts its books; a wrong password throws
    // DbError, which rekeyThenRestoreAnOlderBackup checks for.
    int books(const QString& password)
    {
        Connection library;
        library.open(database, password);
        return library.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt();
    }
};

} // namespace

// The administrator's tool run as a program, on a demo library that newdb makes.
class AdminProgramTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Made once in initTestCase and shared by every case that uses on(); those cases must leave
    // its 200 books and its categories as they found them.
    QString m_database;

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QStringList on(QStringList arguments) const
    {
        return arguments << QStringLiteral("--database") << m_database;
    }

private slots:
    // Runs runTool's default program, newdb, with --demo 200, which gives the 200 books that later
    // cases count. Passing Key as the password variable makes the library with that key.
    void initTestCase()
    {
        m_database = path("MasterFile.mdb");
        const ToolRun::Result made =
            ToolRun::runTool({QStringLiteral("--database"), m_database, QStringLiteral("--demo"),
                              QStringLiteral("200")},
                             Key);
        QVERIFY2(made.finished && made.exitCode == 0, qPrintable(made.output));
    }

    // The README's example: a file of IDs and levels moves a class up at term start.
    void termStartThenExportShowsTheNewLevels()
    {
        ToolRun::Result run =
            admin(on({QStringLiteral("export"), QStringLiteral("students"), path("students.csv")}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QList<QByteArray> lines = fileContents(path("students.csv")).split('\n');
        QCOMPARE(lines.value(0), QByteArray("StudentID,StudentName,CourseName,LevelName\r"));
        const QByteArray first = lines.value(1).split(',').value(0);
        const QByteArray second = lines.value(2).split(',').value(0);
        writeFile(path("term.csv"),
                  "StudentID,Level\n" + first + ",Grade 12\n" + second + ",Grade 12\n");

        // The dry run must report nothing changed before the real import runs on the same file.
        run = admin(on({QStringLiteral("import"), QStringLiteral("students"), path("term.csv"),
                        QStringLiteral("--dry-run")}));
        QVERIFY2(run.exitCode == 0 && run.output.contains(QStringLiteral("nothing was changed")),
                 qPrintable(run.output));
        run = admin(on({QStringLiteral("import"), QStringLiteral("students"), path("term.csv")}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        // Both IDs already exist, so none is added; their rows are updated in place.
        QVERIFY2(run.output.contains(QStringLiteral("0 added, ")), qPrintable(run.output));

        run = admin(on({QStringLiteral("export"), QStringLiteral("students"), path("after.csv")}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        // Only the two moved students are checked; each line starting with either ID must end in
        // the new level followed by the '\r' of the CRLF.
        for (const QByteArray& line : fileContents(path("after.csv")).split('\n'))
            if (line.startsWith(QByteArray(first + ',')) ||
                line.startsWith(QByteArray(second + ',')))
                QVERIFY2(line.endsWith(",Grade 12\r"), line.constData());
    }

    // A refused file leaves its problems beside it, never over an earlier list.
    void problemsGoBesideTheInputWithoutReplacingAFile()
    {
        // The Qty cell "many" is not a number, so data row 2 of the file is refused.
        writeFile(path("bad.csv"), "BookNo,Qty\nNEW-1,many\n");
        const QStringList importBad{QStringLiteral("import"), QStringLiteral("books"),
                                    path("bad.csv")};
        ToolRun::Result run = admin(on(importBad));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("line 2: error: Qty:")),
                 qPrintable(run.output));
        // The default problems file takes the input's base name plus .errors.csv, beside the
        // input, with a CSV header and the file line number in its first column.
        QVERIFY(
            fileContents(path("bad.errors.csv")).startsWith("Line,Column,Kind,Problem\r\n2,Qty,"));

        // bad.errors.csv exists after the first run, so the second list goes to bad.errors.2.csv
        // rather than over it.
        run = admin(on(importBad));
        QVERIFY(QFile::exists(path("bad.errors.2.csv")));
        writeFile(path("mine.csv"), "keep");
        // An --errors file that already exists is refused as well: the exit code is 1 and mine.csv
        // still holds "keep".
        run = admin(on(importBad + QStringList{QStringLiteral("--errors"), path("mine.csv")}));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(fileContents(path("mine.csv")), QByteArray("keep"));
    }

    // Another program's export: no category, price or copies, years as a spreadsheet writes
    // them, and one row too long. The good rows go in; the bad one comes back beside the file.
    void aCatalogueExportComesInWithItsBadRowsHandedBack()
    {
        writeFile(path("catalogue.csv"),
                  "BookNo,Title,Author,Year\n"
                  "EXT-1,\"Harry Potter, Book 1\",\"J.K. Rowling, Mary GrandPr\xC3\xA9\",1998.0\n"
                  "EXT-2,The Odyssey,Homer,-500\n"
                  "EXT-3,Dune,Frank Herbert,1.965E+3\n");
        // The --set options supply the columns the file lacks, and --create-lookups lets the
        // category Imported be made when it does not exist.
        const QStringList import{QStringLiteral("import"),
                                 QStringLiteral("books"),
                                 path("catalogue.csv"),
                                 QStringLiteral("--set"),
                                 QStringLiteral("Category=Imported"),
                                 QStringLiteral("--set"),
                                 QStringLiteral("Price=1"),
                                 QStringLiteral("--set"),
                                 QStringLiteral("Qty=1"),
                                 QStringLiteral("--create-lookups")};
        ToolRun::Result run = admin(on(import));
        QCOMPARE(run.exitCode, 1); // all or nothing unless told
        QVERIFY2(run.output.contains(QStringLiteral("line 3: error: Year:")),
                 qPrintable(run.output));

        // With --skip-invalid the two good rows go in, and the refused row is written beside the
        // input as catalogue.refused.csv.
        run = admin(on(import + QStringList{QStringLiteral("--skip-invalid")}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("2 added, 0 updated, 0 unchanged, 1 refused; 1 "
                                                    "new categories")),
                 qPrintable(run.output));
        // The refused row keeps its original columns and gains a Problems cell. The year is
        // written with a leading apostrophe, as '-500, and the inner quotes of the Problems cell
        // are doubled.
        QCOMPARE(fileContents(path("catalogue.refused.csv")),
                 QByteArray("BookNo,Title,Author,Year,Problems\r\nEXT-2,The Odyssey,Homer,'-500,"
                            "\"Year: \"\"-500\"\" is not a valid year (must be four digits ex. "
                            "2004).\"\r\n"));

        // Nothing that passes: nothing is changed, and the exit code says so.
        writeFile(path("none.csv"), "BookNo,Year\nEXT-9,-1\n");
        // The file's only row is refused, so even with --skip-invalid there is nothing to import
        // and the exit code is 1.
        run = admin(on({QStringLiteral("import"), QStringLiteral("books"), path("none.csv"),
                        QStringLiteral("--skip-invalid")}));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("every row was refused")),
                 qPrintable(run.output));
        // A --set with no '=' is refused with a usage message.
        run = admin(on({QStringLiteral("import"), QStringLiteral("books"), path("none.csv"),
                        QStringLiteral("--set"), QStringLiteral("Price")}));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("--set takes FIELD=VALUE")),
                 qPrintable(run.output));

        // The other cases count the demo's books and categories.
        Connection library;
        library.open(m_database, Key);
        library.execute(QStringLiteral("DELETE FROM tblBooks WHERE BookNo LIKE 'EXT-%'"));
        library.execute(QStringLiteral("DELETE FROM tblCategory WHERE CategoryName = 'Imported'"));
    }

    // An export that cannot finish leaves what was at its name as it was.
    void aFailedExportLeavesTheOldFile()
    {
        // The first export fails on the missing library and the second on a target folder that
        // does not exist; neither may create or change anything.
        writeFile(path("books.csv"), "old");
        ToolRun::Result run =
            admin({QStringLiteral("export"), QStringLiteral("books"), path("books.csv"),
                   QStringLiteral("--database"), path("missing.mdb")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("There is no database file")),
                 qPrintable(run.output));
        QCOMPARE(fileContents(path("books.csv")), QByteArray("old"));
        run = admin(on(
            {QStringLiteral("export"), QStringLiteral("books"), path("no-such-folder/books.csv")}));
        QCOMPARE(run.exitCode, 1);
        // The export does not make the folder that its target path needs.
        QVERIFY(!QDir(path("no-such-folder")).exists());
    }

    // A link planted where a list is written is refused, and neither it nor what it points
    // at changes: a dangling one would otherwise have made its target with borrowers in it.
    void neverWritesThroughALink_data()
    {
        // <link> and <bad> are placeholders that the case replaces with paths in its own temporary
        // folder.
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<bool>("dangling");
        QTest::newRow("export through a dangling link")
            << QStringList{QStringLiteral("export"), QStringLiteral("students"),
                           QStringLiteral("<link>")}
            << true;
        QTest::newRow("export through a link to a file")
            << QStringList{QStringLiteral("export"), QStringLiteral("students"),
                           QStringLiteral("<link>")}
            << false;
        QTest::newRow("labels through a link to a file")
            << QStringList{QStringLiteral("labels"), QStringLiteral("books"),
                           QStringLiteral("--to"), QStringLiteral("<link>")}
            << false;
        // The import of bad.csv fails, and its problems would otherwise go to the link given with
        // --errors.
        QTest::newRow("problems through a dangling link")
            << QStringList{QStringLiteral("import"), QStringLiteral("books"),
                           QStringLiteral("<bad>"), QStringLiteral("--errors"),
                           QStringLiteral("<link>")}
            << true;
    }
    void neverWritesThroughALink()
    {
        QFETCH(QStringList, command);
        QFETCH(bool, dangling);
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("list.csv"));
        const QString victim = dir.filePath(QStringLiteral("authorized_keys"));
        // When dangling is true the target never exists, so any write through the link would
        // create it.
        if (!dangling)
            writeFile(victim, "theirs");
        QVERIFY(::symlink(QFile::encodeName(victim).constData(),
                          QFile::encodeName(link).constData()) == 0);
        // bad.csv is written for every row, though only the import uses it, so the expected folder
        // listing is the same for all rows.
        writeFile(dir.filePath(QStringLiteral("bad.csv")), "BookNo,Qty\nNEW-1,many\n");
        command.replaceInStrings(QStringLiteral("<link>"), link);
        command.replaceInStrings(QStringLiteral("<bad>"), dir.filePath(QStringLiteral("bad.csv")));

        const ToolRun::Result run = admin(on(command));
        QCOMPARE(run.exitCode, 1);
        // Either message is accepted: the import says the errors file cannot take the problems,
        // and the exports and labels say the list was not written.
        QVERIFY2(run.output.contains(link + QStringLiteral(" cannot take the problems: it is a "
                                                           "symbolic link")) ||
                     run.output.contains(link + QStringLiteral(" was not written: it is a "
                                                               "symbolic link")),
                 qPrintable(run.output));
        // The link must still point at the same target.
        QCOMPARE(QFileInfo(link).symLinkTarget(), victim);
        QCOMPARE(QFile::exists(victim), !dangling);
        if (!dangling)
            QCOMPARE(fileContents(victim), QByteArray("theirs"));
        // The folder must hold exactly these names in entryList's name order; a temporary or
        // partial file left beside them would fail the comparison.
        QStringList left{QStringLiteral("bad.csv"), QStringLiteral("list.csv")};
        if (!dangling)
            left.prepend(QStringLiteral("authorized_keys"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), left);
    }

    // Exports and lists of problems name borrowers: only their owner may read them, whatever
    // the umask; the default name of a list passes over a link planted there.
    void listsAreForTheirOwnerOnly()
    {
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.csv"));
        writeFile(bad, "BookNo,Qty\nNEW-1,many\n");
        // A link at the default problems name, bad.errors.csv, points at a file that does not
        // exist.
        const QString planted = dir.filePath(QStringLiteral("bad.errors.csv"));
        const QString victim = dir.filePath(QStringLiteral("authorized_keys"));
        QVERIFY(::symlink(QFile::encodeName(victim).constData(),
                          QFile::encodeName(planted).constData()) == 0);
        const QString exported = dir.filePath(QStringLiteral("students.csv"));
        // The older export is made readable by others, so a tool that only rewrote its contents
        // would keep that mode and fail the 0600 check.
        writeFile(exported, "an older export, readable by all");
        QVERIFY(QFile::setPermissions(exported, QFile::permissions(exported) | QFile::ReadOther));

        ToolRun::Result exporting, importing;
        {
            // Both tools run while anyMode is alive; the modes checked afterwards must hold under
            // whatever umask that leaves.
            const OpenUmask anyMode;
            exporting = admin(on({QStringLiteral("export"), QStringLiteral("students"), exported}));
            importing = admin(on({QStringLiteral("import"), QStringLiteral("books"), bad}));
        }

        QVERIFY2(exporting.exitCode == 0, qPrintable(exporting.output));
        QVERIFY(fileContents(exported).startsWith("StudentID,"));
        // The replaced export has mode 0600, not the readable mode of the file it replaced.
        QCOMPARE(fileMode(exported), mode_t(0600));
        // The link holds the default name, so the problems go to the next name, bad.errors.2.csv,
        // and the link's target is never created.
        const QString problems = dir.filePath(QStringLiteral("bad.errors.2.csv"));
        QVERIFY2(
            importing.output.contains(QStringLiteral("The problems are listed in ") + problems),
            qPrintable(importing.output));
        QCOMPARE(fileMode(problems), mode_t(0600));
        QCOMPARE(QFileInfo(planted).symLinkTarget(), victim);
        QVERIFY(!QFile::exists(victim));
    }

    // Only a regular file is imported, and the refusal comes at once: a device never ends and
    // a pipe with no writer never starts.
    void importsOnlyARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString notAFile = QStringLiteral("it is a folder, a device or a pipe, not a file.");
        QTest::newRow("a device") << QStringLiteral("device") << notAFile;
        QTest::newRow("a pipe with no writer") << QStringLiteral("pipe") << notAFile;
        QTest::newRow("a file over 1 GiB")
            << QStringLiteral("large") << QStringLiteral("it is larger than 1 GiB");
    }
    void importsOnlyARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString input = dir.filePath(QStringLiteral("books.csv"));
        if (kind == QLatin1String("device")) {
            // --dry-run keeps the library unchanged whatever happens; run.finished catches a tool
            // that never stops reading.
            input = QStringLiteral("/dev/zero");
        } else if (kind == QLatin1String("pipe")) {
            // A FIFO with no writer: opening it for reading would block.
            QVERIFY(::mkfifo(QFile::encodeName(input).constData(), 0600) == 0);
        } else {
            // Resizing to 2^30 + 1 = 1073741825 bytes makes a file one byte over the limit that
            // takes almost no disk space.
            QFile file(input); // sparse
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize((qint64(1) << 30) + 1));
        }
        const ToolRun::Result run = admin(on({QStringLiteral("import"), QStringLiteral("books"),
                                              input, QStringLiteral("--dry-run")}));
        // A read that blocks shows here as finished being false once the two-minute wait runs out.
        QVERIFY2(run.finished, "the import did not end");
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(input + QStringLiteral(" cannot be read: ") + reason),
                 qPrintable(run.output));
    }

    // Cells and column names a tool prints cannot drive the terminal: ESC, BEL and the C1
    // CSI show as U+FFFD.
    void printsNoControlCharacterFromAFile()
    {
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("books.csv"));
        // The second header cell holds ESC ] ... BEL, and the Qty cell holds ESC [2J and the two
        // UTF-8 bytes of U+009B. The literal is split after \x9b because a hex escape takes every
        // hex digit that follows, so \x9b31 would not be one byte.
        writeFile(input, "BookNo,\x1b]0;owned\x07,Qty\nNEW-1,x,\x1b[2J\xc2\x9b"
                         "31mmany\n");
        const ToolRun::Result run = admin(on({QStringLiteral("import"), QStringLiteral("books"),
                                              input, QStringLiteral("--dry-run")}));
        QCOMPARE(run.exitCode, 1);
        const QString replaced = QString(QChar::ReplacementCharacter);
        // Each control character becomes one U+FFFD, and the printable text around it stays as it
        // was.
        QVERIFY2(run.output.contains(replaced + QStringLiteral("]0;owned") + replaced),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains(replaced + QStringLiteral("[2J") + replaced +
                                     QStringLiteral("31mmany")),
                 qPrintable(run.output));
        for (const QChar control : {QChar(0x1b), QChar(0x07), QChar(0x9b)})
            QVERIFY2(!run.output.contains(control), qPrintable(run.output));
    }

    // Without --to, into the backups folder beside the library, named by the time.
    void backupKeepsACopyBesideTheLibrary()
    {
        // With no --to, the copy goes to backups next to m_database, named MasterFile-*.mdb.
        // Exactly one copy is expected, so no earlier case may make a plain backup of m_database.
        ToolRun::Result run = admin(on({QStringLiteral("backup")}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        const QStringList copies =
            QDir(path("backups")).entryList({QStringLiteral("MasterFile-*.mdb")}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        run = admin(on({QStringLiteral("backup"), QStringLiteral("--to"), path("copy.mdb")}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        // Reading back all 200 books from copy.mdb with the same Key shows that the --to copy is
        // whole and keeps the library's password.
        run = admin({QStringLiteral("export"), QStringLiteral("books"), path("from-copy.csv"),
                     QStringLiteral("--database"), path("copy.mdb")});
        QVERIFY2(run.exitCode == 0 && run.output.contains(QStringLiteral("Exported 200 books")),
                 qPrintable(run.output));
    }

    // --to replaces a file only with --force, and never one of the library's own, by any of
    // its names.
    void backupReplacesOnlyWhatItMay_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("told"); // empty: the copy is made
        // Each row gives its name, the kind of target, whether --force is passed, and the text
        // expected in the refusal.
        const auto row = [](const char* name, const char* kind, bool force, const char* told) {
            QTest::newRow(name) << QString::fromLatin1(kind) << force << QString::fromLatin1(told);
        };
        row("a file of the librarian's", "other", false,
            "exists already; give --force to replace it.");
        row("a file of the librarian's, forced", "other", true, "");
        row("the library", "library", false, "is the library file itself");
        row("the library, forced", "library", true, "is the library file itself");
        row("the library through a link, forced", "symlink", true, "is the library file itself");
        row("the library through .., forced", "dotdot", true, "is the library file itself");
        row("a hard link to the library, forced", "hardlink", true, "is the library file itself");
        row("the settings file, forced", "settings", true, "the library's settings file");
        row("a copy in backups, forced", "kept", true,
            "a copy kept in the library's backups folder");
    }
    void backupReplacesOnlyWhatItMay()
    {
        QFETCH(QString, kind);
        QFETCH(bool, force);
        QFETCH(QString, told);
        // Each row works on a fresh desk copy, so a forced replacement can never touch m_database.
        DeskFolder desk(m_database);
        const QDir folder(desk.dir.path());
        // A first plain backup leaves exactly one kept copy in backups, which the "kept" row then
        // aims at.
        QCOMPARE(admin(desk.on({QStringLiteral("backup")})).exitCode, 0);
        const QFileInfoList kept = QDir(folder.filePath(QStringLiteral("backups")))
                                       .entryInfoList({QStringLiteral("*.mdb")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        // friday.mdb is the default target; each kind below either prepares that file or points
        // target at one of the library's protected files.
        QString target = folder.filePath(QStringLiteral("friday.mdb"));
        if (kind == QLatin1String("other"))
            writeFile(target, "the librarian's own");
        else if (kind == QLatin1String("library"))
            target = desk.database;
        else if (kind == QLatin1String("symlink"))
            QVERIFY(QFile::link(desk.database, target));
        else if (kind == QLatin1String("dotdot"))
            target = folder.filePath(QStringLiteral("backups/../MasterFile.mdb"));
        else if (kind == QLatin1String("hardlink"))
            QCOMPARE(::link(QFile::encodeName(desk.database).constData(),
                            QFile::encodeName(target).constData()),
                     0);
        else if (kind == QLatin1String("settings"))
            target = folder.filePath(QStringLiteral("ostrel-shelvane.ini"));
        else
            target = kept.constFirst().absoluteFilePath();
        // Digests of every file in the folder before the run; a refused backup must leave all of
        // them as they were.
        const QMap<QString, QByteArray> before = folderDigests(folder.path());

        QStringList arguments{QStringLiteral("backup"), QStringLiteral("--to"), target};
        if (force)
            arguments << QStringLiteral("--force");
        const ToolRun::Result run = admin(desk.on(arguments));
        // An empty told means the forced copy over the librarian's own file must be made, and it
        // must open with Key and hold 200 books.
        if (told.isEmpty()) {
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));
            Connection copy;
            copy.open(target, Key);
            QCOMPARE(copy.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(), 200);
            return;
        }
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("No backup was made: ")) &&
                     run.output.contains(told),
                 qPrintable(run.output));
        QCOMPARE(folderDigests(folder.path()), before);
    }

    // A backup cut short leaves its temporary file; the next one to the same name removes
    // those an hour old, and nothing else beside it.
    void backupRemovesOldLeftoversOfItsName()
    {
        DeskFolder desk(m_database);
        const QDir folder(desk.dir.path());
        // The two old names follow the pattern <target>.<six characters>.part, plus its -journal
        // file. The names in others differ in age, in the length of the middle part, in suffix or
        // in base name, and must stay.
        const QStringList old{QStringLiteral("friday.mdb.Ab12Cd.part"),
                              QStringLiteral("friday.mdb.Ab12Cd.part-journal")};
        const QStringList others{
            QStringLiteral("friday.mdb.Zz99yy.part"), // fresh: maybe still being written
            QStringLiteral("friday.mdb.Ab12.part"), QStringLiteral("friday.mdb.Ab12Cd.part.txt"),
            QStringLiteral("monday.mdb.Ab12Cd.part"), QStringLiteral("my friday.mdb.Ab12Cd.part")};
        // Every file except the first in others is dated back two hours, past the one-hour limit;
        // that first file keeps the current time.
        for (const QString& name : old + others) {
            writeFile(folder.filePath(name), "left");
            if (name != others.constFirst()) {
                QFile file(folder.filePath(name));
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600),
                                         QFileDevice::FileModificationTime));
            }
        }
        const ToolRun::Result run = admin(desk.on({QStringLiteral("backup"), QStringLiteral("--to"),
                                                   folder.filePath(QStringLiteral("friday.mdb"))}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        for (const QString& name : old)
            QVERIFY2(!folder.exists(name), qPrintable(name));
        for (const QString& name : others)
            QVERIFY2(folder.exists(name), qPrintable(name));
    }

    // Out of room, the tool says which disk is full: the target's for a backup, the
    // library's for a restore; and nothing is left on it.
    void aFullDiskIsToldWithItsFolder_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("backup") << QStringLiteral("backup");
        QTest::newRow("restore") << QStringLiteral("restore");
    }
    void aFullDiskIsToldWithItsFolder()
    {
        QFETCH(QString, command);
        // The backup row makes this copy and the restore row reuses it; the exists check makes it
        // only when the restore row runs first or alone.
        const QString backup = path("before-full-disk.mdb");
        if (!QFile::exists(backup))
            QCOMPARE(admin(on({QStringLiteral("backup"), QStringLiteral("--to"), backup})).exitCode,
                     0);
        // The library's size rounded up to whole 4096-byte blocks: 1,000,000 bytes gives
        // (1,000,000 + 4095) / 4096 = 245 blocks, which is 1,003,520 bytes.
        const qint64 library = (QFileInfo(m_database).size() + 4095) / 4096 * 4096;
        // A 16 KiB disk cannot hold a backup of the library. For a restore, the disk holds the
        // library copy plus 8192 bytes, so the copy fits but the restore runs out of room.
        SmallDisk disk(command == QLatin1String("backup") ? 16 * 1024 : library + 8192);
        if (!disk.ready())
            QSKIP(qPrintable(disk.why()));
        ToolRun::Result run;
        QMap<QString, QByteArray> left;
        if (command == QLatin1String("backup")) {
            run = admin(
                on({command, QStringLiteral("--to"), disk.filePath(QStringLiteral("copy.mdb"))}));
        } else {
            const QString database = disk.filePath(QStringLiteral("MasterFile.mdb"));
            QVERIFY(QFile::copy(m_database, database));
            writeSettings(disk.path(), Key);
            // Only the restore records the disk's files after setup; for the backup, left stays
            // empty, so the disk must end with nothing on it but the lock.
            left = folderDigests(disk.path());
            run = admin({command, backup, QStringLiteral("--database"), database});
        }
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(
            run.output.contains(QStringLiteral("The disk that holds %1 is full.").arg(disk.path())),
            qPrintable(run.output));
        QMap<QString, QByteArray> after = folderDigests(disk.path());
        after.remove(disk.filePath(QStringLiteral("MasterFile.mdb.lock"))); // the guard stays
        QCOMPARE(after.keys(), left.keys());
        QCOMPARE(after, left);
    }

    // Killed at any moment, a backup leaves the library whole and either no copy or a whole
    // one under its name.
    void aKilledBackupNeverLeavesHalfACopy()
    {
        const QString target = path("killed.mdb");
        // The fixed seed 17 makes the 20 kill delays, each from 0 to 199 ms, the same on every
        // run.
        QRandomGenerator random(17);
        for (int round = 0; round < 20; ++round) {
            QFile::remove(target);
            QProcess backup;
            ToolRun::startTool(backup,
                               on({QStringLiteral("backup"), QStringLiteral("--to"), target}), Key,
                               {QStringLiteral(ADMIN_PROGRAM), {}});
            QVERIFY(backup.waitForStarted());
            QThread::msleep(random.bounded(200));
            ::kill(pid_t(backup.processId()), SIGKILL);
            backup.waitForFinished();
            // The library must always read whole with 200 books; the target is checked only when
            // it exists, since having no copy at all is allowed.
            for (const QString& file : {m_database, target}) {
                if (file == target && !QFile::exists(target))
                    continue;
                Connection library;
                library.open(file, Key);
                QCOMPARE(library.scalar(QStringLiteral("PRAGMA quick_check")).toString(),
                         QStringLiteral("ok"));
                QCOMPARE(library.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(),
                         200);
            }
        }
    }

    // A damaged page is found and the newest automatic copy named.
    void checkFindsADamagedPage()
    {
        // The demo library passes first, so the failure below comes from the damage alone.
        ToolRun::Result run = admin(on({QStringLiteral("check")}));
        QVERIFY2(run.exitCode == 0 && run.output.contains(QStringLiteral(" is whole.")),
                 qPrintable(run.output));
        const QString damaged = path("damaged.mdb");
        QVERIFY(QFile::copy(m_database, damaged));
        {
            QFile file(damaged);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Writes 64 bytes of 0x5a at the copy's midpoint, over part of whatever page lies
            // there.
            file.seek(file.size() / 2);
            file.write(QByteArray(64, '\x5a'));
        }
        run = admin({QStringLiteral("check"), QStringLiteral("--database"), damaged});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("damaged.mdb is damaged: ")),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains(
                     QStringLiteral("There is no automatic copy beside it that reads whole")),
                 qPrintable(run.output));
    }

    // What writes to the library waits for the program on this computer to close it.
    void writesRefuseWhileTheProgramHasTheLibrary()
    {
        DeskFolder desk(m_database);
        // The books file has a header and no rows, so the import's only reason to fail is the
        // running program.
        writeFile(desk.dir.filePath(QStringLiteral("books.csv")), "BookNo,Qty\n");
        // copy.mdb gives the restore a real backup to refuse.
        QVERIFY(admin(desk.on({QStringLiteral("backup"), QStringLiteral("--to"),
                               desk.dir.filePath(QStringLiteral("copy.mdb"))}))
                    .exitCode == 0);
        const QByteArray before = fileContents(desk.database);
        // Holds the single-instance guard on the desk library, as the running program would, for
        // as long as program lives.
        SingleInstance program(desk.database);
        QVERIFY(program.tryAcquire());
        const QList<QStringList> writes = {
            {QStringLiteral("import"), QStringLiteral("books"),
             desk.dir.filePath(QStringLiteral("books.csv"))},
            {QStringLiteral("restore"), desk.dir.filePath(QStringLiteral("copy.mdb"))},
            {QStringLiteral("rekey")},
        };
        for (const QStringList& command : writes) {
            // Each write is given "new-key" on standard input, the line a rekey would read, and
            // all three must refuse with the message that the library is open.
            const ToolRun::Result run = adminWithInput(desk.on(command), "new-key\n");
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.output.contains(QStringLiteral("open on this computer")),
                     qPrintable(run.output));
        }
        // The library's bytes are the same as before, so none of the refused commands left a
        // change in it.
        QCOMPARE(fileContents(desk.database), before);
        // A backup only reads, so a school's schedule runs while the program is open.
        QCOMPARE(admin(desk.on({QStringLiteral("backup")})).exitCode, 0);
    }

    // A stocktake from the tool while the program has the library open: a scanner's file
    // with CRLF, a blank line and a code the catalogue lacks, the report, the close.
    void stocktakeFromAScannersFile()
    {
        DeskFolder desk(m_database);
        {
            Connection library;
            library.open(desk.database, Key);
            // Empties the desk copy's books, so the report below lists only the four added here.
            library.execute(QStringLiteral("DELETE FROM tblBooks"));
            qint64 shelf[2];
            // Two categories, Shelf 1 and Shelf 2; their generated keys are kept for the books'
            // Category column.
            for (int i = 0; i < 2; ++i) {
                library.execute(QStringLiteral("INSERT INTO tblCategory (CategoryName) VALUES (?)"),
                                {QStringLiteral("Shelf %1").arg(i + 1)});
                shelf[i] = library.lastInsertRowId();
            }
            const QString add = QStringLiteral("INSERT INTO tblBooks (BookNo, BookTitle, "
                                               "Category, Qty, Barrowed) VALUES (?, ?, ?, ?, ?)");
            // S-1 has 2 copies and S-3 has 3 copies with 1 on loan. S-2's title begins with '=' to
            // see how the report writes it, and S-4 sits on Shelf 2, outside the count.
            library.execute(add, {QStringLiteral("S-1"), QStringLiteral("Dune"), shelf[0], 2, 0});
            library.execute(add, {QStringLiteral("S-2"), QStringLiteral("=cmd"), shelf[0], 1, 0});
            library.execute(add, {QStringLiteral("S-3"), QStringLiteral("Kim"), shelf[0], 3, 1});
            library.execute(add, {QStringLiteral("S-4"), QStringLiteral("Atlas"), shelf[1], 1, 0});
        }
        SingleInstance program(desk.database);
        QVERIFY(program.tryAcquire());
        const auto run = [&](const QStringList& command) { return admin(desk.on(command)); };
        const QString stocktake = QStringLiteral("stocktake");

        // The stocktake is limited to Shelf 1, named here in lower case as "shelf 1".
        ToolRun::Result result = run({stocktake, QStringLiteral("start"), QStringLiteral("2026"),
                                      QStringLiteral("--category"), QStringLiteral("shelf 1")});
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        // Each of these must fail with exit code 1: a second start, a scan of a file that does not
        // exist, a report with no --to, and the word count.
        const QList<QStringList> refused = {
            {stocktake, QStringLiteral("start"), QStringLiteral("again")},
            {stocktake, QStringLiteral("scan"), desk.dir.filePath(QStringLiteral("none.txt"))},
            {stocktake, QStringLiteral("report")},
            {stocktake, QStringLiteral("count")},
        };
        for (const QStringList& command : refused)
            QCOMPARE(run(command).exitCode, 1);

        const QString scans = desk.dir.filePath(QStringLiteral("scans.txt"));
        // Six lines, one of them blank: 5 codes are counted once the blank is dropped, and the
        // repeated S-1, the unknown NOPE and S-4 from Shelf 2 are the 3 unusual ones.
        writeFile(scans, "S-1\r\nS-1\r\n\r\nS-3\r\nNOPE\r\nS-4\r\n");
        result = run({stocktake, QStringLiteral("scan"), scans});
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        QVERIFY2(result.output.contains(QStringLiteral("line 5: NOPE: not in the catalogue")) &&
                     result.output.contains(QStringLiteral("line 2: S-1: scanned twice")) &&
                     result.output.contains(QStringLiteral("Scanned 5 codes, 3 of them unusual.")),
                 qPrintable(result.output));

        const QString report = desk.dir.filePath(QStringLiteral("stocktake.csv"));
        result = run({stocktake, QStringLiteral("report"), QStringLiteral("--to"), report});
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        // S-1, seen with both copies, is not listed. S-2 is missing and its title is written as
        // '=cmd. S-3, expected 3 and seen 1 with 1 on loan, still lacks a copy. NOPE is unknown
        // and S-4 is out of scope.
        QCOMPARE(fileContents(report), QByteArray("BookNo,BookTitle,Expected,Seen,OnLoan,Group\r\n"
                                                  "S-2,'=cmd,1,0,0,missing\r\n"
                                                  "S-3,Kim,3,1,1,missing\r\n"
                                                  "NOPE,,0,1,0,unknown\r\n"
                                                  "S-4,Atlas,1,1,0,out-of-scope\r\n"));

        // --record-missing lowers Qty by the copies not accounted for: S-2 goes from 1 to 0, and
        // S-3 from 3 to 2 (3 expected, 1 seen, 1 on loan); S-1 and S-4 keep 2 and 1.
        result = run({stocktake, QStringLiteral("close"), QStringLiteral("--record-missing")});
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        // Once the stocktake is closed none is open, so discard fails.
        QCOMPARE(run({stocktake, QStringLiteral("discard")}).exitCode, 1);
        Connection library;
        library.open(desk.database, Key);
        QCOMPARE(rowsOf(library, QStringLiteral("SELECT BookNo, Qty FROM tblBooks ORDER BY 1")),
                 (QStringList{QStringLiteral("S-1:2"), QStringLiteral("S-2:0"),
                              QStringLiteral("S-3:2"), QStringLiteral("S-4:1")}));
    }

    // A new password through a pipe; the old backup is put back with the password it was
    // made with, and the tool started again on the rewritten settings reads the library.
    void rekeyThenRestoreAnOlderBackup()
    {
        DeskFolder desk(m_database);
        const QString copy = desk.dir.filePath(QStringLiteral("copy.mdb"));
        // The backup is made under the current key, Key; an empty input closes standard input at
        // once.
        QCOMPARE(
            adminWithInput(desk.on({QStringLiteral("backup"), QStringLiteral("--to"), copy}), {})
                .exitCode,
            0);
        // Readable by others until now: the new key goes in for its owner only.
        const QString settings = desk.dir.filePath(QStringLiteral("ostrel-shelvane.ini"));
        // Group and others are given read permission, so the 0600 check after the rekey shows that
        // the tool sets the mode itself.
        QVERIFY(QFile::setPermissions(settings, QFile::permissions(settings) | QFile::ReadGroup |
                                                    QFile::ReadOther));
        // The line on standard input is taken as the new password.
        ToolRun::Result run = adminWithInput(desk.on({QStringLiteral("rekey")}), "new-key\n");
        QVERIFY2(run.exitCode == 0 &&
                     run.output.contains(QStringLiteral("Older backups keep the password")),
                 qPrintable(run.output));
        QCOMPARE(fileMode(settings), mode_t(0600));
        // The old key no longer opens the desk library; the new one does, and all 200 books are
        // there.
        QVERIFY_THROWS_EXCEPTION(DbError, desk.books(Key));
        QCOMPARE(desk.books(QStringLiteral("new-key")), 200);

        // copy.mdb is still under Key, so restoring it without --ask-password fails with a message
        // that names that option.
        run = adminWithInput(desk.on({QStringLiteral("restore"), copy}), {});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("--ask-password")), qPrintable(run.output));
        // With --ask-password, the copy's old key is read from standard input.
        run = adminWithInput(
            desk.on({QStringLiteral("restore"), copy, QStringLiteral("--ask-password")}),
            Key.toUtf8() + '\n');
        QVERIFY2(run.exitCode == 0 && run.output.contains(QStringLiteral("before-restore")),
                 qPrintable(run.output));
        // After the restore the library opens with new-key, not with the Key the copy was made
        // under.
        QCOMPARE(desk.books(QStringLiteral("new-key")), 200);
        // check is run with no password variable, so it opens the library through the rewritten
        // settings alone.
        run = adminWithInput(desk.on({QStringLiteral("check")}), {});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    }

    // Killed at any moment, a change of password leaves a whole library that the settings
    // open, with the old password or the new one.
    void aKilledRekeyNeverLosesTheLibrary()
    {
        // The fixed seed 23 makes the 20 kill delays, each from 0 to 149 ms, the same on every
        // run.
        QRandomGenerator random(23);
        int changed = 0;
        for (int round = 0; round < 20; ++round) {
            DeskFolder desk(m_database);
            QProcess rekey;
            ToolRun::startTool(rekey, desk.on({QStringLiteral("rekey")}), {},
                               {QStringLiteral(ADMIN_PROGRAM), {}});
            QVERIFY(rekey.waitForStarted());
            rekey.write("new-key\n");
            // The new password is fully written and standard input closed before the delay starts,
            // so the kill can land at any point of the change.
            rekey.waitForBytesWritten();
            rekey.closeWriteChannel();
            QThread::msleep(random.bounded(150));
            ::kill(pid_t(rekey.processId()), SIGKILL);
            rekey.waitForFinished();

            Connection library;
            // Opens the library with the key the desk's settings give, so the checks below pass
            // only when the settings and the file agree after the kill.
            DatabaseKey::open(library, desk.database);
            QCOMPARE(library.scalar(QStringLiteral("PRAGMA quick_check")).toString(),
                     QStringLiteral("ok"));
            QCOMPARE(library.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(), 200);
            // No pending password may be left in the settings, whether the kill came early or
            // late.
            QCOMPARE(Settings::pendingPassword(desk.database), QString());
            // Counts the rounds in which the new key had taken effect; any count passes and is
            // only reported.
            changed += Settings::databasePassword(desk.database) == QLatin1String("new-key");
        }
        qInfo("%d of 20 changes were complete when killed", changed);
    }

    // The catalogue written as MARC reads back as the very books it came from, whatever
    // the name of the file that holds it.
    void marcExportReadsBackUnchanged_data()
    {
        QTest::addColumn<QString>("exported");
        QTest::addColumn<QString>("imported");
        QTest::newRow("ISO 2709") << QStringLiteral("books.mrc") << QStringLiteral("books.mrc");
        // The MARCXML output is renamed to .csv, so the import cannot go by the file's extension.
        QTest::newRow("MARCXML, renamed")
            << QStringLiteral("books.xml") << QStringLiteral("books-xml.csv");
    }
    void marcExportReadsBackUnchanged()
    {
        QFETCH(QString, exported);
        QFETCH(QString, imported);
        const QString file = m_dir.filePath(exported);
        // The extension, .mrc or .xml, picks the format that is written.
        ToolRun::Result run = admin(on({QStringLiteral("export"), QStringLiteral("books"), file}));
        QVERIFY2(run.exitCode == 0 && run.output.contains(QStringLiteral("Exported 200 books")),
                 qPrintable(run.output));
        QCOMPARE(fileMode(file), mode_t(0600));
        if (imported != exported)
            QVERIFY(QFile::rename(file, m_dir.filePath(imported)));
        run = admin(on({QStringLiteral("import"), QStringLiteral("books"), m_dir.filePath(imported),
                        QStringLiteral("--dry-run")}));
        // 200 unchanged in a dry run means every book read back equals what the library holds.
        QVERIFY2(run.exitCode == 0 &&
                     run.output.contains(QStringLiteral("0 added, 0 updated, 200 unchanged")),
                 qPrintable(run.output));
    }

    // Problems name the record; the book number comes from the field given, and only MARC
    // records have one to name.
    void marcImportNamesRecordsAndFields()
    {
        // Record 1 has only a 952 field whose subfield p holds NEW-1. Record 2 has a 001 control
        // number and a 245 subfield a title, but no 952 field.
        writeFile(path("local.xml"),
                  "<collection xmlns=\"http://www.loc.gov/MARC21/slim\">\n"
                  "<record><leader>00000nam a2200000 a 4500</leader>"
                  "<datafield tag=\"952\" ind1=\" \" ind2=\" \"><subfield code=\"p\">NEW-1"
                  "</subfield></datafield></record>\n"
                  "<record><leader>00000nam a2200000 a 4500</leader>"
                  "<controlfield tag=\"001\">ocm1</controlfield><datafield tag=\"245\" "
                  "ind1=\"0\" ind2=\"0\"><subfield code=\"a\">Two</subfield></datafield>"
                  "</record>\n"
                  "</collection>\n");
        // --book-number 952p takes the book number from field 952, subfield p, and --errors sets
        // where the problems list goes.
        ToolRun::Result run = admin(on({QStringLiteral("import"), QStringLiteral("books"),
                                        path("local.xml"), QStringLiteral("--book-number"),
                                        QStringLiteral("952p"), QStringLiteral("--dry-run"),
                                        QStringLiteral("--errors"), path("local.errors.csv")}));
        QCOMPARE(run.exitCode, 1);
        // Problems are counted by record, never by line, and the errors file's first column is
        // Record.
        QVERIFY2(run.output.contains(QStringLiteral("record 1: error: Price is needed")) &&
                     run.output.contains(QStringLiteral("record 2: error: BookNo is empty")) &&
                     !run.output.contains(QStringLiteral("line ")),
                 qPrintable(run.output));
        QVERIFY(
            fileContents(path("local.errors.csv")).startsWith("Record,Column,Kind,Problem\r\n1,"));

        // The good record goes in with one copy and the values given; the other comes back.
        run = admin(
            on({QStringLiteral("import"), QStringLiteral("books"), path("local.xml"),
                QStringLiteral("--book-number"), QStringLiteral("952p"), QStringLiteral("--set"),
                QStringLiteral("Category=Imported"), QStringLiteral("--set"),
                QStringLiteral("Price=1"), QStringLiteral("--set"), QStringLiteral("Year=2000"),
                QStringLiteral("--create-lookups"), QStringLiteral("--skip-invalid")}));
        QVERIFY2(run.exitCode == 0 &&
                     run.output.contains(QStringLiteral("1 added, 0 updated, 0 unchanged, 1 "
                                                        "refused")),
                 qPrintable(run.output));
        // The refused record comes back with an empty book number and its title Two in BookTitle.
        QVERIFY(fileContents(path("local.refused.csv"))
                    .startsWith("BookNo,ISBN,Author,BookTitle,YearPublished,Problems\r\n,,,Two,,"));
        {
            Connection library;
            library.open(m_database, Key);
            QCOMPARE(library.scalar(QStringLiteral("SELECT Qty FROM tblBooks WHERE BookNo = "
                                                   "'NEW-1'")),
                     QVariant(1));
            // Removes the added book and the new category, so later cases count the demo's 200
            // books and its categories again.
            library.execute(QStringLiteral("DELETE FROM tblBooks WHERE BookNo = 'NEW-1'"));
            library.execute(
                QStringLiteral("DELETE FROM tblCategory WHERE CategoryName = 'Imported'"));
        }

        writeFile(path("plain.csv"), "BookNo,Qty\nNEW-1,1\n");
        // 952 with no subfield letter is refused, and so is --book-number on a CSV file.
        const QList<std::pair<QStringList, QString>> refusals{
            {{path("local.xml"), QStringLiteral("--book-number"), QStringLiteral("952")},
             QStringLiteral("952 names no MARC field")},
            {{path("plain.csv"), QStringLiteral("--book-number"), QStringLiteral("952p")},
             QStringLiteral("plain.csv is a CSV file: --book-number names a field of MARC")}};
        for (const auto& [arguments, message] : refusals) {
            run = admin(
                on(QStringList{QStringLiteral("import"), QStringLiteral("books")} + arguments));
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.output.contains(message), qPrintable(run.output));
        }
        // An .xml export of students is refused and leaves no file behind.
        run = admin(on({QStringLiteral("export"), QStringLiteral("students"), path("s.xml")}));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("Only books are exported as MARC")),
                 qPrintable(run.output));
        QVERIFY(!QFile::exists(path("s.xml")));
    }

    // The labels the tool writes scan back as the library's books in their order, from the
    // start position given on the sheet named, for their owner only; a sheet or a position
    // that does not exist is refused before anything is written.
    void labelsScanBackAsTheBooks()
    {
        // PdfScan needs tools outside the program; when they are absent the case is skipped with
        // their names.
        if (const QString missing = PdfScan::missingTools(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QStringList numbers;
        {
            Connection library;
            library.open(m_database, Key);
            // Book numbers in BookNo order, to compare against the labels read from page 1.
            Statement rows(library, QStringLiteral("SELECT BookNo FROM tblBooks ORDER BY BookNo"));
            while (rows.step())
                numbers << rows.value(0).toString();
        }
        QCOMPARE(numbers.size(), 200);
        const QString pdf = path("labels.pdf");
        ToolRun::Result run;
        {
            const OpenUmask anyMode;
            run = admin(
                on({QStringLiteral("labels"), QStringLiteral("books"), QStringLiteral("--template"),
                    QStringLiteral("a4-3x8"), QStringLiteral("--start"), QStringLiteral("5"),
                    QStringLiteral("--to"), pdf}));
        }
        // 200 labels from position 5 of a 24-label sheet give 20 on page 1, then 180 at 24 a page,
        // which is 7.5 pages, so 9 pages in all.
        QVERIFY2(run.exitCode == 0 && run.output.contains(QStringLiteral("Wrote 200 book labels")),
                 qPrintable(run.output));
        QCOMPARE(fileMode(pdf), mode_t(0600));
        QVERIFY2(PdfScan::info(pdf).contains(QRegularExpression(QStringLiteral("Pages: +9\n"))),
                 qPrintable(PdfScan::info(pdf)));
        // The codes read from page 1, sorted, must be the first 20 book numbers.
        QStringList first = PdfScan::barcodes(pdf, 1, 1);
        first.sort();
        QCOMPARE(first, numbers.mid(0, 20));

        // Position 25 is past the 24 labels on an A4-3x8 sheet, A5-1x1 is no template, and
        // --course is refused for book labels.
        const QList<std::pair<QStringList, QString>> refused{
            {{QStringLiteral("--start"), QStringLiteral("25")}, QStringLiteral("from 1 to 24")},
            {{QStringLiteral("--template"), QStringLiteral("A5-1x1")},
             QStringLiteral("There is no template A5-1x1")},
            {{QStringLiteral("--course"), QStringLiteral("ABM")},
             QStringLiteral("--course is for labels cards")},
        };
        for (const auto& [options, why] : refused) {
            run = admin(on(QStringList{QStringLiteral("labels"), QStringLiteral("books"),
                                       QStringLiteral("--template"), QStringLiteral("A4-3x8"),
                                       QStringLiteral("--to"), path("refused.pdf")}
                           << options));
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.output.contains(why), qPrintable(run.output));
            // Each refusal comes before anything is written, so refused.pdf must not exist after
            // any of them.
            QVERIFY(!QFile::exists(path("refused.pdf")));
        }
        // --help lists the template names, each indented by eight spaces.
        run = admin({QStringLiteral("--help")});
        for (const QString& name : {QStringLiteral("A4-4x10"), QStringLiteral("letter-3x10"),
                                    QStringLiteral("card"), QStringLiteral("custom")})
            QVERIFY2(run.output.contains(QStringLiteral("        ") + name),
                     qPrintable(run.output));
    }

    void refusesUnknownWords()
    {
        // loans is not a kind that import accepts, so the tool answers by listing the kinds it
        // does accept.
        const ToolRun::Result run =
            admin(on({QStringLiteral("import"), QStringLiteral("loans"), path("x.csv")}));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("import takes one of")),
                 qPrintable(run.output));
    }
};
// Adds the class to the registry whose classes TestMain's main runs one after another.
SHELVANE_TEST(AdminProgramTest)

#include "test_admin_program.moc"

/*
 * Runs the built new-database tool as a child process and checks what it leaves behind: the
 * library file, opened again through Connection with the expected key, the settings file that
 * holds the key, and the text the tool prints. Each case makes its own QTemporaryDir, so a
 * MasterFile.mdb path inside it does not exist before the tool's first run. runTool reports
 * whether the process finished, its exit code and its output, and each check prints that output
 * when it fails. Many cases also assert that no key or password appears in the output. The later
 * cases run a placed copy of the tool and look for its files under UserFolders.
 */
#include "FileContents.h"
#include "OpenUmask.h"
#include "SettingsFile.h"
#include "TestRegistry.h"
#include "ToolRun.h"
#include "UserFolders.h"

#include "data/engine/Connection.h"
#include "data/library/PasswordHash.h"

#include <sodium.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

using ToolRun::runTool;

// The built tool's path. Some cases read or check the ostrel-shelvane.ini settings file in the
// same folder.
const QString Program = ToolRun::builtTool();

} // namespace

// Each slot is one QtTest case; a slot ending in _data supplies the rows that the slot of the same
// name reads with QFETCH.
class NewDbProgramTest : public QObject {
    Q_OBJECT
private slots:
    // Three runs on one path: the first creates the file, the second is refused without --force,
    // and the third replaces the file, so the checks after it can tell the new library from the
    // old one.
    void refusesAnExistingFileUnlessForced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));
        const QString key = QStringLiteral("program-test-key");
        const QStringList target{QStringLiteral("--database"), path};

        ToolRun::Result run = runTool(
            target + QStringList{QStringLiteral("--institution"), QStringLiteral("First School")},
            key);
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
        // A digest of the new file's bytes, so the refused run can be shown to have left the file
        // exactly as it was.
        const QByteArray created = fileDigest(path);
        QVERIFY(!created.isEmpty());

        // Same path and key as the first run, but without --force.
        run = runTool(target, key);
        QVERIFY(run.finished);
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.output.contains(QLatin1String("already exists")), qPrintable(run.output));
        QCOMPARE(fileDigest(path), created);

        // The third member of the setup is what goes to the tool's standard input. Here it is the
        // administrator's password, read because of --admin-password-stdin.
        run =
            runTool(target + QStringList{QStringLiteral("--force"), QStringLiteral("--institution"),
                                         QStringLiteral("Second School"),
                                         QStringLiteral("--admin-password-stdin"),
                                         QStringLiteral("--demo"), QStringLiteral("200")},
                    key, {Program, {}, "Heron-4242\n"});
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
        // --demo 200 fills a sample library, and the tool reports how many books it added.
        QVERIFY2(run.output.contains(QLatin1String("200 books")), qPrintable(run.output));
        // The database key reached the tool outside its arguments and must not be echoed.
        QVERIFY(!run.output.contains(key));

        Connection c;
        c.open(path, key);
        // group_concat joins every setup row with commas, so the result is exactly "Second School"
        // only if the forced run replaced the old library and did not add a second row to it.
        QCOMPARE(c.scalar(QStringLiteral("SELECT group_concat(InstitutionName) FROM "
                                         "tblLibrarySetup"))
                     .toString(),
                 QStringLiteral("Second School"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(), 200);
        // pexil is the administrator the tool creates when no --admin-user is given, and the
        // password from standard input belongs to it.
        const QString stored =
            c
                .scalar(QStringLiteral(
                    "SELECT Password FROM tblLibrarian WHERE UserName = 'pexil' AND Admin = 1"))
                .toString();
        QVERIFY(PasswordHash::verify(stored, QStringLiteral("Heron-4242")));
        // At the program's own cost, not the lower one this test process hashes with.
        QCOMPARE(crypto_pwhash_str_needs_rehash(stored.toLatin1().constData(),
                                                crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                crypto_pwhash_MEMLIMIT_INTERACTIVE),
                 0);
    }

    // Each row puts a key, or no key, beside the database and in the variable, and names the key
    // the tool should use.
    void takesThePasswordFromSettings_data()
    {
        QTest::addColumn<QString>("besideDatabase"); // null: no settings file there
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("beside the database")
            << QStringLiteral("beside-key") << QString() << QStringLiteral("beside-key");
        // "<tool>" is a placeholder. The case replaces it with the key found in the settings file
        // beside the built tool, so this row expects the tool to fall back to that file.
        QTest::newRow("beside the tool") << QString() << QString() << QStringLiteral("<tool>");
        QTest::newRow("variable overrides")
            << QStringLiteral("beside-key") << QStringLiteral("variable-key")
            << QStringLiteral("variable-key");
        // An empty string is not null, so this row writes a settings file whose password is empty,
        // and the tool must refuse it.
        QTest::newRow("empty password") << QStringLiteral("") << QString() << QString();
    }
    void takesThePasswordFromSettings()
    {
        QFETCH(QString, besideDatabase);
        QFETCH(QString, variable);
        QFETCH(QString, expected);
        // Resolves the "<tool>" placeholder before any run, reading the same file the tool would
        // read.
        if (expected == QLatin1String("<tool>")) {
            const QSettings tool(QFileInfo(Program).absolutePath() +
                                     QStringLiteral("/ostrel-shelvane.ini"),
                                 QSettings::IniFormat);
            expected = tool.value(QStringLiteral("database/password")).toString();
            // Without a key in that file, the row would fall into the refused branch below and
            // test the wrong thing.
            QVERIFY(!expected.isEmpty());
        }
        QTemporaryDir dir;
        // isNull, not isEmpty: the "empty password" row must still write its file, while the rows
        // with a null value write none.
        if (!besideDatabase.isNull())
            writeSettings(dir.path(), besideDatabase);
        const QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));

        // The second argument is the key given through the variable. It is null in the rows that
        // leave the variable unset.
        const ToolRun::Result run = runTool({QStringLiteral("--database"), path}, variable);
        QVERIFY(run.finished);
        // Every output contains the empty string, so the check only makes sense for a non-empty
        // key.
        if (!besideDatabase.isEmpty())
            QVERIFY(!run.output.contains(besideDatabase));
        if (!expected.isEmpty())
            QVERIFY2(!run.output.contains(expected), qPrintable(run.output));
        // A refusal must name the settings file it looked in and the setting it lacked, and must
        // create no database.
        if (expected.isEmpty()) {
            QVERIFY(run.exitCode != 0);
            QVERIFY2(run.output.contains(dir.filePath(QStringLiteral("ostrel-shelvane.ini"))),
                     qPrintable(run.output));
            QVERIFY2(run.output.contains(QLatin1String("database/password")),
                     qPrintable(run.output));
            QVERIFY(!QFile::exists(path));
            return;
        }
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        Connection c;
        // Opening the file with the expected key proves which of the keys the tool used. A wrong
        // key makes open fail.
        c.open(path, expected);
        // A new library has exactly one librarian, its administrator.
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM tblLibrarian")).toInt(), 1);
    }

    // The first administrator's password comes on standard input, never on the command line;
    // without the option standard input is left alone, as scripts/run leaves it open.
    void takesTheAdministratorsPasswordFromStandardInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input"); // null: left open, never written
        QTest::addColumn<QString>("password"); // empty: refused, with this message
        QTest::addColumn<QString>("message");
        // Only this option makes the tool read standard input.
        const QStringList fromInput{QStringLiteral("--admin-password-stdin")};
        QTest::newRow("a line from a pipe")
            << fromInput << QByteArray("Heron-4242\n") << QStringLiteral("Heron-4242") << QString();
        // The line ending, carriage return included, is removed, but leading and inner spaces stay
        // part of the password: " Heron 4242\r\n" gives " Heron 4242".
        QTest::newRow("a line ended as on Windows, spaces kept")
            << fromInput << QByteArray(" Heron 4242\r\n") << QStringLiteral(" Heron 4242")
            << QString();
        // With no option and null input, the administrator gets the default password pexil, and
        // the tool must finish without standard input being written or closed.
        QTest::newRow("no option: the default, nothing read")
            << QStringList() << QByteArray() << QStringLiteral("pexil") << QString();
        // A bare newline and a completely empty input are both refused with the same message.
        // QByteArray("") is empty but not null, so that row still writes to and closes the tool's
        // input.
        QTest::newRow("an empty line")
            << fromInput << QByteArray("\n") << QString() << QStringLiteral("read no password");
        QTest::newRow("nothing at all")
            << fromInput << QByteArray("") << QString() << QStringLiteral("read no password");
        // A password given as an argument is refused, and the message points to the standard-input
        // option instead.
        QTest::newRow("on the command line")
            << QStringList{QStringLiteral("--admin-password"), QStringLiteral("Heron-4242")}
            << QByteArray() << QString() << QStringLiteral("--admin-password-stdin");
    }
    void takesTheAdministratorsPasswordFromStandardInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));
        const ToolRun::Result run =
            runTool(QStringList{QStringLiteral("--database"), path} + arguments,
                    QStringLiteral("stdin-key"), {Program, {}, input});
        // A run that never finished means the tool blocked reading an input it should have left
        // alone.
        QVERIFY2(run.finished, "the tool waited for standard input");
        if (password.isEmpty()) {
            QVERIFY(run.exitCode != 0);
            QVERIFY2(run.output.contains(message), qPrintable(run.output));
            // "Heron" is part of every password these rows send, so no refusal echoes any piece of
            // it.
            QVERIFY(!run.output.contains(QLatin1String("Heron")));
            QVERIFY(!QFile::exists(path));
            return;
        }
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        if (!input.isNull()) // the default is also the default user's name
            QVERIFY(!run.output.contains(password));
        Connection c;
        c.open(path, QStringLiteral("stdin-key"));
        // Checks the stored hash against the password the row expects, including the default one.
        QVERIFY(PasswordHash::verify(
            c.scalar(QStringLiteral("SELECT Password FROM tblLibrarian WHERE Admin = 1"))
                .toString(),
            password));
    }

    // Every row here must be refused before any database is made or connected to.
    void rejectsBadArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("demo not a number")
            << QStringList{QStringLiteral("--demo"), QStringLiteral("many")};
        // A sample library must have at least one book.
        QTest::newRow("demo of no books")
            << QStringList{QStringLiteral("--demo"), QStringLiteral("0")};
        // A bare path is not accepted in place of --database.
        QTest::newRow("stray argument") << QStringList{QStringLiteral("MasterFile.mdb")};
        // Refused before any server is asked; the last --database counts.
        const QStringList server{QStringLiteral("--database"),
                                 QStringLiteral("postgresql://nobody@127.0.0.1:1/none")};
        // The test's own --database names a file, and --copy-from is refused for a file target.
        QTest::newRow("copy into a file")
            << QStringList{QStringLiteral("--copy-from"), QStringLiteral("Old.mdb")};
        QTest::newRow("force on a server") << server + QStringList{QStringLiteral("--force")};
        // The copy and the sample library cannot be combined in one run.
        QTest::newRow("copy with a sample library")
            << server + QStringList{QStringLiteral("--copy-from"), QStringLiteral("Old.mdb"),
                                    QStringLiteral("--demo"), QStringLiteral("5")};
    }
    void rejectsBadArguments()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));
        // The test's file path comes first, so in the server rows the appended URL is the last
        // --database and the one that counts.
        const ToolRun::Result run =
            runTool(QStringList{QStringLiteral("--database"), path} + arguments,
                    QStringLiteral("some-key"));
        QVERIFY(run.finished);
        QVERIFY(run.exitCode != 0);
        // No mention of connecting shows the refusal came before the tool tried to reach the
        // server.
        QVERIFY2(!run.output.contains(QLatin1String("connect")), qPrintable(run.output));
        // A refused run creates no file at the path.
        QVERIFY(!QFile::exists(path));
    }

    // A run ended at any moment leaves no database or a whole one, never a file under the
    // database's name that has no tables or no administrator. The moments spread over a
    // whole run as measured here.
    void endedAtAnyMomentLeavesNoHalfMadeFile_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGKILL") << int(SIGKILL);
        QTest::newRow("SIGTERM") << int(SIGTERM); // also takes the temporary file away
    }
    // First measures one whole run, then ends twenty more runs at random moments and checks what
    // each one leaves.
    void endedAtAnyMomentLeavesNoHalfMadeFile()
    {
        QFETCH(int, signal);
        const QString key = QStringLiteral("kill-test-key");
        // Fifty sample books give the run enough work to be caught partway through.
        const QStringList demo{QStringLiteral("--demo"), QStringLiteral("50")};
        const auto arguments = [&](const QString& path) {
            return QStringList{QStringLiteral("--database"), path} + demo;
        };
        // The untimed reference run sets how long the later runs last before they are ended.
        QElapsedTimer timer;
        timer.start();
        {
            QTemporaryDir dir;
            const ToolRun::Result run =
                runTool(arguments(dir.filePath(QStringLiteral("MasterFile.mdb"))), key);
            QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
        }
        const int whole = int(timer.elapsed());

        // Each attempt gets its own folder, so files left by one attempt cannot confuse the next.
        for (int attempt = 0; attempt < 20; ++attempt) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));
            // bounded(n) returns a value from 0 to n-1. For a 1000 ms run, n is 1201, so the delay
            // falls between 0 and 1200 ms, and some attempts let the run finish unharmed.
            const int delay = QRandomGenerator::global()->bounded(whole + whole / 5 + 1);
            // Names the delay in every failure message, so a failing moment can be reproduced.
            const QByteArray when =
                QStringLiteral("ended after %1 ms of a %2 ms run").arg(delay).arg(whole).toUtf8();
            QProcess process;
            // Starts the tool without waiting, so this process can signal it midway.
            ToolRun::startTool(process, arguments(path), key);
            QVERIFY(process.waitForStarted());
            // waitForFinished returns false while the tool is still running at the delay. Only
            // then is it sent the signal.
            if (!process.waitForFinished(delay)) {
                ::kill(pid_t(process.processId()), signal);
                // After the signal the tool gets up to 60 s to exit, time to clean up after
                // SIGTERM.
                QVERIFY2(process.waitForFinished(60000), when.constData());
            }

            // Hidden files are listed too, because the tool's temporary file starts with a dot.
            QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            // Only the database, its lock file or a hidden temporary named after the database may
            // appear. Any other file fails with its name and the moment.
            for (const QString& file : files)
                QVERIFY2(file == QLatin1String("MasterFile.mdb") ||
                             file == QLatin1String("MasterFile.mdb.lock") ||
                             file.startsWith(QLatin1String(".MasterFile.mdb.")),
                         qPrintable(file + QLatin1Char(' ') + QString::fromUtf8(when)));
            files.removeOne(QStringLiteral("MasterFile.mdb.lock")); // the guard, kept for good
            // SIGKILL cannot be caught, so a hidden temporary may stay after it. After SIGTERM,
            // only the database or nothing may remain.
            if (signal != SIGKILL)
                QVERIFY2(files.isEmpty() || files == QStringList{QStringLiteral("MasterFile.mdb")},
                         qPrintable(files.join(QLatin1Char(' ')) + QLatin1Char(' ') +
                                    QString::fromUtf8(when)));
            // No database at all is an allowed outcome: the run ended before the file took its
            // name.
            if (!files.contains(QLatin1String("MasterFile.mdb")))
                continue;
            // Any database that is present must be whole: one administrator, one setup row and all
            // fifty books.
            Connection c;
            c.open(path, key);
            QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM qryAdminCount")).toInt(), 1);
            QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM tblLibrarySetup")).toInt(), 1);
            QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(), 50);
        }
    }

    // The database holds the library's data and its settings file the key to it.
    // Every command answers --help and --version with no window system at all.
    void everyCommandAnswersHelpAndVersionWithoutADisplay()
    {
        // Each display variable is set to an empty value, so none of the programs can reach a
        // window system.
        QProcessEnvironment noDisplay;
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            noDisplay.insert(QString::fromLatin1(name), QString());
        // The three programs come from build macros, and each must answer both options.
        for (const char* program : {DESK_PROGRAM, NEWDB_PROGRAM, ADMIN_PROGRAM}) {
            const QString name = QFileInfo(QString::fromLocal8Bit(program)).fileName();
            ToolRun::Result run = runTool({QStringLiteral("--version")}, {},
                                          {QString::fromLocal8Bit(program), noDisplay});
            QVERIFY2(run.finished && run.exitCode == 0, qPrintable(name + run.output));
            // --version prints only the program's file name, a space and the version string.
            QCOMPARE(run.output.trimmed(),
                     name + QLatin1Char(' ') + QStringLiteral(SHELVANE_VERSION));
            run = runTool({QStringLiteral("--help")}, {},
                          {QString::fromLocal8Bit(program), noDisplay});
            QVERIFY2(run.finished && run.exitCode == 0, qPrintable(name + run.output));
            // --help must start with the usage line and name the program.
            QVERIFY2(run.output.startsWith(QStringLiteral("Usage: ")) && run.output.contains(name),
                     qPrintable(run.output));
        }
    }

    // An installed tool, with no settings file beside it, makes the user's own library with a
    // key of its own; the admin tool then finds it by the same rule.
    void makesTheUsersOwnLibraryWhenNoneIsNamed()
    {
        // user.database() and user.settings() are where the tool must put the library and its key
        // when no --database is given.
        const UserFolders user;
        // A null key places the tool with no settings file beside it.
        const ToolRun::PlacedTool newdb{QString()};
        const QStringList admin{QStringLiteral("--admin-user"), QStringLiteral("head"),
                                QStringLiteral("--admin-password-stdin")};
        // No --database here, so the tool chooses the path itself. The administrator is named
        // head, with a password read from standard input.
        ToolRun::Result run = runTool(admin, {}, {newdb.program(), {}, "Secret9\n"});
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
        // The output tells where the library went.
        QVERIFY2(run.output.contains(user.database()), qPrintable(run.output));
        // Both the database and the settings file holding its key are readable by the owner alone.
        QCOMPARE(fileMode(user.database()), mode_t(0600));
        QCOMPARE(fileMode(user.settings()), mode_t(0600));
        const QString key = QSettings(user.settings(), QSettings::IniFormat)
                                .value(QStringLiteral("database/password"))
                                .toString();
        // The tool generated a key 64 characters long.
        QCOMPARE(key.size(), 64);
        QVERIFY(!run.output.contains(key));
        {
            Connection c;
            c.open(user.database(), key);
            // head is the only librarian, so the single-row query returns it.
            QCOMPARE(c.scalar(QStringLiteral("SELECT UserName FROM tblLibrarian")).toString(),
                     QStringLiteral("head"));
        }

        // A second identical run must find the library it made and refuse, leaving its bytes
        // untouched.
        const QByteArray made = fileDigest(user.database());
        run = runTool(admin, {}, {newdb.program(), {}, "Secret9\n"});
        QVERIFY(run.finished && run.exitCode != 0);
        QVERIFY2(run.output.contains(QLatin1String("already exists")), qPrintable(run.output));
        QCOMPARE(fileDigest(user.database()), made);

        // The admin tool is placed with no settings beside it, so it must find the same library by
        // the same rule.
        const ToolRun::PlacedTool adminTool(QString(), {}, QStringLiteral(ADMIN_PROGRAM));
        // check is given no path, and its output names the user's database.
        run = runTool({QStringLiteral("check")}, {}, {adminTool.program(), {}});
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
        QVERIFY2(run.output.contains(user.database() + QStringLiteral(" is whole")),
                 qPrintable(run.output));
        // A new password goes to the settings file that gave the old one.
        QProcess rekey;
        ToolRun::startTool(rekey, {QStringLiteral("rekey")}, {}, {adminTool.program(), {}});
        // The new key goes on standard input. Closing the channel ends the input, so the tool can
        // finish reading.
        rekey.write("second-key\n");
        rekey.closeWriteChannel();
        QVERIFY(rekey.waitForFinished() && rekey.exitCode() == 0);
        // The new key replaced the old one in the user's settings file.
        QCOMPARE(QSettings(user.settings(), QSettings::IniFormat)
                     .value(QStringLiteral("database/password"))
                     .toString(),
                 QStringLiteral("second-key"));
        // The admin tool created no settings file beside the database.
        QVERIFY(!QFile::exists(QFileInfo(user.database()).absolutePath() +
                               QStringLiteral("/ostrel-shelvane.ini")));
    }

    // A user's settings file made readable by others (say, only backup/keep in it) is the
    // owner's alone once the new library's key is in it.
    void aKeyNeverGoesIntoAFileOthersCanRead()
    {
        const UserFolders user;
        // The settings file is made before the tool runs, holding only backup/keep.
        QVERIFY(QDir().mkpath(QFileInfo(user.settings()).absolutePath()));
        {
            QFile settings(user.settings());
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("[backup]\nkeep=3\n");
        }
        // Mode 0644: the owner can write it, and group and others can read it.
        QVERIFY(QFile::setPermissions(user.settings(), QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ReadGroup | QFile::ReadOther));
        const ToolRun::PlacedTool newdb{QString()};
        // No arguments: the tool makes the user's library and writes its key into this existing
        // file.
        const ToolRun::Result run = runTool({}, {}, {newdb.program(), {}});
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
        // Writing the key tightened the file to owner only.
        QCOMPARE(fileMode(user.settings()), mode_t(0600));
        const QSettings settings(user.settings(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("database/password")).toString().size(), 64);
        // The setting already in the file survives the key being added.
        QCOMPARE(settings.value(QStringLiteral("backup/keep")).toInt(), 3);
    }

    void filesAreForTheOwnerOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));
        ToolRun::Result run;
        {
            // The OpenUmask lasts only for the run's scope, so the 0600 modes checked below come
            // from the tool and not from this process's mask.
            const OpenUmask anyMode;
            run = runTool({QStringLiteral("--database"), path}, QStringLiteral("mode-key"));
        }
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
        QCOMPARE(fileMode(path), mode_t(0600));
        // The settings file beside the built tool is held to the same mode as the database.
        QCOMPARE(
            fileMode(QFileInfo(Program).absolutePath() + QStringLiteral("/ostrel-shelvane.ini")),
            mode_t(0600));
    }
};

SHELVANE_TEST(NewDbProgramTest)
#include "test_newdb_program.moc"

/*
 * Runs the new-database tool and the NewDatabase code against databases on the tests' PostgreSQL
 * cluster, with a fresh TestServer in each case. The tool is given a server URL with --database,
 * and each case checks which password source the tool used, what it printed and, through
 * Connection::openServer, what it left on the server. Failing cases show that tables already on
 * the server are kept and that no password reaches the output. The last case fills a file and a
 * server from one seed and compares their rows.
 */
#include "TableRows.h"
#include "TestRegistry.h"
#include "TestServer.h"
#include "ToolRun.h"

#include "DemoLibrary.h"
#include "data/library/NewDatabase.h"

#include "data/engine/Connection.h"
#include "data/library/PasswordHash.h"
#include "data/schema/Schema.h"

#include <QTemporaryDir>
#include <QTest>

using ToolRun::PlacedTool;
using ToolRun::runTool;

// ostrel-shelvane-newdb --database postgresql://... on a database of the tests' cluster.
class NewDbServerTest : public QObject {
    Q_OBJECT
private slots:
    void createsTheLibraryInAnEmptyDatabase_data()
    {
        QTest::addColumn<QString>("passwordFrom"); // settings, variable, libpq or file key
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("books");
        QTest::newRow("password in the tool's settings")
            << QStringLiteral("settings") << QStringLiteral("postgresql") << 0;
        // The shorter postgres scheme is accepted too, and this row also fills a 200-book sample
        // library.
        QTest::newRow("password in OSTREL_DB_PASSWORD, sample library")
            << QStringLiteral("variable") << QStringLiteral("postgres") << 200;
        // With no password in the settings or the variable, the tool leaves it to libpq, which
        // reads PGPASSWORD from the environment.
        QTest::newRow("no password set: libpq's PGPASSWORD")
            << QStringLiteral("libpq") << QStringLiteral("postgresql") << 0;
        // A desk still on its file: the key beside the tool is no server password.
        QTest::newRow("a file's key beside the tool: libpq's PGPASSWORD")
            << QStringLiteral("file key") << QStringLiteral("postgresql") << 0;
    }
    void createsTheLibraryInAnEmptyDatabase()
    {
        QFETCH(QString, passwordFrom);
        QFETCH(QString, scheme);
        QFETCH(int, books);
        TestServer server;
        const QString secret = server.password();
        // Picks the placed tool for the row: settings holding the server's password and URL, a
        // file key only, or no settings at all.
        const PlacedTool tool =
            passwordFrom == QLatin1String("settings")   ? PlacedTool(secret, server.url())
            : passwordFrom == QLatin1String("file key") ? PlacedTool(QStringLiteral("the-file-key"))
                                                        : PlacedTool(QString());
        ToolRun::Setup setup{tool.program(), {}, "Heron-4242\n"};
        // PGPASSWORD is the only source of the right password in these two rows. The file-key row
        // succeeds only if the tool does not send the file's key to the server.
        if (passwordFrom == QLatin1String("libpq") || passwordFrom == QLatin1String("file key"))
            setup.variables.insert(QStringLiteral("PGPASSWORD"), secret);
        QString url = server.url();
        url.replace(0, url.indexOf(QLatin1Char(':')), scheme);
        QStringList arguments{QStringLiteral("--database"), url,
                              QStringLiteral("--admin-password-stdin")};
        if (books > 0)
            arguments << QStringLiteral("--demo") << QString::number(books);

        // The secret goes in as the variable only for the row named after OSTREL_DB_PASSWORD.
        const ToolRun::Result run = runTool(
            arguments, passwordFrom == QLatin1String("variable") ? secret : QString(), setup);
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
        // The report starts with the URL exactly as the tool was given it, scheme included.
        QVERIFY2(run.output.startsWith(QStringLiteral("Created ") + url), qPrintable(run.output));
        QVERIFY(!run.output.contains(secret));

        Connection c;
        c.openServer(server.url(), secret);
        // The tables on the server are at the current schema version.
        QCOMPARE(Schema::storedVersion(c), Schema::Version);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM tblLibrarySetup")).toInt(), 1);
        QVERIFY(PasswordHash::verify(
            c.scalar(QStringLiteral("SELECT Password FROM tblLibrarian WHERE UserName = 'pexil' "
                                    "AND Admin = 1"))
                .toString(),
            QStringLiteral("Heron-4242")));
        // Rows without --demo have 0 books, so the count must match either way.
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(), books);
    }

    // A single table with one row is enough to make the server database count as in use.
    void refusesADatabaseThatHoldsTables()
    {
        TestServer server;
        Connection c;
        c.openServer(server.url(), server.password());
        c.execute(QStringLiteral("CREATE TABLE notes (line text)"));
        c.execute(QStringLiteral("INSERT INTO notes (line) VALUES (?)"), {QStringLiteral("keep")});

        const ToolRun::Result run = runTool({QStringLiteral("--database"), server.url(),
                                             QStringLiteral("--demo"), QStringLiteral("10")},
                                            server.password());
        QVERIFY(run.finished);
        QVERIFY(run.exitCode != 0);
        // The refusal names the tables it found and tells how to go past it.
        QVERIFY2(run.output.contains(QLatin1String("already holds tables (notes)")) &&
                     run.output.contains(QLatin1String("--force")),
                 qPrintable(run.output));
        // The existing table and its row are still there after the refusal.
        QCOMPARE(NewDatabase::existingTables(c), QStringList{QStringLiteral("notes")});
        QCOMPARE(c.scalar(QStringLiteral("SELECT line FROM notes")).toString(),
                 QStringLiteral("keep"));
    }

    // The server's own words reach the librarian; no password does, not even one in the URL.
    void connectionFailuresShowTheServersMessage_data()
    {
        QTest::addColumn<QString>("url"); // <url>: the test database's
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("said");
        QTest::newRow("wrong password")
            << QStringLiteral("<url>") << QStringLiteral("Wrong-Secret-1")
            << QStringLiteral("password authentication failed");
        // The suffix changes the database name at the end of the URL to one the cluster does not
        // have.
        QTest::newRow("no such database")
            << QStringLiteral("<url>_gone") << QStringLiteral("<password>")
            << QStringLiteral("does not exist");
        // No variable here: the only password is the wrong one inside the URL.
        QTest::newRow("wrong password in the URL")
            << QStringLiteral("postgresql://shelvane:Url-Secret-2@<host>") << QString()
            << QStringLiteral("password authentication failed");
        // The unclosed IPv6 bracket is rejected by the client library before any server is
        // reached.
        QTest::newRow("a URL the client cannot read")
            << QStringLiteral("postgresql://shelvane:Url-Secret-3@[::1/library")
            << QStringLiteral("<password>") << QStringLiteral("IPv6 host address");
        QTest::newRow("a password the client cannot decode")
            << QStringLiteral("postgresql://shelvane:Url%zz-Secret-4@<host>")
            << QStringLiteral("<password>") << QStringLiteral("percent-encoded");
    }
    void connectionFailuresShowTheServersMessage()
    {
        QFETCH(QString, url);
        QFETCH(QString, variable);
        QFETCH(QString, said);
        TestServer server;
        const QString host = server.url().mid(server.url().indexOf(QLatin1Char('@')) + 1);
        url.replace(QLatin1String("<url>"), server.url()).replace(QLatin1String("<host>"), host);
        variable.replace(QLatin1String("<password>"), server.password());
        // No settings beside the tool, so the password can come only from the variable or the URL.
        const PlacedTool tool{QString()};

        const ToolRun::Result run =
            runTool({QStringLiteral("--database"), url}, variable, {tool.program(), {}});
        QVERIFY(run.finished);
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.output.contains(said), qPrintable(run.output));
        // Only the tail "Secret-4" is checked for the last row's password, which catches it
        // whether or not the %zz part was printed.
        for (const QString& secret :
             {server.password(), QStringLiteral("Wrong-Secret-1"), QStringLiteral("Url-Secret-2"),
              QStringLiteral("Url-Secret-3"), QStringLiteral("Secret-4")})
            QVERIFY2(!run.output.contains(secret), qPrintable(run.output));
    }

    // One code fills a file and a server: the same seed gives the same rows in both. Enough
    // books for the server's statements of many rows to fill more than once.
    void sampleLibraryIsTheSameOnAServer()
    {
        // A fixed seed and date make both fills choose the same rows. 2500 books is the size the
        // comment above asks for.
        DemoOptions options;
        options.books = 2500;
        options.seed = 7;
        options.today = QDate(2024, 3, 15);
        QTemporaryDir dir;
        Connection file;
        file.create(dir.filePath(QStringLiteral("MasterFile.mdb")), QStringLiteral("demo-key"));
        TestServer server;
        Connection onServer;
        onServer.openServer(server.url(), server.password());
        // The same initialize and fill code runs on both connections.
        for (Connection* connection : {&file, &onServer}) {
            NewDatabase::initialize(*connection, {});
            DemoLibrary::fill(*connection, options);
        }
        for (const char* table : {"tblCategory", "tblCourse", "tblLevel", "tblBooks", "tblStudent",
                                  "tblBarrowed", "tblUsersLog"}) {
            // A server puts a row on any page with room, so a large table's rows need not
            // come back in the order they were written.
            QStringList expected = tableRows(file, QString::fromLatin1(table));
            QStringList actual = tableRows(onServer, QString::fromLatin1(table));
            // Both lists are sorted, so only the set of rows is compared.
            expected.sort();
            actual.sort();
            QCOMPARE(actual, expected);
        }
    }
};

SHELVANE_TEST(NewDbServerTest)
#include "test_newdb_server.moc"

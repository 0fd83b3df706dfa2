/*
 * Checks the database connection and the settings it reads. A failed open must throw a DbError and
 * leave the file, its folder and the connection as they were. The file on disk must be encrypted
 * yet readable with the password, and create must refuse an existing file. A transaction left
 * without a commit must undo all its changes, and awkward text must be stored and found literally.
 * The last test checks where the database password comes from. Each test makes its own
 * TestDatabase or temporary folder, and the password variable it sets is removed when the test
 * ends.
 */
#include "FileContents.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/library/Globals.h"
#include "data/location/Settings.h"
#include "data/recordset/RecordSet.h"
#include "data/schema/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

class ConnectionTest : public QObject {
    Q_OBJECT
private slots:
    void openFailsCleanly_data()
    {
        QTest::addColumn<QString>("content"); // empty: no file at all
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password")
            << QStringLiteral("<database>") << QStringLiteral("not-the-key")
            << QStringLiteral("not a database");
        QTest::newRow("missing file") << QString() << TestDatabase::password()
                                      << QStringLiteral("There is no database file at <path>.");
        QTest::newRow("text file") << QStringLiteral("just some notes\n")
                                   << TestDatabase::password() << QStringLiteral("not a database");
    }
    void openFailsCleanly()
    {
        QFETCH(QString, content);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));
        // The expected message names the file, so the temporary path is put in before comparing.
        message.replace(QLatin1String("<path>"), path);
        // A real database made with the test password, so only the password is wrong.
        if (content == QLatin1String("<database>")) {
            Connection c;
            c.create(path, TestDatabase::password());
            Schema::create(c);
        } else if (!content.isNull()) {
            writeFile(path, content.toUtf8());
        }
        // Taken before the open so the checks at the end show the failed open changed nothing on
        // disk and created no file beside it.
        const QByteArray before = fileDigest(path);
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);

        Connection connection;
        try {
            connection.open(path, password);
            QFAIL("open should have failed");
        } catch (const DbError& error) {
            // Every case must fail the same way: a Database-kind error with a non-zero number and
            // a description holding the row's message.
            QCOMPARE(error.kind(), DbError::Kind::Database);
            QVERIFY2(error.description().contains(message), qPrintable(error.description()));
            QVERIFY(error.number() != 0);
        }
        QVERIFY(!connection.isOpen());
        QCOMPARE(fileDigest(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), filesBefore);
    }

    void fileIsEncrypted()
    {
        SKIP_ON_SERVER("A server keeps no file of ours to look into.");
        TestDatabase db;
        db.addCategory(QStringLiteral("Zoology Marker Text"));
        // Closed so the bytes read below are those the connection leaves in the file.
        db.connection().close();
        QFile file(db.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Neither the SQLite header nor any stored text or table name may appear in the raw bytes.
        QVERIFY(!bytes.startsWith("SQLite format 3"));
        QVERIFY(!bytes.contains("Zoology Marker Text"));
        QVERIFY(!bytes.contains("tblBooks"));

        // Reopened with the password, the marker reads back, so the data is there and only hidden.
        db.connection().open(db.path(), TestDatabase::password());
        QCOMPARE(db.connection().scalar(QStringLiteral("SELECT CategoryName FROM tblCategory")),
                 QVariant(QStringLiteral("Zoology Marker Text")));
    }

    void createRefusesAnExistingFile()
    {
        SKIP_ON_SERVER("A server database is made by its owner, not by us.");
        TestDatabase db;
        Connection other;
        // A second connection may not create over a file that already holds a database.
        QVERIFY_THROWS_EXCEPTION(DbError, other.create(db.path(), TestDatabase::password()));
    }

    void failedTransactionLeavesBothTablesAsBefore()
    {
        TestDatabase db;
        db.addLists();
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"), 1, 2);
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
        try {
            // Never committed: the insert throws first, and the Transaction leaves scope during
            // unwinding, which the checks below show undoes the update as well.
            Transaction transaction(db.connection());
            db.connection().execute(
                QStringLiteral("UPDATE tblBooks SET Barrowed = Barrowed + 1 WHERE BookNo = ?"),
                {QStringLiteral("B-1")});
            // An unknown student breaks the second change.
            db.connection().execute(
                QStringLiteral("INSERT INTO tblBarrowed (BookNo, StudentID) VALUES (?, ?)"),
                {QStringLiteral("B-1"), QStringLiteral("NO-SUCH")});
            transaction.commit();
            QFAIL("the insert should have failed");
        } catch (const DbError& error) {
            // The failure comes from the loan's link to its borrower, so the schema itself refuses
            // an unknown student.
            QVERIFY(
                error.description().contains(QLatin1String("foreign key"), Qt::CaseInsensitive));
        }
        // Both tables read as before: no open transaction, no copy counted out and no loan row.
        QVERIFY(!db.connection().inTransaction());
        QCOMPARE(db.connection().scalar(QStringLiteral("SELECT Barrowed FROM tblBooks")).toInt(),
                 0);
        QCOMPARE(db.connection().scalar(QStringLiteral("SELECT count(*) FROM tblBarrowed")).toInt(),
                 0);
    }

    void valuesRoundTripAndAreFoundLiterally_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("quote") << QStringLiteral("O'Brien's");
        QTest::newRow("percent") << QStringLiteral("50% off");
        QTest::newRow("underscore") << QStringLiteral("a_b");
        QTest::newRow("asterisk") << QStringLiteral("*star*");
        QTest::newRow("non-ascii") << QStringLiteral("Ñandú Über");
        QTest::newRow("sql") << QStringLiteral("x'; DROP TABLE tblBooks; --");
    }
    void valuesRoundTripAndAreFoundLiterally()
    {
        QFETCH(QString, key);
        TestDatabase db;
        db.addCategory(QStringLiteral("Fiction"));
        // Decoys that a pattern (rather than literal) match would also find.
        db.addBook(QStringLiteral("50X off"), QStringLiteral("decoy one"));
        db.addBook(QStringLiteral("aXb"), QStringLiteral("decoy two"));
        db.addBook(QStringLiteral("O'Brien"), QStringLiteral("decoy three"));
        // The key serves as both the book number and its title.
        db.addBook(key, key);

        RecordSet rs(db.connection(), QStringLiteral("SELECT * FROM qryBook ORDER BY BookNo"), {},
                     RecordSet::Kind::Grid);
        // The filter's asterisks are its wildcards; the key's own %, _, * and quote must match
        // only themselves, leaving exactly one row.
        rs.setFilter(QStringLiteral("BookTitle like *") + key + QLatin1Char('*'));
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.value(QStringLiteral("BookNo")).toString(), key);

        // Quotes are doubled so the key stands as one literal inside the find expression.
        QString quoted = key;
        quoted.replace(QLatin1Char('\''), QLatin1String("''"));
        rs.clearFilter();
        rs.find(QStringLiteral("BookNo = '") + quoted + QLatin1Char('\''));
        QVERIFY(!rs.eof());
        QCOMPARE(rs.value(QStringLiteral("BookTitle")).toString(), key);

        // Bound as a parameter, the key reads back unchanged.
        QCOMPARE(
            db.connection()
                .scalar(QStringLiteral("SELECT BookTitle FROM tblBooks WHERE BookNo = ?"), {key})
                .toString(),
            key);
        // Still the four books added, so the "sql" key was stored as text and no table was
        // dropped.
        QCOMPARE(db.connection().scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(),
                 4);
    }

    void passwordComesFromTheSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("settings"); // null: no settings file
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("expected"); // the password, or what the error says
        QTest::newRow("from the file") << QByteArray("[database]\npassword=from-file\n")
                                       << QByteArray() << QStringLiteral("from-file");
        QTest::newRow("variable overrides the file")
            << QByteArray("[database]\npassword=from-file\n") << QByteArray("from-environment")
            << QStringLiteral("from-environment");
        QTest::newRow("variable without a file")
            << QByteArray() << QByteArray("from-environment") << QStringLiteral("from-environment");
        QTest::newRow("missing file")
            << QByteArray() << QByteArray() << QStringLiteral("is missing");
        QTest::newRow("empty file") << QByteArray("") << QByteArray() << QStringLiteral("is empty");
        QTest::newRow("empty key") << QByteArray("[database]\npassword=\n") << QByteArray()
                                   << QStringLiteral("has no value for the key");
        QTest::newRow("no such key") << QByteArray("[database]\nfile=MasterFile.mdb\n")
                                     << QByteArray() << QStringLiteral("has no value for the key");
        QTest::newRow("unreadable")
            << QByteArray("<unreadable>") << QByteArray() << QStringLiteral("cannot be read");
    }
    void passwordComesFromTheSettingsFile()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, variable);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));
        // The settings file sits in the same folder as the database path passed below, and each
        // error must name this path.
        const QString ini = dir.filePath(QStringLiteral("ostrel-shelvane.ini"));
        if (!settings.isNull()) {
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (settings == "<unreadable>") {
                file.write("[database]\npassword=from-file\n");
                // Written first with a valid password and then made unreadable, so only the read
                // can fail.
                file.setPermissions({});
                // An account that can still read the file cannot test this row.
                if (QFileInfo(ini).isReadable())
                    QSKIP("This account reads every file.");
            } else {
                file.write(settings);
            }
        }
        // Rows with no variable set it empty, and those rows expect the file's value or its error,
        // so an empty variable counts as absent.
        qputenv("OSTREL_DB_PASSWORD", variable);
        // Removed at the end so the variable cannot reach later tests.
        const auto restore = qScopeGuard([] { qunsetenv("OSTREL_DB_PASSWORD"); });
        try {
            // Each row either returns the expected password or throws; a thrown message must hold
            // the expected text, the settings path and the key name.
            QCOMPARE(Settings::databasePassword(path), expected);
        } catch (const SettingsError& error) {
            QVERIFY2(error.message().contains(expected), qPrintable(error.message()));
            QVERIFY2(error.message().contains(ini), qPrintable(error.message()));
            QVERIFY2(error.message().contains(QLatin1String("database/password")),
                     qPrintable(error.message()));
        }
    }
};
SHELVANE_TEST(ConnectionTest)

#include "test_connection.moc"

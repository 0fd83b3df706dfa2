#include "TestDatabase.h"
#include "TestRegistry.h"

#include "DemoLibrary.h"
#include "data/CsvExport.h"
#include "data/CsvReader.h"
#include "data/Globals.h"
#include "data/Import.h"
#include "data/RecordSet.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

Import::Summary importText(Import::Target target, const QByteArray& text,
                           const Import::Options& options = {})
{
    const CsvReader::Result file = CsvReader::read(text);
    if (!file.error.isEmpty())
        return Import::unreadable(file.error);
    return Import::run(db_connection, target, file.table, options);
}

Import::Options with(bool Import::Options::*flag)
{
    Import::Options options;
    options.*flag = true;
    return options;
}

QString problemsOf(const Import::Summary& summary)
{
    QStringList lines;
    for (const Import::Problem& p : summary.problems)
        lines << QStringLiteral("%1 %2 %3: %4")
                     .arg(p.line)
                     .arg(Import::severityWord(p.severity), p.column, p.message);
    return lines.join(QLatin1Char('\n'));
}

// Everything the import can change, with lookups by name, in key order.
QStringList libraryRows()
{
    Connection& c = db_connection;
    return rowsOf(c,
                  QStringLiteral("SELECT b.BookNo, b.ISBN, b.Author, b.BookTitle, "
                                 "c.CategoryName, b.YearPublished, b.DateArrived, b.Price, "
                                 "b.Qty FROM tblBooks b LEFT JOIN tblCategory c ON "
                                 "c.[Index] = b.Category ORDER BY b.BookNo"),
                  QLatin1Char('|')) +
           rowsOf(c,
                  QStringLiteral("SELECT StudentID, StudentName, CourseName, LevelName FROM "
                                 "qryStudent ORDER BY StudentID"),
                  QLatin1Char('|')) +
           rowsOf(c, QStringLiteral("SELECT CategoryName FROM tblCategory ORDER BY 1")) +
           rowsOf(c, QStringLiteral("SELECT CourseName, CourseDescription FROM tblCourse ORDER "
                                    "BY 1")) +
           rowsOf(c, QStringLiteral("SELECT LevelName FROM tblLevel ORDER BY 1"));
}

} // namespace

// The CSV reader: what spreadsheets write, and what they should not.
class CsvReaderTest : public QObject {
    Q_OBJECT

private slots:
    void readsWhatSpreadsheetsWrite_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("cells"); // of every row, joined by |
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("quotes, commas, a line break, CRLF")
            << QByteArray("No,Title\r\n1,\"A \"\"big\"\", red\r\nbook\"\r\n2,Plain\r\n")
            << QStringList{QStringLiteral("No"), QStringLiteral("Title")}
            << QStringList{QStringLiteral("1|A \"big\", red\r\nbook"), QStringLiteral("2|Plain")}
            << QList<int>{2, 4};
        QTest::newRow("byte-order mark, semicolons, accents")
            << QByteArray("\xEF\xBB\xBFNo;Name\n1;Jos\xC3\xA9 Pe\xC3\xB1"
                          "a, Jr.\n")
            << QStringList{QStringLiteral("No"), QStringLiteral("Name")}
            << QStringList{QStringLiteral("1|José Peña, Jr.")} << QList<int>{2};
        QTest::newRow("blank lines, no newline at the end, spaces")
            << QByteArray("No,Title\n\n 1 , One\n\n2,Two")
            << QStringList{QStringLiteral("No"), QStringLiteral("Title")}
            << QStringList{QStringLiteral("1|One"), QStringLiteral("2|Two")} << QList<int>{3, 5};
    }
    void readsWhatSpreadsheetsWrite()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, header);
        QFETCH(QStringList, cells);
        QFETCH(QList<int>, lines);
        const CsvReader::Result result = CsvReader::read(text);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(result.table.header, header);
        QStringList readCells;
        QList<int> readLines;
        for (const CsvTable::Row& row : result.table.rows) {
            readCells << row.cells.join(QLatin1Char('|'));
            readLines << row.line;
        }
        QCOMPARE(readCells, cells);
        QCOMPARE(readLines, lines);
    }

    void refusesWhatIsNotCsvText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QByteArray() << "The file is empty.";
        QTest::newRow("only a mark and blank lines")
            << QByteArray("\xEF\xBB\xBF\r\n\r\n") << "The file is empty.";
        QTest::newRow("binary") << QByteArray("PK\x03\x04\x00\x00", 6)
                                << "The file is not text in UTF-8";
        QTest::newRow("another encoding")
            << QByteArray("No,Name\n1,Jos\xE9\n") << "The file is not text in UTF-8";
        QTest::newRow("quote never closed")
            << QByteArray("No,Title\n1,One\n2,\"Two\n3,Three\n") << "Line 3 cannot be read";
        QTest::newRow("quote inside a field")
            << QByteArray("No,Title\n1,One\n2,Tw\"o\n") << "Line 3 cannot be read";
    }
    void refusesWhatIsNotCsvText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const CsvReader::Result result = CsvReader::read(text);
        QVERIFY2(result.error.startsWith(error), qPrintable(result.error));
    }
};
SHELVANE_TEST(CsvReaderTest)

// Import on a small library, on either engine.
class ImportTest : public QObject {
    Q_OBJECT

    static void library(TestDatabase& db)
    {
        db.addCategory(QStringLiteral("Science"));                       // 1
        db.addCategory(QStringLiteral("History"));                       // 2
        db.addCourse(QStringLiteral("ABM"), QStringLiteral("Business")); // 1
        db.addLevel(QStringLiteral("Grade 9"));                          // 1
        db.addLevel(QStringLiteral("Grade 10"));                         // 2
        db.addBook(QStringLiteral("B1"), QStringLiteral("Cells"), 1, 3, QStringLiteral("Ito"),
                   20.0);
        db.addBook(QStringLiteral("B2"), QStringLiteral("Rome"), 2, 2);
        db.addStudent(QStringLiteral("S1"), QStringLiteral("Ana"), 1, 1);
        db.addStudent(QStringLiteral("S2"), QStringLiteral("Ben"), 1, 1);
        db.addStudent(QStringLiteral("S3"), QStringLiteral("Cy"), 1, 2);
    }

private slots:
    void addsNewKeysAndUpdatesOnlyTheCellsGiven()
    {
        TestDatabase db;
        library(db);
        const Import::Summary summary = importText(
            Import::Target::Books,
            "Book No,Book Title,Author,Category,Year Published,Price,Qty,Date Arrived,Available\n"
            "b1,Living Cells,,history,,,,,9\n" // case-blind key and name
            "B2,Rome,,,,,,,\n"                 // nothing new
            "B3,Stars,Sagan,Science,1980,\"1,234.50\",4,10/23/1985,\n");
        QVERIFY2(summary.errors() == 0, qPrintable(problemsOf(summary)));
        QVERIFY(summary.written);
        QCOMPARE(summary.added, 1);
        QCOMPARE(summary.updated, 1);
        QCOMPARE(summary.unchanged, 1);
        QCOMPARE(rowsOf(db.connection(),
                        QStringLiteral("SELECT BookNo, BookTitle, Author, Category, Qty, "
                                       "DateArrived FROM tblBooks ORDER BY BookNo")),
                 (QStringList{QStringLiteral("B1:Living Cells:Ito:2:3:2020-01-15"),
                              QStringLiteral("B2:Rome:Author:2:2:2020-01-15"),
                              QStringLiteral("B3:Stars:Sagan:1:4:1985-10-23")}));
        QCOMPARE(db.connection()
                     .scalar(QStringLiteral("SELECT Price FROM tblBooks WHERE BookNo = 'B3'"))
                     .toDouble(),
                 1234.5);
        QVERIFY(problemsOf(summary).contains(QStringLiteral("\"Available\" is worked out")));
    }

    void termStartMovesAClassUpALevel()
    {
        TestDatabase db;
        library(db);
        const Import::Summary summary =
            importText(Import::Target::Students, "StudentID;Level\nS1;Grade 10\nS2;Grade 10\n"
                                                 "S3;Grade 10\n");
        QVERIFY2(summary.errors() == 0, qPrintable(problemsOf(summary)));
        QCOMPARE(summary.updated, 2);
        QCOMPARE(summary.unchanged, 1);
        QCOMPARE(rowsOf(db.connection(), QStringLiteral("SELECT StudentID, StudentName, Course, "
                                                        "Level FROM tblStudent ORDER BY 1")),
                 (QStringList{QStringLiteral("S1:Ana:1:2"), QStringLiteral("S2:Ben:1:2"),
                              QStringLiteral("S3:Cy:1:2")}));
    }

    // Each file is refused as a whole, naming where, and the library is as it was.
    void aBadFileChangesNothing_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("problem");
        const int books = int(Import::Target::Books);
        QTest::newRow("a bad price in the middle")
            << books
            << QByteArray("BookNo,BookTitle,Category,YearPublished,Price,Qty\n"
                          "N1,One,Science,2001,5,1\nN2,Two,Science,2001,cheap,1\n"
                          "N3,Three,Science,2001,5,1\n")
            << "3 error Price: \"cheap\" is not a valid price";
        QTest::newRow("a header only") << books << QByteArray("BookNo,Qty\r\n")
                                       << "1 error : The file has a header but no rows.";
        QTest::newRow("no key column")
            << books << QByteArray("BookTitle,Qty\nOne,1\n") << "1 error : No column holds BookNo";
        QTest::newRow("a key twice, in another case")
            << books << QByteArray("BookNo,Author\nB1,A\nN9,B\nb1,C\n")
            << "4 error : BookNo \"b1\" is also on line 2.";
        QTest::newRow("a new book without its required fields")
            << books << QByteArray("BookNo,Author\nN1,A\n")
            << "2 error : Category is needed for a new book.";
        QTest::newRow("a missing category")
            << books << QByteArray("BookNo,Category\nB1,Poetry\n")
            << "2 error Category: There is no category named \"Poetry\".";
        QTest::newRow("fewer copies than are out")
            << books << QByteArray("BookNo,Qty\nB1,1\n")
            << "2 error Qty: Qty 1 is below the 2 copies of this book that are out.";
        QTest::newRow("a year of three digits")
            << books << QByteArray("BookNo,YearPublished\nB1,999\n")
            << "2 error YearPublished: \"999\" is not a valid year";
        QTest::newRow("a text too long")
            << books << (QByteArray("BookNo,Author\nB1,") + QByteArray(101, 'x') + '\n')
            << "2 error Author: Author is 101 characters long; at most 100 fit.";
        QTest::newRow("an unquoted comma shifts the row")
            << books << QByteArray("BookNo,Author\nB1,Ito, Jun\n")
            << "2 error : The row has 3 fields, the header 2";
        QTest::newRow("a course name two courses share")
            << int(Import::Target::Students) << QByteArray("StudentID,Course\nS1,Twin\n")
            << "2 error Course: 2 courses are named \"Twin\"";
        QTest::newRow("a level list with a name twice in the library")
            << int(Import::Target::Levels) << QByteArray("LevelName\nTwin\n")
            << "2 error : 2 levels are named \"Twin\"";
        QTest::newRow("a file that is not text")
            << books << QByteArray("\x00\x01\x02", 3) << "0 error : The file is not text";
    }
    void aBadFileChangesNothing()
    {
        QFETCH(int, target);
        QFETCH(QByteArray, text);
        QFETCH(QString, problem);
        TestDatabase db;
        library(db);
        db.addCourse(QStringLiteral("Twin"));
        db.addCourse(QStringLiteral("twin"));
        db.addLevel(QStringLiteral("Twin"));
        db.addLevel(QStringLiteral("TWIN"));
        db.addLoan(QStringLiteral("B1"), QStringLiteral("S1"), QStringLiteral("2026-01-05"),
                   QStringLiteral("2026-01-12"));
        db.addLoan(QStringLiteral("B1"), QStringLiteral("S2"), QStringLiteral("2026-01-05"),
                   QStringLiteral("2026-01-12"));
        const QStringList before = libraryRows();
        const Import::Summary summary = importText(Import::Target(target), text);
        QVERIFY2(problemsOf(summary).contains(problem), qPrintable(problemsOf(summary)));
        QVERIFY(!summary.written);
        QCOMPARE(summary.added + summary.updated + summary.unchanged, 0);
        QCOMPARE(libraryRows(), before);
    }

    void unknownColumnsWarnUnlessStrict()
    {
        TestDatabase db;
        library(db);
        const QByteArray text("BookNo,Shelf,Author\nB1,Top,New\n");
        Import::Summary summary =
            importText(Import::Target::Books, text, with(&Import::Options::strict));
        QCOMPARE(problemsOf(summary),
                 QStringLiteral("1 error Shelf: Column \"Shelf\" is not a field of the books; it "
                                "was left out."));
        QVERIFY(!summary.written);
        summary = importText(Import::Target::Books, text);
        QVERIFY(summary.written);
        QCOMPARE(summary.problems.value(0).severity, Import::Severity::Warning);
        QCOMPARE(db.connection().scalar(QStringLiteral("SELECT Author FROM tblBooks WHERE "
                                                       "BookNo = 'B1'")),
                 QVariant(QStringLiteral("New")));
    }

    // The mapping step chooses each column's field by hand: a field filled twice is refused.
    void columnsChosenByHandFillAFieldOnce()
    {
        TestDatabase db;
        library(db);
        const QStringList before = libraryRows();
        Import::Options options;
        options.columnFields = {QStringLiteral("BookNo"), QStringLiteral("Author"),
                                QStringLiteral("Author")};
        Import::Summary summary =
            importText(Import::Target::Books, "Number,Writer,Pen name\nB1,Ito,Jun\n", options);
        QCOMPARE(problemsOf(summary),
                 QStringLiteral("1 error Pen name: Columns \"Writer\" and \"Pen name\" both fill "
                                "Author."));
        QCOMPARE(libraryRows(), before);

        options.columnFields[2].clear(); // left out
        summary =
            importText(Import::Target::Books, "Number,Writer,Pen name\nB1,Ito,Jun\n", options);
        QVERIFY2(summary.written, qPrintable(problemsOf(summary)));
        QCOMPARE(summary.unchanged, 1);
    }

    void missingLookupsAreMadeOnceWhenAsked()
    {
        TestDatabase db;
        library(db);
        const QByteArray text("StudentID,StudentName,Course,Level\nS7,Di,STEM,Grade 11\n"
                              "S8,Ed,stem,Grade 9\n");
        const Import::Summary summary =
            importText(Import::Target::Students, text, with(&Import::Options::createLookups));
        QVERIFY2(summary.errors() == 0, qPrintable(problemsOf(summary)));
        QCOMPARE(summary.added, 2);
        QCOMPARE(summary.lookupsCreated, 2);
        QCOMPARE(
            rowsOf(db.connection(), QStringLiteral("SELECT StudentID, CourseName, LevelName "
                                                   "FROM qryStudent WHERE StudentID IN "
                                                   "('S7', 'S8') ORDER BY 1")),
            (QStringList{QStringLiteral("S7:STEM:Grade 11"), QStringLiteral("S8:STEM:Grade 9")}));
    }

    void dryRunAndCancelWriteNothing()
    {
        TestDatabase db;
        library(db);
        const QStringList before = libraryRows();
        const QByteArray text("CourseName,CourseDescription\nABM,Accountancy\nHUMSS,People\n");
        Import::Summary summary =
            importText(Import::Target::Courses, text, with(&Import::Options::dryRun));
        QCOMPARE(summary.added, 1);
        QCOMPARE(summary.updated, 1);
        QVERIFY(!summary.written);
        QCOMPARE(libraryRows(), before);

        Import::Options cancelling;
        cancelling.progress = [](int done, int) { return done == 0; };
        summary = importText(Import::Target::Courses, text, cancelling);
        QVERIFY(summary.cancelled);
        QVERIFY(!summary.written);
        QCOMPARE(libraryRows(), before);

        summary = importText(Import::Target::Courses, text);
        QVERIFY(summary.written);
        QCOMPARE(rowsOf(db.connection(), QStringLiteral("SELECT CourseName, CourseDescription "
                                                        "FROM tblCourse ORDER BY 1")),
                 (QStringList{QStringLiteral("ABM:Accountancy"), QStringLiteral("HUMSS:People")}));
    }

    // A dry run holds no write lock, so another desk's write to the very rows it checks goes
    // through at once; its counts are still those the import would give.
    void aDryRunNeverMakesAnotherDeskWait()
    {
        TestDatabase db;
        library(db);
        Connection desk;
        desk.open(db.connection().access());
        Connection::setBusyTimeout(300);
        const auto restore = qScopeGuard([] { Connection::setBusyTimeout(15000); });
        if (TestDatabase::onServer())
            desk.execute(QStringLiteral("SET lock_timeout = 300"));
        Import::Options options = with(&Import::Options::dryRun);
        options.createLookups = true;
        int writes = 0;
        options.progress = [&](int, int) {
            Transaction transaction(desk);
            desk.execute(QStringLiteral("UPDATE tblBooks SET Qty = Qty + 1 WHERE BookNo = 'B1'"));
            desk.execute(QStringLiteral("INSERT INTO tblBooks (BookNo, BookTitle) VALUES (?, ?)"),
                         {QStringLiteral("D%1").arg(++writes), QStringLiteral("At the desk")});
            transaction.commit();
            return true;
        };
        const Import::Summary summary =
            importText(Import::Target::Books,
                       "BookNo,BookTitle,Category,YearPublished,Price,Qty\n"
                       "B1,Living Cells,,,,\n"
                       "B3,Stars,Poetry,1980,5,1\n",
                       options);
        QVERIFY2(summary.errors() == 0, qPrintable(problemsOf(summary)));
        QVERIFY(writes > 0);
        QVERIFY(!summary.written);
        QCOMPARE(summary.added, 1);
        QCOMPARE(summary.updated, 1);
        QCOMPARE(summary.lookupsCreated, 1);
        QCOMPARE(rowsOf(db.connection(), QStringLiteral("SELECT BookNo, BookTitle, Qty FROM "
                                                        "tblBooks WHERE BookNo LIKE 'B%' ORDER "
                                                        "BY 1")),
                 (QStringList{QStringLiteral("B1:Cells:%1").arg(3 + writes),
                              QStringLiteral("B2:Rome:2")}));
        QCOMPARE(rowsOf(db.connection(), QStringLiteral("SELECT count(*) FROM tblBooks WHERE "
                                                        "BookNo LIKE 'D%'")),
                 QStringList{QString::number(writes)});
        QCOMPARE(rowsOf(db.connection(),
                        QStringLiteral("SELECT CategoryName FROM tblCategory ORDER BY 1")),
                 (QStringList{QStringLiteral("History"), QStringLiteral("Science")}));
    }

    // A demo library exported and imported into an empty one comes back row for row.
    void roundTripThroughCsv()
    {
        QTemporaryDir dir;
        const QStringList lists{QStringLiteral("categories"), QStringLiteral("courses"),
                                QStringLiteral("levels"), QStringLiteral("books"),
                                QStringLiteral("students")};
        QStringList original;
        {
            TestDatabase db;
            DemoOptions demo;
            demo.books = 400;
            DemoLibrary::fill(db.connection(), demo);
            // What a file must survive: quotes, commas, a line break, accents.
            db.connection().execute(
                QStringLiteral("UPDATE tblBooks SET BookTitle = ?, Author = ? WHERE BookNo = "
                               "(SELECT min(BookNo) FROM tblBooks)"),
                {QStringLiteral("The \"Odd\", Book;\nPart 2"), QStringLiteral("Zoë Ångström")});
            original = libraryRows();
            for (const QString& word : lists) {
                const CsvExport::List list = *CsvExport::listNamed(word);
                RecordSet rows(db.connection(), list.query.sql, list.query.params);
                QList<int> fields;
                for (const QString& column : list.columns)
                    fields << rows.fieldIndex(column);
                QCOMPARE(
                    CsvExport::write(rows, fields, dir.filePath(word + QStringLiteral(".csv"))),
                    CsvExport::Outcome::Written);
            }
        }
        TestDatabase fresh;
        for (const QString& word : lists) {
            const CsvReader::Result file =
                CsvReader::readFile(dir.filePath(word + QStringLiteral(".csv")));
            QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
            const Import::Summary summary =
                Import::run(fresh.connection(), *Import::targetNamed(word), file.table, {});
            QVERIFY2(summary.written, qPrintable(word + QLatin1Char(' ') + problemsOf(summary)));
        }
        QCOMPARE(libraryRows(), original);
    }
};
SHELVANE_TEST(ImportTest)

#include "test_transfer.moc"

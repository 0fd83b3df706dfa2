/*
 * Tests the CSV path in both directions. CsvReader turns bytes or a file into a header and rows
 * that remember their starting line, or into an error. Import::run checks such a table against a
 * target list and, unless skipInvalid is set, writes all of it or nothing. CsvWriter and CsvExport
 * write files that CsvReader reads back cell for cell. importText chains reader and import as a
 * user's file would go, and libraryRows snapshots all an import can touch, so "changes nothing" is
 * a single comparison.
 */
#include "FileContents.h"
#include "OpenUmask.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "DemoLibrary.h"
#include "data/library/Books.h"
#include "data/library/Globals.h"
#include "data/library/Loans.h"
#include "data/library/Reservations.h"
#include "data/recordset/RecordSet.h"
#include "data/transfer/CsvExport.h"
#include "data/transfer/CsvReader.h"
#include "data/transfer/CsvWriter.h"
#include "data/transfer/Import.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

Import::Summary importText(Import::Target target, const QByteArray& text,
                           const Import::Options& options = {})
{
    const CsvReader::Result file = CsvReader::read(text);
    if (!file.error.isEmpty())
        return Import::unreadable(file.error);
    return Import::run(db_connection, target, file.table, options);
}

// Takes a pointer to one bool member of Options and returns default options with just that flag
// set, as in with(&Import::Options::strict).
Import::Options with(bool Import::Options::*flag)
{
    Import::Options options;
    options.*flag = true;
    return options;
}

// One line per problem, "line severity column: message"; a problem with no column leaves a space
// before the colon, as in "1 error : The file has a header but no rows.".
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
    // Each query is ordered, so two snapshots are equal only when the same rows hold the same
    // values; the LEFT JOIN keeps a book whose category index matches no category, with an empty
    // name.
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
        // The byte-order mark is dropped, and the semicolons of the header make semicolon the
        // separator, so the comma in the name stays inside its cell.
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
        // A readable file leaves error empty.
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
        // Only the start of each message is checked, since the reader may say more after it.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QByteArray() << "The file is empty.";
        // A byte-order mark and blank lines alone count as empty.
        QTest::newRow("only a mark and blank lines")
            << QByteArray("\xEF\xBB\xBF\r\n\r\n") << "The file is empty.";
        // Six bytes with zeros among them; the length is passed so the zeros are kept.
        QTest::newRow("binary") << QByteArray("PK\x03\x04\x00\x00", 6)
                                << "The file is not text in UTF-8";
        // Bytes that do not form UTF-8, as in a file saved in another encoding.
        QTest::newRow("another encoding")
            << QByteArray("No,Name\n1,Jos\xE9\n") << "The file is not text in UTF-8";
        QTest::newRow("quote never closed")
            << QByteArray("No,Title\n1,One\n2,\"Two\n3,Three\n") << "Line 3 cannot be read";
        // A quote in the middle of an unquoted field is refused rather than taken as text.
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

// The one CSV writer and the reader together: every cell reads back as it was, a spreadsheet
// never runs one, and nothing is written through a link or read from what is not a file.
class CsvFilesTest : public QObject {
    Q_OBJECT

private slots:
    void everyCellReadsBackAsWritten_data()
    {
        // written is the cell as the file holds it, before the separator or the line end.
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("written"); // as the line holds it
        // A cell beginning with =, +, -, @, a tab or a carriage return is written after an
        // apostrophe, so a spreadsheet shows it as text; reading takes that apostrophe off again.
        QTest::newRow("a formula that runs a command")
            << QStringLiteral("=cmd|' /C calc'!A0") << QByteArray("'=cmd|' /C calc'!A0");
        // The apostrophe goes inside the quotes, and the quotes of the formula are doubled.
        QTest::newRow("a formula with quotes")
            << QStringLiteral("=HYPERLINK(\"x\")") << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
        QTest::newRow("plus") << QStringLiteral("+1") << QByteArray("'+1");
        // Even a plain negative number is marked, since it begins with a minus.
        QTest::newRow("a negative number") << QStringLiteral("-2") << QByteArray("'-2");
        QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QByteArray("'@SUM(A1)");
        QTest::newRow("a tab first") << QStringLiteral("\tx") << QByteArray("'\tx");
        // The carriage return also needs quotes, so the apostrophe sits inside them.
        QTest::newRow("a carriage return first") << QStringLiteral("\rx") << QByteArray("\"'\rx\"");
        // The apostrophe is added exactly when the reader would otherwise take one off: before
        // another apostrophe or a marked character, as here, but not before a letter or on its
        // own, as in the next rows.
        QTest::newRow("an apostrophe before a formula")
            << QStringLiteral("'=x") << QByteArray("''=x");
        QTest::newRow("two apostrophes") << QStringLiteral("''") << QByteArray("'''");
        QTest::newRow("an apostrophe before a letter")
            << QStringLiteral("'plain") << QByteArray("'plain");
        QTest::newRow("a lone apostrophe") << QStringLiteral("'") << QByteArray("'");
        QTest::newRow("plain text") << QStringLiteral("Plain text") << QByteArray("Plain text");
        // Beside another cell an empty one is written as nothing; alone on its row it is written
        // as "" (see the comparison below), so the row does not read as a blank line and vanish.
        QTest::newRow("empty") << QString() << QByteArray();
        // Quoted because the reader trims spaces and tabs round an unquoted cell.
        QTest::newRow("spaces at both ends") << QStringLiteral(" a b ") << QByteArray("\" a b \"");
        QTest::newRow("a tab last") << QStringLiteral("x\t") << QByteArray("\"x\t\"");
        // Quoted so the cell survives a reader that takes semicolon as the separator.
        QTest::newRow("a semicolon") << QStringLiteral("a;b") << QByteArray("\"a;b\"");
        QTest::newRow("a comma and a line break")
            << QStringLiteral("a,b\nc") << QByteArray("\"a,b\nc\"");
        // Accents go out as UTF-8 bytes, and the file begins with the cell itself, with no
        // byte-order mark.
        QTest::newRow("accents") << QStringLiteral("Zoë") << QByteArray("Zo\xC3\xAB");
    }
    // In the header, beside another cell and alone on its row.
    void everyCellReadsBackAsWritten()
    {
        QFETCH(QString, cell);
        QFETCH(QByteArray, written);
        // The cell also goes in the header, so the same text is checked as a column name.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cells.csv"));
        const QList<QStringList> rows{
            {cell, QStringLiteral("h")}, {cell, QStringLiteral("x")}, {cell}};
        // Kept would refuse an existing file; here the name is free. Each row is its cells
        // followed by endRow, and commit ends the file.
        CsvWriter writer(path, CsvWriter::Existing::Kept);
        QVERIFY2(writer.open(), qPrintable(writer.error()));
        for (const QStringList& row : rows) {
            for (const QString& text : row)
                writer.cell(text);
            QVERIFY(writer.endRow());
        }
        QVERIFY2(writer.commit(), qPrintable(writer.error()));
        // Every row ends in CRLF, the header included.
        QCOMPARE(fileContents(path), written + ",h\r\n" + written + ",x\r\n" +
                                         (written.isEmpty() ? QByteArray("\"\"") : written) +
                                         "\r\n");

        const CsvReader::Result read = CsvReader::readFile(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        // The first row comes back as the header and the other two as rows.
        QCOMPARE(read.table.header, rows[0]);
        QCOMPARE(read.table.rows.size(), 2);
        QCOMPARE(read.table.rows[0].cells, rows[1]);
        QCOMPARE(read.table.rows[1].cells, rows[2]);
    }

    // Whatever was at the name stays as it was, and so does whatever a link points at.
    void writesOnlyAFileOfItsOwn_data()
    {
        // occupant names what is at the path before writing, empty for nothing; refusal is the
        // start of the expected error, empty when the write must succeed.
        QTest::addColumn<QString>("occupant");
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<QString>("refusal"); // empty: written
        const QString link = QStringLiteral("it is a symbolic link");
        const QString notAFile = QStringLiteral("it is a folder, a device or a pipe");
        // A link is refused whether or not replacing was asked for.
        QTest::newRow("a dangling link, kept") << QStringLiteral("dangling link") << false << link;
        QTest::newRow("a dangling link, replaced")
            << QStringLiteral("dangling link") << true << link;
        QTest::newRow("a link to a file, replaced") << QStringLiteral("link") << true << link;
        QTest::newRow("a folder") << QStringLiteral("folder") << true << notAFile;
        QTest::newRow("a pipe") << QStringLiteral("pipe") << true << notAFile;
        // Overwriting a file needs Replaced; the written file then has mode 0600 whatever the old
        // one had.
        QTest::newRow("a file, kept")
            << QStringLiteral("file") << false << QStringLiteral("a file of that name exists");
        QTest::newRow("a file, replaced") << QStringLiteral("file") << true << QString();
        QTest::newRow("nothing") << QString() << false << QString();
    }
    void writesOnlyAFileOfItsOwn()
    {
        QFETCH(QString, occupant);
        QFETCH(bool, replacing);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.csv"));
        const QString victim = dir.filePath(QStringLiteral("victim"));
        const QByteArray pathName = QFile::encodeName(path);
        // Only the live link gets a target with content; the dangling link points at a name that
        // does not exist.
        if (occupant == QLatin1String("link"))
            writeFile(victim, "theirs");
        // Both link kinds end in "link".
        if (occupant.endsWith(QLatin1String("link")))
            QVERIFY(::symlink(QFile::encodeName(victim).constData(), pathName.constData()) == 0);
        else if (occupant == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("list.csv")));
        else if (occupant == QLatin1String("pipe"))
            QVERIFY(::mkfifo(pathName.constData(), 0600) == 0);
        else if (occupant == QLatin1String("file")) {
            writeFile(path, "theirs");
            // 0644 on the old file, so the 0600 checked after replacing is the new file's own
            // mode.
            QVERIFY(::chmod(pathName.constData(), 0644) == 0);
        }
        // Lists hidden and system entries too, so a temporary file left beside the CSV would show.
        const auto names = [&] {
            return QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList before = names();

        const OpenUmask anyMode;
        CsvWriter writer(path,
                         replacing ? CsvWriter::Existing::Replaced : CsvWriter::Existing::Kept);
        // cell and endRow run only once open has succeeded.
        bool written = writer.open();
        if (written) {
            writer.cell(QStringLiteral("Ana Cruz"));
            written = writer.endRow() && writer.commit();
        }
        if (refusal.isEmpty()) {
            QVERIFY2(written, qPrintable(writer.error()));
            QCOMPARE(fileContents(path), QByteArray("Ana Cruz\r\n"));
            // Readable and writable by the owner only, and no other entry left in the folder.
            QCOMPARE(fileMode(path), mode_t(0600));
            QCOMPARE(names(), (QStringList{QStringLiteral("list.csv")}));
            return;
        }
        QVERIFY(!written);
        QVERIFY2(writer.error().startsWith(refusal), qPrintable(writer.error()));
        // A refusal leaves the folder's entries exactly as they were.
        QCOMPARE(names(), before);
        if (occupant == QLatin1String("file"))
            QCOMPARE(fileContents(path), QByteArray("theirs"));
        // The link's target is untouched: the live link's file keeps "theirs", and the dangling
        // link's target still does not exist, read here as empty.
        if (occupant.endsWith(QLatin1String("link")))
            QCOMPARE(fileContents(victim),
                     occupant == QLatin1String("link") ? QByteArray("theirs") : QByteArray());
    }

    // Only a regular file of at most 1 GiB is read, and nothing waits for a pipe's writer.
    void readsOnlyARegularFileOfAtMostAGibibyte_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        // Each error begins with the path, so path plus this text is what the error must start
        // with.
        const QString notAFile = QStringLiteral(" cannot be read: it is a folder, a device or a "
                                                "pipe, not a file.");
        QTest::newRow("a device that never ends") << QStringLiteral("device") << notAFile;
        QTest::newRow("a pipe with no writer") << QStringLiteral("pipe") << notAFile;
        QTest::newRow("a folder") << QStringLiteral("folder") << notAFile;
        QTest::newRow("a file over 1 GiB")
            << QStringLiteral("large")
            << QStringLiteral(" cannot be read: it is larger than 1 GiB");
    }
    void readsOnlyARegularFileOfAtMostAGibibyte()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("books.csv"));
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("device")) {
            // A character device whose reads never end; it must be refused before any reading.
            path = QStringLiteral("/dev/zero");
        } else if (kind == QLatin1String("pipe")) {
            // A pipe with no writer: opening it to read would block until one came.
            QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("books.csv")));
        } else {
            // Sparse: its zeros take no room on the disk.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte past the limit the reader allows.
            QVERIFY(file.resize(CsvReader::MaxFileBytes + 1));
        }
        const CsvReader::Result read = CsvReader::readFile(path);
        QVERIFY2(read.error.startsWith(path + error), qPrintable(read.error));
    }

    // The default name passes over a dangling link; a link named outright is refused.
    void problemsNeverGoThroughALink()
    {
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("books.csv"));
        // A link at the very name the import would pick for books.csv, pointing at a file that
        // does not exist.
        const QString planted = dir.filePath(QStringLiteral("books.errors.csv"));
        const QString victim = dir.filePath(QStringLiteral("authorized_keys"));
        QVERIFY(::symlink(QFile::encodeName(victim).constData(),
                          QFile::encodeName(planted).constData()) == 0);
        Import::Summary summary;
        // One problem whose message starts with =, to see the saved file mark it.
        summary.problems.append(
            {2, QStringLiteral("Title"), Import::Severity::Error, QStringLiteral("=1+1")});

        const OpenUmask anyMode;
        QString error;
        // Named outright, the link is refused and nothing is created at its target.
        QVERIFY(!Import::saveProblems(summary, planted, &error));
        QVERIFY2(error.contains(QStringLiteral("symbolic link")), qPrintable(error));
        QVERIFY(!QFile::exists(victim));

        // The default name passes over the name the link holds and takes the next number.
        const QString path = Import::problemsPathFor(input);
        QCOMPARE(path, dir.filePath(QStringLiteral("books.errors.2.csv")));
        QVERIFY2(Import::saveProblems(summary, path, &error), qPrintable(error));
        // The header is Line,Column,Kind,Problem, the severity is written as a word, and the
        // message gets its apostrophe.
        QCOMPARE(fileContents(path),
                 QByteArray("Line,Column,Kind,Problem\r\n2,Title,error,'=1+1\r\n"));
        QCOMPARE(fileMode(path), mode_t(0600));
        QVERIFY(!QFile::exists(victim));
    }
};
SHELVANE_TEST(CsvFilesTest)

// Import on a small library, on either engine.
class ImportTest : public QObject {
    Q_OBJECT

    static void library(TestDatabase& db)
    {
        // The trailing numbers are the index each row gets; rows below show Category, Course and
        // Level as these numbers.
        db.addCategory(QStringLiteral("Science"));                       // 1
        db.addCategory(QStringLiteral("History"));                       // 2
        db.addCourse(QStringLiteral("ABM"), QStringLiteral("Business")); // 1
        db.addLevel(QStringLiteral("Grade 9"));                          // 1
        db.addLevel(QStringLiteral("Grade 10"));                         // 2
        // B1 is Science with Qty 3, its author and a price of 20; B2 takes TestDatabase's default
        // author, which the rows below show as Author.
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
        // "Book No" and "Book Title" find BookNo and BookTitle; b1 updates B1, and history finds
        // History. Empty cells leave stored values, so B1 keeps its author and Qty 3, and B2
        // brings nothing new.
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
        // Category is the index, History 2 and Science 1. B3's month-first date is stored year
        // first, and the two older books keep the DateArrived TestDatabase gave them.
        QCOMPARE(rowsOf(db.connection(),
                        QStringLiteral("SELECT BookNo, BookTitle, Author, Category, Qty, "
                                       "DateArrived FROM tblBooks ORDER BY BookNo")),
                 (QStringList{QStringLiteral("B1:Living Cells:Ito:2:3:2020-01-15"),
                              QStringLiteral("B2:Rome:Author:2:2:2020-01-15"),
                              QStringLiteral("B3:Stars:Sagan:1:4:1985-10-23")}));
        // The quoted "1,234.50" is read with a comma grouping thousands and a point before the
        // decimals.
        QCOMPARE(db.connection()
                     .scalar(QStringLiteral("SELECT Price FROM tblBooks WHERE BookNo = 'B3'"))
                     .toDouble(),
                 1234.5);
        // The Available column is not stored; the import only says why.
        QVERIFY(problemsOf(summary).contains(QStringLiteral("\"Available\" is worked out")));
    }

    void termStartMovesAClassUpALevel()
    {
        TestDatabase db;
        library(db);
        // Only Level changes and levels are found by name: names and courses stay, and S3, already
        // at Grade 10, counts as unchanged.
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
        // Targets travel as int because QFETCH needs a registered type; the test casts them back.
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
        // Keys are compared without regard to case; the later line is the one named, pointing at
        // the first.
        QTest::newRow("a key twice, in another case")
            << books << QByteArray("BookNo,Author\nB1,A\nN9,B\nb1,C\n")
            << "4 error : BookNo \"b1\" is also on line 2.";
        // A new key must bring the fields a new book needs, Category among them.
        QTest::newRow("a new book without its required fields")
            << books << QByteArray("BookNo,Author\nN1,A\n")
            << "2 error : Category is needed for a new book.";
        QTest::newRow("a missing category")
            << books << QByteArray("BookNo,Category\nB1,Poetry\n")
            << "2 error Category: There is no category named \"Poetry\".";
        // B1 has Qty 3 and two loans from the setup, so 1 would leave fewer copies than are out.
        QTest::newRow("fewer copies than are out") << books << QByteArray("BookNo,Qty\nB1,1\n")
                                                   << "2 error Qty: Qty 1 is below the 2 copies of "
                                                      "this book that are out or kept for readers.";
        QTest::newRow("a year of three digits")
            << books << QByteArray("BookNo,YearPublished\nB1,999\n")
            << "2 error YearPublished: \"999\" is not a valid year";
        // 101 characters, one more than the field holds.
        QTest::newRow("a text too long")
            << books << (QByteArray("BookNo,Author\nB1,") + QByteArray(101, 'x') + '\n')
            << "2 error Author: Author is 101 characters long; at most 100 fit.";
        // Unquoted, the comma splits the author, giving 3 fields against a header of 2.
        QTest::newRow("an unquoted comma shifts the row")
            << books << QByteArray("BookNo,Author\nB1,Ito, Jun\n")
            << "2 error : The row has 3 fields, the header 2";
        // Twin and twin both exist, and a case-blind lookup finds both, so the name is refused
        // rather than one chosen.
        QTest::newRow("a course name two courses share")
            << int(Import::Target::Students) << QByteArray("StudentID,Course\nS1,Twin\n")
            << "2 error Course: 2 courses are named \"Twin\"";
        QTest::newRow("a level list with a name twice in the library")
            << int(Import::Target::Levels) << QByteArray("LevelName\nTwin\n")
            << "2 error : 2 levels are named \"Twin\"";
        // The zero bytes make the reader refuse the file before the import runs.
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
        // Lookups that differ only in case, for the two ambiguous rows.
        db.addCourse(QStringLiteral("Twin"));
        db.addCourse(QStringLiteral("twin"));
        db.addLevel(QStringLiteral("Twin"));
        db.addLevel(QStringLiteral("TWIN"));
        // Two of B1's three copies go out.
        db.addLoan(QStringLiteral("B1"), QStringLiteral("S1"), QStringLiteral("2026-01-05"),
                   QStringLiteral("2026-01-12"));
        db.addLoan(QStringLiteral("B1"), QStringLiteral("S2"), QStringLiteral("2026-01-05"),
                   QStringLiteral("2026-01-12"));
        const QStringList before = libraryRows();
        const Import::Summary summary = importText(Import::Target(target), text);
        QVERIFY2(problemsOf(summary).contains(problem), qPrintable(problemsOf(summary)));
        QVERIFY(!summary.written);
        // A refused file counts no rows at all, not even its valid ones.
        QCOMPARE(summary.added + summary.updated + summary.unchanged, 0);
        QCOMPARE(libraryRows(), before);
    }

    void unknownColumnsWarnUnlessStrict()
    {
        TestDatabase db;
        library(db);
        // Shelf is no field of the books.
        const QByteArray text("BookNo,Shelf,Author\nB1,Top,New\n");
        // Strict makes the unknown column an error on the header line, and nothing is written.
        Import::Summary summary =
            importText(Import::Target::Books, text, with(&Import::Options::strict));
        QCOMPARE(problemsOf(summary),
                 QStringLiteral("1 error Shelf: Column \"Shelf\" is not a field of the books; it "
                                "was left out."));
        QVERIFY(!summary.written);
        // Without strict it is a warning, the column is left out, and B1's Author is still
        // updated.
        summary = importText(Import::Target::Books, text);
        QVERIFY(summary.written);
        QCOMPARE(summary.problems.value(0).severity, Import::Severity::Warning);
        QCOMPARE(db.connection().scalar(QStringLiteral("SELECT Author FROM tblBooks WHERE "
                                                       "BookNo = 'B1'")),
                 QVariant(QStringLiteral("New")));
    }

    // The book list exported as its screen shows it (the copies out, available and held
    // included) reads back under --strict and changes nothing.
    void theBookListsExportReadsBackUnchanged()
    {
        TestDatabase db;
        library(db);
        // Both copies of B2 go out; S3 then reserves it and S1's copy comes back, which leaves 1
        // out and 1 held, as the last comparison shows.
        db.addLoan(QStringLiteral("B2"), QStringLiteral("S1"), QStringLiteral("2026-01-05"),
                   QStringLiteral("2026-01-12"));
        db.addLoan(QStringLiteral("B2"), QStringLiteral("S2"), QStringLiteral("2026-01-05"),
                   QStringLiteral("2026-01-12"));
        // A valid ISBN, so that the only words of the import are about the columns.
        db.connection().execute(QStringLiteral("UPDATE tblBooks SET ISBN = '9780306406157'"));
        const QDateTime now(QDate(2026, 1, 8), QTime(9, 0));
        QCOMPARE(
            Reservations::reserve(db.connection(), QStringLiteral("B2"), QStringLiteral("S3"), now),
            Reservations::Outcome::Done);
        // Sort identifies the loan to give back.
        const qint64 loan =
            db.connection()
                .scalar(QStringLiteral("SELECT Sort FROM tblBarrowed WHERE StudentID = 'S1'"))
                .toLongLong();
        QCOMPARE(Loans::giveBack(db.connection(), loan, {now.date(), 0, 0, {}}),
                 Loans::Outcome::Done);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("books.csv"));
        {
            // The export runs the book list's own query, its columns picked by name.
            RecordSet rows(db.connection(), Books::listQuery());
            QList<int> fields;
            for (const char* column :
                 {"BookNo", "ISBN", "Author", "BookTitle", "Category", "YearPublished", "Price",
                  "Qty", "Barrowed", "Available", "Held"})
                fields << rows.fieldIndex(QString::fromLatin1(column));
            QCOMPARE(CsvExport::write(rows, fields, path), CsvExport::Outcome::Written);
        }
        // The header ends with the worked-out Held column.
        QVERIFY(fileContents(path).contains(",Held\r\n"));
        const QStringList before = libraryRows();
        // Even under strict, the worked-out columns bring only notices, and no row adds or changes
        // anything.
        const Import::Summary summary =
            importText(Import::Target::Books, fileContents(path), with(&Import::Options::strict));
        QCOMPARE(summary.errors(), 0);
        for (const Import::Problem& problem : summary.problems)
            QVERIFY2(problem.severity == Import::Severity::Notice, qPrintable(problemsOf(summary)));
        QVERIFY(problemsOf(summary).contains(QStringLiteral("\"Held\" is worked out")));
        QCOMPARE(summary.added + summary.updated, 0);
        // Both books are unchanged, and the counts the loans and the reservation left are kept.
        QCOMPARE(summary.unchanged, 2);
        QCOMPARE(libraryRows(), before);
        QCOMPARE(rowsOf(db.connection(),
                        QStringLiteral("SELECT BookNo, Barrowed, Held FROM tblBooks ORDER BY 1")),
                 (QStringList{QStringLiteral("B1:0:0"), QStringLiteral("B2:1:1")}));
    }

    // The mapping step chooses each column's field by hand: a field filled twice is refused.
    void columnsChosenByHandFillAFieldOnce()
    {
        TestDatabase db;
        library(db);
        const QStringList before = libraryRows();
        Import::Options options;
        // columnFields goes by position: Number fills BookNo, and Writer and Pen name both claim
        // Author; the header names are not matched.
        options.columnFields = {QStringLiteral("BookNo"), QStringLiteral("Author"),
                                QStringLiteral("Author")};
        Import::Summary summary =
            importText(Import::Target::Books, "Number,Writer,Pen name\nB1,Ito,Jun\n", options);
        // The second column to claim Author is the one named, on the header line.
        QCOMPARE(problemsOf(summary),
                 QStringLiteral("1 error Pen name: Columns \"Writer\" and \"Pen name\" both fill "
                                "Author."));
        QCOMPARE(libraryRows(), before);

        // An empty entry leaves that column out; Writer's value equals B1's stored author, so B1
        // is unchanged.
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
        // STEM is made for S7 and found again, case-blind, for S8; Grade 11 is made and Grade 9
        // already exists, so two lookups are created.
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
        // ABM exists with another description and HUMSS is new: one update and one add.
        const QByteArray text("CourseName,CourseDescription\nABM,Accountancy\nHUMSS,People\n");
        Import::Summary summary =
            importText(Import::Target::Courses, text, with(&Import::Options::dryRun));
        // A dry run counts what a real run would do but writes nothing.
        QCOMPARE(summary.added, 1);
        QCOMPARE(summary.updated, 1);
        QVERIFY(!summary.written);
        QCOMPARE(libraryRows(), before);

        Import::Options cancelling;
        // Returns true only for the report with done 0; the next report returns false and cancels
        // the run.
        cancelling.progress = [](int done, int) { return done == 0; };
        summary = importText(Import::Target::Courses, text, cancelling);
        QVERIFY(summary.cancelled);
        QVERIFY(!summary.written);
        QCOMPARE(libraryRows(), before);

        // The same file without options is written.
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
        // Short waits, so a lock held by the dry run would fail the desk's write quickly instead
        // of hanging; the guard puts back 15000.
        Connection::setBusyTimeout(300);
        const auto restore = qScopeGuard([] { Connection::setBusyTimeout(15000); });
        // The server engine gets its own lock wait on the desk's connection.
        if (TestDatabase::onServer())
            desk.execute(QStringLiteral("SET lock_timeout = 300"));
        Import::Options options = with(&Import::Options::dryRun);
        // createLookups lets Poetry count as made, still without writing it.
        options.createLookups = true;
        int writes = 0;
        // At each progress report the desk commits a change to B1, a row the dry run is checking,
        // and adds a book of its own.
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
        // At least one report came, so at least one desk write went through during the run.
        QVERIFY(writes > 0);
        QVERIFY(!summary.written);
        // The counts are those a real run would give: B1 updated, B3 added, Poetry made.
        QCOMPARE(summary.added, 1);
        QCOMPARE(summary.updated, 1);
        QCOMPARE(summary.lookupsCreated, 1);
        // B1 keeps the title Cells and has all the desk's raises; nothing of the dry run was
        // written, and Poetry was never made.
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
        // Lookups come before books and students, so their names resolve on import.
        const QStringList lists{QStringLiteral("categories"), QStringLiteral("courses"),
                                QStringLiteral("levels"), QStringLiteral("books"),
                                QStringLiteral("students")};
        QStringList original;
        {
            TestDatabase db;
            DemoOptions demo;
            // 400 books from the demo filler.
            demo.books = 400;
            DemoLibrary::fill(db.connection(), demo);
            // The import keeps an ISBN as its digits.
            db.connection().execute(
                QStringLiteral("UPDATE tblBooks SET ISBN = replace(ISBN, '-', '')"));
            // What a file must survive: quotes, commas, a line break, accents, and cells a
            // spreadsheet would run.
            db.connection().execute(
                QStringLiteral("UPDATE tblBooks SET BookTitle = ?, Author = ?, ISBN = ? WHERE "
                               "BookNo = (SELECT min(BookNo) FROM tblBooks)"),
                {QStringLiteral("The \"Odd\", Book;\nPart 2"), QStringLiteral("Zoë Ångström"),
                 QStringLiteral("-2")});
            // The last book gets cells a spreadsheet would run, an apostrophe before =, and an
            // ISBN starting with +.
            db.connection().execute(
                QStringLiteral("UPDATE tblBooks SET BookTitle = ?, Author = ?, ISBN = ? WHERE "
                               "BookNo = (SELECT max(BookNo) FROM tblBooks)"),
                {QStringLiteral("=HYPERLINK(\"http://x.example\",\"Open\")"), QStringLiteral("'=x"),
                 QStringLiteral("+1")});
            // A student's name that begins with =.
            db.connection().execute(
                QStringLiteral("UPDATE tblStudent SET StudentName = ? WHERE StudentID = "
                               "(SELECT min(StudentID) FROM tblStudent)"),
                {QStringLiteral("=cmd|' /C calc'!A0")});
            // Snapshot before the export, to compare with the rebuilt library.
            original = libraryRows();
            for (const QString& word : lists) {
                // Each word names a list with its query, its parameters and its columns.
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
        for (const QString& word : {QStringLiteral("books"), QStringLiteral("students")}) {
            const QByteArray text = fileContents(dir.filePath(word + QStringLiteral(".csv")));
            // Every = that opens a cell has an apostrophe before it: none follows a separator or
            // starts a line.
            QVERIFY(text.contains("'=") && !text.contains(",=") && !text.contains("\n="));
        }
        TestDatabase fresh;
        for (const QString& word : lists) {
            const CsvReader::Result file =
                CsvReader::readFile(dir.filePath(word + QStringLiteral(".csv")));
            QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
            // The same word names the import target; with default options every file must be
            // written.
            const Import::Summary summary =
                Import::run(fresh.connection(), *Import::targetNamed(word), file.table, {});
            QVERIFY2(summary.written, qPrintable(word + QLatin1Char(' ') + problemsOf(summary)));
        }
        // The rebuilt library matches the snapshot row for row.
        QCOMPARE(libraryRows(), original);
    }
};
SHELVANE_TEST(ImportTest)

// What spreadsheets and other programs' exports hold, read as the librarian meant it; values
// for every row; the good rows taken and the rest handed back.
class CatalogueImportTest : public QObject {
    Q_OBJECT

    static void library(TestDatabase& db)
    {
        // Science is index 1; B1 has Qty 3, its author and a price of 20.
        db.addCategory(QStringLiteral("Science")); // 1
        db.addBook(QStringLiteral("B1"), QStringLiteral("Cells"), 1, 3, QStringLiteral("Ito"),
                   20.0);
    }

    // BookNo plus the given columns, optionally filtered, joined by |.
    static QStringList books(const QString& columns, const QString& where = {})
    {
        return rowsOf(db_connection,
                      QStringLiteral("SELECT BookNo, %1 FROM tblBooks %2 ORDER BY BookNo")
                          .arg(columns, where),
                      QLatin1Char('|'));
    }

private slots:
    void spreadsheetFormsAreReadAsMeant()
    {
        TestDatabase db;
        library(db);
        // The same ISBN, written another way, is no change.
        db.connection().execute(QStringLiteral("UPDATE tblBooks SET ISBN = '0-00-000000-0'"));
        // B1's ISBN is stored with hyphens, and B1's row here gives the same digits without them,
        // so it is unchanged. N1 loses its hyphens, 2008.0 becomes 2008, "$1,250.00" 1250 and 3.0
        // becomes 3. N2 and N3 get back the leading zeros a number cell dropped, 1.5E+3 becomes
        // 1500 and 1.5E+1 15, N4 loses its spaces, N5's x becomes X, and USD 3.00 becomes 3.
        const Import::Summary summary =
            importText(Import::Target::Books, "BookNo,ISBN,Category,YearPublished,Price,Qty\n"
                                              "N1,0-439-02348-3,Science,2008.0,\"$1,250.00\",3.0\n"
                                              "N2,439023483,Science,1.5E+3,$7,1\n"
                                              "N3,80442684,Science,1999,\"\xE2\x82\xAC 1,250\",1\n"
                                              "N4,978 0 439 02348 1,Science,2001,12.5,1.5E+1\n"
                                              "N5,043942089x,Science,2001,USD 3.00,1\n"
                                              "N6,0439023484,Science,2001,3,1\n"
                                              "N7,9.78043902348e+12,Science,2001,3,1\n"
                                              "B1,0000000000,,,,\n");
        QVERIFY2(summary.written, qPrintable(problemsOf(summary)));
        QCOMPARE(summary.unchanged, 1);
        QCOMPARE(summary.added, 7);
        // Whole prices and years come back with no decimals.
        QCOMPARE(books(QStringLiteral("ISBN, YearPublished, Price, Qty"),
                       QStringLiteral("WHERE BookNo LIKE 'N%'")),
                 (QStringList{QStringLiteral("N1|0439023483|2008|1250|3"),
                              QStringLiteral("N2|0439023483|1500|7|1"),
                              QStringLiteral("N3|0080442684|1999|1250|1"),
                              QStringLiteral("N4|9780439023481|2001|12.5|15"),
                              QStringLiteral("N5|043942089X|2001|3|1"),
                              QStringLiteral("N6|0439023484|2001|3|1"),
                              QStringLiteral("N7|9.78043902348e+12|2001|3|1")}));
        // Kept as given, and named with their lines; a warning never stops the import.
        QCOMPARE(problemsOf(summary),
                 QStringLiteral("7 warning ISBN: ISBN 0439023484 has a wrong check digit or "
                                "length; it was stored as given.\n"
                                "8 warning ISBN: ISBN 9.78043902348e+12 was written as a "
                                "floating number and has lost digits; it was stored as given."));
    }

    void aFileOfSemicolonsWritesDecimalCommas()
    {
        TestDatabase db;
        library(db);
        // With semicolons as separator, the point groups thousands and the comma marks decimals:
        // 1.250,00 becomes 1250.
        const Import::Summary summary =
            importText(Import::Target::Books, "BookNo;Price\nB1;1.250,00 \xE2\x82\xAC\n");
        QVERIFY2(summary.written, qPrintable(problemsOf(summary)));
        QCOMPARE(books(QStringLiteral("Price")), QStringList{QStringLiteral("B1|1250")});
    }

    // Each is refused with why; the library is as it was.
    void formsThatCannotBeMeant_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("problem");
        // Each form is refused, never rounded to something near it.
        QTest::newRow("a fraction of a year")
            << QByteArray("BookNo,YearPublished\nB1,2008.5\n")
            << "2 error YearPublished: \"2008.5\" is not a valid year";
        QTest::newRow("a year before the common era")
            << QByteArray("BookNo,YearPublished\nB1,-500\n")
            << "2 error YearPublished: \"-500\" is not a valid year";
        QTest::newRow("a fraction of a copy")
            << QByteArray("BookNo,Qty\nB1,3.5\n") << "2 error Qty: \"3.5\" is not a valid quantity";
        // The message shows the grouping this file uses elsewhere.
        QTest::newRow("thousands out of place")
            << QByteArray("BookNo,Price\nB1,\"$1,25.00\"\n")
            << "2 error Price: \"$1,25.00\" is not a valid price: its thousands separators are "
               "out of place (this file writes 1,250.00).";
        // A word that is no currency makes the price unreadable.
        QTest::newRow("a word that is no currency")
            << QByteArray("BookNo,Price\nB1,12 apples\n")
            << "2 error Price: \"12 apples\" is not a valid price: a number not less than 1.";
    }
    void formsThatCannotBeMeant()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, problem);
        TestDatabase db;
        library(db);
        const Import::Summary summary = importText(Import::Target::Books, text);
        QVERIFY2(problemsOf(summary).startsWith(problem), qPrintable(problemsOf(summary)));
        QVERIFY(!summary.written);
    }

    // A value for every row fills what a new book lacks; a row that updates keeps what is
    // stored, and a cell keeps its own value.
    void valuesForEveryRowFillNewRowsOnly()
    {
        TestDatabase db;
        library(db);
        Import::Options options = with(&Import::Options::createLookups);
        // Field names are matched without regard to case, and Year finds YearPublished; Qty 1.0
        // reads as 1.
        options.valuesForEveryRow = {{QStringLiteral("Category"), QStringLiteral("General")},
                                     {QStringLiteral("price"), QStringLiteral("1")},
                                     {QStringLiteral("Qty"), QStringLiteral("1.0")},
                                     {QStringLiteral("Year"), QStringLiteral("2000")}};
        // B1 updates and keeps Science, 20 and 3; N1 gets General, which createLookups makes, and
        // the other values; N2's own Science wins over General.
        const Import::Summary summary = importText(Import::Target::Books,
                                                   "BookNo,BookTitle,Category\n"
                                                   "B1,Living Cells,\n"
                                                   "N1,New,\n"
                                                   "N2,Newer,Science\n",
                                                   options);
        QVERIFY2(summary.written, qPrintable(problemsOf(summary)));
        QCOMPARE(summary.lookupsCreated, 1);
        QCOMPARE(rowsOf(db.connection(),
                        QStringLiteral("SELECT b.BookNo, b.BookTitle, c.CategoryName, b.Price, "
                                       "b.Qty, b.YearPublished FROM tblBooks b JOIN tblCategory c "
                                       "ON c.[Index] = b.Category ORDER BY 1"),
                        QLatin1Char('|')),
                 (QStringList{QStringLiteral("B1|Living Cells|Science|20|3|2001"),
                              QStringLiteral("N1|New|General|1|1|2000"),
                              QStringLiteral("N2|Newer|Science|1|1|2000")}));

        // A category the library has is found as a cell's would be, never made twice.
        options.valuesForEveryRow[0].second = QStringLiteral("science");
        // science finds Science.
        const Import::Summary again = importText(Import::Target::Books, "BookNo\nN3\n", options);
        QVERIFY2(again.written, qPrintable(problemsOf(again)));
        QCOMPARE(again.lookupsCreated, 0);
        QCOMPARE(rowsOf(db.connection(), QStringLiteral("SELECT Category FROM tblBooks WHERE "
                                                        "BookNo = 'N3'")),
                 QStringList{QStringLiteral("1")});
    }

    void valuesForEveryRowAreCheckedFirst_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no such field") << "Shelf"
                                       << "Top"
                                       << "0 error value for every row: \"Shelf\" is not a field "
                                          "of the books.";
        QTest::newRow("the key")
            << "BookNo"
            << "X"
            << "0 error value for every row: BookNo is each book's own; it cannot have one value "
               "for every row.";
        QTest::newRow("a missing category")
            << "Category"
            << "Poetry"
            << "0 error Category: There is no category named \"Poetry\". Add it first, or let "
               "the import add missing categories, courses and levels.";
        // 0 is below the least price, 1.
        QTest::newRow("a bad price")
            << "Price"
            << "0"
            << "0 error Price: \"0\" is not a valid price: a number not less "
               "than 1.";
    }
    void valuesForEveryRowAreCheckedFirst()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, problem);
        TestDatabase db;
        library(db);
        Import::Options options;
        options.valuesForEveryRow = {{field, value}};
        // A good file, so only the value's problem appears.
        const Import::Summary summary =
            importText(Import::Target::Books, "BookNo,Author\nB1,Ozu\n", options);
        QCOMPARE(problemsOf(summary), problem);
        QVERIFY(!summary.written);
    }

    // The good rows go in together; the refused ones come back in a file of their own, which,
    // once mended, imports as it is.
    void goodRowsGoInAndTheRestComeBack()
    {
        TestDatabase db;
        library(db);
        QTemporaryDir dir;
        // N1 is valid; N2 has a bad year, N3 an unknown category, and B1 would fall below its two
        // loans.
        const QByteArray text("BookNo,BookTitle,Category,YearPublished,Price,Qty\n"
                              "N1,One,Science,2001,5,1\n"
                              "N2,\"Two, too\",Science,-500,5,1\n"
                              "N3,Three,Poetry,2001,5,1\n"
                              "B1,Cells,Science,2001,5,1\n"); // below the copies out
        // Lookups and a student, so B1 can be lent twice.
        db.addCourse(QStringLiteral("ABM"));
        db.addLevel(QStringLiteral("Grade 9"));
        db.addStudent(QStringLiteral("S1"), QStringLiteral("Ana"));
        db.addLoan(QStringLiteral("B1"), QStringLiteral("S1"), QStringLiteral("2026-01-05"),
                   QStringLiteral("2026-01-12"));
        db.addLoan(QStringLiteral("B1"), QStringLiteral("S1"), QStringLiteral("2026-01-06"),
                   QStringLiteral("2026-01-13"));
        const CsvReader::Result file = CsvReader::read(text);
        Import::Options options = with(&Import::Options::skipInvalid);

        // A dry run still reports how many rows would be refused.
        options.dryRun = true;
        Import::Summary summary =
            Import::run(db_connection, Import::Target::Books, file.table, options);
        QCOMPARE(Import::describe(summary), QStringLiteral("1 added, 0 updated, 0 unchanged, 3 "
                                                           "refused"));
        QCOMPARE(books(QStringLiteral("BookTitle")), QStringList{QStringLiteral("B1|Cells")});

        options.dryRun = false;
        summary = Import::run(db_connection, Import::Target::Books, file.table, options);
        QVERIFY(summary.written);
        QVERIFY(!summary.stopped());
        // Refused rows are indexes into the table's rows, counted from 0, not file lines.
        QCOMPARE(summary.refusedRows, (QList<int>{1, 2, 3}));
        QCOMPARE(books(QStringLiteral("BookTitle")),
                 (QStringList{QStringLiteral("B1|Cells"), QStringLiteral("N1|One")}));

        const QString input = dir.filePath(QStringLiteral("books.csv"));
        // The default name is books.refused.csv while it is free; once that is saved, the next
        // free one is numbered 2.
        const QString refused = Import::refusedPathFor(input);
        QCOMPARE(refused, dir.filePath(QStringLiteral("books.refused.csv")));
        QString error;
        QVERIFY2(Import::saveRefused(file.table, summary, refused, &error), qPrintable(error));
        QCOMPARE(Import::refusedPathFor(input),
                 dir.filePath(QStringLiteral("books.refused.2.csv")));
        QByteArray back = fileContents(refused);
        // The table as read plus a Problems column; -500 gets its apostrophe, and each problem
        // names its column.
        QCOMPARE(back, QByteArray(
                           "BookNo,BookTitle,Category,YearPublished,Price,Qty,Problems\r\n"
                           "N2,\"Two, too\",Science,'-500,5,1,\"YearPublished: \"\"-500\"\" is not "
                           "a valid year (must be four digits ex. 2004).\"\r\n"
                           "N3,Three,Poetry,2001,5,1,\"Category: There is no category named "
                           "\"\"Poetry\"\". Add it first, or let the import add missing "
                           "categories, courses and levels.\"\r\n"
                           "B1,Cells,Science,2001,5,1,Qty: Qty 1 is below the 2 copies of this "
                           "book that are out or kept for readers.\r\n"));

        // Mended in a spreadsheet: the Problems column is left out without a word.
        back.replace("'-500", "2002").replace("Poetry", "Science").replace("B1,Cells", "N4,Cells");
        // Replacing '-500 takes the apostrophe with it, and renaming B1 to N4 makes the last row a
        // new book.
        const CsvReader::Result mended = CsvReader::read(back);
        summary = Import::run(db_connection, Import::Target::Books, mended.table, {});
        // No problems at all: the Problems column draws no warning.
        QVERIFY2(summary.written && summary.problems.isEmpty(), qPrintable(problemsOf(summary)));
        // N2, N3 and N4 go in.
        QCOMPARE(summary.added, 3);
    }

    // Skipping rows never skips a fault of the file as a whole.
    void aFaultOfTheFileStillStopsEverything()
    {
        TestDatabase db;
        library(db);
        // Under strict, a header column that fills no field is an error of the file itself, which
        // skipInvalid cannot turn into refused rows.
        const Import::Summary summary =
            importText(Import::Target::Books, "BookNo,Title,Writer\nN1,One,A\n", [] {
                Import::Options options = with(&Import::Options::skipInvalid);
                options.strict = true;
                return options;
            }());
        QVERIFY(summary.stopped());
        // No row is refused and nothing is written.
        QCOMPARE(summary.refused, 0);
        QCOMPARE(books(QStringLiteral("BookTitle")), QStringList{QStringLiteral("B1|Cells")});
    }
};
SHELVANE_TEST(CatalogueImportTest)

#include "test_transfer.moc"

/*
 * Tests that MARC 21 catalogue files are read into the rows the book import takes, and that the
 * catalogue is written as MARC and reads back unchanged. Reader tests detect the format from the
 * bytes with MarcRecords::formatOf, read them into a CsvReader::Result, and flatten its rows with
 * recordRows so whole records compare as strings. Import tests pass that table to Import::run
 * against a TestDatabase, supplying Category and Price for every row because MARC carries neither.
 * Export tests fill a demo library, write it with MarcExport::write, read the file back with
 * ImportFile::read and compare both catalogues.
 */
#include "FileContents.h"
#include "OpenUmask.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "DemoLibrary.h"
#include "data/recordset/RecordSet.h"
#include "data/transfer/CsvExport.h"
#include "data/transfer/Import.h"
#include "data/transfer/ImportFile.h"
#include "data/transfer/MarcExport.h"
#include "data/transfer/MarcRecords.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Joins the MARC_FIXTURES directory with a Latin-1 file name, so "books.xml" becomes MARC_FIXTURES
// "/books.xml".
QString fixture(const char* name)
{
    return QStringLiteral(MARC_FIXTURES "/") + QString::fromLatin1(name);
}

// Each row as "line: cells joined by |", or "line! why" for a record that could not be read.
QStringList recordRows(const CsvTable& table)
{
    QStringList rows;
    // A non-empty unreadable text picks the "!" form. Cells are joined even when empty, so a
    // record with no ISBN shows as "3: rec3||Unesco|…".
    for (const CsvTable::Row& row : table.rows)
        rows << (row.unreadable.isEmpty()
                     ? QStringLiteral("%1: %2").arg(row.line).arg(row.cells.join(QLatin1Char('|')))
                     : QStringLiteral("%1! %2").arg(row.line).arg(row.unreadable));
    return rows;
}

// The format comes from the file's content, not its name. When detection fails, the result is an
// empty table with the error "not MARC", so a test comparing rows fails visibly instead of reading
// with no format. The default empty FieldRef takes BookNo from 001, as the first test's rows show.
CsvReader::Result readFixture(const char* name, const MarcRecords::FieldRef& bookNumber = {})
{
    const QByteArray bytes = fileContents(fixture(name));
    const std::optional<MarcRecords::Format> format = MarcRecords::formatOf(bytes);
    if (!format)
        return {{}, QStringLiteral("not MARC")};
    return MarcRecords::read(bytes, *format, bookNumber);
}

} // namespace

// MARC 21 records from a catalogue, read into the rows the book import takes.
class MarcReaderTest : public QObject {
    Q_OBJECT

private slots:
    // The same three records in ISO 2709 (UTF-8 and MARC-8) and MARCXML give the same rows:
    // the first sound ISBN without its qualifier, the author (or the first added one) and
    // the title without ISBD marks, the year from 264 before 260, 001 without its trailing
    // space, and accents composed whatever form the record held them in.
    void readsTheFieldsOfEachForm_data()
    {
        // The format travels as an int and is cast back to MarcRecords::Format in the test.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("ISO 2709 in UTF-8")
            << QStringLiteral("books-utf8.mrc") << int(MarcRecords::Format::Iso2709);
        QTest::newRow("ISO 2709 in MARC-8")
            << QStringLiteral("books-marc8.mrc") << int(MarcRecords::Format::Iso2709);
        QTest::newRow("MARCXML") << QStringLiteral("books.xml")
                                 << int(MarcRecords::Format::MarcXml);
    }
    void readsTheFieldsOfEachForm()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        const QByteArray bytes = fileContents(fixture(qPrintable(name)));
        // Detection is checked before reading, so the MARC-8 file must still be recognised as ISO
        // 2709.
        QCOMPARE(MarcRecords::formatOf(bytes), std::optional(MarcRecords::Format(format)));
        const CsvReader::Result read =
            MarcRecords::read(bytes, MarcRecords::Format(format), MarcRecords::FieldRef{});
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(
            read.table.header,
            (QStringList{QStringLiteral("BookNo"), QStringLiteral("ISBN"), QStringLiteral("Author"),
                         QStringLiteral("BookTitle"), QStringLiteral("YearPublished")}));
        QCOMPARE(read.table.rowNoun, QStringLiteral("record"));
        QCOMPARE(recordRows(read.table),
                 (QStringList{QStringLiteral("1: ocm00012345|978-84-9759-220-8|García Márquez, "
                                             "Gabriel|Cien años de soledad|2007"),
                              QStringLiteral("2: rec2|0747532690|Grandpré, Mary|Harry Potter : "
                                             "the illustrated edition|1962"),
                              QStringLiteral("3: rec3||Unesco|World heritage|2004")}));
    }

    // A local field's subfield names the book number; the first occurrence counts.
    void takesTheBookNumberFromTheFieldNamed()
    {
        // "952p" names tag 952, subfield p.
        const std::optional<MarcRecords::FieldRef> field =
            MarcRecords::FieldRef::named(QStringLiteral("952p"));
        QVERIFY(field);
        const CsvReader::Result read = readFixture("books.xml", *field);
        QStringList numbers;
        for (const CsvTable::Row& row : read.table.rows)
            numbers << row.cells.value(0);
        // The third record has no 952p, so its book number is empty rather than falling back to
        // its 001, "rec3".
        QCOMPARE(numbers, (QStringList{QStringLiteral("B-0001"), QStringLiteral("B-0002"), {}}));
    }

    void namesAFieldAsCataloguersWriteIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("named");
        // Accepted: a control field alone, or a data field with one lowercase letter or digit as
        // subfield ("0359" is 035, subfield 9). Refused: a data field without a subfield, a
        // control field with one, the leader 000, a '$' separator, a capital code and empty text.
        QTest::newRow("control field") << QStringLiteral("001") << true;
        QTest::newRow("local field and subfield") << QStringLiteral("952p") << true;
        QTest::newRow("numbered subfield") << QStringLiteral("0359") << true;
        QTest::newRow("data field without subfield") << QStringLiteral("952") << false;
        QTest::newRow("control field with subfield") << QStringLiteral("001a") << false;
        QTest::newRow("the leader") << QStringLiteral("000") << false;
        QTest::newRow("dollar sign") << QStringLiteral("952$p") << false;
        QTest::newRow("capital code") << QStringLiteral("952P") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void namesAFieldAsCataloguersWriteIt()
    {
        QFETCH(QString, text);
        QFETCH(bool, named);
        QString why;
        // The optional out-string is filled exactly when parsing fails, so the reason is non-empty
        // only for refused text.
        QCOMPARE(bool(MarcRecords::FieldRef::named(text, &why)), named);
        QCOMPARE(why.isEmpty(), named);
    }

    // Each damaged record is a row saying where it starts; the sound ones around it are read.
    void damagedRecordsAreToldWhereTheyStart()
    {
        // The fixture holds five records, and the second, fourth and fifth are damaged.
        const CsvReader::Result read = readFixture("damaged.mrc");
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        const QStringList rows = recordRows(read.table);
        QCOMPARE(rows.size(), 5);
        QVERIFY(rows[0].startsWith(QStringLiteral("1: ocm00012345|")));
        // Offsets count from the file's start, so record 2 at byte 374 means record 1 filled bytes
        // 0 to 373.
        QCOMPARE(rows[1], QStringLiteral("2! Record 2 at byte 374 is damaged: its leader is not a "
                                         "MARC leader."));
        QVERIFY(rows[2].startsWith(QStringLiteral("3: rec3|")));
        // Only the start and the phrase "out of bounds" are pinned, which leaves the rest of the
        // bracketed detail free.
        QVERIFY2(rows[3].startsWith(QStringLiteral("4! Record 4 at byte 799 is damaged: it is not "
                                                   "sound MARC (")) &&
                     rows[3].contains(QStringLiteral("out of bounds")),
                 qPrintable(rows[3]));
        // The file ends before byte 1173 + 374 = 1547, so the length in this leader cannot be
        // honoured.
        QCOMPARE(rows[4], QStringLiteral("5! Record 5 at byte 1173 is damaged: its leader gives a "
                                         "length of 374 bytes, past the end of the file."));
        // Damaged rows still carry five empty cells, one per header column, so the import sees
        // rows of full width.
        for (const CsvTable::Row& row : read.table.rows)
            if (!row.unreadable.isEmpty())
                QCOMPARE(row.cells, QStringList(5));
    }

    // With rows skipped, the sound records go in and each damaged one is refused where it
    // starts; without, nothing does.
    void damagedRecordsAreRefusedAndTheRestTaken()
    {
        TestDatabase db;
        db.addCategory(QStringLiteral("Science"));
        const CsvReader::Result read = readFixture("damaged.mrc");
        Import::Options options;
        // MARC carries no category or price, so both are given for every row, and the category
        // must exist in the database.
        options.valuesForEveryRow = {{QStringLiteral("Category"), QStringLiteral("Science")},
                                     {QStringLiteral("Price"), QStringLiteral("1")}};
        Import::Summary summary =
            Import::run(db.connection(), Import::Target::Books, read.table, options);
        // Without skipping, the three damaged records stop the run and nothing is written.
        QVERIFY(summary.stopped());
        QCOMPARE(summary.errors(), 3);

        options.skipInvalid = true;
        summary = Import::run(db.connection(), Import::Target::Books, read.table, options);
        QVERIFY(summary.written);
        QCOMPARE(summary.refusedRows, (QList<int>{1, 3, 4}));
        QCOMPARE(summary.problems.value(0).line, 2);
        QVERIFY(summary.problems.value(0).message.startsWith(
            QStringLiteral("Record 2 at byte 374 is damaged")));
        // Each book gets one copy, since no quantity was given.
        QCOMPARE(rowsOf(db.connection(), QStringLiteral("SELECT BookNo, Qty FROM tblBooks "
                                                        "ORDER BY 1")),
                 (QStringList{QStringLiteral("ocm00012345:1"), QStringLiteral("rec3:1")}));
    }

    void readsMarcXmlAsCataloguesWriteIt_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("error");
        // A minimal record with a leader, 001 and a 245 title "One." that carries its ISBD period.
        const QByteArray record = "<record><leader>00000nam a2200000 a 4500</leader>"
                                  "<controlfield tag=\"001\">r1</controlfield>"
                                  "<datafield tag=\"245\" ind1=\"0\" ind2=\"0\">"
                                  "<subfield code=\"a\">One.</subfield></datafield></record>\n";
        // The title loses its trailing period, and ISBN, author and year stay empty.
        const QString one = QStringLiteral("1: r1|||One|");
        QTest::newRow("one record, no namespace")
            << QByteArray("<?xml version=\"1.0\"?>\n" + record) << QStringList{one} << QString();
        // Every "<" becomes "<marc:", then "<marc:/" is turned back into "</marc:", so "</record>"
        // ends as "</marc:record>" and every element takes the prefix.
        QTest::newRow("prefixed namespace")
            << QByteArray("<marc:collection xmlns:marc=\"http://www.loc.gov/MARC21/slim\">" +
                          QByteArray(record).replace("<", "<marc:").replace("<marc:/", "</marc:") +
                          "</marc:collection>")
            << QStringList{one} << QString();
        QTest::newRow("a record without its leader")
            << QByteArray("<collection>\n" + record +
                          "<record><controlfield tag=\"001\">r2</controlfield></record>\n" +
                          record + "</collection>")
            << QStringList{one,
                           QStringLiteral("2! Record 2 at line 3 is damaged: it is not sound MARC "
                                          "(Missing leader. Inserting fake leader)."),
                           QStringLiteral("3: r1|||One|")}
            << QString();
        // An expected row ending in "(" is matched as a prefix by the loop below.
        QTest::newRow("cut short after a record")
            << QByteArray("<collection>\n" + record + "<record><leader>")
            << QStringList{one, QStringLiteral("2! Record 2 at line 3 is damaged: the XML breaks "
                                               "off (")}
            << QString();
        // A well-formed collection with no record is an error for the whole file, not an empty
        // table.
        QTest::newRow("no record") << QByteArray("<collection/>") << QStringList()
                                   << QStringLiteral("The file holds no MARC record.");
        QTest::newRow("not XML at all")
            << QByteArray("<collection><record></collection>") << QStringList()
            << QStringLiteral("The file is not well-formed XML (line 1: ");
    }
    void readsMarcXmlAsCataloguesWriteIt()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, rows);
        QFETCH(QString, error);
        // Every case, even the broken XML, is detected as MARCXML from its start.
        QCOMPARE(MarcRecords::formatOf(xml), std::optional(MarcRecords::Format::MarcXml));
        const CsvReader::Result read = MarcRecords::read(xml, MarcRecords::Format::MarcXml);
        // libxml2 words why the XML breaks off: only the start is the reader's own.
        QVERIFY2(read.error.startsWith(error) && read.error.isEmpty() == error.isEmpty(),
                 qPrintable(read.error));
        const QStringList got = recordRows(read.table);
        QCOMPARE(got.size(), rows.size());
        // Rows match exactly, or by prefix when the expected text ends in "(".
        for (qsizetype i = 0; i < rows.size(); ++i)
            QVERIFY2(got[i] == rows[i] ||
                         (rows[i].endsWith(QLatin1Char('(')) && got[i].startsWith(rows[i])),
                     qPrintable(got[i]));
    }

    // What a file holds decides how it is read, never its name; what is not a regular file is
    // refused as a CSV file is.
    void readsAFileAsItsContentShows()
    {
        QTemporaryDir dir;
        const QString csvNamedXml = dir.filePath(QStringLiteral("books.xml"));
        // CSV content under an .xml name, with "<record>" inside a cell, so neither the name nor
        // the tag-like text may make it MARC.
        writeFile(csvNamedXml, "BookNo,BookTitle\nB1,<record>\n");
        ImportFile::Result file = ImportFile::read(csvNamedXml);
        QVERIFY2(file.read.error.isEmpty(), qPrintable(file.read.error));
        QVERIFY(!file.marc);
        QCOMPARE(file.read.table.rowNoun, QStringLiteral("line"));
        QCOMPARE(file.read.table.rows.value(0).cells,
                 (QStringList{QStringLiteral("B1"), QStringLiteral("<record>")}));

        const QString marcNamedCsv = dir.filePath(QStringLiteral("books.csv"));
        // The MARC fixture is copied under a .csv name and is still read as ISO 2709.
        QVERIFY(QFile::copy(fixture("books-utf8.mrc"), marcNamedCsv));
        file = ImportFile::read(marcNamedCsv);
        QCOMPARE(file.marc, std::optional(MarcRecords::Format::Iso2709));
        QCOMPARE(file.read.table.rows.size(), 3);

        // A record under a foreign root, or in a foreign namespace, is not MARCXML, unlike the
        // bare or collection-rooted records read above.
        QCOMPARE(MarcRecords::formatOf("<books><record/></books>"), std::nullopt);
        QCOMPARE(MarcRecords::formatOf("<record xmlns=\"urn:other\"/>"), std::nullopt);

        // A directory is refused with the same wording as for a CSV import.
        file = ImportFile::read(dir.path());
        QCOMPARE(file.read.error, dir.path() + QStringLiteral(" cannot be read: it is a folder, a "
                                                              "device or a pipe, not a file. "
                                                              "Import takes a CSV or MARC file."));
    }
};
SHELVANE_TEST(MarcReaderTest)

// The catalogue written as MARC 21, on either engine.
class MarcExportTest : public QObject {
    Q_OBJECT

    static QStringList catalogue(Connection& connection)
    {
        // Lists the five columns MARC carries, joined by '|' and ordered by BookNo, so two
        // databases compare as string lists.
        return rowsOf(connection,
                      QStringLiteral("SELECT BookNo, ISBN, Author, BookTitle, YearPublished FROM "
                                     "tblBooks ORDER BY BookNo"),
                      QLatin1Char('|'));
    }

private slots:
    // Exported and imported into an empty library, every book comes back as it was: accents,
    // XML's own characters, and marks a catalogue's ISBD punctuation would have lost.
    void readsBackAsTheBooksItCameFrom_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("ISO 2709") << QStringLiteral("books.mrc")
                                  << int(MarcRecords::Format::Iso2709);
        QTest::newRow("MARCXML") << QStringLiteral("books.xml")
                                 << int(MarcRecords::Format::MarcXml);
    }
    void readsBackAsTheBooksItCameFrom()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // The extension picks the format for export: .mrc gives ISO 2709 and .xml gives MARCXML.
        QCOMPARE(MarcExport::formatForName(path), std::optional(MarcRecords::Format(format)));
        QStringList original;
        {
            TestDatabase db;
            DemoOptions demo;
            demo.books = 60;
            DemoLibrary::fill(db.connection(), demo);
            // The import keeps an ISBN as its digits.
            db.connection().execute(
                QStringLiteral("UPDATE tblBooks SET ISBN = replace(ISBN, '-', '')"));
            // %1 becomes min or max, so one statement edits the first or the last book.
            const QString oneBook =
                QStringLiteral("UPDATE tblBooks SET BookTitle = ?, Author = ?, ISBN = ? WHERE "
                               "BookNo = (SELECT %1(BookNo) FROM tblBooks)");
            // The trailing " /" and "," look like the ISBD marks the reader strips. The round trip
            // passes only if the export keeps them from being taken as such.
            db.connection().execute(oneBook.arg(QStringLiteral("min")),
                                    {QStringLiteral("Cien años de soledad /"),
                                     QStringLiteral("García Márquez, Gabriel,"),
                                     QStringLiteral("0140449132")});
            // XML's own characters, a trailing period, and a book with no author or ISBN.
            db.connection().execute(oneBook.arg(QStringLiteral("max")),
                                    {QStringLiteral("Cells & <Atoms>."), QVariant(), QVariant()});
            original = catalogue(db.connection());
            // The "books" export list is assumed to exist and is dereferenced unchecked.
            const CsvExport::List list = *CsvExport::listNamed(QStringLiteral("books"));
            RecordSet rows(db.connection(), list.query.sql, list.query.params);
            // With the umask opened, the 0600 checked below can only come from the export itself.
            const OpenUmask anyMode;
            QString error;
            QCOMPARE(MarcExport::write(rows, path, MarcRecords::Format(format), {}, &error),
                     CsvExport::Outcome::Written);
        }
        // The block has closed, so the source database is gone and the umask is restored before
        // the file is checked and read.
        QCOMPARE(fileMode(path), mode_t(0600));
        const ImportFile::Result file = ImportFile::read(path);
        QVERIFY2(file.read.error.isEmpty(), qPrintable(file.read.error));
        QCOMPARE(file.marc, std::optional(MarcRecords::Format(format)));
        // What MARC does not carry, a new book needs: one copy unless told, and the rest given.
        Import::Options options;
        options.valuesForEveryRow = {{QStringLiteral("Category"), QStringLiteral("Science")},
                                     {QStringLiteral("Price"), QStringLiteral("10")}};
        TestDatabase fresh;
        fresh.addCategory(QStringLiteral("Science"));
        // Sixty books must be added to a database holding only the category, and then list exactly
        // as they were before export.
        const Import::Summary summary =
            Import::run(fresh.connection(), Import::Target::Books, file.read.table, options);
        QVERIFY2(summary.written, qPrintable(summary.problems.value(0).message));
        QCOMPARE(summary.added, 60);
        QCOMPARE(catalogue(fresh.connection()), original);
    }

    // As the CSV export: a link at the name is refused, and what it points at is not made.
    void neverWritesThroughALink()
    {
        TestDatabase db;
        db.addCategory(QStringLiteral("Science"));
        db.addBook(QStringLiteral("B1"), QStringLiteral("Cells"), 1, 1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("books.mrc"));
        const QString victim = dir.filePath(QStringLiteral("victim"));
        // The export's target name is a link to a file that does not exist yet.
        QVERIFY(::symlink(QFile::encodeName(victim).constData(),
                          QFile::encodeName(path).constData()) == 0);
        const CsvExport::List list = *CsvExport::listNamed(QStringLiteral("books"));
        RecordSet rows(db.connection(), list.query.sql, list.query.params);
        QString error;
        QCOMPARE(MarcExport::write(rows, path, MarcRecords::Format::Iso2709, {}, &error),
                 CsvExport::Outcome::Failed);
        QVERIFY2(error.contains(QStringLiteral("symbolic link")), qPrintable(error));
        // The refusal must come before anything is created through the link.
        QVERIFY(!QFile::exists(victim));
        // Only the link remains, so the failed write leaves no partial or temporary file in the
        // folder.
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("books.mrc")});
    }
};
SHELVANE_TEST(MarcExportTest)

#include "test_marc.moc"

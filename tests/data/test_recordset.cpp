/*
 * Tests RecordSet against a fresh TestDatabase for each case. init fills the database with five
 * books and opens a Grid-kind set over qryBook in title order, and cleanup destroys the set before
 * the database. The cases cover navigation, find and filter criteria, sort order, the error kind
 * of each failure and that a failure leaves state unchanged, typed dates under two locales, case
 * folding checked against QString::toCaseFolded, requery, signals, and rows written after the
 * load. titles() turns the visible rows into a string of BookNo values, so an order check is a
 * plain string compare such as "B-3 B-1 B-5 B-2 B-4".
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/recordset/CellText.h"
#include "data/recordset/RecordSet.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// Five books in title order: the rows every case below works on.
//   1 B-3 "alpha Centauri"  Qty 1 Price 12.50 arrived 2020-01-15  author Zed
//   2 B-1 "Beta Rays"       Qty 3 Price  9     arrived 2021-06-30  author (none)
//   3 B-5 "Cabbages"        Qty 2 Price 30.25  arrived 2019-12-31  author abe
//   4 B-2 "Delta Blues"     Qty 5 Price  1     arrived 2020-01-15  author Mia
//   5 B-4 "Épée Techniques" Qty 4 Price  7.5   arrived 2022-02-02  author émile
class RecordSetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    // Built on m_db's connection, which is why cleanup resets it before the database.
    std::unique_ptr<RecordSet> m_rs;

    // Category is always 1. A null author pointer becomes an invalid QVariant, so the column gets
    // SQL NULL and not empty text; the null-matching and null-first sort cases rely on that.
    void addBook(const char* no, const char* title, int qty, double price, const char* arrived,
                 const char* author)
    {
        m_db->connection().execute(
            QStringLiteral("INSERT INTO tblBooks (BookNo, BookTitle, Qty, Price, DateArrived, "
                           "Author, Category) VALUES (?, ?, ?, ?, ?, ?, 1)"),
            {QString::fromUtf8(no), QString::fromUtf8(title), qty, price,
             QString::fromUtf8(arrived),
             author ? QVariant(QString::fromUtf8(author)) : QVariant()});
    }

    // Walks the current view, filtered and sorted, with 0-based rows, while absolutePosition is
    // 1-based: position 1 is row 0. It reads displayText, not value, so it shows what the grid
    // shows.
    QString titles() const
    {
        QStringList list;
        for (int row = 0; row < m_rs->recordCount(); ++row)
            list << m_rs->displayText(row, m_rs->fieldIndex(QStringLiteral("BookNo")));
        return list.join(QLatin1Char(' '));
    }

private slots:
    // Books go in out of title order, so only the statement's ORDER BY puts B-3 ("alpha Centauri")
    // first. Its lowercase title still leads, so the title compare ignores case.
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_db->addCategory(QStringLiteral("Fiction"));
        addBook("B-1", "Beta Rays", 3, 9, "2021-06-30", nullptr);
        addBook("B-2", "Delta Blues", 5, 1, "2020-01-15", "Mia");
        addBook("B-3", "alpha Centauri", 1, 12.5, "2020-01-15", "Zed");
        addBook("B-4", "Épée Techniques", 4, 7.5, "2022-02-02", "émile");
        addBook("B-5", "Cabbages", 2, 30.25, "2019-12-31", "abe");
        // Grid kind. The empty-set case uses the two-argument constructor instead.
        m_rs = std::make_unique<RecordSet>(
            m_db->connection(), QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle ASC"),
            QVariantList{}, RecordSet::Kind::Grid);
    }
    // The set goes first because it holds the database's connection.
    void cleanup()
    {
        m_rs.reset();
        m_db.reset();
    }

    // Positions run from 1 to recordCount. Stepping before row 1 gives bof with position 0, and
    // stepping past the last row gives eof.
    void countAndNavigation()
    {
        QCOMPARE(m_rs->recordCount(), 5);
        QCOMPARE(titles(), QStringLiteral("B-3 B-1 B-5 B-2 B-4"));
        QCOMPARE(m_rs->absolutePosition(), 1);
        QVERIFY(!m_rs->bof() && !m_rs->eof());
        m_rs->movePrevious();
        QVERIFY(m_rs->bof());
        QCOMPARE(m_rs->absolutePosition(), 0);
        m_rs->moveLast();
        QCOMPARE(m_rs->value(QStringLiteral("BookNo")).toString(), QStringLiteral("B-4"));
        m_rs->moveNext();
        QVERIFY(m_rs->eof());
        // Reading a value at eof throws instead of returning an empty QVariant.
        QVERIFY_THROWS_EXCEPTION(DbError, m_rs->value(0));
        // Position 3 in title order is the third row, B-5 "Cabbages".
        m_rs->setAbsolutePosition(3);
        QCOMPARE(m_rs->value(0).toString(), QStringLiteral("B-5"));
        QCOMPARE(m_rs->fieldName(0), QStringLiteral("BookNo"));
        // The field name "price" finds the column Price, so name lookup ignores case.
        QCOMPARE(m_rs->value(QStringLiteral("price")).toDouble(), 30.25);
    }

    // With no rows, moves do nothing, bof and eof stay true together, and the position stays at 0.
    void emptySetIsAtBothEnds()
    {
        RecordSet rs(m_db->connection(), QStringLiteral("SELECT * FROM qryBook WHERE Qty > 99"));
        QCOMPARE(rs.recordCount(), 0);
        QVERIFY(rs.bof() && rs.eof());
        rs.moveFirst();
        rs.moveNext();
        QVERIFY(rs.bof() && rs.eof());
        QCOMPARE(rs.absolutePosition(), 0);
    }

    // start is the 1-based position find begins from; an empty found means find ended at eof. The
    // search takes in the current row and never wraps back to earlier rows.
    void find_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("found"); // BookNo, or empty for none (end of set)
        QTest::newRow("quoted text")
            << 1 << QStringLiteral("BookNo = 'B-2'") << QStringLiteral("B-2");
        QTest::newRow("text any case")
            << 1 << QStringLiteral("BookTitle = 'CABBAGES'") << QStringLiteral("B-5");
        // A bare number is compared as a number against the integer column Qty.
        QTest::newRow("bare number") << 1 << QStringLiteral("Qty = 4") << QStringLiteral("B-4");
        QTest::newRow("quoted number") << 1 << QStringLiteral("Qty = '2'") << QStringLiteral("B-5");
        QTest::newRow("contains") << 1 << QStringLiteral("BookTitle like *LUE*")
                                  << QStringLiteral("B-2");
        QTest::newRow("contains non-ascii any case")
            << 1 << QStringLiteral("BookTitle like *ÉPÉE*") << QStringLiteral("B-4");
        // Price 30.25 contains "25", so like on a number matches its text.
        QTest::newRow("contains in a number")
            << 1 << QStringLiteral("Price like *25*") << QStringLiteral("B-5");
        // Price 9 is shown as "9.00", and like looks in that shown text.
        QTest::newRow("contains money as shown")
            << 1 << QStringLiteral("Price like *9.00*") << QStringLiteral("B-1");
        // From position 2 (B-1), B-3 also arrived 2020-01-15 but sits at row 1, so the first match
        // is B-2 at position 4.
        QTest::newRow("from current row on")
            << 2 << QStringLiteral("DateArrived like #1/15/2020#") << QStringLiteral("B-2");
        // Start 4 is B-2 itself, and find stops there without moving.
        QTest::newRow("current row included")
            << 4 << QStringLiteral("BookNo = 'B-2'") << QStringLiteral("B-2");
        // B-3 is position 1, behind start 3, so the search runs to eof.
        QTest::newRow("before current row") << 3 << QStringLiteral("BookNo = 'B-3'") << QString();
        // Without stars, like matches the whole text, and case is ignored.
        QTest::newRow("like without wildcard")
            << 1 << QStringLiteral("BookTitle like delta blues") << QStringLiteral("B-2");
        QTest::newRow("prefix") << 1 << QStringLiteral("BookTitle like cab*")
                                << QStringLiteral("B-5");
        QTest::newRow("bare number like")
            << 1 << QStringLiteral("Qty like 3") << QStringLiteral("B-1");
        // From B-1, whose author is NULL, "**" would match any text. The null is skipped and B-5
        // is next.
        QTest::newRow("null never matches")
            << 2 << QStringLiteral("Author like **") << QStringLiteral("B-5");
        QTest::newRow("bracketed name")
            << 1 << QStringLiteral("[BookNo] = 'B-1'") << QStringLiteral("B-1");
        QTest::newRow("not found") << 1 << QStringLiteral("BookTitle like *zzz*") << QString();
    }
    // Nothing is sorted or filtered here, so positions follow the title order given above the
    // class.
    void find()
    {
        QFETCH(int, start);
        QFETCH(QString, criterion);
        QFETCH(QString, found);
        m_rs->setAbsolutePosition(start);
        m_rs->find(criterion);
        if (found.isEmpty()) {
            QVERIFY(m_rs->eof());
        } else {
            QVERIFY(!m_rs->eof());
            QCOMPARE(m_rs->value(QStringLiteral("BookNo")).toString(), found);
        }
    }

    // Three error kinds are expected: UnknownColumn for a missing name, InvalidCriterion for text
    // that can't be parsed, and TypeMismatch for a value the column's type can't take.
    void failuresAreMappedAndChangeNothing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<DbError::Kind>("kind");
        const auto unknown = DbError::Kind::UnknownColumn;
        const auto invalid = DbError::Kind::InvalidCriterion;
        const auto type = DbError::Kind::TypeMismatch;
        // Every criterion row is repeated for both find and filter, so both paths must report the
        // same kind.
        for (const char* op : {"find", "filter"}) {
            const QString o = QString::fromLatin1(op);
            QTest::addRow("%s unknown column", op)
                << o << QStringLiteral("Nothing like *a*") << unknown;
            QTest::addRow("%s no operator", op) << o << QStringLiteral("BookTitle") << invalid;
            QTest::addRow("%s odd operator", op)
                << o << QStringLiteral("BookTitle ~ 'a'") << invalid;
            QTest::addRow("%s no column", op) << o << QStringLiteral("= 'a'") << invalid;
            QTest::addRow("%s unclosed quote", op)
                << o << QStringLiteral("BookNo = 'B-1") << invalid;
            QTest::addRow("%s text for number", op) << o << QStringLiteral("Qty = 'many'") << type;
            QTest::addRow("%s bare text for number", op)
                << o << QStringLiteral("Qty like many") << type;
            // Month 13 and day 45 can't form a date, so this is a type mismatch and not a parse
            // error.
            QTest::addRow("%s impossible date", op)
                << o << QStringLiteral("DateArrived like #13/45/2020#") << type;
            // A #date# literal against a text column is refused, while a date column accepts date
            // text.
            QTest::addRow("%s date for text", op)
                << o << QStringLiteral("BookTitle like #1/1/2020#") << type;
        }
        QTest::newRow("sort unknown column")
            << QStringLiteral("sort") << QStringLiteral("Nothing Asc") << unknown;
        QTest::newRow("sort bad direction")
            << QStringLiteral("sort") << QStringLiteral("BookTitle Up") << invalid;
        // Five rows, so 6 is out of range. 0 is refused as well, even though absolutePosition
        // reports 0 at bof.
        QTest::newRow("position past end")
            << QStringLiteral("position") << QStringLiteral("6") << invalid;
        QTest::newRow("position zero")
            << QStringLiteral("position") << QStringLiteral("0") << invalid;
    }
    // Each case first sets up a non-default state to compare against afterwards.
    void failuresAreMappedAndChangeNothing()
    {
        QFETCH(QString, operation);
        QFETCH(QString, text);
        QFETCH(DbError::Kind, kind);
        // "*a*" keeps four titles ("Épée Techniques" has no a). Sorted by Qty Desc they are B-2
        // B-1 B-5 B-3, so position 2 is B-1.
        m_rs->setFilter(QStringLiteral("BookTitle like *a*"));
        m_rs->setSort(QStringLiteral("Qty Desc"));
        m_rs->setAbsolutePosition(2);
        const QString before = titles();
        try {
            if (operation == QLatin1String("find"))
                m_rs->find(text);
            else if (operation == QLatin1String("filter"))
                m_rs->setFilter(text);
            else if (operation == QLatin1String("sort"))
                m_rs->setSort(text);
            else
                m_rs->setAbsolutePosition(text.toInt());
            // Reached only if the operation returned normally.
            QFAIL("the operation should have failed");
        } catch (const DbError& error) {
            QCOMPARE(error.kind(), kind);
        }
        // After the throw, the rows, position, filter text and sort text are all as before.
        QCOMPARE(titles(), before);
        QCOMPARE(m_rs->absolutePosition(), 2);
        QCOMPARE(m_rs->filter(), QStringLiteral("BookTitle like *a*"));
        QCOMPARE(m_rs->sort(), QStringLiteral("Qty Desc"));
    }

    // Position 4 is B-2. "*ta*" keeps "alpha Centauri", "Beta Rays" and "Delta Blues", and the new
    // view starts at position 1, not at B-2's new position 3.
    void filterAndClear()
    {
        m_rs->setAbsolutePosition(4);
        m_rs->setFilter(QStringLiteral("BookTitle like *ta*"));
        QCOMPARE(titles(), QStringLiteral("B-3 B-1 B-2"));
        QCOMPARE(m_rs->absolutePosition(), 1);
        // A filter that leaves no rows puts the set at eof.
        m_rs->setFilter(QStringLiteral("BookTitle like *nothing here*"));
        QCOMPARE(m_rs->recordCount(), 0);
        QVERIFY(m_rs->eof());
        // Clearing from the empty view brings back all five rows with position 1 current.
        m_rs->clearFilter();
        QCOMPARE(m_rs->recordCount(), 5);
        QCOMPARE(m_rs->absolutePosition(), 1);
    }

    // A date typed into a search or filter of a date column means that calendar day in the
    // form the grid shows, ISO, or month/day/year as the dialog's hint writes it; other text
    // is looked for in what the grid shows.
    void datesAreReadInEveryTypedForm_data()
    {
        // locale becomes QLocale's default, which decides the shown date form. The C locale shows
        // "15 Jan 2020", and en_GB puts the day first.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("books");
        QTest::newRow("shown form")
            << QStringLiteral("C") << QStringLiteral("15 Jan 2020") << QStringLiteral("B-3 B-2");
        QTest::newRow("ISO") << QStringLiteral("C") << QStringLiteral("2020-01-15")
                             << QStringLiteral("B-3 B-2");
        QTest::newRow("as the hint writes it")
            << QStringLiteral("C") << QStringLiteral("1/15/2020") << QStringLiteral("B-3 B-2");
        // The two-digit year 19 is expected to mean 2019, matching B-5's 2019-12-31.
        QTest::newRow("two-digit year")
            << QStringLiteral("C") << QStringLiteral("12/31/19") << QStringLiteral("B-5");
        // "Jan" is no date, so it is looked for in the shown text. It hits both January 2020
        // books.
        QTest::newRow("part of the shown text")
            << QStringLiteral("C") << QStringLiteral("Jan") << QStringLiteral("B-3 B-2");
        QTest::newRow("day first, shown form")
            << QStringLiteral("en_GB") << QStringLiteral("15/01/2020") << QStringLiteral("B-3 B-2");
        QTest::newRow("day first, same both ways")
            << QStringLiteral("en_GB") << QStringLiteral("02/02/2022") << QStringLiteral("B-4");
        // In en_GB the text 6/30/2021 is still expected to find 30 June, B-1.
        QTest::newRow("day first, month first typed")
            << QStringLiteral("en_GB") << QStringLiteral("6/30/2021") << QStringLiteral("B-1");
        QTest::newRow("day first, ISO")
            << QStringLiteral("en_GB") << QStringLiteral("2019-12-31") << QStringLiteral("B-5");
    }
    // The same criterion goes through filter and through find from the first row. find must land
    // on the first book the filter kept.
    void datesAreReadInEveryTypedForm()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, books);
        QLocale::setDefault(QLocale(locale));
        m_rs->setFilter(QStringLiteral("DateArrived like *") + typed + QLatin1Char('*'));
        const QString found = titles();
        m_rs->clearFilter();
        m_rs->moveFirst();
        m_rs->find(QStringLiteral("DateArrived like *") + typed + QLatin1Char('*'));
        const QString first =
            m_rs->eof() ? QString() : m_rs->value(QStringLiteral("BookNo")).toString();
        // The default locale is put back before any QCOMPARE, so a failed compare, which returns
        // early, can't leave en_GB set for later cases.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(found, books);
        QCOMPARE(first, books.section(QLatin1Char(' '), 0, 0));
    }

    // Each setSort keeps the current record current, here B-5, wherever it moves in the new order.
    void sortKeepsCurrentRow()
    {
        m_rs->setAbsolutePosition(3); // B-5
        m_rs->setSort(QStringLiteral("Author Asc"));
        // No author first, then without regard to case.
        QCOMPARE(titles(), QStringLiteral("B-1 B-5 B-4 B-2 B-3"));
        QCOMPARE(m_rs->value(0).toString(), QStringLiteral("B-5"));
        // Prices 30.25, 12.50, 9, 7.5 and 1 give B-5 B-3 B-1 B-4 B-2.
        m_rs->setSort(QStringLiteral("Price Desc"));
        QCOMPARE(titles(), QStringLiteral("B-5 B-3 B-1 B-4 B-2"));
        // B-5 (2019) comes first. B-2 and B-3 tie on 2020-01-15 and Qty Desc puts B-2 (5) before
        // B-3 (1); then B-1 (2021) and B-4 (2022).
        m_rs->setSort(QStringLiteral("DateArrived Asc, Qty Desc"));
        QCOMPARE(titles(), QStringLiteral("B-5 B-2 B-3 B-1 B-4"));
        // A filter keeps the order.
        m_rs->setFilter(QStringLiteral("BookTitle like *ta*"));
        QCOMPARE(titles(), QStringLiteral("B-2 B-3 B-1"));
        // No order at all is the statement's own again.
        m_rs->clearFilter();
        // An empty sort text removes any set order.
        m_rs->setSort(QString());
        QCOMPARE(titles(), QStringLiteral("B-3 B-1 B-5 B-2 B-4"));
    }

    // Texts that differ only in case, accents or beyond the sixteenth byte, letters that fold
    // to ASCII and texts beyond ASCII: an order pinned here so a faster sort keeps it exactly.
    void sortOrderOfAwkwardTexts_data()
    {
        // books lists the five base books and the 26 added ones (A-10 to A-35) in the exact
        // expected order.
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("books");
        QTest::newRow("ascending")
            << QStringLiteral("Author Asc")
            << QStringLiteral(
                   "B-1 A-16 A-24 A-33 A-31 A-32 B-5 A-10 A-11 A-35 B-4 A-23 A-14 A-12 A-13 A-15 "
                   "A-19 A-20 B-2 A-25 A-26 A-17 A-18 A-22 A-21 B-3 A-27 A-28 A-29 A-30 A-34");
        QTest::newRow("descending")
            << QStringLiteral("Author Desc")
            << QStringLiteral(
                   "A-34 A-30 A-29 A-28 A-27 B-3 A-21 A-22 A-17 A-18 A-25 A-26 B-2 A-19 A-20 A-12 "
                   "A-13 A-15 A-14 A-23 A-10 A-11 A-35 B-4 B-5 A-32 A-31 A-33 A-16 A-24 B-1");
        // A lone combining mark has an empty key: it ties with the empty text whatever follows.
        QTest::newRow("then by another key")
            << QStringLiteral("Author Asc, Qty Desc")
            << QStringLiteral(
                   "B-1 A-24 A-16 A-33 A-31 A-32 B-5 B-4 A-11 A-35 A-10 A-23 A-14 A-12 A-15 A-13 "
                   "A-20 A-19 B-2 A-26 A-25 A-18 A-17 A-22 A-21 B-3 A-27 A-28 A-29 A-30 A-34");
    }
    // Authors are matched to book numbers by index: the author at index n gets book A-(10+n).
    void sortOrderOfAwkwardTexts()
    {
        QFETCH(QString, order);
        QFETCH(QString, books);
        const char* authors[] = {"Emile",
                                 "EMILE",
                                 "Jennifer Thompson",
                                 "jennifer thompsoN",
                                 "Jennifer Thompso",
                                 "Jennifer Thompso\u00f1",
                                 "",
                                 "\u017fmith",
                                 "Smith",
                                 "\u212aim",
                                 "Kim",
                                 "Stra\u00dfe",
                                 "Strasse",
                                 "\u0130pek",
                                 "\u0301",
                                 "\u00d3 S\u00failleabh\u00e1in and Jennifer Thompson",
                                 "O Suilleabhain and Jennifer Thompson",
                                 "Zo\u00eb",
                                 "Zoe Adams",
                                 "ZZZZZZZZZZZZZZZZa",
                                 "zzzzzzzzzzzzzzzzB",
                                 "a_b",
                                 "AAB",
                                 "a[b",
                                 "\u65e5\u672c",
                                 "\u00c9MILE"};
        int n = 0;
        for (const char* author : authors) {
            const QByteArray no = "A-" + QByteArray::number(10 + n);
            const QByteArray title = "T" + QByteArray::number(10 + n);
            // Qty cycles 0, 1, 2, so the "Qty Desc" row has ties on Author to break with a second
            // key.
            addBook(no.constData(), title.constData(), n % 3, 1, "2020-01-01", author);
            ++n;
        }
        // The set was loaded in init, so the added books only show after requery.
        m_rs->requery();
        m_rs->setSort(order);
        QCOMPARE(titles(), books);
    }

    // The filter folds a cell a code point at a time, or finds an ASCII needle among its bytes:
    // it has to find just what QString::toCaseFolded finds, letters folding into or out of ASCII
    // and four-byte ones included.
    void filterFindsWhatCaseFoldingFinds()
    {
        // QString() is a null cell that must match no needle. The other texts include letters
        // whose case folding changes length or leaves ASCII.
        const QStringList texts = {QStringLiteral("Kelvin \u212A"),
                                   QStringLiteral("\u017Fun"),
                                   QStringLiteral("STRASSE"),
                                   QStringLiteral("Stra\u00DFe"),
                                   QStringLiteral("\u1E9Eaal"),
                                   QStringLiteral("\u0130stanbul"),
                                   QStringLiteral("\u0131i"),
                                   QStringLiteral("\u03A3\u038A\u03A3\u03A5\u03A6\u039F\u03A3"),
                                   QStringLiteral("\u03C3\u03AF\u03C3\u03C5\u03C6\u03BF\u03C2"),
                                   QStringLiteral("\uFB01ne"),
                                   QStringLiteral("\u01C4emal"),
                                   QStringLiteral("\u01C5"),
                                   QStringLiteral("\u1F88"),
                                   QStringLiteral("\u00B5 micro"),
                                   QStringLiteral("\U00010400x"),
                                   QStringLiteral("\u24B6"),
                                   QStringLiteral("\u2126hm"),
                                   QStringLiteral("\u212B"),
                                   QStringLiteral("\uAB70"),
                                   QStringLiteral("\u13A0"),
                                   QStringLiteral("plain ASCII, abAB"),
                                   QString(),
                                   QStringLiteral("K"),
                                   QStringLiteral("Sk\u00E9\u212Aab")};
        // Each needle is tried as contains, prefix and suffix, so 27 needles give 81 filters over
        // the same rows.
        const QStringList needles = {
            QStringLiteral("k"),          QStringLiteral("K"),       QStringLiteral("s"),
            QStringLiteral("SS"),         QStringLiteral("\u00DF"),  QStringLiteral("\u1E9E"),
            QStringLiteral("i"),          QStringLiteral("\u0130"),  QStringLiteral("\u03C3"),
            QStringLiteral("\u03A3"),     QStringLiteral("\u03C2"),  QStringLiteral("\u01C6"),
            QStringLiteral("\u01C5"),     QStringLiteral("\u03BC"),  QStringLiteral("\u00B5"),
            QStringLiteral("\U00010428"), QStringLiteral("\u03C9"),  QStringLiteral("\u00E5"),
            QStringLiteral("\u13A0"),     QStringLiteral("\uAB70"),  QStringLiteral("ab"),
            QStringLiteral("fine"),       QStringLiteral("\u1F80"),  QStringLiteral("\u212A"),
            QStringLiteral("\u017F"),     QStringLiteral("\u00E9k"), QStringLiteral("ASCII")};
        std::vector<QStringList> rows;
        for (const QString& text : texts)
            rows.push_back({text});
        // A set built without a statement. openRows loads the column name and the rows straight
        // from memory.
        RecordSet set;
        set.openRows({{QStringLiteral("BookTitle")}}, rows);
        enum Mode { Contains, Prefix, Suffix };
        for (const QString& needle : needles) {
            for (const Mode mode : {Contains, Prefix, Suffix}) {
                const QString star = QStringLiteral("*");
                // For needle "SS": Contains gives "*SS*", Prefix gives "SS*" and Suffix gives
                // "*SS".
                const QString value = (mode == Prefix ? QString() : star) + needle +
                                      (mode == Suffix ? QString() : star);
                QStringList expected;
                for (const QString& text : texts) {
                    // The expected rows come from folding both sides with QString::toCaseFolded
                    // and testing in the mode chosen.
                    const QString t = text.toCaseFolded();
                    const QString n = needle.toCaseFolded();
                    if (!text.isNull() && (mode == Contains ? t.contains(n)
                                           : mode == Prefix ? t.startsWith(n)
                                                            : t.endsWith(n)))
                        expected << text;
                }
                set.setFilter(QStringLiteral("BookTitle like ") + value);
                QStringList found;
                for (int row = 0; row < set.recordCount(); ++row)
                    found << set.displayText(row, 0);
                // No sort is set, so the rows the filter keeps stay in the order of texts.
                QCOMPARE(found, expected);
            }
        }
    }

    // The code point by code point folding agrees with QString's for every code point.
    void foldingAgreesForEveryCodePoint()
    {
        // Reused across every call: foldUtf8 writes its result here.
        std::string folded;
        // Surrogates are skipped because a lone surrogate has no UTF-8 form.
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const QString point = QString::fromUcs4(&c, 1);
            const QByteArray utf8 = point.toUtf8();
            // For valid UTF-8, foldUtf8 must return true and give bytes equal to QString's folding
            // of the same code point.
            QVERIFY(CellText::foldUtf8({utf8.constData(), std::size_t(utf8.size())}, folded));
            if (QByteArrayView(folded.data(), qsizetype(folded.size())) !=
                point.toCaseFolded().toUtf8())
                QFAIL(qPrintable(QStringLiteral("U+%1").arg(quint32(c), 4, 16, QLatin1Char('0'))));
        }
        // What is not UTF-8 is left to QString.
        for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xE2\x84", "\xF4\x90\x80\x80", "\x80"})
            QVERIFY(!CellText::foldUtf8(bad, folded));
    }

    // "*a*" keeps four of the five books, and "Zanzibar" adds a fifth match.
    void requeryPicksUpChangesAndKeepsFilter()
    {
        m_rs->setFilter(QStringLiteral("BookTitle like *a*"));
        const int before = m_rs->recordCount();
        addBook("B-6", "Zanzibar", 1, 5, "2023-01-01", "Kim");
        m_rs->setAbsolutePosition(2);
        // requery keeps the filter text and the new row, but returns to position 1 instead of the
        // position 2 set just before.
        m_rs->requery();
        QCOMPARE(m_rs->recordCount(), before + 1);
        QCOMPARE(m_rs->absolutePosition(), 1);
        QCOMPARE(m_rs->filter(), QStringLiteral("BookTitle like *a*"));
    }

    // A move emits only currentChanged. A filter change replaces the rows and emits rowsReset
    // once.
    void signalsTellTheGrid()
    {
        QSignalSpy moved(m_rs.get(), &RecordSet::currentChanged);
        QSignalSpy reset(m_rs.get(), &RecordSet::rowsReset);
        m_rs->moveNext();
        QCOMPARE(moved.count(), 1);
        QCOMPARE(reset.count(), 0);
        // ">" is accepted here, unlike "~" in the failure table.
        m_rs->setFilter(QStringLiteral("Qty > 1"));
        QCOMPARE(reset.count(), 1);
    }

    // A column that repeats its values is held once per value: filter, sort and the rows a
    // screen writes after the load read it as any other.
    void repeatedValuesFilterSortAndTakeWrites()
    {
        // Sixty books cycle through three authors, 20 each. With the five base books that makes
        // 65.
        const char* const authors[] = {"Émile Zola", "Ōe Kenzaburō", "ada"};
        for (int i = 0; i < 60; ++i)
            addBook(qPrintable(QStringLiteral("B-%1").arg(100 + i)),
                    qPrintable(QStringLiteral("Title %1").arg(i)), 1 + i % 3, 5, "2020-01-01",
                    authors[i % 3]);
        m_rs->requery();
        const int author = m_rs->fieldIndex(QStringLiteral("Author"));

        // "*ōe*" matches only "Ōe Kenzaburō": its capital Ō folds to ō.
        m_rs->setFilter(QStringLiteral("Author like *ōe*"));
        QCOMPARE(m_rs->recordCount(), 20);
        // All 20 rows share one author, so the first row shows that author.
        m_rs->setSort(QStringLiteral("Author Desc, BookNo Asc"));
        QCOMPARE(m_rs->displayText(0, author), QStringLiteral("Ōe Kenzaburō"));

        // Written straight to the table, so the set only learns of the row through appendRecord.
        m_db->connection().execute(
            QStringLiteral("INSERT INTO tblBooks (BookNo, BookTitle, Author) VALUES (?, ?, ?)"),
            {QStringLiteral("B-200"), QStringLiteral("Late"), QStringLiteral("Ōe Kenzaburō")});
        const Query row{QStringLiteral("SELECT * FROM qryBook WHERE BookNo = ?"),
                        {QStringLiteral("B-200")}};
        // The query's row is added at the end and becomes current, so the count and position are
        // both 21.
        m_rs->appendRecord(row);
        QCOMPARE(m_rs->recordCount(), 21);
        QCOMPARE(m_rs->absolutePosition(), 21);
        QCOMPARE(m_rs->value(QStringLiteral("BookNo")).toString(), QStringLiteral("B-200"));

        m_db->connection().execute(
            QStringLiteral("UPDATE tblBooks SET Author = ? WHERE BookNo = ?"),
            {QStringLiteral("Zoë"), QStringLiteral("B-200")});
        // Re-reads the current record through the same query. The new author "Zoë" is not one of
        // the three repeated values.
        m_rs->replaceCurrentRecord(row);
        QCOMPARE(m_rs->value(QStringLiteral("Author")).toString(), QStringLiteral("Zoë"));

        // 5 + 60 + 1 = 66 rows. In Author Asc the NULL author (B-1) comes first and "Zoë" last, at
        // row 65.
        m_rs->clearFilter();
        m_rs->setSort(QStringLiteral("Author Asc"));
        QCOMPARE(m_rs->recordCount(), 66);
        QVERIFY(m_rs->isNull(0, author)); // the book without an author
        QCOMPARE(m_rs->displayText(65, author), QStringLiteral("Zoë"));
        // The filter still finds the 20 "Émile Zola" rows after the append and replace.
        m_rs->setFilter(QStringLiteral("Author like *ZOLA*"));
        QCOMPARE(m_rs->recordCount(), 20);
    }

    void valuesAreTypedAndShown()
    {
        m_rs->setAbsolutePosition(1); // B-3
        // An integer column reads back as a LongLong QVariant.
        QCOMPARE(m_rs->value(QStringLiteral("Qty")).typeId(), int(QMetaType::LongLong));
        QCOMPARE(m_rs->value(QStringLiteral("DateArrived")).toDate(), QDate(2020, 1, 15));
        const int price = m_rs->fieldIndex(QStringLiteral("Price"));
        // Row 0 is B-3, whose 12.5 is shown with two decimals. Row 1 is B-1, whose 9 shows as
        // "9.00".
        QCOMPARE(m_rs->displayText(0, price), QStringLiteral("12.50"));
        QCOMPARE(m_rs->displayText(1, price), QStringLiteral("9.00"));
        const int arrived = m_rs->fieldIndex(QStringLiteral("DateArrived"));
        QVERIFY(m_rs->displayText(0, arrived).contains(QLatin1String("2020")));
    }
};
SHELVANE_TEST(RecordSetTest)

#include "test_recordset.moc"

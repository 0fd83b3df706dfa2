/*
 * Tests the label and card sheet builders without a database, and the queries that feed them with
 * one. The slots cover the built-in templates' geometry, where labels land from a start position,
 * which keys are left out with a warning, bar widths and quiet zones, title fitting, author
 * letters and card contents. Page items are laid out in points while templates are in millimetres,
 * so the helpers convert each barcode's rectangle and map it back to the sheet position holding
 * it. Placement is then compared as (position, key) pairs. LabelRowsTest fills a TestDatabase and
 * reads rows through db_connection.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/library/Globals.h"

#include "reports/LabelSheet.h"
#include "reports/LabelTemplate.h"

#include <QTest>

using namespace labels;
using reports::ReportItem;
using reports::ReportPage;

namespace {

// 72 points to the inch over 25.4 mm to the inch, about 2.835 points per millimetre.
constexpr qreal PointsPerMm = 72 / 25.4;

QStringList words(const char* text)
{
    // Splits on single blanks, so "B-1 B-2" gives two entries; a double blank would add an empty
    // one.
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

LabelTemplate builtIn(const QString& name)
{
    const std::optional<LabelTemplate> sheet = templateNamed(name);
    // qFatal stops the whole run rather than failing one test, so an unknown name ends every
    // remaining test.
    if (!sheet)
        qFatal("no template %s", qPrintable(name));
    return *sheet;
}

QList<LabelRows::BookLabelRow> booksNumbered(const QStringList& numbers)
{
    QList<LabelRows::BookLabelRow> rows;
    // Every row gets the same author and category, and a title built from its number, e.g. "B-2"
    // gives "Title of B-2".
    for (const QString& n : numbers)
        rows.append({n, QStringLiteral("Title of ") + n, QStringLiteral("Rizal, José"),
                     QStringLiteral("Fiction")});
    return rows;
}

QRectF inMm(const QRectF& points)
{
    // Every coordinate is divided by PointsPerMm, so a rectangle 72 points wide comes out 25.4 mm
    // wide.
    return {points.x() / PointsPerMm, points.y() / PointsPerMm, points.width() / PointsPerMm,
            points.height() / PointsPerMm};
}

// The position on the sheet of every barcode of a page, with its key.
QList<std::pair<int, QString>> barcodesOn(const ReportPage& page, const LabelTemplate& sheet)
{
    QList<std::pair<int, QString>> found;
    for (const ReportItem& item : page.items) {
        // Only bar items count; the key, title and other texts of a label are skipped.
        if (item.kind != ReportItem::Kind::Bars)
            continue;
        const QRectF mm = inMm(item.rect);
        // Each content rectangle is widened by 0.01 mm on every side, so the rounding of the
        // point-to-millimetre division cannot drop a barcode lying on its edge. Pairs follow the
        // order of page.items, and each position whose widened rectangle holds the bars adds one
        // pair.
        for (int p = 0; p < sheet.perPage(); ++p)
            if (sheet.contentRect(p).adjusted(-0.01, -0.01, 0.01, 0.01).contains(mm))
                found.append({p, item.text});
    }
    return found;
}

} // namespace

class LabelsTest : public QObject {
    Q_OBJECT
private slots:
    // Each sheet as sold: where its first, second and last labels stand, that the labels fill
    // the page without running off it, and that nothing is printed where printers cannot.
    void templatesPlaceTheirLabels_data()
    {
        // For label 0 the whole rectangle in millimetres is checked; for the second and last
        // labels only the top-left corner.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<QRectF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<QPointF>("last");
        // Worked check: three labels of 70 mm fill A4's 210 mm, and seven rows of 42.3 mm from a
        // top of 0.45 end at 296.55, leaving 0.45 mm below. The last label stands at x = 2 × 70 =
        // 140 and y = 0.45 + 6 × 42.3 = 254.25.
        QTest::newRow("A4-3x7") << QStringLiteral("A4-3x7") << 21 << QRectF(0, 0.45, 70, 42.3)
                                << QPointF(70, 0.45) << QPointF(140, 254.25);
        QTest::newRow("A4-3x8") << QStringLiteral("A4-3x8") << 24 << QRectF(0, 4.5, 70, 36)
                                << QPointF(70, 4.5) << QPointF(140, 256.5);
        QTest::newRow("A4-3x10") << QStringLiteral("A4-3x10") << 30 << QRectF(0, 0, 70, 29.7)
                                 << QPointF(70, 0) << QPointF(140, 267.3);
        // Second x is 4.65 + 99.1 plus a 2.5 mm gap = 106.25; the rows touch, so the last y is
        // 15.15 + 6 × 38.1 = 243.75.
        QTest::newRow("A4-2x7") << QStringLiteral("A4-2x7") << 14 << QRectF(4.65, 15.15, 99.1, 38.1)
                                << QPointF(106.25, 15.15) << QPointF(106.25, 243.75);
        // No gaps here: x = 8 + 3 × 48.5 = 153.5 and y = 21.5 + 9 × 25.4 = 250.1 for the last
        // label.
        QTest::newRow("A4-4x10") << QStringLiteral("A4-4x10") << 40 << QRectF(8, 21.5, 48.5, 25.4)
                                 << QPointF(56.5, 21.5) << QPointF(153.5, 250.1);
        QTest::newRow("letter-3x10")
            << QStringLiteral("letter-3x10") << 30 << QRectF(4.7625, 12.7, 66.675, 25.4)
            << QPointF(74.6125, 12.7) << QPointF(144.4625, 241.3);
        // Two cards across, 19.4 + 85.6 = 105 for the second, and five rows down: 13.5 + 4 × 54 =
        // 229.5, giving ten per page.
        QTest::newRow("card") << QStringLiteral("card") << 10 << QRectF(19.4, 13.5, 85.6, 54)
                              << QPointF(105, 13.5) << QPointF(105, 229.5);
    }
    void templatesPlaceTheirLabels()
    {
        QFETCH(QString, name);
        QFETCH(int, perPage);
        QFETCH(QRectF, first);
        QFETCH(QPointF, second);
        QFETCH(QPointF, last);
        // The name is looked up in upper case and then compared with the row's own spelling, so
        // the lookup is expected to ignore case.
        const LabelTemplate sheet = builtIn(name.toUpper());
        QCOMPARE(sheet.name, name);
        QCOMPARE(sheet.perPage(), perPage);
        // An empty answer from whyUnusable means the built-in sheet passes the same checks a
        // user's template would.
        QVERIFY(whyUnusable(sheet).isEmpty());
        // Corners count as equal when their x and y differences together stay under 0.001 mm.
        const auto near = [](QPointF a, QPointF b) { return (a - b).manhattanLength() < 0.001; };
        QVERIFY(near(sheet.labelRect(0).topLeft(), first.topLeft()));
        QVERIFY(qFuzzyCompare(sheet.labelRect(0).size().width(), first.width()));
        QVERIFY(qFuzzyCompare(sheet.labelRect(0).size().height(), first.height()));
        QVERIFY2(near(sheet.labelRect(1).topLeft(), second),
                 qPrintable(QString::number(sheet.labelRect(1).x())));
        QVERIFY2(near(sheet.labelRect(perPage - 1).topLeft(), last),
                 qPrintable(QStringLiteral("%1, %2")
                                .arg(sheet.labelRect(perPage - 1).x())
                                .arg(sheet.labelRect(perPage - 1).y())));
        const QRectF page(QPointF(0, 0), sheet.page);
        // Printers are taken to leave 4 mm at each edge unprinted. Labels may reach the paper's
        // edge, as A4-3x10's first one does at (0, 0), but their content must stay inside that
        // area.
        const QRectF printable = page.adjusted(4, 4, -4, -4);
        for (int p = 0; p < perPage; ++p) {
            QVERIFY(page.adjusted(-0.001, -0.001, 0.001, 0.001).contains(sheet.labelRect(p)));
            QVERIFY2(printable.contains(sheet.contentRect(p)), qPrintable(QString::number(p)));
        }
    }

    // The labels before the start position stay empty; the rest follow in order, over as many
    // pages as they need.
    void startPositionLeavesLabelsEmpty()
    {
        const LabelTemplate sheet = builtIn(QStringLiteral("A4-3x7"));
        const QStringList numbers{QStringLiteral("B-0001 A"), QStringLiteral("B-0002"),
                                  QStringLiteral("B-0003"), QStringLiteral("B-0004")};
        // Start position 19 is the 19th label, index 18: positions 18 to 20 take the first three
        // keys and the fourth goes to position 0 of a new page.
        const LabelSheet labels = bookLabels(booksNumbered(numbers), {sheet, 19});
        QVERIFY(labels.warnings.isEmpty());
        QCOMPARE(labels.labels, 4);
        QCOMPARE(labels.document.pageCount(), 2);
        const QList<std::pair<int, QString>> first{
            {18, numbers[0]}, {19, numbers[1]}, {20, numbers[2]}};
        QCOMPARE(barcodesOn(labels.document.page(0), sheet), first);
        const QList<std::pair<int, QString>> second{{0, numbers[3]}};
        QCOMPARE(barcodesOn(labels.document.page(1), sheet), second);
        // The second page's row range is expected to be (3, 4), covering only the fourth row,
        // index 3.
        QCOMPARE(labels.document.rows(1), std::make_pair(3, 4));
        // Every text of a label stays inside it.
        for (const ReportItem& item : labels.document.page(0).items) {
            // Padding is trimmed from both sides first, so a text box may reach Padding past its
            // label's content. Positions 18 to 20 are the sheet's last row, so their union is one
            // strip.
            const QRectF mm = inMm(item.rect.adjusted(reports::Padding, 0, -reports::Padding, 0));
            QVERIFY2(sheet.contentRect(18).united(sheet.contentRect(20)).contains(mm),
                     qPrintable(item.control));
        }

        // A start past the sheet's 21 labels gives one warning, and the first label goes to the
        // last position, 20.
        const LabelSheet beyond = bookLabels(booksNumbered(numbers), {sheet, 30});
        QCOMPARE(beyond.warnings.size(), 1);
        QCOMPARE(barcodesOn(beyond.document.page(0), sheet).value(0).first, 20);
    }

    // A key no scanner would give back as it is, or too long for the label, is named in a
    // warning and its label left out: the next one takes its place.
    void keysThatCannotScanAreLeftOut_data()
    {
        QTest::addColumn<QString>("sheetName");
        QTest::addColumn<Symbology>("symbology");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("why");
        // The why column is text the warning must contain: the bad character in curly quotes, the
        // tab's code point, the symbology's name, a bar width, or "empty".
        QTest::newRow("not ASCII") << QStringLiteral("A4-3x7") << Symbology::Code128
                                   << QStringLiteral("Ñ-1") << QStringLiteral("\u201cÑ\u201d");
        QTest::newRow("tab") << QStringLiteral("A4-3x7") << Symbology::Code128
                             << QStringLiteral("B\t1") << QStringLiteral("U+0009");
        QTest::newRow("lower case in Code 39")
            << QStringLiteral("A4-3x7") << Symbology::Code39 << QStringLiteral("b-1")
            << QStringLiteral("Code 39");
        QTest::newRow("too long for the label")
            << QStringLiteral("A4-4x10") << Symbology::Code128 << QStringLiteral("ABCDEFGHIJKLMNOP")
            << QStringLiteral("0.25 mm");
        // An empty key has nothing to quote, so only the word "empty" is looked for in its
        // warning.
        QTest::newRow("empty") << QStringLiteral("card") << Symbology::Code128 << QString()
                               << QStringLiteral("empty");
    }
    void keysThatCannotScanAreLeftOut()
    {
        QFETCH(QString, sheetName);
        QFETCH(Symbology, symbology);
        QFETCH(QString, bad);
        QFETCH(QString, why);
        const LabelTemplate sheet = builtIn(sheetName);
        // No start is given, so the first key takes position 0, the bad one is skipped and the
        // third moves up to position 1.
        SheetOptions options{sheet};
        options.symbology = symbology;
        const QStringList numbers{QStringLiteral("B-0001 A"), bad, QStringLiteral("B-2")};
        const LabelSheet labels = bookLabels(booksNumbered(numbers), options);
        QCOMPARE(labels.labels, 2);
        QCOMPARE(labels.warnings.size(), 1);
        QVERIFY2(labels.warnings[0].contains(why), qPrintable(labels.warnings[0]));
        if (!bad.isEmpty())
            QVERIFY(labels.warnings[0].contains(bad));
        const QList<std::pair<int, QString>> placed{{0, numbers[0]}, {1, numbers[2]}};
        QCOMPARE(barcodesOn(labels.document.page(0), sheet), placed);
    }

    // Bars are never narrower than scanners read, keep their quiet zones on the label, and
    // the key is printed under them.
    void barsAreWideEnoughWithQuietZones()
    {
        // Each template is tried with both symbologies and one key of capitals, digits, a hyphen
        // and a blank, which no warning is expected for.
        for (const LabelTemplate& sheet : builtInTemplates()) {
            for (const Symbology symbology : {Symbology::Code128, Symbology::Code39}) {
                SheetOptions options{sheet};
                options.symbology = symbology;
                const LabelSheet labels =
                    bookLabels(booksNumbered({QStringLiteral("B-0001 A")}), options);
                QVERIFY2(labels.warnings.isEmpty(), qPrintable(sheet.name));
                const ReportPage page = labels.document.page(0);
                const ReportItem* bars =
                    page.find(QStringLiteral("label"), QStringLiteral("barcode"));
                QVERIFY(bars);
                // The starting values are passed on the first bar, so any real bar replaces them.
                qreal narrowest = 1e9, left = 1e9, right = 0;
                for (const QRectF& bar : bars->bars) {
                    narrowest = std::min(narrowest, bar.width() / PointsPerMm);
                    // Bar rectangles are compared with the item's width, so their x values are
                    // taken from the item's left edge.
                    left = std::min(left, bar.left());
                    right = std::max(right, bar.right());
                }
                QVERIFY2(narrowest >= NarrowestBarMm - 1e-6, qPrintable(sheet.name));
                // The quiet zone on each side must be at least ten narrowest bars; with a 0.3 mm
                // bar that is 3 mm, about 8.5 points.
                QVERIFY(left >= 10 * narrowest * PointsPerMm - 1e-6);
                QVERIFY(bars->rect.width() - right >= 10 * narrowest * PointsPerMm - 1e-6);
                // The whole bars item, quiet zones included, must lie in the first label's
                // content.
                QVERIFY(sheet.contentRect(0).contains(inMm(bars->rect)));
                const ReportItem* key = page.find(QStringLiteral("label"), QStringLiteral("key"));
                QVERIFY(key);
                QCOMPARE(key->text, QStringLiteral("B-0001 A"));
                // The printed key starts at or below the bottom of the bars, never over them.
                QVERIFY(key->rect.top() >= bars->rect.bottom() - 1e-6);
            }
        }
    }

    // A long title is shrunk a little, then cut after a whole word; a title that fits stays.
    void titleIsFitted()
    {
        // A4-4x10 has the narrowest labels of the sheets above, 48.5 mm, so titles have the least
        // room.
        const LabelTemplate sheet = builtIn(QStringLiteral("A4-4x10"));
        const QString longTitle = QStringLiteral("The Adventures of Huckleberry Finn, told by "
                                                 "himself, with illustrations");
        const QString nearlyFits = QStringLiteral("Noli Me Tangere, a novel in two parts");
        QList<LabelRows::BookLabelRow> rows =
            booksNumbered({QStringLiteral("B-1"), QStringLiteral("B-2"), QStringLiteral("B-3")});
        rows[0].title = longTitle;
        rows[1].title = nearlyFits;
        rows[2].title = QStringLiteral("Short");
        const QStringList titles =
            bookLabels(rows, {sheet})
                .document.texts(QStringLiteral("label"), QStringLiteral("title"));
        QCOMPARE(titles.size(), 3);
        QVERIFY2(titles[0].endsWith(QStringLiteral("\u2026")), qPrintable(titles[0]));
        // The ellipsis is dropped, leaving the part of the title that was kept.
        const QString kept = titles[0].chopped(1);
        QVERIFY(longTitle.startsWith(kept));
        // The character after the kept part must be a blank, or a comma with a blank after it. For
        // "The Adventures of Huckleberry Finn", the comma is skipped and the blank after it
        // checked, so the cut falls after a whole word.
        QCOMPARE(longTitle.at(kept.size() + (longTitle.at(kept.size()) == QLatin1Char(','))),
                 QLatin1Char(' '));
        QCOMPARE(titles[1], nearlyFits);
        QCOMPARE(titles[2], QStringLiteral("Short"));

        const ReportPage page = bookLabels(rows, {sheet}).document.page(0);
        // Room is the label's width less an inset on each side, converted to points to match
        // textWidth.
        const qreal room = (sheet.label.width() - 2 * sheet.inset) * PointsPerMm;
        QList<qreal> scales;
        for (const ReportItem& item : page.items)
            if (item.control == QLatin1String("title")) {
                // Every title, cut or not, must fit the room at the scale it was given.
                QVERIFY(reports::textWidth(item.text, item.style, item.scale) <= room);
                scales << item.scale;
            }
        // Cut at the smallest type, shrunk a little, and whole.
        QVERIFY(scales[0] < scales[1]);
        QVERIFY(scales[1] < scales[2]);
    }

    void fittedCutsAWordTooLongAtWholeCharacters()
    {
        // A single long word has no blank to cut at, so it is still cut and ends in an ellipsis.
        // The result must fit 40 at the returned scale, and no high surrogate may be left without
        // its pair before the ellipsis.
        const auto [text, scale] =
            fitted(QStringLiteral("Ñandúes\u0301lengthened"), reports::TextStyle::Body, 1, 0.8, 40);
        QVERIFY(text.endsWith(QStringLiteral("\u2026")));
        QVERIFY(reports::textWidth(text, reports::TextStyle::Body, scale) <= 40);
        QVERIFY(!text.chopped(1).back().isHighSurrogate());
    }

    void authorLettersComeFromTheSurname_data()
    {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("letters");
        // Three letters in capitals from the surname: the part before a comma, or else the last
        // word. An apostrophe is dropped, and no author gives no letters.
        QTest::newRow("surname first") << QStringLiteral("Rizal, José") << QStringLiteral("RIZ");
        QTest::newRow("surname last") << QStringLiteral("José Rizal") << QStringLiteral("RIZ");
        QTest::newRow("apostrophe") << QStringLiteral("O'Brien, Flann") << QStringLiteral("OBR");
        QTest::newRow("one word") << QStringLiteral("Homer") << QStringLiteral("HOM");
        QTest::newRow("none") << QString() << QString();
    }
    void authorLettersComeFromTheSurname()
    {
        QFETCH(QString, author);
        QFETCH(QString, letters);
        QCOMPARE(authorLetters(author), letters);
    }

    // A card carries the institution, the student and the barcode of the ID.
    void cardCarriesStudent()
    {
        const LabelTemplate sheet = builtIn(QStringLiteral("card"));
        const LabelSheet cards =
            libraryCards(QStringLiteral("Ostrel High School"),
                         {{QStringLiteral("2024-0007"), QStringLiteral("Maria Clara"),
                           QStringLiteral("BSEd"), QStringLiteral("2nd Year")}},
                         {sheet});
        const ReportPage page = cards.document.page(0);
        // Each card text is found by its control name in the "label" section.
        QCOMPARE(page.text(QStringLiteral("label"), QStringLiteral("institution")),
                 QStringLiteral("Ostrel High School"));
        QCOMPARE(page.text(QStringLiteral("label"), QStringLiteral("name")),
                 QStringLiteral("Maria Clara"));
        QCOMPARE(page.text(QStringLiteral("label"), QStringLiteral("course")),
                 QStringLiteral("BSEd"));
        QCOMPARE(page.text(QStringLiteral("label"), QStringLiteral("level")),
                 QStringLiteral("2nd Year"));
        QCOMPARE(page.text(QStringLiteral("label"), QStringLiteral("key")),
                 QStringLiteral("2024-0007"));
        QCOMPARE(barcodesOn(page, sheet),
                 (QList<std::pair<int, QString>>{{0, QStringLiteral("2024-0007")}}));
        // The paper is the sheet's own, without margins.
        QCOMPARE(cards.paper.fullRect(QPageLayout::Millimeter).size(), QSizeF(210, 297));
        QCOMPARE(cards.paper.margins(), QMarginsF(0, 0, 0, 0));
    }
};
SHELVANE_TEST(LabelsTest)

// What the labels and cards are read from, on either engine.
class LabelRowsTest : public QObject {
    Q_OBJECT

    static QStringList numbersOf(const QList<LabelRows::BookLabelRow>& rows)
    {
        QStringList numbers;
        for (const LabelRows::BookLabelRow& row : rows)
            numbers << row.bookNo;
        return numbers;
    }

private slots:
    void booksAsChosen()
    {
        TestDatabase db;
        db.addLists();
        // After the title, the numbers are copies: B-2 has three, B-1 none and B-3 two.
        db.addBook(QStringLiteral("B-2"), QStringLiteral("Second"), 1, 3);
        db.addBook(QStringLiteral("B-1"), QStringLiteral("First"), 1, 0,
                   QStringLiteral("Rizal, José"));
        db.addBook(QStringLiteral("B-3"), QStringLiteral("Third"), 1, 2);
        db_connection.execute(
            QStringLiteral("UPDATE tblBooks SET DateArrived = ? WHERE BookNo = ?"),
            {QStringLiteral("2026-09-01"), QStringLiteral("B-3")});
        using Which = LabelRows::BookChoice::Which;

        // An empty choice lists every book ordered by number, not in the order they were added.
        const QList<LabelRows::BookLabelRow> all = LabelRows::books(db_connection, {});
        QCOMPARE(numbersOf(all), words("B-1 B-2 B-3"));
        QCOMPARE(all[0].title, QStringLiteral("First"));
        QCOMPARE(all[0].author, QStringLiteral("Rizal, José"));
        QCOMPARE(all[0].category, QStringLiteral("Fiction"));

        LabelRows::BookChoice copies;
        copies.perCopy = true; // a book with no copies counted still gets its label
        // B-1 still gets one label with no copies counted, while B-2 and B-3 get one per copy.
        QCOMPARE(numbersOf(LabelRows::books(db_connection, copies)),
                 words("B-1 B-2 B-2 B-2 B-3 B-3"));

        LabelRows::BookChoice since{Which::ArrivedSince, {}, QDate(2026, 9, 1)};
        // Only B-3 arrived on the given day and it is returned, so the bound includes that day.
        QCOMPARE(numbersOf(LabelRows::books(db_connection, since)), words("B-3"));

        LabelRows::BookChoice these{Which::These, words("B-3 NONE B-1")};
        // A list keeps its own order, and a number missing from the table, NONE here, is dropped
        // without an error.
        QCOMPARE(numbersOf(LabelRows::books(db_connection, these)), words("B-3 B-1"));
    }

    void cardsAsChosen()
    {
        TestDatabase db;
        db.addLists();
        db.addCourse(QStringLiteral("ABM"));
        db.addLevel(QStringLiteral("Second"));
        // After the name come the course and level numbers; S-2's course and level are ABM and
        // Second, as all[0] shows.
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Zamora"), 1, 1);
        db.addStudent(QStringLiteral("S-2"), QStringLiteral("Abad"), 2, 2);
        db.addStudent(QStringLiteral("S-3"), QStringLiteral("Bato"), 1, 2);
        db_connection.execute(QStringLiteral("UPDATE tblLibrarySetup SET InstitutionName = ?"),
                              {QStringLiteral("Ostrel High School")});
        using Which = LabelRows::CardChoice::Which;
        const auto ids = [](const QList<LabelRows::CardRow>& rows) {
            QStringList list;
            for (const LabelRows::CardRow& row : rows)
                list << row.studentId;
            return list;
        };
        // By course, then level, then name, as a class hands them out.
        const QList<LabelRows::CardRow> all = LabelRows::cards(db_connection, {});
        // ABM sorts before BSIT, so S-2 comes first. Within BSIT, S-1 comes before S-3 although
        // "Bato" sorts before "Zamora", so level decides before name.
        QCOMPARE(ids(all), words("S-2 S-1 S-3"));
        QCOMPARE(all[0].course, QStringLiteral("ABM"));
        QCOMPARE(all[0].level, QStringLiteral("Second"));
        QCOMPARE(ids(LabelRows::cards(db_connection, {Which::Course, {}, QStringLiteral("BSIT")})),
                 words("S-1 S-3"));
        // A level filter keeps the usual order: S-2 under ABM, then S-3 under BSIT.
        QCOMPARE(ids(LabelRows::cards(db_connection, {Which::Level, {}, QStringLiteral("Second")})),
                 words("S-2 S-3"));
        QCOMPARE(ids(LabelRows::cards(db_connection, {Which::These, words("S-3 S-1")})),
                 words("S-3 S-1"));
        QCOMPARE(LabelRows::institutionName(db_connection), QStringLiteral("Ostrel High School"));
    }
};
SHELVANE_TEST(LabelRowsTest)

#include "test_labels.moc"

#include "PdfScan.h"
#include "TestRegistry.h"

#include "reports/LabelSheet.h"
#include "reports/LabelTemplate.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace labels;

namespace {

// Keys as libraries write them, with blanks and hyphens; none is part of another.
const QStringList Keys{QStringLiteral("B-0001 A"), QStringLiteral("QA76-9 X"),
                       QStringLiteral("2024-0117"), QStringLiteral("REF 12"),
                       QStringLiteral("Z-55")};
// No scanner gives this one back as it is.
const QString NotAscii = QStringLiteral("\u00d1-1");

// The page's size in points as pdfinfo gives it.
QSizeF pageSize(const QString& info)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(info);
    return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

} // namespace

// What is printed scans back as the right book or student: every sheet's PDF is rendered as a
// printer would, and every barcode read with a scanner's decoder.
class LabelScansTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (const QString missing = PdfScan::missingTools(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
    }

    void everyLabelScansBack_data()
    {
        QTest::addColumn<QString>("sheetName");
        QTest::addColumn<Symbology>("symbology");
        for (const LabelTemplate& sheet : builtInTemplates())
            QTest::newRow(qPrintable(sheet.name)) << sheet.name << Symbology::Code128;
        QTest::newRow("A4-4x10 Code 39") << QStringLiteral("A4-4x10") << Symbology::Code39;
    }
    // Starting two labels before a sheet's end, the labels run onto a second page: each key
    // is read exactly once, under its bars the same key in type, and the one with a character
    // no scanner gives back is named and left out.
    void everyLabelScansBack()
    {
        QFETCH(QString, sheetName);
        QFETCH(Symbology, symbology);
        const LabelTemplate sheet = *templateNamed(sheetName);
        SheetOptions options{sheet, sheet.perPage() - 2, symbology};
        QStringList given = Keys;
        given.insert(2, NotAscii);

        LabelSheet labels;
        if (sheet.name == QLatin1String("card")) {
            QList<LabelRows::CardRow> rows;
            for (const QString& key : given)
                rows.append({key, QStringLiteral("Student ") + QString::number(rows.size()),
                             QStringLiteral("Course"), QStringLiteral("Level")});
            labels = libraryCards(QStringLiteral("Ostrel High School"), rows, options);
        } else {
            QList<LabelRows::BookLabelRow> rows;
            for (const QString& key : given)
                rows.append({key, QStringLiteral("Book ") + QString::number(rows.size()),
                             QStringLiteral("Rizal, José"), QStringLiteral("Fiction")});
            options.authorLetters = options.category = true;
            labels = bookLabels(rows, options);
        }
        QCOMPARE(labels.labels, Keys.size());
        QCOMPARE(labels.warnings.size(), 1);
        QVERIFY(labels.warnings[0].contains(NotAscii));
        QCOMPARE(labels.document.pageCount(), 2);

        const QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
        writePdf(labels, pdf);

        QStringList scanned = PdfScan::barcodes(pdf);
        scanned.sort();
        QStringList expected = Keys;
        expected.sort();
        QCOMPARE(scanned, expected);

        const QString text = PdfScan::text(pdf);
        for (const QString& key : Keys)
            QVERIFY2(text.count(key) == 1, qPrintable(key + QStringLiteral(" in:\n") + text));
        QVERIFY(!text.contains(NotAscii));

        // The page is the sheet's own, to the point.
        const QSizeF points = pageSize(PdfScan::info(pdf));
        QVERIFY2(qAbs(points.width() - sheet.page.width() * 72 / 25.4) < 1 &&
                     qAbs(points.height() - sheet.page.height() * 72 / 25.4) < 1,
                 qPrintable(PdfScan::info(pdf)));
    }

    // The reader is told to print at 100%, in the file's metadata and never on the sheet.
    void pdfAsksForActualSize()
    {
        const QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
        writePdf(bookLabels({{QStringLiteral("B-1"), {}, {}, {}}},
                            {*templateNamed(QStringLiteral("A4-3x7"))}),
                 pdf);
        QVERIFY(PdfScan::info(pdf, true).contains(QStringLiteral("print at 100%, no fitting")));
        QVERIFY(!PdfScan::text(pdf).contains(QStringLiteral("100%")));
        QCOMPARE(QFile(pdf).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFileDevice::Permissions());
    }
};
SHELVANE_TEST(LabelScansTest)

#include "test_label_scans.moc"

#include "LendingLibrary.h"
#include "PdfScan.h"
#include "TestRegistry.h"

#include "circulation/FRM_CIRCULATION_DESK.h"
#include "data/library/Globals.h"
#include "data/library/LabelRows.h"
#include "reports/LabelSheet.h"
#include "reports/LabelTemplate.h"
#include "ui/Clock.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Keys as a scanner sends them: each to the box with the focus, with no pause between them.
void burst(FRM_CIRCULATION_DESK& desk, const QString& text)
{
    for (const QChar c : text) {
        QWidget* focus = desk.focusWidget();
        QVERIFY(focus);
        if (c == QLatin1Char('\n'))
            QTest::keyClick(focus, Qt::Key_Return);
        else
            QTest::keyClick(focus, c.toLatin1());
    }
}

} // namespace

// The proof at the desk: what a book label prints scans back as that book, and lends it.
class LabelsAtDeskTest : public QObject {
    Q_OBJECT
private slots:
    void aPrintedLabelScansAndLendsItsBook()
    {
        if (const QString missing = PdfScan::missingTools(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        LendingLibrary library;
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        const auto restoreClock = qScopeGuard([] { Clock::set(std::nullopt); });
        // A number with the letters, case and marks a school's own numbering may hold.
        const QString bookNo = QStringLiteral("Fic/2026-042b");
        library.db.addBook(bookNo, QStringLiteral("The Lighthouse Keeper's Lunch"), 1, 1);

        labels::SheetOptions options;
        options.sheet = *labels::templateNamed(QStringLiteral("A4-3x8"));
        options.start = 7;
        LabelRows::BookChoice chosen;
        chosen.which = LabelRows::BookChoice::Which::These;
        chosen.bookNumbers = {bookNo};
        const labels::LabelSheet sheet =
            labels::bookLabels(LabelRows::books(db_connection, chosen), options);
        QCOMPARE(sheet.labels, 1);
        QVERIFY2(sheet.warnings.isEmpty(), qPrintable(sheet.warnings.join(QLatin1Char('\n'))));
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
        labels::writePdf(sheet, pdf);
        const QStringList read = PdfScan::barcodes(pdf);
        QCOMPARE(read, QStringList{bookNo});

        FRM_CIRCULATION_DESK desk;
        desk.show();
        desk.setFocus();
        burst(desk, QStringLiteral("S-1\n") + read.first() + QLatin1Char('\n'));
        QCOMPARE(library.db.copiesOut(bookNo), 1);
        QVERIFY(rowsOf(db_connection, QStringLiteral("SELECT BookNo, StudentID FROM tblBarrowed "
                                                     "WHERE Returned = 0"))
                    .contains(bookNo + QStringLiteral(":S-1")));
    }
};
SHELVANE_TEST(LabelsAtDeskTest)

#include "test_labels_at_desk.moc"

#include "LendingLibrary.h"
#include "TestRegistry.h"

#include "circulation/FRM_CIRCULATION_DESK.h"
#include "data/library/Globals.h"
#include "reports/LabelSheet.h"
#include "reports/LabelTemplate.h"
#include "ui/Clock.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a scanner reads off the first page of a PDF: the page drawn at 300 dpi, then decoded.
QStringList scanned(const QString& pdf, const QString& folder)
{
    QProcess draw;
    draw.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-f"),
                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                QStringLiteral("-png"), pdf, QDir(folder).filePath(QStringLiteral("page"))});
    if (!draw.waitForFinished(60000) || draw.exitCode() != 0)
        return {QStringLiteral("(pdftoppm failed)")};
    const QStringList pages = QDir(folder).entryList({QStringLiteral("page*.png")});
    if (pages.isEmpty())
        return {QStringLiteral("(no page drawn)")};
    QProcess read;
    read.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"),
                                           QDir(folder).filePath(pages.first())});
    if (!read.waitForFinished(60000))
        return {QStringLiteral("(zbarimg did not end)")};
    return QString::fromUtf8(read.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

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
        for (const char* tool : {"pdftoppm", "zbarimg"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP("pdftoppm and zbarimg are needed to read a printed label");
        LendingLibrary library;
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        const auto restoreClock = qScopeGuard([] { Clock::set(std::nullopt); });
        // A number with the letters, case and marks a school's own numbering may hold.
        const QString bookNo = QStringLiteral("Fic/2026-042b");
        library.db.addBook(bookNo, QStringLiteral("The Lighthouse Keeper's Lunch"), 1, 1);

        labels::SheetOptions options;
        options.sheet = *labels::templateNamed(QStringLiteral("A4-3x8"));
        options.start = 7;
        const labels::LabelSheet sheet =
            labels::bookLabels({{bookNo, QStringLiteral("The Lighthouse Keeper's Lunch"),
                                 QStringLiteral("Armitage"), QStringLiteral("Fiction")}},
                               options);
        QVERIFY2(sheet.warnings.isEmpty(), qPrintable(sheet.warnings.join(QLatin1Char('\n'))));
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
        labels::writePdf(sheet, pdf);
        const QStringList read = scanned(pdf, folder.path());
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

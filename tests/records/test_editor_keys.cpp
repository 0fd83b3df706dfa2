/*
 * Drives the record editors with real key presses and checks where focus goes. Each editor must
 * open in Text1, and Tab must visit its text boxes in screen order before its buttons, which start
 * at Command1. Typed text must stay in the boxes, a category typed into the book editor must match
 * a whole name, and Esc must not close the book editor. Each test builds a TestDatabase first,
 * then the list screen the editor is built over, then the editor, and calls Form_Load before show.
 */
#include "MessageScript.h"
#include "TabChain.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "records/FRM_BARROWER.h"
#include "records/FRM_BOOKS.h"
#include "records/FRM_CATEGORY.h"
#include "records/FRM_COURSE.h"
#include "records/FRM_LEVEL.h"
#include "records/FRM_LIBRARIAN.h"
#include "records/LookupList.h"
#include "records/frm_barrower_ae.h"
#include "records/frm_books_ae.h"
#include "records/frm_librarian_ae.h"
#include "ui/Modal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

// Each private slot is one test case, and each slot ending in _data feeds rows to the slot of the
// same name.
class EditorKeysTest : public QObject {
    Q_OBJECT
private slots:
    // Each editor opens in the first box the librarian fills, and Tab walks its boxes in the
    // order they stand, then its buttons.
    void tabFollowsTheBoxes_data()
    {
        // Chooses which of the six editors the test builds.
        QTest::addColumn<QString>("editor");
        // The object name expected to hold focus once the editor opens; every row expects Text1.
        QTest::addColumn<QString>("first");
        for (const char* e : {"book", "borrower", "librarian", "category", "course", "level"})
            QTest::newRow(e) << QString::fromLatin1(e) << QStringLiteral("Text1");
    }
    void tabFollowsTheBoxes()
    {
        QFETCH(QString, editor);
        QFETCH(QString, first);
        TestDatabase db;
        std::unique_ptr<QWidget> list; // outlives its editor
        // Declared after list so it is destroyed first, and the editor never outlives the screen
        // whose record set it was built on.
        std::unique_ptr<QDialog> dialog;
        if (editor == QLatin1String("book")) {
            auto* screen = new FRM_BOOKS;
            list.reset(screen);
            dialog = std::make_unique<frm_books_ae>(screen->rs_book);
        } else if (editor == QLatin1String("borrower")) {
            auto* screen = new FRM_BARROWER;
            list.reset(screen);
            dialog = std::make_unique<frm_barrower_ae>(screen->RS_BARROWER);
        } else if (editor == QLatin1String("librarian")) {
            auto* screen = new FRM_LIBRARIAN;
            list.reset(screen);
            dialog = std::make_unique<frm_librarian_ae>(screen->RS_LIBRARIAN);
        } else {
            // The three lookup screens share LookupList, so one LookupEditor serves category,
            // course and level. The static_casts give the conditional operator a common pointer
            // type.
            LookupList* screen =
                editor == QLatin1String("category") ? static_cast<LookupList*>(new FRM_CATEGORY)
                : editor == QLatin1String("course") ? static_cast<LookupList*>(new FRM_COURSE)
                                                    : static_cast<LookupList*>(new FRM_LEVEL);
            list.reset(screen);
            auto* lookup = new LookupEditor(*screen);
            lookup->Form_Load();
            dialog.reset(lookup);
        }
        // qobject_cast yields null for a dialog that is not a RecordEditor, so only those get
        // Form_Load here.
        if (auto* record = qobject_cast<RecordEditor*>(dialog.get()))
            record->Form_Load();
        MessageScript shown;
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // QTRY_COMPARE keeps retrying until the timeout, because focus may settle after the window
        // becomes active.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), first);
        const QStringList chain = tabChain(*dialog);
        // indexOf gives -1 when Command1 is missing, so the check below fails both then and when a
        // button comes first. On failure, the whole chain is printed.
        const qsizetype update = chain.indexOf(QStringLiteral("Command1"));
        QVERIFY2(update > 0, qPrintable(chain.join(QLatin1Char(' '))));
        // For example, the chain "Text1 Text2 Command1 Command2" gives update 2, so boxes holds
        // Text1 and Text2. The buttons are checked for order separately, as their own run.
        const QStringList boxes = chain.mid(0, update);
        QVERIFY2(inReadingOrder(*dialog, boxes), qPrintable(chain.join(QLatin1Char(' '))));
        QVERIFY2(inReadingOrder(*dialog, chain.mid(update)),
                 qPrintable(chain.join(QLatin1Char(' '))));
        // Every box that can be typed into is on the way.
        for (QLineEdit* box : dialog->findChildren<QLineEdit*>())
            if (box->isVisible() && (box->focusPolicy() & Qt::TabFocus) && !box->focusProxy() &&
                !box->objectName().startsWith(QLatin1String("qt_")))
                QVERIFY2(boxes.contains(box->objectName()), qPrintable(box->objectName()));
    }

    // Typing a course's name, Tab, then its description fills both boxes: nothing typed lands
    // on a button.
    void courseDescriptionFollowsItsName()
    {
        // The table starts empty, which the count at the end relies on.
        TestDatabase db;
        FRM_COURSE list;
        LookupEditor editor(list);
        editor.Form_Load();
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        MessageScript shown;
        // Keys go to whatever holds focus, so this also relies on the editor opening in Text1.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("BSIT"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Desc one"));
        QCOMPARE(editor.Text1->text(), QStringLiteral("BSIT"));
        QCOMPARE(editor.Text2->text(), QStringLiteral("Desc one"));
        // Without any message, no button acted on the typed text.
        QVERIFY(shown.shown().isEmpty());
        // Typing alone saves nothing: tblCourse is still empty.
        QCOMPARE(db.connection().scalar(QStringLiteral("SELECT count(*) FROM tblCourse")).toInt(),
                 0);
    }

    // A category name scanned or typed fast into the book editor's category box, then Enter:
    // the entry of that name, or a refusal and the picker.
    void typedCategoryIsChosenByItsWholeName_data()
    {
        // The text typed into Text5 (the category box).
        QTest::addColumn<QString>("typed");
        // What Text5 must read after Enter; empty when the name is refused.
        QTest::addColumn<QString>("shown");
        // The Cat_Index the editor must hold afterwards.
        QTest::addColumn<int>("index");
        // How many picker dialogs must have opened.
        QTest::addColumn<int>("pickers");
        QTest::newRow("whole name, other case")
            << QStringLiteral("poetry") << QStringLiteral("Poetry") << 2 << 0;
        QTest::newRow("only the start") << QStringLiteral("poe") << QString() << 0 << 1;
    }
    void typedCategoryIsChosenByItsWholeName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, index);
        QFETCH(int, pickers);
        TestDatabase db;
        // Only these two categories exist, so "poetry" matches one whole name ignoring case, and
        // "poe" matches only the start of one.
        db.addCategory(QStringLiteral("Fiction"));
        db.addCategory(QStringLiteral("Poetry"));
        FRM_BOOKS list;
        frm_books_ae editor(list.rs_book);
        editor.Form_Load();
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        MessageScript messages;
        int opened = 0;
        // Every modal dialog that opens is counted as one picker, and the lambda returns without
        // acting in it.
        ui::setModalDriver([&](QDialog&) { ++opened; });
        QTest::keyClicks(editor.Text5, typed);
        QTest::keyClick(editor.Text5, Qt::Key_Return);
        QCOMPARE(editor.Text5->text(), shown);
        QCOMPARE(editor.Cat_Index, index);
        QCOMPARE(opened, pickers);
        // The refusal names what was typed and comes only in the row that opens the picker.
        QCOMPARE(messages.texts(),
                 pickers ? QStringList{QStringLiteral("There is no entry named 'poe'.")}
                         : QStringList{});
        // Whether the name is taken or refused, Enter must not close the editor.
        QVERIFY(editor.isVisible());
    }

    // Esc leaves the book editor open with what was typed.
    void escapeKeepsTheBookEditorOpen()
    {
        TestDatabase db;
        FRM_BOOKS list;
        frm_books_ae editor(list.rs_book);
        editor.Form_Load();
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QTest::keyClicks(editor.Text1, QStringLiteral("B-77"));
        // QDialog rejects itself on Esc by default, so this checks that the book editor keeps
        // itself and its text.
        QTest::keyClick(editor.Text1, Qt::Key_Escape);
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.Text1->text(), QStringLiteral("B-77"));
    }
};
SHELVANE_TEST(EditorKeysTest)

#include "test_editor_keys.moc"

/*
 * Checks the small helpers that screens use: error and warning messages recorded by MessageScript
 * (text, icon, title, buttons), focus moving onto a box that failed a check, combo boxes filled
 * from a DataGrid's visible columns, a QTreeWidget filled and searched from a RecordSet, centring
 * and selecting text, the modal seam, the real message box's answer to Enter, the guard for errors
 * escaping the event loop, and the delayed upgrade progress window. In each case MessageScript is
 * created before the call it watches, and shown() or texts() are read afterwards. FocusWindow
 * gives a shown, active window whose focus starts on its second box.
 */
#include "ComboBoxes.h"
#include "MessageScript.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/library/Globals.h"
#include "data/recordset/RecordSet.h"
#include "ui/DataGrid.h"
#include "ui/GuardedApplication.h"
#include "ui/ModFunctionsWidgets.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/Modal.h"
#include "ui/UpgradeProgress.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

// A shown window with one box, so focus moves can be seen.
struct FocusWindow {
    // Declared first so it exists before the boxes that are parented to it, which it then owns.
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    FocusWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        // hasFocus only reports true in the active window, so the later focus checks need it
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus starts on other, so focus found on box can only have been put there by a helper.
        other->setFocus();
    }
};

class WidgetHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void showErrorText()
    {
        MessageScript messages;
        // The expected text joins the message, the number and a note with \r\n\r\n.
        ModProcedures::show_error(
            DbError(DbError::Kind::Database, 19, QStringLiteral("Disk full")));
        QCOMPARE(messages.shown().size(), 1);
        const MessageScript::Shown& m = messages.shown().first();
        QCOMPARE(m.text,
                 QStringLiteral("Disk full\r\n\r\nError Number: 19\r\n\r\n*Note: Contact the "
                                "programmer to learn more about this."));
        QCOMPARE(m.icon, ui::Icon::Warning);
        QCOMPARE(m.title, QStringLiteral("Ostrel Shelvane"));
        QCOMPARE(m.buttons, ui::Buttons::Ok);
    }

    void fieldIsEmpty_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("empty");
        // A single space counts as filled; the check does not trim.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("one space") << QStringLiteral(" ") << false;
        QTest::newRow("text") << QStringLiteral("x") << false;
    }
    void fieldIsEmpty()
    {
        QFETCH(QString, text);
        QFETCH(bool, empty);
        FocusWindow w;
        MessageScript messages;
        w.box->setText(text);
        QCOMPARE(ModFunctions::field_is_empty(w.box), empty);
        // Empty gives one warning and moves focus to the box. Otherwise no message is shown and
        // focus stays on other.
        if (empty) {
            QCOMPARE(messages.texts(),
                     QStringList{QStringLiteral("The field is required.Please check it!")});
            QCOMPARE(messages.shown().first().icon, ui::Icon::Warning);
            QVERIFY(w.box->hasFocus());
        } else {
            QVERIFY(messages.shown().isEmpty());
            QVERIFY(w.other->hasFocus());
        }
    }

    void duplicateWarningNamesTheValueAndFocusesTheBox()
    {
        FocusWindow w;
        MessageScript messages;
        // The apostrophe in the value appears as is inside the quotes.
        ModFunctions::warn_duplicate(QStringLiteral("O'Hare-1"), w.box);
        QCOMPARE(
            messages.texts(),
            QStringList{QStringLiteral(
                "The adding of new entry cannot be done because 'O'Hare-1' is already\r\nexist "
                "in the record.Please check and change it.\r\n\r\nNote: Duplication of "
                "entries is not allowed in this application.")});
        QVERIFY(w.box->hasFocus());
    }

    void fieldListsOfferVisibleColumnsOnly()
    {
        DataGrid grid;
        // DateArrived is hidden, so it is left out. CourseName is offered under its first value,
        // not its "Course" heading.
        grid.setColumns({{QStringLiteral("BookNo"), QStringLiteral("BookNo"), 2085, true},
                         {QStringLiteral("DateArrived"), QStringLiteral("DateArrived"), 0, false},
                         {QStringLiteral("CourseName"), QStringLiteral("Course"), 2505, true}});
        QComboBox fields;
        // fill_field_list appends after this item rather than clearing it.
        fields.addItem(QStringLiteral("kept"));
        ModProcedures::fill_field_list(&fields, &grid);
        QCOMPARE(itemsOf(fields), (QStringList{QStringLiteral("kept"), QStringLiteral("BookNo"),
                                               QStringLiteral("CourseName")}));
        QComboBox sorts;
        // Each visible field gives an Asc and a Desc entry, in column order.
        ModProcedures::fill_sort_list(&sorts, &grid);
        QCOMPARE(
            itemsOf(sorts),
            (QStringList{QStringLiteral("BookNo Asc"), QStringLiteral("BookNo Desc"),
                         QStringLiteral("CourseName Asc"), QStringLiteral("CourseName Desc")}));
    }

    void fillListViewAndSelect()
    {
        TestDatabase db;
        db.addCourse(QStringLiteral("BSIT"), QStringLiteral("Information Technology"));
        // A null description becomes an empty cell.
        db.addCourse(QStringLiteral("BSED"), QString());
        db.addCourse(QStringLiteral("ABCOM"), QStringLiteral("Communication"));
        RecordSet rs(db_connection, QStringLiteral("SELECT * FROM tblCourse"));
        QTreeWidget list;
        list.setColumnCount(4);
        // This stale item must be gone after filling.
        list.addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("stale")}));
        // Reads the record set to its end, one item per record, and numbers the first two columns
        // from 1.
        ModProcedures::fill_list_view(&list, rs, 4, QIcon(), true, true);
        QVERIFY(rs.eof());
        QCOMPARE(list.topLevelItemCount(), 3);
        auto row = [&](int i) {
            QStringList texts;
            for (int c = 0; c < 4; ++c)
                texts << list.topLevelItem(i)->text(c);
            return texts;
        };
        QCOMPARE(row(0),
                 (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("BSIT"),
                              QStringLiteral("Information Technology")}));
        QCOMPARE(row(1), (QStringList{QStringLiteral("2"), QStringLiteral("2"),
                                      QStringLiteral("BSED"), QString()}));

        list.setCurrentItem(list.topLevelItem(0));
        // Lower-case "bse" finds "BSED", so the match ignores case and matches the start of the
        // text.
        ModProcedures::select_list_item(&list, QStringLiteral("bse"));
        QCOMPARE(list.currentItem(), list.topLevelItem(1));
        // "3" appears only in row 2's numbering columns, so the search also looks at those.
        ModProcedures::select_list_item(&list, QStringLiteral("3")); // the hidden index
        QCOMPARE(list.currentItem(), list.topLevelItem(2));
        // With no match the current item stays where it was.
        ModProcedures::select_list_item(&list, QStringLiteral("zzz"));
        QCOMPARE(list.currentItem(), list.topLevelItem(2));

        RecordSet none(db_connection, QStringLiteral("SELECT * FROM tblLevel"));
        // An empty record set clears the list.
        ModProcedures::fill_list_view(&list, none, 3, QIcon(), true, true);
        QCOMPARE(list.topLevelItemCount(), 0);
    }

    void centerAndHighlight()
    {
        QWidget window;
        window.resize(200, 100);
        // Arguments are given as 15 times the pixel size, height first. Example: with a frame 200
        // wide, x = (1000 - 200) / 2 = 400.
        ModProcedures::center_form(&window, 15 * 600, 15 * 1000);
        QCOMPARE(window.pos(), QPoint((1000 - window.frameGeometry().width()) / 2,
                                      (600 - window.frameGeometry().height()) / 2));
        QLineEdit box(QStringLiteral("hello"));
        // Selects the whole text.
        ModProcedures::highlight_text(&box);
        QCOMPARE(box.selectedText(), QStringLiteral("hello"));
    }

    void modalSeamHandsTheShownDialogToTheDriver()
    {
        QDialog dialog;
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        bool wasVisible = false;
        // The driver runs while the dialog is shown; clicking OK accepts it.
        ui::setModalDriver([&](QDialog& shown) {
            wasVisible = shown.isVisible();
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        QCOMPARE(ui::show_modal(dialog), int(QDialog::Accepted));
        QVERIFY(wasVisible);
        // A driver that does nothing leaves the dialog rejected and closed afterwards.
        ui::setModalDriver([](QDialog&) {});
        QCOMPARE(ui::show_modal(dialog), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        // Clears the driver so later tests are not driven by these lambdas.
        ui::setModalDriver({});
    }

    // The real box: a question that deletes answers No to a habitual Enter, others Yes.
    void enterAnswersTheDefault_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("delete question") << int(ui::Buttons::YesNoDefaultNo) << int(ui::Answer::No);
        QTest::newRow("add another") << int(ui::Buttons::YesNo) << int(ui::Answer::Yes);
    }
    void enterAnswersTheDefault()
    {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        // A zero timer fires only once the box's own event loop runs, so the modal box exists by
        // then and receives Return.
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_Return);
        });
        // ui::Answer is compared as an int.
        QCOMPARE(int(ui::message(ui::Icon::Critical, QStringLiteral("Are you sure?"),
                                 ui::applicationTitle(), ui::Buttons(buttons))),
                 answer);
    }

    // The last guard at the event loop: whatever escaped a screen is reported, not fatal.
    void escapedErrorsAreReported()
    {
        MessageScript shown;
        // reportEscapedError is called inside the catch block, while the exception is still
        // current, as it would be at the event-loop guard.
        const auto escape = [](auto error) {
            try {
                throw error;
            } catch (...) {
                GuardedApplication::reportEscapedError();
            }
        };
        escape(DbError(DbError::Kind::Database, 5, QStringLiteral("database is locked")));
        escape(std::runtime_error("out of paper"));
        // A thrown int stands for a type that is neither DbError nor std::exception.
        escape(42);
        QCOMPARE(shown.shown().size(), 3);
        // A DbError reads like show_error's text.
        QVERIFY(shown.texts().at(0).startsWith(
            QLatin1String("database is locked\r\n\r\nError Number: 5")));
        QVERIFY(shown.texts().at(1).startsWith(QLatin1String("out of paper")));
        // A type of unknown kind is still reported, with this text.
        QVERIFY(shown.texts().at(2).startsWith(QLatin1String("Unknown error.")));
    }

    // A quick upgrade passes unseen; a long one shows a busy window with nothing to press.
    void upgradeProgressShowsOnlyWhenItTakesLong()
    {
        // Returns the first visible QProgressDialog among the top-level windows, or null.
        const auto shownDialog = []() -> QProgressDialog* {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QProgressDialog*>(window);
                if (dialog && dialog->isVisible())
                    return dialog;
            }
            return nullptr;
        };
        {
            UpgradeProgress progress;
            const Schema::Progress report = progress.callback();
            // An early report does not show a window.
            report(1, 2);
            QVERIFY(!shownDialog());
            // After 600 ms the next report shows the window, labelled with its step.
            QTest::qSleep(600);
            report(2, 2);
            QProgressDialog* dialog = shownDialog();
            QVERIFY(dialog);
            QVERIFY2(dialog->labelText().contains(QLatin1String("step 2 of 2")),
                     qPrintable(dialog->labelText()));
            // No push buttons, so the upgrade cannot be cancelled.
            QVERIFY(dialog->findChildren<QPushButton*>().isEmpty());
        }
        // Once progress is destroyed at the end of the block, no progress window remains visible.
        QVERIFY(!shownDialog());
    }
};
SHELVANE_TEST(WidgetHelpersTest)

#include "test_widget_helpers.moc"

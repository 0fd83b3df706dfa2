/*
 * Builds each dialog, editor and picker of the program, wired the way the code that opens it wires
 * it, so tests can make them all from one list. registered() holds pairs of a row name and a
 * factory. Each factory returns a Made, which pairs the dialog with an owner object that holds
 * what the dialog points or refers into: a list screen, a picker's target boxes, or an import
 * table. The helpers alone, recordEditor, browseDialog, recordPicker and lookupPicker cover the
 * common shapes, and the odd ones are written inline. fillForWalks seeds the database, and
 * opensNoWindow lets command walks skip commands with no window to inspect.
 */
#pragma once

#include "ShellFixture.h"

#include "browse/FRM_FILTER.h"
#include "browse/FRM_SEARCH.h"
#include "browse/FRM_SELECT_BARROWER.h"
#include "browse/FRM_SELECT_BOOK.h"
#include "browse/FRM_SORT.h"
#include "circulation/FRM_BARROWED.h"
#include "circulation/frm_barrowed_ae.h"
#include "circulation/frm_barrowed_ret.h"
#include "data/transfer/CsvReader.h"
#include "records/FRM_BARROWER.h"
#include "records/FRM_BOOKS.h"
#include "records/FRM_COURSE.h"
#include "records/FRM_LIBRARIAN.h"
#include "records/FRM_SELECT_CATEGORY.h"
#include "records/FRM_SELECT_COURSE.h"
#include "records/FRM_SELECT_LEVEL.h"
#include "records/ImportDialog.h"
#include "records/LookupList.h"
#include "records/frm_barrower_ae.h"
#include "records/frm_books_ae.h"
#include "records/frm_librarian_ae.h"
#include "reports/FRM_PRINT_BARROWED.h"
#include "reports/FRM_PRINT_BARRWF.h"
#include "reports/FRM_PRINT_BOOK.h"
#include "reports/LabelDialog.h"
#include "shell/Command.h"
#include "shell/FRM_ABOUT.h"
#include "shell/FRM_KEYBOARD_SHOTCUT.h"
#include "shell/FRM_LIBRARY_SETUP.h"
#include "shell/FRM_LOCK.h"
#include "shell/FRM_LOGIN.h"
#include "shell/FRM_LOGIN_HISTORY.h"
#include "shell/NewLibraryDialog.h"

#include <QLineEdit>

#include <functional>
#include <memory>

// Every dialog, editor and picker of the program, made as its caller makes it: the keyboard,
// accessibility and language checks walk the same list.
namespace ProgramDialogs {

// One record of each kind and a loan: every window a walk opens has something to show.
inline void fillForWalks(TestDatabase& db)
{
    db.addCategory(QStringLiteral("Fiction"));
    db.addCourse(QStringLiteral("BSIT"), QStringLiteral("Information technology"));
    db.addLevel(QStringLiteral("First"));
    db.addBook(QStringLiteral("B-1"), QStringLiteral("Alpha"), 1, 2);
    db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
    // The loan names the book and the student by the codes added just above, so those two rows
    // must exist first.
    db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2026-12-01"),
               QStringLiteral("2026-12-08"));
}

// Commands that open no window of their own: they arrange the screens, end the program, or
// (Check Library) answer with a message only.
inline bool opensNoWindow(Command c)
{
    // Any command not in this list is expected to open a screen or a dialog that callers can
    // inspect.
    return c == Command::Exit || c == Command::CheckLibrary || c == Command::TileHorizontally ||
           c == Command::TileVertically || c == Command::Cascade || c == Command::ArrangeIcons;
}

// A dialog as its caller makes it, with what must outlive it (the list an editor saves to).
struct Made {
    // Members are destroyed in reverse order of declaration, so the dialog is destroyed before the
    // owner it may still point into.
    std::shared_ptr<QObject> owner;
    std::unique_ptr<QDialog> dialog;
};

// For dialogs that depend on no other object: the owner stays empty, and the arguments go straight
// to the dialog's constructor.
template <typename Dialog, typename... Args> Made alone(Args&&... args)
{
    return {nullptr, std::make_unique<Dialog>(std::forward<Args>(args)...)};
}

// set is a plain function pointer that picks which record set of the list the editor writes to;
// the captureless lambdas in registered() convert to it. The list goes back as the owner because
// the editor is built on a reference into it.
template <typename List, typename Editor> Made recordEditor(RecordSet& (*set)(List&))
{
    auto list = std::make_shared<List>();
    auto editor = std::make_unique<Editor>(set(*list));
    // Form_Load is called here because the program calls it before showing an editor.
    editor->Form_Load();
    return {list, std::move(editor)};
}

// The search, filter and sort dialogs work on the book list's record set and grid through raw
// pointers, so the book list they point into is returned as the owner.
template <typename Dialog> Made browseDialog()
{
    auto list = std::make_shared<FRM_BOOKS>();
    auto dialog = std::make_unique<Dialog>();
    dialog->source_rs = &list->rs_book;
    dialog->source_dg = list->DataGrid1;
    return {list, std::move(dialog)};
}

// The boxes a picker writes into, as the opening editor holds them.
struct PickerTarget : QObject {
    // A QObject so it can be held as Made::owner. Record pickers receive the key and name boxes,
    // and lookup pickers receive index together with the name box.
    QLineEdit key;
    QLineEdit name;
    qint32 index = 0;
};

template <typename Picker> Made recordPicker()
{
    auto target = std::make_shared<PickerTarget>();
    // The addresses of the boxes go to the picker, so target must outlive it, which the owner slot
    // provides.
    return {target, std::make_unique<Picker>(&target->key, &target->name)};
}

template <typename Picker> Made lookupPicker()
{
    auto target = std::make_shared<PickerTarget>();
    return {target, std::make_unique<Picker>(target->index, &target->name)};
}

struct ImportFile : QObject {
    CsvTable table = [] {
        CsvTable file;
        file.header = {QStringLiteral("BookNo"), QStringLiteral("BookTitle")};
        file.headerLine = 1;
        file.rows.append({2, {QStringLiteral("B-9"), QStringLiteral("Nine")}, {}});
        return file;
    }();
};

// Every dialog, editor and picker of the program. A new one is covered by a line here.
inline const QList<std::pair<const char*, std::function<Made()>>>& registered()
{
    // Built once, on the first call; each factory still makes fresh objects every time it runs.
    // Tests use the position in this list as their row index, so entries are looked up by order.
    static const QList<std::pair<const char*, std::function<Made()>>> dialogs{
        {"log-in", [] { return alone<FRM_LOGIN>(); }},
        {"lock", [] { return alone<FRM_LOCK>(); }},
        {"library setup", [] { return alone<FRM_LIBRARY_SETUP>(); }},
        {"about", [] { return alone<FRM_ABOUT>(); }},
        {"keyboard shortcuts", [] { return alone<FRM_KEYBOARD_SHOTCUT>(); }},
        {"log-in history", [] { return alone<FRM_LOGIN_HISTORY>(); }},
        {"new library",
         [] { return alone<NewLibraryDialog>(db_connection.path() + QStringLiteral(".new")); }},
        {"search", [] { return browseDialog<FRM_SEARCH>(); }},
        {"filter", [] { return browseDialog<FRM_FILTER>(); }},
        {"sort", [] { return browseDialog<FRM_SORT>(); }},
        {"book picker", [] { return recordPicker<FRM_SELECT_BOOK>(); }},
        {"borrower picker", [] { return recordPicker<FRM_SELECT_BARROWER>(); }},
        {"category picker", [] { return lookupPicker<FRM_SELECT_CATEGORY>(); }},
        {"course picker", [] { return lookupPicker<FRM_SELECT_COURSE>(); }},
        {"level picker", [] { return lookupPicker<FRM_SELECT_LEVEL>(); }},
        {"book editor",
         [] {
             // Text7 is set only after recordEditor has run Form_Load.
             Made made = recordEditor<FRM_BOOKS, frm_books_ae>(
                 [](FRM_BOOKS& l) -> RecordSet& { return l.rs_book; });
             // A price of 0 is refused on leaving its box.
             static_cast<frm_books_ae&>(*made.dialog).Text7->setText(QStringLiteral("12.50"));
             return made;
         }},
        {"borrower editor",
         [] {
             return recordEditor<FRM_BARROWER, frm_barrower_ae>(
                 [](FRM_BARROWER& l) -> RecordSet& { return l.RS_BARROWER; });
         }},
        {"librarian editor",
         [] {
             return recordEditor<FRM_LIBRARIAN, frm_librarian_ae>(
                 [](FRM_LIBRARIAN& l) -> RecordSet& { return l.RS_LIBRARIAN; });
         }},
        {"course editor",
         [] {
             // Written out by hand because LookupEditor takes the whole list, not a RecordSet, so
             // recordEditor does not fit.
             auto list = std::make_shared<FRM_COURSE>();
             auto editor = std::make_unique<LookupEditor>(*list);
             editor->Form_Load();
             return Made{list, std::move(editor)};
         }},
        {"borrowing editor",
         [] {
             auto list = std::make_shared<FRM_BARROWED>();
             // Like the course editor, this editor takes the list itself as its constructor
             // argument.
             auto editor = std::make_unique<frm_barrowed_ae>(*list);
             editor->Form_Load();
             return Made{list, std::move(editor)};
         }},
        {"return editor",
         [] {
             auto list = std::make_shared<FRM_BARROWED>();
             auto editor = std::make_unique<frm_barrowed_ret>();
             // Both fields are assigned before Form_Load is called. sFORM is a raw pointer into
             // list, so list must be kept as the owner.
             editor->IDENTIFIER = 1;
             editor->sFORM = list.get();
             editor->Form_Load();
             return Made{list, std::move(editor)};
         }},
        {"import",
         [] {
             auto file = std::make_shared<ImportFile>();
             // The dialog receives file->table, so file is returned as the owner to keep that
             // table alive as long as the dialog.
             return Made{file,
                         std::make_unique<ImportDialog>(QStringLiteral("books.csv"), file->table)};
         }},
        {"inventory report", [] { return alone<FRM_PRINT_BOOK>(); }},
        {"borrowed report", [] { return alone<FRM_PRINT_BARROWED>(); }},
        {"fines report", [] { return alone<FRM_PRINT_BARRWF>(); }},
        {"book labels", [] { return alone<BookLabelDialog>(); }},
        {"library cards", [] { return alone<LibraryCardDialog>(); }},
    };
    return dialogs;
}

} // namespace ProgramDialogs

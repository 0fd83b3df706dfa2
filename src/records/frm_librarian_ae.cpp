/*
 * The librarian editor: identity, contact and address boxes, a user name, a masked password and an
 * Admin check. loadRecord fills everything except the password from the row named by Old_ID. It
 * sets UPDATE_USER when that row is the signed-in user. saveRecord uses UPDATE_USER to refuse
 * removing the last administrator, hashes any new password, and writes through Librarians. When
 * UPDATE_USER is set, it then copies the account's changes into current_user. In modify mode, an
 * empty password box keeps the stored hash.
 */
#include "frm_librarian_ae.h"

#include "data/library/Globals.h"
#include "data/library/Librarians.h"
#include "data/library/ModFunctions.h"
#include "data/library/PasswordHash.h"
#include "ui/KeyFilter.h"
#include "ui/ModFunctionsWidgets.h"
#include "ui/ModProceduresWidgets.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// One wording is shared by both places that raise the last-administrator refusal: the check before
// the write and the write's own outcome.
QString onlyAdministrator()
{
    return frm_librarian_ae::tr("You cannot change your user type because you are the only "
                                "ramaining administrator in the system.");
}

} // namespace

frm_librarian_ae::frm_librarian_ae(RecordSet& RS_LIBRARIAN, QWidget* parent)
    : RecordEditor(RS_LIBRARIAN, QStringLiteral("LibrarianID"), parent)
{
    setObjectName(QStringLiteral("frm_librarian_ae"));
    Text1 = textRow(tr("Librarian ID:"), "Text1", 50, {.label = "Label3"});
    Text2 = textRow(tr("Name:"), "Text2", 100, {.label = "Label1"});
    txtCon =
        textRow(tr("Contact No:"), "txtCon", 50, {.label = "Label8", .selectAllOnFocus = false});
    Text3 = textRow(tr("Address:"), "Text3", 255, {.label = "Label4"});
    Text4 = textRow(tr("City/Town:"), "Text4", 255, {.label = "Label5"});
    Text5 = textRow(tr("State/Province:"), "Text5", 255, {.label = "Label6"});
    Text6 = textRow(tr("Zip Code:"), "Text6", 7, {.label = "Label7"});
    Text7 = textRow(tr("User Name:"), "Text7", 50, {.label = "Label9"});
    Text8 = textRow(tr("Password:"), "Text8", 50, {.label = "Label10"});
    // Masked: a password typed here is as secret as the one typed at log-in.
    Text8->setEchoMode(QLineEdit::Password);
    KeyFilter::allowOnly(Text6, KeyFilter::Digits);

    Check1 = checkRow(tr("Admin"), "Check1");

    validateOnLeave(Text6, [this] { return Text6->text().isEmpty() || zipIsValid(); });
}

bool frm_librarian_ae::zipIsValid()
{
    // toLongLong gives 0 for empty or unparsable text, so those fail here. For example, "00000"
    // fails, while "01234" becomes 1234 and passes.
    if (Text6->text().toLongLong() < 1)
        return warn(tr("Please enter a valid zip code."), Text6);
    return true;
}

void frm_librarian_ae::loadRecord()
{
    // The flag is cleared before the add_state return, so an add, or a modify whose load fails,
    // never treats the row as the own account.
    UPDATE_USER = false;
    if (add_state)
        return;
    // The placeholder is shown only in modify mode, where an empty password box keeps the stored
    // password.
    Text8->setPlaceholderText(tr("(unchanged)"));
    try {
        const std::optional<Librarian> librarian = Librarians::load(db_connection, Old_ID);
        if (!librarian)
            return;
        // The password box stays empty: the table holds only a hash of it.
        const std::pair<QLineEdit*, QString> boxes[] = {
            {Text1, librarian->librarianId}, {Text2, librarian->name},
            {txtCon, librarian->contactNo},  {Text3, librarian->address},
            {Text4, librarian->city},        {Text5, librarian->state},
            {Text7, librarian->userName}};
        for (const auto& [box, text] : boxes)
            if (!text.isNull())
                box->setText(text);
        if (librarian->zipCode)
            Text6->setText(QString::number(*librarian->zipCode));
        Check1->setChecked(librarian->admin);
        // This runs after the boxes are filled, so the decision rests on the loaded ID. A missing
        // row or a DbError leaves the flag false.
        UPDATE_USER = Text1->text() == current_user.LibrarianID;
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

bool frm_librarian_ae::saveRecord(QString& savedKey)
{
    QList<QLineEdit*> required{Text1, Text2, Text3, Text4, Text5, Text6, Text7};
    if (add_state)
        required << Text8; // when modifying, an empty password keeps the current one
    for (QLineEdit* box : required)
        if (ModFunctions::field_is_empty(box))
            return false;
    if (!zipIsValid())
        return false;
    // Same free-key rule as the other editors: checked in add mode, and in modify mode only when
    // the ID has changed.
    if ((add_state || Text1->text() != Old_ID) && Librarians::exists(db_connection, Text1->text()))
        return refuseTaken(Text1);
    // The update is refused only when the own account is being unticked as Admin and exactly one
    // administrator is counted. With two or more, the untick goes ahead.
    if (UPDATE_USER && !Check1->isChecked() && Librarians::administratorCount(db_connection) == 1)
        return warn(onlyAdministrator(), Check1);

    // Hashed before the row is touched, so a failure here leaves nothing half set.
    const QString newHash = Text8->text().isEmpty() ? QString() : PasswordHash::hash(Text8->text());
    // The zip code is stored as a number, so leading zeros are not kept: "01234" is saved as 1234.
    const Librarian librarian{Text1->text(),
                              Text2->text(),
                              txtCon->text(),
                              Text3->text(),
                              Text4->text(),
                              Text5->text(),
                              Text6->text().toLongLong(),
                              Text7->text(),
                              Check1->isChecked()};
    const Librarians::Outcome outcome =
        add_state ? Librarians::add(db_connection, librarian, newHash)
                  : Librarians::modify(db_connection, Old_ID, librarian, newHash);
    // Either found by another desk's change since the checks above.
    if (outcome == Librarians::Outcome::IdTaken)
        return refuseTaken(Text1);
    // The write applies the last-administrator rule itself, so a change elsewhere since the check
    // above still ends in the same warning.
    if (outcome == Librarians::Outcome::OnlyAdministrator)
        return warn(onlyAdministrator(), Check1);
    savedKey = Text1->text();

    // The own account takes effect at once: status bar, lock screen, administrator commands.
    if (!add_state && UPDATE_USER) {
        // The signal is emitted right after UserName is set, so listeners read the new name. The
        // stored password hash changes only when a new password was typed.
        current_user.UserName = Text7->text();
        emit ownUserNameChanged(current_user.UserName);
        current_user.LibrarianID = Text1->text();
        current_user.Admin = Check1->isChecked();
        if (!newHash.isEmpty())
            current_user.Password = newHash;
    }
    return true;
}

void frm_librarian_ae::resetFields()
{
    for (QLineEdit* box : {Text1, Text2, txtCon, Text3, Text4, Text5, Text6, Text7, Text8})
        box->clear();
    // Admin is unticked along with clearing the boxes. Old_ID and UPDATE_USER keep their values,
    // so a reset does not change which record a save modifies.
    Check1->setChecked(false);
    Text1->setFocus();
}

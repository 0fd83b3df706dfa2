/*
 * Collects the institution, an optional address and the first administrator's user name and
 * password for a library that does not exist yet, then builds its database file. The Create button
 * is wired to the overridden accept(), which closes the dialog only when every check passes;
 * otherwise it warns, focuses the offending box and keeps the dialog open. create() reads the same
 * boxes as they stand, trimming every text except the password, makes the folder and key, and
 * creates and initialises the file. It reports its own failures, so a caller only needs the
 * returned bool.
 */
#include "NewLibraryDialog.h"

#include "data/engine/Connection.h"
#include "data/library/NewDatabase.h"
#include "data/location/Settings.h"
#include "data/safekeeping/DatabaseKey.h"
#include "ui/Messages.h"
#include "ui/WaitCursor.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NewLibraryDialog::NewLibraryDialog(const QString& databasePath, QWidget* parent)
    : QDialog(parent)
    , txtInstitution(new QLineEdit(this))
    , txtAddress(new QLineEdit(this))
    , txtUser(new QLineEdit(this))
    , txtPassword(new QLineEdit(this))
    , txtAgain(new QLineEdit(this))
    , m_databasePath(databasePath)
{
    setObjectName(QStringLiteral("NewLibraryDialog"));
    setWindowTitle(tr("New Library"));
    auto* form = new QFormLayout(this);
    // The text names the folder that holds databasePath, not the file itself, written with the
    // platform's native separators.
    auto* intro =
        new QLabel(tr("There is no library in %1 yet. Create a new one: type the name of your "
                      "school and the user name and password of its first administrator, who "
                      "then adds the other librarians.")
                       .arg(QDir::toNativeSeparators(QFileInfo(databasePath).absolutePath())),
                   this);
    intro->setWordWrap(true);
    form->addRow(intro);
    // Each box gets an object name that matches its member and the same minimum width.
    const std::pair<QLineEdit*, const char*> boxes[] = {{txtInstitution, "txtInstitution"},
                                                        {txtAddress, "txtAddress"},
                                                        {txtUser, "txtUser"},
                                                        {txtPassword, "txtPassword"},
                                                        {txtAgain, "txtAgain"}};
    for (const auto& [box, name] : boxes) {
        box->setObjectName(QString::fromLatin1(name));
        box->setMinimumWidth(260);
    }
    // The two password boxes get no length cap here; only the three text entries are limited.
    txtInstitution->setMaxLength(255);
    txtAddress->setMaxLength(255);
    txtUser->setMaxLength(50);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtAgain->setEchoMode(QLineEdit::Password);
    form->addRow(tr("&Institution name:"), txtInstitution);
    form->addRow(tr("A&ddress:"), txtAddress);
    form->addRow(tr("Administrator's &user name:"), txtUser);
    form->addRow(tr("&Password:"), txtPassword);
    form->addRow(tr("&Once more:"), txtAgain);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Create"));
    // Create goes through the overridden accept() so that the checks run; Cancel goes straight to
    // QDialog::reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &NewLibraryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void NewLibraryDialog::accept()
{
    // The lambda returns void, so each "return refuse(...)" leaves accept() without reaching
    // QDialog::accept(). Selecting all lets the next keystrokes replace the bad entry.
    const auto refuse = [this](const QString& text, QLineEdit* box) {
        ui::message(ui::Icon::Warning, text, windowTitle());
        box->setFocus();
        box->selectAll();
    };
    // Institution and user name are checked trimmed, so a box holding only spaces counts as empty.
    // The password is checked as typed, so spaces alone pass. The address is optional.
    if (txtInstitution->text().trimmed().isEmpty())
        return refuse(tr("Type the name of the institution."), txtInstitution);
    if (txtUser->text().trimmed().isEmpty())
        return refuse(tr("Type the administrator's user name."), txtUser);
    if (txtPassword->text().isEmpty())
        return refuse(tr("Type the administrator's password."), txtPassword);
    if (txtPassword->text() != txtAgain->text()) {
        // The second box is emptied before refusing, so the user retypes the confirmation from
        // scratch.
        txtAgain->clear();
        return refuse(tr("The two passwords differ: type the password once more."), txtAgain);
    }
    QDialog::accept();
}

bool NewLibraryDialog::create()
{
    // Trimmed just as accept() checked them; the password is kept exactly as typed.
    NewDatabase::Options options;
    options.institution = txtInstitution->text().trimmed();
    options.address = txtAddress->text().trimmed();
    options.adminUser = txtUser->text().trimmed();
    options.adminPassword = txtPassword->text();
    // The result starts as Failed with no error text. A SettingsError thrown anywhere in the try
    // block leaves it Failed and fills in only the error message.
    NewDatabase::Creation creation{NewDatabase::Made::Failed, {}};
    try {
        // The wait cursor lives only inside the try block, so it is gone before any message box
        // appears.
        WaitCursor wait;
        // Creates the database's folder together with any missing parent folders.
        QDir().mkpath(QFileInfo(m_databasePath).absolutePath());
        const QString key = DatabaseKey::forNewFile(m_databasePath, Settings::programFolder());
        // The callback fills the newly made file with the institution, address and administrator
        // from options.
        creation = NewDatabase::createFile(m_databasePath, key, false, [&](Connection& connection) {
            NewDatabase::initialize(connection, options);
        });
    } catch (const SettingsError& error) {
        creation.error = error.message();
    }
    // Another copy of the program made one meanwhile: that one is opened.
    if (creation.made != NewDatabase::Made::Failed)
        return true;
    // Critical error naming the full database path and the reason that was gathered.
    ui::message(ui::Icon::Critical,
                tr("The new library could not be created in %1: %2")
                    .arg(QDir::toNativeSeparators(m_databasePath), creation.error),
                windowTitle());
    return false;
}

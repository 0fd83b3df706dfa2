/*
 * Asks for a user name and password at start-up and fills the global current_user on success. The
 * constructor builds the layout, calls Librarians::checkReadable and sets attempts_left to 3. OK
 * looks the account up and verifies the password against its stored hash; on a match it records
 * the session and accepts. Each failure lowers attempts_left through failedAttempt, and
 * check_attempts rejects once the count drops below zero. reject sets terminate_app unless a
 * log-in succeeded, so every way of closing without logging in ends the program.
 */
#include "FRM_LOGIN.h"

#include "data/library/Globals.h"
#include "data/library/Librarians.h"
#include "data/library/PasswordHash.h"
#include "data/library/UsersLog.h"
#include "ui/Clock.h"
#include "ui/DialogSetup.h"
#include "ui/ImageLists.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/SelectOnFocus.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FRM_LOGIN::FRM_LOGIN(QWidget* parent)
    : QDialog(parent)
    , Image1(new QLabel(this))
    , Label3(new QLabel(tr("Plese enter your username and password in the space "
                           "provided bellow to login."),
                        this))
    , Label1(new QLabel(tr("User Name:"), this))
    , Text1(new QLineEdit(this))
    , Label2(new QLabel(tr("Password:"), this))
    , Text2(new QLineEdit(this))
    , Command1(new QPushButton(tr("Cancel"), this))
    , Command2(new QPushButton(tr("OK"), this))
    , Label4(new QLabel(tr("Attempt:"), this))
    , Label7(new QLabel(QStringLiteral("0"), this))
    , Label5(new QLabel(tr("Note:default password for the fields is \"pexil\""), this))
{
    setObjectName(QStringLiteral("FRM_LOGIN"));
    setWindowTitle(tr("Login"));
    ui::setFixedDialogFrame(*this);
    ui::setObjectNames({{Image1, "Image1"},
                        {Label3, "Label3"},
                        {Label1, "Label1"},
                        {Text1, "Text1"},
                        {Label2, "Label2"},
                        {Text2, "Text2"},
                        {Command1, "Command1"},
                        {Command2, "Command2"},
                        {Label4, "Label4"},
                        {Label7, "Label7"},
                        {Label5, "Label5"}});

    layOut();

    connect(Command1, &QPushButton::clicked, this, &FRM_LOGIN::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FRM_LOGIN::Command2_Click);

    Librarians::checkReadable(db_connection);
    // The count is kept as text and converted back to a number each time it is read or lowered.
    attempts_left = QStringLiteral("3");
    Label7->setText(attempts_left);
}

void FRM_LOGIN::layOut()
{
    Image1->setPixmap(ImageLists::i32x32(ImageLists::Large::Librarian).pixmap(32, 32));
    Label3->setWordWrap(true);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    Text2->setEchoMode(QLineEdit::Password);
    for (QLineEdit* box : {Text1, Text2}) {
        QFont bold = box->font();
        bold.setBold(true);
        box->setFont(bold);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Text, QColor(128, 0, 0));
        box->setPalette(palette);
        selectAllOnFocus(box);
    }
    Command2->setDefault(true);
    QFont small = Label5->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    Label5->setFont(small);

    auto* heading = new QHBoxLayout;
    heading->addWidget(Image1, 0, Qt::AlignTop);
    heading->addWidget(Label3, 1);
    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(Text1, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(Text2, 1, 1);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label4);
    buttons->addWidget(Label7);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addLayout(fields);
    layout->addWidget(line);
    layout->addLayout(buttons);
    layout->addWidget(Label5);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Text1->setMinimumWidth(220);
}

void FRM_LOGIN::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ModProcedures::center_dialog(this);
    // Focus starts on the user name each time the dialog is shown.
    Text1->setFocus();
}

void FRM_LOGIN::Command1_Click()
{
    reject();
}

// However the dialog closes without a log-in (Cancel, close box, Esc, attempts used up),
// the program ends.
void FRM_LOGIN::reject()
{
    if (!m_loggedIn)
        terminate_app = true;
    QDialog::reject();
}

void FRM_LOGIN::Command2_Click()
{
    // An empty field only moves focus to it; no attempt is spent and nothing is read.
    if (Text1->text().isEmpty()) {
        Text1->setFocus();
        return;
    }
    if (Text2->text().isEmpty()) {
        Text2->setFocus();
        return;
    }
    // The first account in table order with this user name is the one that counts. An
    // account list that cannot be read (another desk holds the file) costs no attempt.
    std::optional<Librarians::Account> account;
    try {
        account = Librarians::findByUserName(db_connection, Text1->text());
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
        return;
    }
    if (account) {
        if (PasswordHash::verify(account->passwordHash, Text2->text())) {
            // current_user keeps the stored hash, not the typed text, and the lock screen later
            // verifies against that hash.
            current_user.LibrarianID = account->librarianId;
            current_user.UserName = Text1->text();
            current_user.Password = account->passwordHash;
            current_user.LoginTime = Clock::now();
            current_user.Admin = account->admin;
            // The log row is written before accept. record_login swallows its own failure, so the
            // log-in goes ahead either way.
            record_login();
            // m_loggedIn is set before accept, so the overridden reject can no longer mark the
            // program for ending.
            m_loggedIn = true;
            accept();
            return;
        }
        failedAttempt(tr("You did NOT enter the Correct Password."), Text2);
    } else {
        failedAttempt(tr("The User Name you entered is not valid."), Text1);
    }
    check_attempts();
}

void FRM_LOGIN::failedAttempt(const QString& reason, QLineEdit* retry)
{
    // Traced from 3, failures leave 2, 1, 0 and then -1. Only at -1 does the message say the
    // attempts are used up, and check_attempts then rejects, so four wrong tries are allowed.
    attempts_left = QString::number(attempts_left.toInt() - 1);
    Label7->setText(attempts_left);
    if (attempts_left.toInt() < 0)
        ui::message(ui::Icon::Critical,
                    tr("You already used all attempt.\r\nThis will terminate the application."));
    else
        ui::message(ui::Icon::Critical,
                    tr("%1\r\nPlease try again.\r\n\r\nWarning: You only have %2 attempt.")
                        .arg(reason, attempts_left));
    Label7->setText(attempts_left);
    retry->setFocus();
}

void FRM_LOGIN::check_attempts()
{
    // reject sets terminate_app here, because m_loggedIn is still false.
    if (attempts_left.toInt() < 0)
        reject();
}

void FRM_LOGIN::record_login()
{
    // A failure here never stops the log-in.
    try {
        // On a DbError, LogRow keeps whatever value it held before.
        current_user.LogRow =
            UsersLog::logIn(db_connection, current_user.LibrarianID, current_user.LoginTime);
    } catch (const DbError&) {
    }
}

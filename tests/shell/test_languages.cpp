/*
 * Checks a translated build of the program. The Qt translation file named by
 * SHELVANE_TEST_LANGUAGE is parsed into a Catalogue of translated texts, kept texts and patterns
 * for texts with values filled in. Each test opens windows, through commands, registered dialog
 * makers or the main window, while a modal driver walks every dialog shown. walk collects each
 * visible text with textsOf, skips data, and flags texts still in English, texts the catalogue
 * does not know, and widgets whose text cutOff finds too wide. Faults accumulate in m_faults and
 * are reported together by verifyNoFaults. Most tests skip unless a non-English language is set.
 */
#include "ProgramDialogs.h"
#include "ShellFixture.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "circulation/FRM_RESERVATIONS.h"
#include "circulation/frm_reservation_ae.h"
#include "data/engine/DisplayFormat.h"
#include "shell/CommandTable.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/Clock.h"
#include "ui/Language.h"
#include "ui/Launcher.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

#include <memory>

using namespace ProgramDialogs;

namespace {

QString language()
{
    // Empty when the variable is unset; the run is then treated as English.
    return QString::fromLatin1(qgetenv("SHELVANE_TEST_LANGUAGE"));
}

bool translated()
{
    // English, whether set or unset, has no translation to check, so the language tests skip.
    return !language().isEmpty() && language() != QLatin1String("en");
}

// One language's translation file: which English texts it translates, and which it keeps
// because they read the same.
struct Catalogue {
    QHash<QString, QString> translated; // English text -> its translation, where they differ
    QSet<QString> words;                // every text the language shows, English kept ones too
    // Each pattern is anchored at both ends, so a filled-in text must match the whole template.
    QList<QRegularExpression> patterns; // texts with values filled in

    // Reads a Qt .ts file: each source is remembered and paired with the translation or plural
    // forms that follow it in the same message.
    static Catalogue read(const QString& path)
    {
        Catalogue catalogue;
        QFile file(path);
        // A missing file yields an empty catalogue, which initTestCase reports as no translation
        // file.
        if (!file.open(QIODevice::ReadOnly))
            return catalogue;
        QXmlStreamReader xml(&file);
        QString source;
        bool numerus = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("message")) {
                // Set at each message so that a plural message's translation element is passed
                // over and its numerusform children are read instead.
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.name() == QLatin1String("source")) {
                // A carriage return is written as an element of its own.
                source = xml.readElementText(QXmlStreamReader::SkipChildElements);
            } else if (xml.name() == QLatin1String("translation") && !numerus) {
                // Unfinished translations are left out, so the English they stand for is reported
                // as not in the translation.
                if (xml.attributes().value(QLatin1String("type")) != QLatin1String("unfinished"))
                    catalogue.add(source, xml.readElementText(QXmlStreamReader::SkipChildElements));
            } else if (xml.name() == QLatin1String("numerusform")) {
                // Each plural form counts on its own, so any of them may appear on screen.
                catalogue.add(source, xml.readElementText());
            }
        }
        if (xml.hasError())
            catalogue.translated.clear(); // taken as no translation file
        return catalogue;
    }

    void add(const QString& source, const QString& translation)
    {
        // An empty translation adds nothing.
        if (translation.isEmpty())
            return;
        // Kept texts, identical to their source, stay out of translated, so showing them is not
        // flagged as English.
        if (translation != source)
            translated.insert(source, translation);
        // Matches %0 to %9, %n and their %L forms; each such value splits the text.
        static const QRegularExpression value(QStringLiteral("%L?[0-9n]"));
        if (!translation.contains(value)) {
            words.insert(translation);
            return;
        }
        QStringList parts = translation.split(value);
        for (QString& part : parts)
            part = QRegularExpression::escape(part);
        // DotMatchesEverything lets a filled-in value span line breaks.
        patterns << QRegularExpression(QStringLiteral("^") + parts.join(QStringLiteral(".*")) +
                                           QStringLiteral("$"),
                                       QRegularExpression::DotMatchesEverythingOption);
    }

    bool knows(const QString& text) const
    {
        // A plain text must match exactly; otherwise any value pattern will do.
        if (words.contains(text))
            return true;
        return std::any_of(patterns.cbegin(), patterns.cend(),
                           [&](const QRegularExpression& p) { return p.match(text).hasMatch(); });
    }
};

// What the fixture's library and import file hold, today's date and the languages' own
// names: shown as they are in every language.
bool isData(const QString& text)
{
    // A text without two ASCII letters in a row, such as a number, a date in digits or
    // punctuation, needs no translation.
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2}"));
    static const QStringList data{
        QStringLiteral("Fiction"),
        QStringLiteral("BSIT"),
        QStringLiteral("Information technology"),
        QStringLiteral("First"),
        QStringLiteral("Alpha"),
        QStringLiteral("Ana"),
        QStringLiteral("pexil"),
        QStringLiteral("B-1"),
        QStringLiteral("S-1"),
        QStringLiteral("BookNo"),
        QStringLiteral("BookTitle"),
        QStringLiteral("Ostrel Shelvane - Test School"),
    };
    const QStringList languages = Language::available();
    // Texts that begin with today's short date count as data too, as do the application name and
    // each available language's native name.
    return !text.contains(letters) || data.contains(text) ||
           text == QApplication::applicationName() ||
           text.startsWith(DisplayFormat::shortDate(Clock::today())) ||
           std::any_of(languages.cbegin(), languages.cend(),
                       [&](const QString& code) { return text == Language::nativeName(code); });
}

QString withoutMnemonic(QString text)
{
    // Mnemonic markers are dropped before measuring: "&File" gives "File", and "R&&D" gives "R&D".
    text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

QString where(const QWidget* w)
{
    // Names a widget in fault messages; an unnamed one shows as ?.
    return (w->objectName().isEmpty() ? QStringLiteral("?") : w->objectName()) +
           QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) +
           QLatin1Char(')');
}

bool shown(const QWidget* w, const QWidget* root)
{
    // Only visible widgets in the same top-level window count, which leaves out separate windows
    // and Qt's internal qt_ children.
    return w->isVisible() && w->window() == root->window() &&
           !w->objectName().startsWith(QLatin1String("qt_"));
}

// Qt's own buttons speak Qt's translation, not the program's.
bool qtsOwn(const QWidget* w)
{
    // Walks up to the first button box ancestor; only a button that box holds as a standard button
    // counts as Qt's, and any other widget is the program's.
    for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget())
        if (const auto* box = qobject_cast<const QDialogButtonBox*>(up))
            if (const auto* button = qobject_cast<const QAbstractButton*>(w))
                return box->standardButton(const_cast<QAbstractButton*>(button)) !=
                       QDialogButtonBox::NoButton;
    return false;
}

// Where a text does not fit the box that shows it.
QString cutOff(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const QString text = withoutMnemonic(label->text());
        // Rich text is skipped; only plain labels are measured.
        if (text.isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
            return {};
        const QRect room = label->contentsRect();
        // A wrapping label is too small when the height it needs at its width exceeds its height.
        if (label->wordWrap())
            return label->heightForWidth(room.width()) > room.height() ? text : QString();
        // Otherwise the widest line of a multi-line text must fit within the contents width.
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        return widest > room.width() ? text : QString();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
        const QString title = withoutMnemonic(box->title());
        // The title must fit with 16 pixels to spare.
        return box->fontMetrics().horizontalAdvance(title) + 16 > box->width() ? title : QString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return {};
        // A button is cut off when it is narrower than its size hint.
        return button->sizeHint().width() > button->width() ? button->text() : QString();
    }
    return {};
}

// Every text a window shows: its title, captions, buttons, headings, hints and tool tips.
QList<std::pair<QString, QString>> textsOf(QWidget& root)
{
    // The window title comes first; each entry pairs a text with where it was found, for the fault
    // message.
    QList<std::pair<QString, QString>> texts{{root.windowTitle(), QStringLiteral("title")}};
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (!shown(w, &root) || qtsOwn(w))
            continue;
        const QString at = where(w);
        // Every tool tip is taken, empty ones too; walk skips the empty texts.
        texts << std::pair{w->toolTip(), at + QStringLiteral(" tool tip")};
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texts << std::pair{label->text(), at};
        else if (const auto* tool = qobject_cast<const QToolButton*>(w);
                 tool && tool->defaultAction())
            texts << std::pair{tool->defaultAction()->text(), at}; // shown without its "..."
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << std::pair{button->text(), at};
        else if (const auto* box = qobject_cast<const QGroupBox*>(w))
            texts << std::pair{box->title(), at};
        else if (const auto* line = qobject_cast<const QLineEdit*>(w))
            texts << std::pair{line->placeholderText(), at + QStringLiteral(" hint")};
        // Headings of visible columns in any table view, checked apart from its other texts.
        if (const auto* view = qobject_cast<const QTableView*>(w); view && view->model())
            for (int c = 0; c < view->model()->columnCount(); ++c)
                if (!view->isColumnHidden(c))
                    texts << std::pair{view->model()->headerData(c, Qt::Horizontal).toString(),
                                       at + QStringLiteral(" heading")};
    }
    return texts;
}

} // namespace

// The program in another language: every window shows that language's words and none of the
// English ones, no text is cut off, and the keys work as in English.
class LanguagesTest : public QObject {
    Q_OBJECT
private:
    // Rebuilt for each test function in init and dropped in cleanup.
    std::unique_ptr<ShellFixture> m_fixture;
    Catalogue m_catalogue;
    // Faults are collected rather than failed at once, so one run reports every untranslated or
    // cut-off text.
    QStringList m_faults;
    // Names of the windows walked; an empty list fails verifyNoFaults, so a test that opens
    // nothing cannot pass.
    QStringList m_walked;

    void walk(const QString& window, QWidget& root)
    {
        m_walked << window;
        for (const auto& [text, at] : textsOf(root)) {
            const QString said = QStringLiteral("%1: %2 shows \"%3\"").arg(window, at, text);
            // Empty texts and data are not language texts.
            if (text.isEmpty() || isData(text))
                continue;
            // A text found as an English source with a different translation means the translation
            // was not applied.
            if (m_catalogue.translated.contains(text))
                m_faults << said + QStringLiteral(", the English text");
            else if (!m_catalogue.knows(text))
                m_faults << said + QStringLiteral(", which is not in the translation");
        }
        // The cut-off check runs over all shown widgets, data texts included.
        for (QWidget* w : root.findChildren<QWidget*>())
            if (shown(w, &root))
                if (const QString cut = cutOff(w); !cut.isEmpty())
                    m_faults << QStringLiteral("%1: %2 cuts off \"%3\"").arg(window, where(w), cut);
    }
    void walkDialogs(const QString& opener)
    {
        // Installed before the command runs, so every modal dialog shown on the way is walked
        // under the opener's name.
        ui::setModalDriver([this, opener](QDialog& dialog) {
            const QString window = opener + QStringLiteral(" > ") + dialog.objectName();
            if (qobject_cast<QFileDialog*>(&dialog))
                m_walked << window; // Qt's own, in Qt's translation
            else
                walk(window, dialog);
        });
    }
    void verifyNoFaults()
    {
        QVERIFY2(!m_walked.isEmpty(), "no window was opened");
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
    }
    std::unique_ptr<MAIN_CONTAINER> loggedIn()
    {
        answerLogIn(QStringLiteral("pexil"), QStringLiteral("pexil"));
        auto window = std::make_unique<MAIN_CONTAINER>(m_fixture->db.path());
        registerScreens(*window);
        // Each call builds a new main window on the current fixture's database and returns nullptr
        // if start-up or activation fails.
        if (!window->startUp())
            return nullptr;
        // Clears the driver so the next dialogs go to the driver a test installs.
        ui::setModalDriver({});
        window->show();
        // Waits until the window is active, so key clicks reach it and widget sizes are those of a
        // shown window.
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }

private slots:
    void initTestCase()
    {
        // An English run has nothing to read; its tests skip instead.
        if (!translated())
            return;
        m_catalogue = Catalogue::read(
            QStringLiteral(SHELVANE_TS_DIR "/ostrel-shelvane_%1.ts").arg(language()));
        // Also fails when the file could not be parsed, since read then clears translated.
        QVERIFY2(!m_catalogue.translated.isEmpty(), "no translation file");
    }
    void init()
    {
        // A new fixture for each test function, filled by fillForWalks.
        m_fixture = std::make_unique<ShellFixture>();
        fillForWalks(m_fixture->db);
        m_faults.clear();
        m_walked.clear();
        // The launcher stub reports success for any program and picks the first candidate offered.
        ui::setLauncher([](const QString&, const QStringList&) { return true; },
                        [](const QStringList& candidates) { return candidates.value(0); });
    }
    void cleanup()
    {
        ui::setModalDriver({});
        ui::setLauncher({}, {});
        m_fixture.reset();
        // Reset so a flag left set by a test's window does not carry into the next test.
        terminate_app = false;
    }

    // The screen each command opens, and every dialog shown on the way.
    void everyCommandSpeaksTheLanguage_data()
    {
        QTest::addColumn<int>("command");
        // Commands that open no window are left out; every other command becomes a data row named
        // after it.
        for (const CommandTable::Entry& e : CommandTable::entries())
            if (!opensNoWindow(e.command))
                QTest::newRow(e.name) << int(e.command);
    }
    void everyCommandSpeaksTheLanguage()
    {
        if (!translated())
            QSKIP("runs with SHELVANE_TEST_LANGUAGE set to a translation");
        QFETCH(int, command);
        const auto run = Command(command);
        const QString name = QString::fromLatin1(CommandTable::entry(run).name);
        MessageScript messages;
        const std::unique_ptr<MAIN_CONTAINER> window = loggedIn();
        QVERIFY(window);
        // Export is run with the book list open.
        if (run == Command::Export)
            window->openScreen(Command::BookRecords);
        walkDialogs(name);
        window->run(run);
        // When the command left a screen open, its texts are walked after pending events have been
        // processed.
        if (QWidget* screen = window->screen(run)) {
            QApplication::processEvents();
            walk(name + QStringLiteral(" > ") + screen->objectName(), *screen);
        }
        ui::setModalDriver({});
        verifyNoFaults();
    }

    // Every dialog, editor and picker, as its caller makes it.
    void everyDialogSpeaksTheLanguage_data()
    {
        QTest::addColumn<int>("which");
        // Each registered maker is a row by index; -1 stands for the reservation editor, which is
        // built here.
        for (int i = 0; i < registered().size(); ++i)
            QTest::newRow(registered()[i].first) << i;
        QTest::newRow("reservation editor") << -1;
    }
    void everyDialogSpeaksTheLanguage()
    {
        if (!translated())
            QSKIP("runs with SHELVANE_TEST_LANGUAGE set to a translation");
        QFETCH(int, which);
        // Sets an administrator user directly, since no log-in happens in this test.
        current_user.UserName = QStringLiteral("pexil");
        current_user.LibrarianID = QStringLiteral("ADM-1");
        current_user.Admin = true;
        MessageScript messages;
        walkDialogs(QStringLiteral("opened from here"));
        Made made;
        if (which >= 0) {
            made = registered()[which].second();
        } else {
            auto list = std::make_shared<FRM_RESERVATIONS>();
            // The list is kept in made alongside the editor built on it, so it lives as long as
            // the dialog.
            made = Made{list, std::make_unique<frm_reservation_ae>(*list)};
        }
        QDialog& dialog = *made.dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        walk(dialog.objectName(), dialog);
        dialog.hide();
        verifyNoFaults();
    }

    // The menus and the toolbar: translated, each letter underlined once per menu, and the
    // keys still open what they open in English.
    void theMainWindowSpeaksTheLanguage()
    {
        if (!translated())
            QSKIP("runs with SHELVANE_TEST_LANGUAGE set to a translation");
        const std::unique_ptr<MAIN_CONTAINER> window = loggedIn();
        QVERIFY(window);
        walk(QStringLiteral("main window"), *window);
        const QList<QMenu*> menus = window->menuBar()->findChildren<QMenu*>();
        // The menu bar's own items form one group and each menu's items another; underlined
        // letters only need to differ within a group.
        QList<QList<QAction*>> groups{window->menuBar()->actions()};
        for (QMenu* menu : menus)
            groups << menu->actions();
        for (const QList<QAction*>& group : groups) {
            QHash<QChar, QString> letters;
            for (const QAction* action : group) {
                const QString text = action->text();
                if (action->isSeparator() || text.isEmpty() || isData(text))
                    continue;
                // Menu items get the same translation check as window texts.
                if (m_catalogue.translated.contains(text) || !m_catalogue.knows(text))
                    m_faults << QStringLiteral("menu item \"%1\" is not translated").arg(text);
                // The first & followed by something other than & marks the underlined letter.
                const qsizetype amp = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
                if (amp < 0)
                    continue;
                // Letters are compared in lower case, so "&Save" and "&search" clash.
                const QChar letter = text.at(amp + 1).toLower();
                if (letters.contains(letter))
                    m_faults << QStringLiteral("\"%1\" and \"%2\" underline the same letter")
                                    .arg(letters.value(letter), text);
                letters.insert(letter, text);
            }
        }
        verifyNoFaults();
    }

    void theKeysOpenTheirScreens_data()
    {
        QTest::addColumn<int>("command");
        // Only commands that open a screen and have a shortcut are tried.
        for (const CommandTable::Entry& e : CommandTable::entries())
            if (e.opens == CommandTable::Opens::Screen && e.key != QKeyCombination())
                QTest::newRow(e.name) << int(e.command);
    }
    void theKeysOpenTheirScreens()
    {
        if (!translated())
            QSKIP("runs with SHELVANE_TEST_LANGUAGE set to a translation");
        QFETCH(int, command);
        const auto run = Command(command);
        MessageScript messages;
        const std::unique_ptr<MAIN_CONTAINER> window = loggedIn();
        QVERIFY(window);
        const QKeyCombination key = CommandTable::entry(run).key;
        // The shortcut is sent to the main window; the screen may open only after the event loop
        // runs, hence QTRY_VERIFY.
        QTest::keyClick(window.get(), key.key(), key.keyboardModifiers());
        QTRY_VERIFY(window->screen(run) && window->screen(run)->isVisible());
        m_walked << QString::fromLatin1(CommandTable::entry(run).name);
    }

    // The system's language when none is chosen; a choice under Help ▸ Language is kept for
    // the next start and wins over the system's.
    void theLanguageFollowsTheSystemUntilOneIsChosen()
    {
        // Runs in every language; with none set, the system's language is taken as English.
        const QString system = language().isEmpty() ? QStringLiteral("en") : language();
        // The other language is German unless the run is German, in which case it is Spanish.
        const QString other =
            system == QLatin1String("de") ? QStringLiteral("es") : QStringLiteral("de");
        // install returns the language it put in place; with no choice saved, that is the
        // system's.
        QCOMPARE(Language::install(*qApp), system);
        const std::unique_ptr<MAIN_CONTAINER> window = loggedIn();
        QVERIFY(window);
        auto* item = window->findChild<QAction*>(QStringLiteral("mnuLanguage_") + other);
        QVERIFY(item);
        MessageScript messages;
        item->trigger();
        // Choosing a language shows exactly one message.
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(Language::chosen(), other);
        QCOMPARE(Language::install(*qApp), other);
        // Once a language is chosen, the menu offers a way back to the system's.
        QVERIFY(window->findChild<QAction*>(QStringLiteral("mnuLanguage_system")));
        // Clearing the choice makes install fall back to the system's language.
        Language::choose({});
        QCOMPARE(Language::install(*qApp), system);
    }
};
// Registers the class; the moc include is needed because Q_OBJECT is declared in this file.
SHELVANE_TEST(LanguagesTest)

#include "test_languages.moc"

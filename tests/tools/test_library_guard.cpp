#include "FileContents.h"
#include "SettingsFile.h"
#include "TestRegistry.h"
#include "ToolRun.h"

#include "data/engine/Connection.h"
#include "data/location/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Key = QStringLiteral("guard-test-key");

int books(const QString& database)
{
    Connection library;
    library.open(database, Key);
    return library.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt();
}

} // namespace

// One guard per library file, held the same way by the program, the administrator's tool and
// newdb, whatever became of the file and whatever the caller's environment.
class LibraryGuardTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_library; // a small demo library, copied for each case

    QString made(const QString& folder)
    {
        const QString database = QDir(folder).filePath(QStringLiteral("MasterFile.mdb"));
        QFile::copy(m_library, database);
        writeSettings(folder, Key);
        return database;
    }

private slots:
    void initTestCase()
    {
        m_library = m_dir.filePath(QStringLiteral("library.mdb"));
        const ToolRun::Result run =
            ToolRun::runTool({QStringLiteral("--database"), m_library, QStringLiteral("--demo"),
                              QStringLiteral("20")},
                             Key);
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    }

    // While the program holds the library, nothing that writes gets in: not after the file
    // was replaced by a restore or made at the first start, not from another environment.
    void writersWaitForTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("command"); // "DB" stands for the library's path
        const QStringList import{QStringLiteral("admin"), QStringLiteral("import"),
                                 QStringLiteral("books"), QStringLiteral("BOOKS")};
        const QStringList newdb{QStringLiteral("newdb"), QStringLiteral("--force")};
        QTest::newRow("import after a restore") << QStringLiteral("restored") << import;
        QTest::newRow("import after the first start") << QStringLiteral("first start") << import;
        QTest::newRow("import without a runtime folder") << QStringLiteral("no runtime") << import;
        QTest::newRow("import with another runtime folder")
            << QStringLiteral("other runtime") << import;
        QTest::newRow("rekey after a restore")
            << QStringLiteral("restored")
            << QStringList{QStringLiteral("admin"), QStringLiteral("rekey")};
        QTest::newRow("newdb --force") << QStringLiteral("as it is") << newdb;
        QTest::newRow("newdb --force after a restore") << QStringLiteral("restored") << newdb;
    }
    void writersWaitForTheProgram()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, command);
        QTemporaryDir desk;
        const QString database = desk.filePath(QStringLiteral("MasterFile.mdb"));
        QVERIFY(QDir(desk.path()).mkdir(QStringLiteral("spare")));
        const QString other = made(desk.filePath(QStringLiteral("spare")));
        writeSettings(desk.path(), Key);
        std::optional<SingleInstance> program;
        if (how == QLatin1String("first start")) {
            // The guard is taken before the user's first library exists.
            program.emplace(database);
            QVERIFY(program->tryAcquire());
            QVERIFY(QFile::rename(other, database));
        } else {
            QVERIFY(QFile::copy(other, database));
            program.emplace(database);
            QVERIFY(program->tryAcquire());
            if (how == QLatin1String("restored")) { // a restore puts another file in its place
                const QString staged = desk.filePath(QStringLiteral("restore.part"));
                QVERIFY(QFile::copy(other, staged));
                QVERIFY(QFile::remove(database) && QFile::rename(staged, database));
            }
        }
        QFile csv(desk.filePath(QStringLiteral("books.csv")));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("BookNo,BookTitle,Category,Qty\nNEW-1,New,1,1\n");
        csv.close();

        ToolRun::Setup setup{command.first() == QLatin1String("admin")
                                 ? QStringLiteral(ADMIN_PROGRAM)
                                 : QStringLiteral(NEWDB_PROGRAM),
                             {}};
        QTemporaryDir runtime;
        if (how == QLatin1String("no runtime"))
            setup.variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
        else if (how == QLatin1String("other runtime"))
            setup.variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        QStringList arguments = command.mid(1);
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^BOOKS$")), csv.fileName());
        arguments << QStringLiteral("--database") << database;
        const QByteArray before = fileContents(database);
        const ToolRun::Result run = ToolRun::runTool(arguments, {}, setup);
        QVERIFY2(run.finished && run.exitCode == 1, qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("open on this computer")),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains(QCoreApplication::applicationName()) &&
                     run.output.contains(QString::number(QCoreApplication::applicationPid())),
                 qPrintable(run.output)); // who holds it
        QCOMPARE(fileContents(database), before);
    }

    // newdb --force over a library nobody has open keeps the old one in backups/ under a name
    // of its own, and says so; two in the same second take two names.
    void newdbForceKeepsTheLibraryItReplaces()
    {
        QTemporaryDir desk;
        const QString database = made(desk.path());
        const QByteArray before = fileContents(database);
        QStringList kept;
        for (int round = 0; round < 2; ++round) {
            const ToolRun::Result run = ToolRun::runTool(
                {QStringLiteral("--force"), QStringLiteral("--database"), database}, {});
            QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
            const QRegularExpressionMatch said =
                QRegularExpression(QStringLiteral("kept as (\\S+-replaced-\\d{4}-\\d\\d-\\d\\d-"
                                                  "\\d{6}(-\\d+)?\\.mdb)"))
                    .match(run.output);
            QVERIFY2(said.hasMatch(), qPrintable(run.output));
            kept << said.captured(1);
        }
        QCOMPARE(QFileInfo(kept[0]).absolutePath(),
                 QFileInfo(desk.filePath(QStringLiteral("backups"))).absoluteFilePath());
        QVERIFY(kept[0] != kept[1]);
        QCOMPARE(fileContents(kept[0]), before);
        QCOMPARE(books(kept[0]), 20);
        QCOMPARE(books(database), 0);
        // The new library has one name only, or the next start would refuse it.
        SingleInstance next(database);
        QVERIFY2(next.tryAcquire(), qPrintable(next.problem()));
    }
};

SHELVANE_TEST(LibraryGuardTest)

#include "test_library_guard.moc"

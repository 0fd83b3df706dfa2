#include "TestRegistry.h"
#include "ToolRun.h"

#include "data/Connection.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

const QString Key = QStringLiteral("admin-test-key");

ToolRun::Result admin(const QStringList& arguments)
{
    return ToolRun::runTool(arguments, Key, {QStringLiteral(ADMIN_PROGRAM), {}});
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// The administrator's tool run as a program, on a demo library that newdb makes.
class AdminProgramTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_database;

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QStringList on(QStringList arguments) const
    {
        return arguments << QStringLiteral("--database") << m_database;
    }

private slots:
    void initTestCase()
    {
        m_database = path("MasterFile.mdb");
        const ToolRun::Result made =
            ToolRun::runTool({QStringLiteral("--database"), m_database, QStringLiteral("--demo"),
                              QStringLiteral("200")},
                             Key);
        QVERIFY2(made.finished && made.exitCode == 0, qPrintable(made.output));
    }

    // The README's example: a file of IDs and levels moves a class up at term start.
    void termStartThenExportShowsTheNewLevels()
    {
        ToolRun::Result run =
            admin(on({QStringLiteral("export"), QStringLiteral("students"), path("students.csv")}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QList<QByteArray> lines = contents(path("students.csv")).split('\n');
        QCOMPARE(lines.value(0), QByteArray("StudentID,StudentName,CourseName,LevelName\r"));
        const QByteArray first = lines.value(1).split(',').value(0);
        const QByteArray second = lines.value(2).split(',').value(0);
        write(path("term.csv"),
              "StudentID,Level\n" + first + ",Grade 12\n" + second + ",Grade 12\n");

        run = admin(on({QStringLiteral("import"), QStringLiteral("students"), path("term.csv"),
                        QStringLiteral("--dry-run")}));
        QVERIFY2(run.exitCode == 0 && run.output.contains(QStringLiteral("nothing was changed")),
                 qPrintable(run.output));
        run = admin(on({QStringLiteral("import"), QStringLiteral("students"), path("term.csv")}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("0 added, ")), qPrintable(run.output));

        run = admin(on({QStringLiteral("export"), QStringLiteral("students"), path("after.csv")}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        for (const QByteArray& line : contents(path("after.csv")).split('\n'))
            if (line.startsWith(QByteArray(first + ',')) ||
                line.startsWith(QByteArray(second + ',')))
                QVERIFY2(line.endsWith(",Grade 12\r"), line.constData());
    }

    // A refused file leaves its problems beside it, never over an earlier list.
    void problemsGoBesideTheInputWithoutReplacingAFile()
    {
        write(path("bad.csv"), "BookNo,Qty\nNEW-1,many\n");
        const QStringList importBad{QStringLiteral("import"), QStringLiteral("books"),
                                    path("bad.csv")};
        ToolRun::Result run = admin(on(importBad));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("line 2: error: Qty:")),
                 qPrintable(run.output));
        QVERIFY(contents(path("bad.errors.csv")).startsWith("Line,Column,Kind,Problem\r\n2,Qty,"));

        run = admin(on(importBad));
        QVERIFY(QFile::exists(path("bad.errors.2.csv")));
        write(path("mine.csv"), "keep");
        run = admin(on(importBad + QStringList{QStringLiteral("--errors"), path("mine.csv")}));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(contents(path("mine.csv")), QByteArray("keep"));
    }

    // An export that cannot finish leaves what was at its name as it was.
    void aFailedExportLeavesTheOldFile()
    {
        write(path("books.csv"), "old");
        ToolRun::Result run =
            admin({QStringLiteral("export"), QStringLiteral("books"), path("books.csv"),
                   QStringLiteral("--database"), path("missing.mdb")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("There is no database file")),
                 qPrintable(run.output));
        QCOMPARE(contents(path("books.csv")), QByteArray("old"));
        run = admin(on(
            {QStringLiteral("export"), QStringLiteral("books"), path("no-such-folder/books.csv")}));
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!QDir(path("no-such-folder")).exists());
    }

    // Without --to, into the backups folder beside the library, named by the time.
    void backupKeepsACopyBesideTheLibrary()
    {
        ToolRun::Result run = admin(on({QStringLiteral("backup")}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        const QStringList copies =
            QDir(path("backups")).entryList({QStringLiteral("MasterFile-*.mdb")}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        run = admin(on({QStringLiteral("backup"), QStringLiteral("--to"), path("copy.mdb")}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        run = admin({QStringLiteral("export"), QStringLiteral("books"), path("from-copy.csv"),
                     QStringLiteral("--database"), path("copy.mdb")});
        QVERIFY2(run.exitCode == 0 && run.output.contains(QStringLiteral("Exported 200 books")),
                 qPrintable(run.output));
    }

    // Killed at any moment, a backup leaves the library whole and either no copy or a whole
    // one under its name.
    void aKilledBackupNeverLeavesHalfACopy()
    {
        const QString target = path("killed.mdb");
        QRandomGenerator random(17);
        for (int round = 0; round < 20; ++round) {
            QFile::remove(target);
            QProcess backup;
            ToolRun::startTool(backup,
                               on({QStringLiteral("backup"), QStringLiteral("--to"), target}), Key,
                               {QStringLiteral(ADMIN_PROGRAM), {}});
            QVERIFY(backup.waitForStarted());
            QThread::msleep(random.bounded(200));
            ::kill(pid_t(backup.processId()), SIGKILL);
            backup.waitForFinished();
            for (const QString& file : {m_database, target}) {
                if (file == target && !QFile::exists(target))
                    continue;
                Connection library;
                library.open(file, Key);
                QCOMPARE(library.scalar(QStringLiteral("PRAGMA quick_check")).toString(),
                         QStringLiteral("ok"));
                QCOMPARE(library.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(),
                         200);
            }
        }
    }

    // A damaged page is found and the newest automatic copy named.
    void checkFindsADamagedPage()
    {
        ToolRun::Result run = admin(on({QStringLiteral("check")}));
        QVERIFY2(run.exitCode == 0 && run.output.contains(QStringLiteral(" is whole.")),
                 qPrintable(run.output));
        const QString damaged = path("damaged.mdb");
        QVERIFY(QFile::copy(m_database, damaged));
        {
            QFile file(damaged);
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.seek(file.size() / 2);
            file.write(QByteArray(64, '\x5a'));
        }
        run = admin({QStringLiteral("check"), QStringLiteral("--database"), damaged});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("damaged.mdb is damaged: ")),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("There is no automatic copy beside it.")),
                 qPrintable(run.output));
    }

    void refusesUnknownWords()
    {
        const ToolRun::Result run =
            admin(on({QStringLiteral("import"), QStringLiteral("loans"), path("x.csv")}));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("import takes one of")),
                 qPrintable(run.output));
    }
};
SHELVANE_TEST(AdminProgramTest)

#include "test_admin_program.moc"

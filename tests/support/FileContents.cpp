/*
 * Reads, hashes and writes files so that a case can compare what a step left on disk. fileDigest
 * feeds folderDigests, while fileContents, fileMode and writeFile stand alone.
 */
#include "FileContents.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

QMap<QString, QByteArray> folderDigests(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray digest = fileDigest(path);
        // A file that cannot be opened is recorded as "unreadable" rather than left empty, so it
        // still shows up as a difference when two maps are compared.
        files.insert(path, digest.isEmpty() ? QByteArray("unreadable") : digest);
    }
    return files;
}

mode_t fileMode(const QString& path)
{
    struct stat status {};
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits, so a regular file made 0644 gives 0644.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <sys/types.h>

// What a case reads and writes of files on disk, to see what a step left there.

// The file's bytes; empty when it cannot be read.
QByteArray fileContents(const QString& path);
// A SHA-256 of the file's bytes; empty when it cannot be read.
QByteArray fileDigest(const QString& path);
// Every file under `folder`, at any depth, with a digest of its bytes.
QMap<QString, QByteArray> folderDigests(const QString& folder);
// The permission bits of the file itself (a link is not followed); 0 when it is not there.
mode_t fileMode(const QString& path);

// Writes the file anew with `bytes`; a file that cannot be opened fails the case.
void writeFile(const QString& path, const QByteArray& bytes);

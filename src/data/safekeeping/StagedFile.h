#pragma once

#include <QString>

// A new file built under a hidden temporary name beside its target (".MasterFile.mdb.XXXXXX")
// and put under the target's name only when complete, so a run that fails or is killed half
// way never leaves a half-made file where the program looks. The temporary file is readable
// and writable by its owner only, whatever the umask; it is removed, with its rollback
// journal, when the object goes or when SIGINT, SIGTERM or SIGHUP ends the process.
class StagedFile {
public:
    enum class Placement { Placed, TargetTaken, Failed };
    // What a name stands for, a symbolic link not followed.
    enum class Occupant { Nothing, RegularFile, Link, Other };
    static Occupant occupant(const QString& path);

    explicit StagedFile(const QString& target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool create(); // false: see error()
    QString path() const { return m_temporary; }

    // Without replace, a file that appeared at the target meanwhile stays as it is
    // (TargetTaken). With replace, the old file's journal goes first: it would otherwise be
    // replayed into the new file.
    Placement place(bool replace);
    QString error() const { return m_error; }

private:
    void removeTemporary();

    QString m_target;
    QString m_temporary;
    QString m_error;
};

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Fresh, empty user folders (XDG_DATA_HOME and XDG_CONFIG_HOME) for as long as it lives, so a
// case sees a user who has no library yet; the folders before are put back after.
class UserFolders {
public:
    UserFolders()
        : m_data(qgetenv("XDG_DATA_HOME"))
        , m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    }
    ~UserFolders()
    {
        qputenv("XDG_DATA_HOME", m_data);
        qputenv("XDG_CONFIG_HOME", m_config);
    }
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;

    QString dataHome() const { return m_dir.filePath(QStringLiteral("data")); }
    QString configHome() const { return m_dir.filePath(QStringLiteral("config")); }
    // Where the library and the settings file holding its key go.
    QString database() const
    {
        return dataHome() + QStringLiteral("/ostrel-shelvane/MasterFile.mdb");
    }
    QString settings() const
    {
        return configHome() + QStringLiteral("/ostrel-shelvane/ostrel-shelvane.ini");
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_data;
    QByteArray m_config;
};

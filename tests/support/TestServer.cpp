/*
 * Makes one empty PostgreSQL database per object and drops it again. The constructor reads the
 * cluster's key=value state file named by SHELVANE_TEST_PG_STATE, connects to the admin URL with
 * its password and creates a randomly named database. The destructor connects the same way and
 * drops that database.
 */
#include "TestServer.h"

#include "data/engine/Connection.h"

#include <QFile>
#include <QUuid>

#include <stdexcept>

namespace {

QString stateValue(const QByteArray& state, const QByteArray& key)
{
    for (const QByteArray& line : state.split('\n'))
        if (line.startsWith(QByteArray(key + '=')))
            return QString::fromUtf8(line.mid(key.size() + 1));
    return {};
}

} // namespace

TestServer::TestServer()
{
    QFile state(QString::fromLocal8Bit(qgetenv("SHELVANE_TEST_PG_STATE")));
    if (state.fileName().isEmpty() || !state.open(QIODevice::ReadOnly))
        throw std::runtime_error("no test PostgreSQL cluster: run the tests through ctest, "
                                 "which starts one (tests/support/pg-cluster)");
    const QByteArray text = state.readAll();
    m_adminUrl = stateValue(text, "url");
    m_password = stateValue(text, "password");
    // Id128 gives 32 hex digits with no braces or hyphens, so the name can stand unquoted in
    // CREATE DATABASE.
    m_name = QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128);
    Connection admin;
    admin.openServer(m_adminUrl, m_password);
    admin.execute(QStringLiteral("CREATE DATABASE ") + m_name);
    // Keeps the admin URL up to and including its last '/', then appends the new name:
    // ".../postgres" becomes ".../t_<hex>".
    m_url = m_adminUrl.left(m_adminUrl.lastIndexOf(QLatin1Char('/')) + 1) + m_name;
}

TestServer::~TestServer()
{
    try {
        Connection admin;
        admin.openServer(m_adminUrl, m_password);
        admin.execute(QStringLiteral("DROP DATABASE IF EXISTS ") + m_name +
                      QStringLiteral(" WITH (FORCE)"));
    } catch (const DbError&) {
        // The cluster goes with the test run anyway.
    }
}

#pragma once

#include <QString>

// An empty database of its own on the tests' PostgreSQL cluster (tests/support/pg-cluster),
// dropped again with the object. The cluster is named by SHELVANE_TEST_PG_STATE; without a
// running cluster the constructor throws, so a server test fails rather than passing unseen.
class TestServer {
public:
    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    QString url() const { return m_url; }
    QString password() const { return m_password; }
    // The cluster's own database, for what happens outside this one.
    QString adminUrl() const { return m_adminUrl; }

private:
    QString m_adminUrl;
    QString m_url;
    QString m_password;
    QString m_name;
};

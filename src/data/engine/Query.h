#pragma once

#include <QString>
#include <QVariantList>

// A statement with the values it binds, for a list or a report to read.
struct Query {
    QString sql;
    QVariantList params;
};

#pragma once

#include <QList>
#include <QString>

class RecordSet;

// A screen whose list File > Export... writes out: the rows as it shows them (its filter and
// sort) in the columns it shows.
class ExportableList {
public:
    virtual ~ExportableList() = default;
    virtual RecordSet& exportedRows() = 0;
    virtual QList<int> exportedFields() const = 0;
    // The file name offered, without its extension: "Book Records".
    virtual QString exportName() const = 0;
};

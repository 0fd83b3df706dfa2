#pragma once

#include "ReportLayout.h"

#include <QCoreApplication>

#include <map>

namespace reports {

// What every printed list of the library shares: the institution's name and address, a
// title (Label28) and a subtitle (Label7) over the column headings on every page (or, for
// slips, over the slips that each carry their own), and the print date and page number at
// the foot of every page.
class StandardReport : public ReportLayout {
    Q_DECLARE_TR_FUNCTIONS(StandardReport)

protected:
    StandardReport(const QString& name, const QString& caption, const QString& title,
                   const QString& subtitle = {});

    struct Column {
        QString label; // heading control in Section2
        QString heading;
        QString box; // text box in Section1
        QString field;
        Fit fit = Fit::Keep;
        Qt::Alignment alignment = Qt::AlignLeft;
        Format format = Format::Auto;
        ValueSource source = ValueSource::Field;
    };
    // The columns, headed at the foot of the page heading.
    void addColumns(const QList<Column>& columns);
    // The columns, headed in another band (a slip's heading) at `top`.
    void addColumns(const QList<Column>& columns, ReportSection& headings, qreal top);
    // Columns more than one list starts with.
    static Column runningNumber();          // No.
    static QList<Column> bookColumns();     // Book No., Title, Author
    static QList<Column> borrowerColumns(); // Student ID, Name, Level
    static QList<Column> loanColumns();     // Book No., Book Title, Student ID, Barrower
    static QList<Column> overdueColumns();  // Date Due, Days Late, Suggested Fine

    // Rows that share the field's value (inside the groups added before) get a heading band;
    // the footer band for totals belongs to the group added last.
    ReportSection& addGroupHeader(const QString& field, const QString& pattern,
                                  const QString& emptyText);
    ReportSection& addGroupFooter();
    ReportSection& addReportFooter();

    // A count written across the columns from the first to the last named.
    void addCount(ReportSection& section, const QString& name, const QString& pattern,
                  const QString& fromBox, const QString& toBox);
    // A label right-aligned across the columns from the first to the last named.
    void addTotalLabel(ReportSection& section, const QString& name, const QString& text,
                       const QString& fromBox, const QString& toBox);
    // The sum of a column's field, under that column.
    void addSum(ReportSection& section, const QString& name, const QString& box,
                Format format = Format::Auto);

private:
    struct Placed {
        QString field;
        Qt::Alignment alignment;
    };
    std::map<QString, Placed> m_columns;
};

class RPT_INVENTORY : public StandardReport {
public:
    RPT_INVENTORY();
};

class RPT_BARROWER : public StandardReport {
public:
    RPT_BARROWER();
};

class RPT_FINES : public StandardReport {
public:
    RPT_FINES();
};

class RPT_BOOKS : public StandardReport {
public:
    RPT_BOOKS();
};

class RPT_BARROWED : public StandardReport {
public:
    RPT_BARROWED();
};

class RPT_DUE_BOOKS : public StandardReport {
public:
    RPT_DUE_BOOKS();
};

class RPT_LOGIN_HISTORY : public StandardReport {
public:
    RPT_LOGIN_HISTORY();
};

class RPT_OVERDUE : public StandardReport {
public:
    RPT_OVERDUE();
};

class RPT_OVERDUE_NOTICES : public StandardReport {
public:
    RPT_OVERDUE_NOTICES();
};

class RPT_STOCKTAKE : public StandardReport {
public:
    RPT_STOCKTAKE();
};

class RPT_RESERVATIONS_READY : public StandardReport {
public:
    RPT_RESERVATIONS_READY();
};

class RPT_RESERVATIONS_WAITING : public StandardReport {
public:
    RPT_RESERVATIONS_WAITING();
};

} // namespace reports

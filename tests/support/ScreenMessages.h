#pragma once

#include <QString>

// Messages that several screens show, letter for letter as the librarian reads them (their
// spelling too).
namespace ScreenMessages {

inline const QString required = QStringLiteral("The field is required.Please check it!");
inline const QString added = QStringLiteral("New record has been successfully added.");
inline const QString addAnother = QStringLiteral("Do you want to add a new record?");
inline const QString saved = QStringLiteral("Changes in record has been successfully saved.");
inline const QString deleteQuestion =
    QStringLiteral("Are you sure you want to delete the selected record?");
inline const QString deleted = QStringLiteral("Record has been successfully deleted.");
inline const QString adminOnly = QStringLiteral(
    "This function is provided for administrator type of user only. Please contact your "
    "administrator to learn more about this.");

// The refusal of a new entry whose key another record has already.
inline QString duplicate(const QString& key)
{
    return QStringLiteral("The adding of new entry cannot be done because '") + key +
           QStringLiteral("' is already\r\nexist in the record.Please check and change it.\r\n\r\n"
                          "Note: Duplication of entries is not allowed in this application.");
}

} // namespace ScreenMessages

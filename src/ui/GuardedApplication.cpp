/*
 * Wraps event delivery so that an escaping exception is reported and the event loop carries on.
 */
#include "GuardedApplication.h"

#include "ModProceduresWidgets.h"
#include "data/engine/DbError.h"

#include <exception>

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportEscapedError();
        // False: the event counts as unhandled.
        return false;
    }
}

void GuardedApplication::reportEscapedError()
{
    try {
        // Rethrows the exception in flight so the clauses below can sort it, with DbError tried
        // first.
        throw;
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    } catch (const std::exception& error) {
        ModProcedures::show_error(0, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ModProcedures::show_error(0, tr("Unknown error."));
    }
}

/*
 * Defines the program-wide objects that Globals.h declares, one of each.
 */
#include "data/library/Globals.h"

Connection db_connection;
LibrarianLogin current_user;
Institution institution;
bool terminate_app = false;

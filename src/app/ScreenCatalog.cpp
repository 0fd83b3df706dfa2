#include "ScreenCatalog.h"

#include "circulation/FRM_BARROWED.h"
#include "circulation/FRM_DUE_BOOKS.h"
#include "circulation/FRM_RETURNED_BOOKS.h"
#include "records/FRM_BARROWER.h"
#include "records/FRM_BOOKS.h"
#include "records/FRM_CATEGORY.h"
#include "records/FRM_COURSE.h"
#include "records/FRM_LEVEL.h"
#include "records/FRM_LIBRARIAN.h"
#include "shell/MAIN_CONTAINER.h"

void registerScreens(MAIN_CONTAINER& window)
{
    window.setScreen(Command::Borrowers, [] { return new FRM_BARROWER; });
    window.setScreen(Command::BookRecords, [] { return new FRM_BOOKS; });
    window.setScreen(Command::BorrowedBooks, [] { return new FRM_BARROWED; });
    window.setScreen(Command::DueBooks, [] { return new FRM_DUE_BOOKS; });
    window.setScreen(Command::ReturnedBooks, [] { return new FRM_RETURNED_BOOKS; });
    window.setScreen(Command::Librarian, [] { return new FRM_LIBRARIAN; });
    window.setScreen(Command::Category, [] { return new FRM_CATEGORY; });
    window.setScreen(Command::Course, [] { return new FRM_COURSE; });
    window.setScreen(Command::Level, [] { return new FRM_LEVEL; });
}

#pragma once

#include "browse/GridScreen.h"

// The catalogue: every book with its copies and how many are out.
class FRM_BOOKS : public GridScreen {
    Q_OBJECT
public:
    explicit FRM_BOOKS(QWidget* parent = nullptr);

    RecordSet& rs_book;

private:
    void addNew();
    void modify();
    void deleteBook();
};

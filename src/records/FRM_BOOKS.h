#pragma once

#include "RecordListScreen.h"

// The catalogue: every book with its copies and how many are out.
class FRM_BOOKS : public RecordListScreen {
    Q_OBJECT
public:
    explicit FRM_BOOKS(QWidget* parent = nullptr);

    RecordSet& rs_book;
};

/*
 * Declares the course lookup list, which supplies its own editor through createEditor.
 */
#pragma once

#include "LookupList.h"

// The courses students belong to.
class FRM_COURSE : public LookupList {
    Q_OBJECT
public:
    explicit FRM_COURSE(QWidget* parent = nullptr);

    RecordSet& rs_course;

protected:
    std::unique_ptr<LookupEditor> createEditor() override;
};

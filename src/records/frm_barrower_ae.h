#pragma once

#include "RecordEditor.h"
#include "data/recordset/RecordSet.h"

// Adds a borrower or changes one.
class frm_barrower_ae : public RecordEditor {
    Q_OBJECT
public:
    explicit frm_barrower_ae(RecordSet& RS_BARROWER, QWidget* parent = nullptr);

    qint32 Course_Index = 0;
    qint32 Level_Index = 0;

    QLineEdit* Text1; // Student ID
    QLineEdit* Text2; // Student Name
    QLineEdit* Text3; // Course (from the picker)
    QToolButton* Command4 = nullptr;
    QLineEdit* Text4; // Level (from the picker)
    QToolButton* Command5 = nullptr;

protected:
    void loadRecord() override;
    bool saveRecord(QString& savedKey) override;
    void resetFields() override;

private:
    void openCoursePicker(const QString& typed, bool enter);
    void openLevelPicker(const QString& typed, bool enter);
};

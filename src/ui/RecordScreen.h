#pragma once

// What every list screen offers to the dialogs it opens: re-read the list.
class RecordScreen {
public:
    virtual ~RecordScreen() = default;
    virtual void reloadRecord() = 0;
};

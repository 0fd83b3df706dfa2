<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FRM_CIRCULATION_DESK</name>
    <message numerus="yes">
        <source>%1 from %2, due %3: %n day(s) late.</source>
        <translation>
            <numerusform>%1 from %2, due %3: %n day late.</numerusform>
            <numerusform>%1 from %2, due %3: %n days late.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Returned %1 from %2: %n day(s) late, fine %3.</source>
        <translation>
            <numerusform>Returned %1 from %2: %n day late, fine %3.</numerusform>
            <numerusform>Returned %1 from %2: %n days late, fine %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FRM_STOCKTAKE</name>
    <message numerus="yes">
        <source>%1 is not in the catalogue (scanned %n time(s)).</source>
        <translation>
            <numerusform>%1 is not in the catalogue (scanned once).</numerusform>
            <numerusform>%1 is not in the catalogue (scanned %n times).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>labels::LabelPreview</name>
    <message numerus="yes">
        <source>%n label(s)</source>
        <translation>
            <numerusform>%n label</numerusform>
            <numerusform>%n labels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
</context>
</TS>

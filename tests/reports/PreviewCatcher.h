#pragma once

#include "data/recordset/RecordSet.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPreview.h"
#include "ui/Modal.h"

#include <QDialog>
#include <QMap>

#include <functional>

// What one preview showed: its window, its layout's settings and its laid-out pages.
struct ShownReport {
    QString layout;
    QString caption;
    QString statement;
    QMap<QString, QString> captions; // "Section2/Label7" -> the label's text
    QMap<QString, QString> fields;   // "Section1/Text1" -> the text box's field
    reports::ReportDocument document;

    QStringList column(const QString& control) const
    {
        return document.texts(QStringLiteral("Section1"), control);
    }
    QString heading(const QString& control) const
    {
        return document.page(0).text(QStringLiteral("Section2"), control);
    }
};

// Takes over every modal show: a preview is recorded and closed (after `onPreview`, if
// given); any other dialog is handed to `act`.
class PreviewCatcher {
public:
    explicit PreviewCatcher(std::function<void(QDialog&)> act = {},
                            std::function<void(reports::ReportPreview&)> onPreview = {})
    {
        ui::setModalDriver([this, act, onPreview](QDialog& dialog) {
            if (auto* preview = qobject_cast<reports::ReportPreview*>(&dialog)) {
                shown.append(record(*preview));
                if (onPreview)
                    onPreview(*preview);
            } else if (act) {
                act(dialog);
            }
        });
    }
    ~PreviewCatcher() { ui::setModalDriver({}); }

    QList<ShownReport> shown;

private:
    static ShownReport record(const reports::ReportPreview& preview)
    {
        ShownReport r;
        const reports::ReportLayout& layout = preview.layout();
        r.layout = layout.name();
        r.caption = preview.windowTitle();
        r.statement = layout.dataSource() ? layout.dataSource()->statement() : QString();
        for (const reports::ReportSection& s : layout.sections())
            for (const reports::ReportControl& c : s.controls()) {
                const QString key = s.name() + QLatin1Char('/') + c.name();
                if (c.kind() == reports::ControlKind::Label)
                    r.captions[key] = c.caption();
                else if (c.kind() == reports::ControlKind::TextBox)
                    r.fields[key] = c.dataField();
            }
        r.document = preview.document().detached(); // the rows go when the preview closes
        return r;
    }
};

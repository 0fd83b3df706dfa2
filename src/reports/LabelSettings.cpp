/*
 * Reads and writes the user's label choices under the labels/ settings group: the custom sheet's
 * measures, the last template for each kind, the symbology and the book labels' footer options.
 * savedOptions gathers these into one SheetOptions for opening a dialog. It falls back to the
 * kind's first choice when the saved sheet is missing or unusable. saveOptions writes back the
 * options a preview was made with. Each function opens its own UserSettings, so the functions can
 * be called in any order.
 */
#include "reports/LabelSettings.h"

#include "ui/UserSettings.h"

namespace labels {

namespace {

const QString CustomGroup = QStringLiteral("labels/custom");

QString firstChoice(LabelKind kind)
{
    return kind == LabelKind::Books ? QStringLiteral("A4-3x7") : QStringLiteral("card");
}

QString lastTemplateKey(LabelKind kind)
{
    return kind == LabelKind::Books ? QStringLiteral("labels/bookTemplate")
                                    : QStringLiteral("labels/cardTemplate");
}

} // namespace

std::optional<LabelTemplate> customTemplate()
{
    UserSettings settings;
    settings.beginGroup(CustomGroup);
    // The presence of labelWidth alone decides whether a custom sheet was saved; any other missing
    // key reads as 0.
    if (!settings.contains(QStringLiteral("labelWidth")))
        return std::nullopt;
    // The values are millimetres, read back as the numbers saveCustomTemplate wrote.
    const auto mm = [&settings](const char* key) {
        return settings.value(QLatin1String(key)).toDouble();
    };
    LabelTemplate sheet;
    sheet.name = CustomTemplateName;
    sheet.page = {mm("pageWidth"), mm("pageHeight")};
    // Only the left and top margins are stored; the right and bottom margins are always 0.
    sheet.margins = {mm("leftMargin"), mm("topMargin"), 0, 0};
    sheet.columns = settings.value(QStringLiteral("columns")).toInt();
    sheet.rows = settings.value(QStringLiteral("rows")).toInt();
    sheet.label = {mm("labelWidth"), mm("labelHeight")};
    sheet.gap = {mm("gapWidth"), mm("gapHeight")};
    sheet.offset = {mm("offsetX"), mm("offsetY")};
    sheet.inset = mm("inset");
    return sheet;
}

void saveCustomTemplate(const LabelTemplate& sheet)
{
    UserSettings settings;
    settings.beginGroup(CustomGroup);
    settings.setValue(QStringLiteral("pageWidth"), sheet.page.width());
    settings.setValue(QStringLiteral("pageHeight"), sheet.page.height());
    settings.setValue(QStringLiteral("leftMargin"), sheet.margins.left());
    settings.setValue(QStringLiteral("topMargin"), sheet.margins.top());
    settings.setValue(QStringLiteral("columns"), sheet.columns);
    settings.setValue(QStringLiteral("rows"), sheet.rows);
    settings.setValue(QStringLiteral("labelWidth"), sheet.label.width());
    settings.setValue(QStringLiteral("labelHeight"), sheet.label.height());
    settings.setValue(QStringLiteral("gapWidth"), sheet.gap.width());
    settings.setValue(QStringLiteral("gapHeight"), sheet.gap.height());
    settings.setValue(QStringLiteral("offsetX"), sheet.offset.x());
    settings.setValue(QStringLiteral("offsetY"), sheet.offset.y());
    settings.setValue(QStringLiteral("inset"), sheet.inset);
}

QString lastTemplateName(LabelKind kind)
{
    const QString saved = UserSettings().value(lastTemplateKey(kind)).toString();
    // A saved name is used only while a template of that name still exists; otherwise the kind's
    // first choice is used.
    if (!saved.isEmpty() && templateNamed(saved))
        return saved;
    return firstChoice(kind);
}

void saveLastTemplateName(LabelKind kind, const QString& name)
{
    UserSettings().setValue(lastTemplateKey(kind), name);
}

SheetOptions savedOptions(LabelKind kind)
{
    SheetOptions options;
    std::optional<LabelTemplate> sheet = templateNamed(lastTemplateName(kind));
    // A sheet that cannot be found, or that whyUnusable rejects, is replaced by the kind's first
    // choice.
    if (!sheet || !whyUnusable(*sheet).isEmpty())
        sheet = templateNamed(firstChoice(kind));
    options.sheet = *sheet;
    options.symbology = savedSymbology();
    const UserSettings settings;
    options.authorLetters = settings.value(QStringLiteral("labels/authorLetters")).toBool();
    options.category = settings.value(QStringLiteral("labels/category")).toBool();
    return options;
}

void saveOptions(LabelKind kind, const SheetOptions& options)
{
    // The custom measures are written only when the custom sheet was used, so choosing a built-in
    // sheet keeps the last custom measures.
    if (options.sheet.name == CustomTemplateName)
        saveCustomTemplate(options.sheet);
    saveLastTemplateName(kind, options.sheet.name);
    saveSymbology(options.symbology);
    // Saving card options leaves the book labels' author and category settings unchanged.
    if (kind == LabelKind::Books) {
        UserSettings settings;
        settings.setValue(QStringLiteral("labels/authorLetters"), options.authorLetters);
        settings.setValue(QStringLiteral("labels/category"), options.category);
    }
}

QString symbologyWord(Symbology symbology)
{
    return symbology == Symbology::Code39 ? QStringLiteral("code39") : QStringLiteral("code128");
}

std::optional<Symbology> symbologyNamed(const QString& word)
{
    // Matching ignores case, so "CODE39" and "code39" both give Code39.
    for (const Symbology s : {Symbology::Code128, Symbology::Code39})
        if (word.compare(symbologyWord(s), Qt::CaseInsensitive) == 0)
            return s;
    return std::nullopt;
}

Symbology savedSymbology()
{
    // An absent or unknown word falls back to Code 128.
    return symbologyNamed(UserSettings().value(QStringLiteral("labels/symbology")).toString())
        .value_or(Symbology::Code128);
}

void saveSymbology(Symbology symbology)
{
    UserSettings().setValue(QStringLiteral("labels/symbology"), symbologyWord(symbology));
}

} // namespace labels

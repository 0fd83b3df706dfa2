/*
 * Lays out sheets of barcode labels for books and library cards, and writes them to PDF.
 * bookLabels and libraryCards collect one key per row and a drawing function that captures the
 * rows. makeSheet checks the template and the start place, keeps only the rows whose key can be
 * encoded, and builds the paper layout and a document whose pages come from LabelPages. LabelPages
 * draws a page only when asked, calling the drawing function for each label on that page, so the
 * bars are encoded again at that point. Measures arrive in millimetres and are converted to points
 * for the report engine.
 */
#include "reports/LabelSheet.h"

#include "data/safekeeping/FileSync.h"
#include "data/safekeeping/StagedFile.h"
#include "data/transfer/CsvWriter.h"
#include "reports/ReportError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace labels {

using reports::ReportItem;
using reports::ReportPage;
using reports::TextStyle;

namespace {

// 72 points per inch divided by 25.4 mm per inch gives about 2.835 points per millimetre.
constexpr qreal PointsPerMm = 72 / 25.4;
const QString Section = QStringLiteral("label");
// Bars taller than this only take room from the texts.
constexpr qreal TallestBarsMm = 15;
// Between two rows of a label, in points.
constexpr qreal RowGap = 1.5;

QRectF inPoints(const QRectF& mm)
{
    // Every coordinate is scaled the same way; for example, a 10 mm offset becomes about 28.35
    // points.
    return {mm.x() * PointsPerMm, mm.y() * PointsPerMm, mm.width() * PointsPerMm,
            mm.height() * PointsPerMm};
}

// A type size in points as a scale of the style's own.
qreal scaleFor(TextStyle style, qreal points)
{
    // For example, 8 points on a style whose font is 10 points gives a scale of 0.8.
    return points / reports::fontFor(style).pointSizeF();
}

// One label's items, given its source row and the part of the label that takes print (points).
using DrawLabel = std::function<void(std::vector<ReportItem>&, int row, const QRectF& content)>;

// The pages of a sheet: `printed` are the source rows with a label, in order, the first one in
// place `start` (1-based) of the first page.
class LabelPages : public reports::PageSource {
public:
    // A start place of 1 skips nothing; a start place of 5 leaves the first four places of the
    // first page empty.
    LabelPages(const LabelTemplate& sheet, int start, std::vector<int> printed, DrawLabel draw)
        : m_sheet(sheet)
        , m_skipped(start - 1)
        , m_printed(std::move(printed))
        , m_draw(std::move(draw))
    {}

    int pageCount() const override
    {
        // No printed label means no pages at all, whatever the start place.
        if (m_printed.empty())
            return 0;
        const int places = m_skipped + int(m_printed.size());
        // This is the ceiling of places divided by labels per page: with 21 per page, start 5 and
        // 40 labels, 44 places are filled, which makes 3 pages.
        return (places + m_sheet.perPage() - 1) / m_sheet.perPage();
    }
    ReportPage page(int index) const override
    {
        ReportPage page;
        // Each label is drawn into the content rect of its place, counted from the sheet's first
        // place and including the skipped places.
        const auto [first, end] = labelsOn(index);
        for (int label = first; label < end; ++label)
            m_draw(page.items, m_printed[std::size_t(label)],
                   inPoints(m_sheet.contentRect(label + m_skipped)));
        return page;
    }
    std::pair<int, int> rows(int index) const override
    {
        const auto [first, end] = labelsOn(index);
        // A page with no label reports an empty row range.
        if (first >= end)
            return {0, 0};
        // These are the source rows the page spans, with the last one exclusive; rows left out
        // between two printed rows fall inside the span.
        return {m_printed[std::size_t(first)], m_printed[std::size_t(end - 1)] + 1};
    }

private:
    // The printed labels [first, end) on a page.
    std::pair<int, int> labelsOn(int index) const
    {
        const int per = m_sheet.perPage();
        const int count = int(m_printed.size());
        // Places run across pages with the skipped places first: with 21 per page and 4 skipped,
        // page 0 holds labels 0 to 16, page 1 holds labels 17 to 37, and page 2 holds labels from
        // 38 on. Clamping keeps both ends within the printed labels.
        const int first = std::clamp(index * per - m_skipped, 0, count);
        const int end = std::clamp((index + 1) * per - m_skipped, 0, count);
        return {first, end};
    }

    LabelTemplate m_sheet;
    int m_skipped;
    std::vector<int> m_printed;
    DrawLabel m_draw;
};

ReportItem textItem(const QString& control, const QString& text, TextStyle style, qreal scale,
                    const QRectF& row, Qt::Alignment alignment = Qt::AlignHCenter)
{
    ReportItem item;
    item.section = Section;
    item.control = control;
    // The engine keeps a padding inside a text's rect; the text itself uses the row's width.
    item.rect = row.adjusted(-reports::Padding, 0, reports::Padding, 0);
    item.text = text;
    item.style = style;
    item.scale = scale;
    item.alignment = alignment;
    return item;
}

// The bars of `barcode` centred in `row` (points).
ReportItem barsItem(const QString& key, const Barcode& barcode, const QRectF& row)
{
    ReportItem item;
    item.kind = ReportItem::Kind::Bars;
    item.section = Section;
    item.control = QStringLiteral("barcode");
    item.text = key;
    // The barcode's size is given in millimetres; its width in points sets the width of the bars
    // item, which is centred by splitting the leftover row width equally on both sides.
    const QSizeF size = barcode.size * PointsPerMm;
    item.rect = QRectF(row.left() + (row.width() - size.width()) / 2, row.top(), size.width(),
                       row.height());
    item.bars.reserve(barcode.bars.size());
    for (const QRectF& bar : barcode.bars)
        item.bars.append(inPoints(bar));
    return item;
}

// The common part of both kinds of sheet: which rows get a label, the warnings for those that
// do not, the pages and the paper.
LabelSheet makeSheet(const QStringList& keys, const SheetOptions& options, const QString& title,
                     DrawLabel draw)
{
    LabelSheet result;
    result.title = title;
    const LabelTemplate& sheet = options.sheet;
    // An unusable template produces one warning and no document or label count, so the caller gets
    // a sheet with nothing to show.
    if (const QString why = whyUnusable(sheet); !why.isEmpty()) {
        result.warnings << QCoreApplication::translate("LabelSheet",
                                                       "Nothing was laid out on the sheet %1: %2")
                               .arg(shownName(sheet.name), why);
        return result;
    }
    int start = options.start;
    // A start outside 1..perPage is clamped and warned about: with 21 places, start 30 becomes 21
    // and start 0 becomes 1.
    if (start < 1 || start > sheet.perPage()) {
        start = std::clamp(start, 1, sheet.perPage());
        result.warnings << QCoreApplication::translate(
                               "LabelSheet", "A sheet %1 has labels 1 to %2; the first one printed "
                                             "is label %3.")
                               .arg(shownName(sheet.name))
                               .arg(sheet.perPage())
                               .arg(start);
    }
    // Every key is tried once here; its bars are made again when its page is.
    const qreal width = sheet.label.width() - 2 * sheet.inset;
    // The trial encode allows the label's width minus the inset on each side, and bars up to 15 mm
    // tall.
    std::vector<int> printed;
    printed.reserve(std::size_t(keys.size()));
    // A key that fails more than once is warned about only once, although each of its rows is left
    // out.
    QSet<QString> warned;
    for (int row = 0; row < keys.size(); ++row) {
        QString why;
        if (encode(keys[row], options.symbology, width, TallestBarsMm, &why))
            printed.push_back(row);
        else if (!warned.contains(keys[row])) {
            warned.insert(keys[row]);
            result.warnings
                << QCoreApplication::translate("LabelSheet", "%1 Its label is left out.").arg(why);
        }
    }
    // The label count covers only the rows whose key could be encoded.
    result.labels = int(printed.size());

    // A square page counts as portrait.
    const bool landscape = sheet.page.width() > sheet.page.height();
    const QSizeF portrait = landscape ? sheet.page.transposed() : sheet.page;
    // QPageSize is given the page in portrait, with a landscape flag when the page is wider than
    // tall: 297 × 210 mm becomes a 210 × 297 size in landscape. The margins are zero because the
    // template places everything from the paper's edge.
    result.paper = QPageLayout(QPageSize(portrait, QPageSize::Millimeter, sheet.name),
                               landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                               QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // The document's page size is in points, and the document holds the page source through a
    // shared pointer, with the printed rows and the drawing function moved into it.
    result.document = reports::ReportDocument(
        sheet.page * PointsPerMm, result.paper.orientation(), 1,
        std::make_shared<LabelPages>(sheet, start, std::move(printed), std::move(draw)));
    return result;
}

// The bars and the key under them, in `room` (points) from its top; gives where they end.
qreal drawBarcode(std::vector<ReportItem>& items, const QString& key, const SheetOptions& options,
                  const QRectF& room, qreal keyScale)
{
    // The key's line height is taken first; the bars get the rest of the room, capped at 15 mm.
    const qreal keyHeight = reports::lineSpacing(TextStyle::Body, keyScale);
    const qreal barsHeight = std::min(room.height() - keyHeight, TallestBarsMm * PointsPerMm);
    const std::optional<Barcode> barcode = encode(
        key, options.symbology, room.width() / PointsPerMm, barsHeight / PointsPerMm, nullptr);
    // If the key cannot be encoded at this size, nothing is drawn and the top of the room is
    // returned, so the caller continues from there.
    if (!barcode)
        return room.top();
    const QRectF bars(room.left(), room.top(), room.width(), barsHeight);
    items.push_back(barsItem(key, *barcode, bars));
    const auto [text, scale] =
        fitted(key, TextStyle::Body, keyScale, keyScale * 0.75, room.width());
    items.push_back(textItem(QStringLiteral("key"), text, TextStyle::Body, scale,
                             QRectF(room.left(), bars.bottom(), room.width(), keyHeight)));
    // The caller's next row starts where the key line ends.
    return bars.bottom() + keyHeight;
}

} // namespace

QString authorLetters(const QString& author)
{
    // A comma marks the "Surname, Given" form; otherwise the last space-separated word is taken as
    // the surname.
    const qsizetype comma = author.indexOf(QLatin1Char(','));
    const QStringList words = author.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // "Smith, John" and "John Smith" both give the surname "Smith" and the letters "SMI"; an empty
    // author gives no words and an empty result.
    const QString surname = comma >= 0 ? author.left(comma) : words.value(words.size() - 1);
    QString letters;
    for (const QChar c : surname)
        if (c.isLetter() && letters.size() < 3)
            letters += c.toUpper();
    return letters;
}

std::pair<QString, qreal> fitted(const QString& text, TextStyle style, qreal scale, qreal smallest,
                                 qreal width)
{
    // Widths are measured at scale 1 and then multiplied by the scale being tried.
    const qreal natural = reports::textWidth(text, style);
    if (natural * scale <= width)
        return {text, scale};
    // The text shrinks to exactly fill the width when the smallest scale still fits: with a
    // natural width of 100, a room of 90 and a smallest scale of 0.8, the result is 0.9.
    if (natural * smallest <= width)
        return {text, width / natural};
    const QString ellipsis = QStringLiteral("\u2026");
    const auto fits = [&](const QString& shown) {
        return reports::textWidth(shown, style, smallest) <= width;
    };
    // Whole words while at least one fits, without the punctuation that ended the last one.
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Drops words from the end one at a time, and stops at the first shortened text that fits with
    // an ellipsis at the smallest scale.
    while (words.size() > 1) {
        words.removeLast();
        QString shown = words.join(QLatin1Char(' '));
        while (!shown.isEmpty() && QStringLiteral(",;:-\u2013\u2014").contains(shown.back()))
            shown.chop(1);
        if (fits(shown + ellipsis))
            return {shown + ellipsis, smallest};
    }
    // One word longer than the room: as many whole characters as fit.
    const QString word = words.value(0);
    // Cutting at grapheme boundaries keeps a character and its combining marks together.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    qsizetype cut = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
        if (!fits(word.left(next) + ellipsis))
            break;
        cut = next;
    }
    // If not even one grapheme fits, only the ellipsis is returned.
    return {word.left(cut) + ellipsis, smallest};
}

LabelSheet bookLabels(const QList<LabelRows::BookLabelRow>& rows, const SheetOptions& options)
{
    QStringList keys;
    keys.reserve(rows.size());
    for (const LabelRows::BookLabelRow& row : rows)
        keys << row.bookNo;
    // The rows are copied into a shared list that the drawing function keeps, because pages are
    // drawn after this call has returned.
    const auto shared = std::make_shared<const QList<LabelRows::BookLabelRow>>(rows);
    // The type sizes in points are 7.5 for the title, 8 for the key and 6.5 for the footer.
    const qreal titleScale = scaleFor(TextStyle::Body, 7.5);
    const qreal keyScale = scaleFor(TextStyle::Body, 8);
    const qreal footScale = scaleFor(TextStyle::Body, 6.5);
    const bool footer = options.authorLetters || options.category;
    DrawLabel draw = [shared, options, titleScale, keyScale, footScale,
                      footer](std::vector<ReportItem>& items, int index, const QRectF& content) {
        const LabelRows::BookLabelRow& book = (*shared)[index];
        const qreal titleHeight = reports::lineSpacing(TextStyle::Body, titleScale);
        const qreal footHeight = footer ? reports::lineSpacing(TextStyle::Body, footScale) : 0;
        const qreal keyHeight = reports::lineSpacing(TextStyle::Body, keyScale);
        // The bars take whatever height the title, key, footer and two row gaps leave, up to 15
        // mm.
        const qreal barsHeight =
            std::min(content.height() - titleHeight - keyHeight - footHeight - 2 * RowGap,
                     TallestBarsMm * PointsPerMm);
        // The rows stand as one block in the middle of the label.
        const qreal block = titleHeight + barsHeight + keyHeight + footHeight + 2 * RowGap;
        // Centring the block splits the spare height equally above and below it.
        qreal top = content.top() + (content.height() - block) / 2;
        // The title may shrink down to 6 points before fitted cuts it.
        const auto [title, scale] = fitted(book.title, TextStyle::Body, titleScale,
                                           scaleFor(TextStyle::Body, 6), content.width());
        items.push_back(textItem(QStringLiteral("title"), title, TextStyle::Body, scale,
                                 QRectF(content.left(), top, content.width(), titleHeight)));
        top += titleHeight + RowGap;
        top = drawBarcode(items, book.bookNo, options,
                          QRectF(content.left(), top, content.width(), barsHeight + keyHeight),
                          keyScale);
        if (!footer)
            return;
        // The footer row sits one row gap below the key line whose end drawBarcode returned.
        const QRectF foot(content.left(), top + RowGap, content.width(), footHeight);
        if (options.authorLetters)
            items.push_back(textItem(QStringLiteral("author"), authorLetters(book.author),
                                     TextStyle::Body, footScale, foot, Qt::AlignLeft));
        if (options.category) {
            const auto [category, categoryScale] =
                fitted(book.category, TextStyle::Body, footScale, footScale,
                       content.width() * (options.authorLetters ? 0.75 : 1));
            items.push_back(textItem(QStringLiteral("category"), category, TextStyle::Body,
                                     categoryScale, foot,
                                     options.authorLetters ? Qt::AlignRight : Qt::AlignHCenter));
        }
    };
    return makeSheet(keys, options, QCoreApplication::translate("LabelSheet", "Book labels"),
                     std::move(draw));
}

LabelSheet libraryCards(const QString& institution, const QList<LabelRows::CardRow>& rows,
                        const SheetOptions& options)
{
    QStringList keys;
    keys.reserve(rows.size());
    for (const LabelRows::CardRow& row : rows)
        keys << row.studentId;
    // As with the book rows, the cards are copied into a list shared with the drawing function,
    // which outlives this call.
    const auto shared = std::make_shared<const QList<LabelRows::CardRow>>(rows);
    DrawLabel draw = [shared, options, institution](std::vector<ReportItem>& items, int index,
                                                    const QRectF& content) {
        const LabelRows::CardRow& card = (*shared)[index];
        qreal top = content.top();
        // One line of a header row, fitted to the card's width (or part of it).
        auto line = [&](const QString& control, const QString& text, TextStyle style, qreal points,
                        qreal smallest, qreal left, qreal width, Qt::Alignment alignment) {
            // Each line is sized in points, fitted between that size and its smallest size, and
            // returns its height so the caller can move down.
            const qreal scale = scaleFor(style, points);
            const auto [shown, fit] = fitted(text, style, scale, scaleFor(style, smallest), width);
            const qreal height = reports::lineSpacing(style, scale);
            items.push_back(
                textItem(control, shown, style, fit, QRectF(left, top, width, height), alignment));
            return height;
        };
        top += line(QStringLiteral("institution"), institution, TextStyle::Institution, 10, 7,
                    content.left(), content.width(), Qt::AlignHCenter) +
               RowGap;
        top += line(QStringLiteral("name"), card.name, TextStyle::Title, 11, 8, content.left(),
                    content.width(), Qt::AlignLeft) +
               RowGap;
        const qreal half = content.width() / 2;
        // Course and level share one row in two halves; only the level's height moves top down,
        // since both use the same style and size.
        line(QStringLiteral("course"), card.course, TextStyle::Body, 8, 6.5, content.left(), half,
             Qt::AlignLeft);
        top += line(QStringLiteral("level"), card.level, TextStyle::Body, 8, 6.5,
                    content.left() + half, half, Qt::AlignRight) +
               RowGap;
        // The barcode stands at the foot of the card.
        const qreal keyScale = scaleFor(TextStyle::Body, 9);
        const qreal keyHeight = reports::lineSpacing(TextStyle::Body, keyScale);
        // The room left under the header rows, minus the key line, gives the bars' height, capped
        // at 15 mm; the bars and key sit against the card's bottom edge.
        const qreal barsHeight =
            std::min(content.bottom() - top - keyHeight, TallestBarsMm * PointsPerMm);
        drawBarcode(items, card.studentId, options,
                    QRectF(content.left(), content.bottom() - barsHeight - keyHeight,
                           content.width(), barsHeight + keyHeight),
                    keyScale);
    };
    return makeSheet(keys, options, QCoreApplication::translate("LabelSheet", "Library cards"),
                     std::move(draw));
}

namespace {

// Where PDF readers look for what a document asks of its printing.
QByteArray printingNote(const QString& title)
{
    const QString note = QCoreApplication::translate(
        "LabelSheet", "Print at 100% (actual size), no fitting or scaling to "
                      "the page: the labels are placed for the "
                      "sheet's own page size.");
    // Builds an XMP packet: an RDF description carrying the title, the note, a keywords line and
    // the creator tool, between the packet's fixed header and trailer. The title and note are
    // escaped so that characters such as & or < keep the XML well formed.
    return QStringLiteral(
               "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
               " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
               "  <rdf:Description rdf:about=\"\"\n"
               "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
               "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
               "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
               "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt>"
               "</dc:title>\n"
               "   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%2</rdf:li>"
               "</rdf:Alt></dc:description>\n"
               "   <pdf:Keywords>print at 100%, no fitting</pdf:Keywords>\n"
               "   <xmp:CreatorTool>Ostrel Shelvane</xmp:CreatorTool>\n"
               "  </rdf:Description>\n"
               " </rdf:RDF>\n"
               "</x:xmpmeta>\n"
               "<?xpacket end=\"w\"?>")
        .arg(title.toHtmlEscaped(), note.toHtmlEscaped())
        .toUtf8();
}

[[noreturn]] void cannotWrite(const QString& path, const QString& why)
{
    // Every write failure leaves writePdf through this exception, with the path and the reason in
    // its text.
    throw reports::ReportError(
        reports::ReportError::CannotWriteNumber,
        QCoreApplication::translate("LabelSheet", "%1 was not written: %2").arg(path, why));
}

} // namespace

void writePdf(const LabelSheet& sheet, const QString& path)
{
    // An empty sheet is refused before any file is touched.
    if (sheet.document.pageCount() == 0)
        cannotWrite(path, QCoreApplication::translate("LabelSheet", "there is no label to print."));
    // The path is checked with CsvWriter's refusal rules, allowing an existing file to be
    // replaced.
    if (const QString why = CsvWriter::refusal(path, CsvWriter::Existing::Replaced); !why.isEmpty())
        cannotWrite(path, why);
    // Writing goes to a staged file first; the target is put in place only once everything has
    // been written.
    StagedFile staged(path);
    if (!staged.create())
        cannotWrite(path, staged.error());
    {
        // O_NOFOLLOW makes the open fail if the staged path is a symbolic link, and O_CLOEXEC
        // keeps the descriptor out of child processes.
        const int fd =
            ::open(QFile::encodeName(staged.path()).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
        QFile file;
        // With AutoCloseHandle, QFile closes the descriptor when the file is closed or destroyed.
        if (fd < 0 || !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
            cannotWrite(path, QString::fromLocal8Bit(std::strerror(errno)));
        QPdfWriter writer(&file);
        writer.setPageLayout(sheet.paper);
        // 1200 dots per inch sets the device units the pages are painted in.
        writer.setResolution(1200);
        writer.setTitle(
            QCoreApplication::translate("LabelSheet", "%1 \u2013 print at 100%, no fitting")
                .arg(sheet.title));
        writer.setCreator(QStringLiteral("Ostrel Shelvane"));
        writer.setDocumentXmpMetadata(printingNote(sheet.title));
        if (!sheet.document.paintPages(writer))
            cannotWrite(path,
                        QCoreApplication::translate("LabelSheet", "the pages could not be drawn."));
        // The data is flushed and fsynced before the staged file is put in place, so the placed
        // file is complete on disk.
        if (!file.flush() || ::fsync(file.handle()) != 0)
            cannotWrite(path, file.errorString());
    }
    // The braces above close the writer and the file before the staged file is placed.
    if (staged.place(true) != StagedFile::Placement::Placed)
        cannotWrite(path, staged.error());
    // Syncing the directory makes the file's new directory entry durable as well.
    FileSync::syncToDisk(QFileInfo(path).absolutePath());
}

} // namespace labels

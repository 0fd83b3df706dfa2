#include "data/transfer/MarcRecords.h"

#include "data/transfer/Isbn.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>
#include <yaz/marcdisp.h>
#include <yaz/yaz-iconv.h>

#include <algorithm>
#include <utility>

namespace MarcRecords {

namespace {

constexpr char RecordTerminator = '\x1D';
constexpr char FieldTerminator = '\x1E';
constexpr qsizetype LeaderSize = 24;
constexpr qsizetype LongestRecord = 99999; // five digits of length
constexpr char SlimNamespace[] = "http://www.loc.gov/MARC21/slim";

// A record's fields as YAZ gives them back, in the record's order.
struct Field {
    QString tag;
    QString text; // a control field's
    QList<std::pair<QChar, QString>> subfields;
};

struct Record {
    QString leader;
    QList<Field> fields;
    QStringList damage; // what YAZ found wrong while taking the record apart
};

// Text as the library stores it: composed accents (MARC 21 UTF-8 records often carry a base
// letter and a combining mark) and no spaces at either end.
QString textOf(const xmlNode* node)
{
    xmlChar* content = xmlNodeGetContent(node);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(content));
    xmlFree(content);
    return text.normalized(QString::NormalizationForm_C).trimmed();
}

QString attributeOf(const xmlNode* node, const char* name)
{
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

QChar firstChar(const QString& text)
{
    return text.isEmpty() ? QChar() : text.front();
}

bool isElement(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE &&
           xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name));
}

// YAZ has no accessors for a record's fields: it writes the record it holds as MARCXML,
// converted to UTF-8 on the way, and the fields are read from that. What YAZ found wrong it
// writes as comments.
Record recordOf(yaz_marc_t marc)
{
    Record record;
    xmlNode* root = nullptr;
    if (yaz_marc_write_xml(marc, &root, SlimNamespace, nullptr, nullptr) != 0 || !root) {
        record.damage << QCoreApplication::translate("MarcRecords",
                                                     "its fields cannot be taken apart");
        return record;
    }
    for (const xmlNode* node = root->children; node; node = node->next) {
        if (node->type == XML_COMMENT_NODE) {
            record.damage << textOf(node);
        } else if (isElement(node, "leader")) {
            record.leader = textOf(node);
        } else if (isElement(node, "controlfield")) {
            record.fields.append({attributeOf(node, "tag"), textOf(node), {}});
        } else if (isElement(node, "datafield")) {
            Field field{attributeOf(node, "tag"), {}, {}};
            for (const xmlNode* sub = node->children; sub; sub = sub->next)
                if (isElement(sub, "subfield"))
                    field.subfields.append({firstChar(attributeOf(sub, "code")), textOf(sub)});
            record.fields.append(std::move(field));
        }
    }
    xmlFreeNode(root);
    return record;
}

// Every value of subfield `code` in the fields tagged `tag` (a control field's text when
// `code` is none), in the record's order.
QStringList valuesOf(const Record& record, const QString& tag, QChar code = {})
{
    QStringList values;
    for (const Field& field : record.fields) {
        if (field.tag != tag)
            continue;
        if (code.isNull())
            values << field.text;
        for (const auto& [subfieldCode, text] : field.subfields)
            if (subfieldCode == code)
                values << text;
    }
    values.removeAll(QString());
    return values;
}

// "0140449132 (paper)", "9780140449136 : £5.99": the number without what follows it.
QString withoutQualifier(const QString& text)
{
    static const QRegularExpression qualifier(QStringLiteral("[\\s(:;]"));
    return text.section(qualifier, 0, 0);
}

// The first ISBN that is sound, else the first: as written, for the import to read as it
// reads a CSV file's.
QString isbnOf(const QStringList& given)
{
    for (const QString& text : given) {
        const QString number = withoutQualifier(text);
        if (Isbn::isValid(Isbn::read(number).value))
            return number;
    }
    return given.isEmpty() ? QString() : withoutQualifier(given.first());
}

// The mark a cataloguer ends a part of the title with before the next part: " /", " :",
// " ;", " =", " ." or a final full stop (not an ellipsis).
QString withoutIsbdMark(const QString& text)
{
    for (const char* mark : {" /", " :", " ;", " =", " ."})
        if (text.endsWith(QLatin1String(mark)))
            return text.chopped(2).trimmed();
    if (text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1String("..")))
        return text.chopped(1).trimmed();
    return text;
}

// "García Márquez, Gabriel," and "Sagan, Carl." lose the comma or full stop; the full stop
// after an initial ("Tolkien, J. R. R.") stays.
QString withoutNameMark(const QString& name)
{
    const qsizetype size = name.size();
    const bool afterInitial =
        size >= 2 && name[size - 2].isLetter() && (size == 2 || !name[size - 3].isLetter());
    if (name.endsWith(QLatin1Char(',')) || (name.endsWith(QLatin1Char('.')) && !afterInitial))
        return name.chopped(1).trimmed();
    return name;
}

// "c1962." gives 1962, "[2004?]" 2004: the first four digits that stand alone.
QString yearIn(const QStringList& dates)
{
    static const QRegularExpression year(QStringLiteral("(?<![0-9])[0-9]{4}(?![0-9])"));
    for (const QString& date : dates)
        if (const QRegularExpressionMatch found = year.match(date); found.hasMatch())
            return found.captured();
    return {};
}

// The row the import takes: BookNo, ISBN, Author, BookTitle, YearPublished.
QStringList bookOf(const Record& record, const FieldRef& bookNumber)
{
    // Leader position 18: 'c' and 'n' say the record carries no ISBD punctuation, so a mark
    // at the end of a value belongs to it (the program's own export writes 'n').
    const QChar punctuation = record.leader.size() > 18 ? record.leader[18] : QChar();
    const bool isbd = punctuation != QLatin1Char('c') && punctuation != QLatin1Char('n');
    const auto unmarked = [&](const QString& text, QString (*drop)(const QString&)) {
        return isbd ? drop(text) : text;
    };

    QStringList authors;
    for (const char* tag : {"100", "110", "111", "700"})
        authors << valuesOf(record, QLatin1String(tag), QLatin1Char('a'));

    QString title;
    for (const Field& field : record.fields) {
        if (field.tag != QLatin1String("245"))
            continue;
        QStringList parts;
        for (const QChar code : {QLatin1Char('a'), QLatin1Char('b')})
            for (const auto& [subfieldCode, text] : field.subfields)
                if (subfieldCode == code) {
                    parts << unmarked(text, withoutIsbdMark);
                    break;
                }
        parts.removeAll(QString());
        title = parts.join(QStringLiteral(" : "));
        break;
    }

    const QString year = yearIn(valuesOf(record, QStringLiteral("264"), QLatin1Char('c')));
    return {valuesOf(record, bookNumber.tag, bookNumber.subfield).value(0),
            isbnOf(valuesOf(record, QStringLiteral("020"), QLatin1Char('a'))),
            authors.isEmpty() ? QString() : unmarked(authors.first(), withoutNameMark), title,
            !year.isEmpty() ? year
                            : yearIn(valuesOf(record, QStringLiteral("260"), QLatin1Char('c')))};
}

// The YAZ handles one read uses, and the table it fills.
class Reader {
public:
    explicit Reader(const FieldRef& bookNumber)
        : m_bookNumber(bookNumber)
        , m_marc(yaz_marc_create())
        // "marc8s" composes a base letter and its accent into one character where Unicode has
        // one; "marc8" would leave them apart.
        , m_marc8(yaz_iconv_open("UTF-8", "marc8s"))
    {
        m_table.header =
            QStringList{QStringLiteral("BookNo"), QStringLiteral("ISBN"), QStringLiteral("Author"),
                        QStringLiteral("BookTitle"), QStringLiteral("YearPublished")};
        m_table.headerLine = 0;
        m_table.rowNoun = QStringLiteral("record");
        m_table.valuesForEveryRow = {{QStringLiteral("Qty"), QStringLiteral("1")}};
    }
    ~Reader()
    {
        if (m_marc8)
            yaz_iconv_close(m_marc8);
        yaz_marc_destroy(m_marc);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // One whole record: from its leader to its record terminator.
    Record readIso2709(QByteArrayView bytes)
    {
        if (yaz_marc_read_iso2709(m_marc, bytes.data(), int(bytes.size())) != bytes.size())
            return {{},
                    {},
                    {QCoreApplication::translate("MarcRecords",
                                                 "its directory or fields cannot be taken apart")}};
        yaz_marc_iconv(m_marc, isMarc8(bytes) ? m_marc8 : nullptr);
        return recordOf(m_marc);
    }

    Record readXml(const xmlNode* record)
    {
        if (yaz_marc_read_xml(m_marc, record) != 0)
            return {{},
                    {},
                    {QCoreApplication::translate("MarcRecords",
                                                 "its leader or fields are not MARCXML")}};
        yaz_marc_iconv(m_marc, nullptr);
        return recordOf(m_marc);
    }

    void add(int number, const QString& where, const Record& record)
    {
        if (!record.damage.isEmpty())
            addDamaged(number, where,
                       QCoreApplication::translate("MarcRecords", "it is not sound MARC (%1)")
                           .arg(record.damage.join(QStringLiteral("; "))));
        else
            m_table.rows.append({number, bookOf(record, m_bookNumber), {}});
    }
    void addDamaged(int number, const QString& where, const QString& why)
    {
        m_table.rows.append(
            {number, QStringList(m_table.header.size()),
             QCoreApplication::translate("MarcRecords", "Record %1 at %2 is damaged: %3.")
                 .arg(QString::number(number), where, why)});
    }

    CsvReader::Result result()
    {
        CsvReader::Result result;
        if (m_table.rows.isEmpty())
            result.error =
                QCoreApplication::translate("MarcRecords", "The file holds no MARC record.");
        else
            result.table = std::move(m_table);
        return result;
    }

private:
    // Leader position 09 blank says MARC-8. A record in UTF-8 that forgot to say so is taken as
    // UTF-8: MARC-8's accents never form valid UTF-8.
    static bool isMarc8(QByteArrayView record)
    {
        if (record[9] == 'a')
            return false;
        const bool ascii =
            std::all_of(record.begin(), record.end(), [](char c) { return (c & 0x80) == 0; });
        return ascii || !record.isValidUtf8();
    }

    FieldRef m_bookNumber;
    yaz_marc_t m_marc;
    yaz_iconv_t m_marc8;
    CsvTable m_table;
};

bool isDigits(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What may stand between records: line breaks some programs put there, and the padding at
// the end of a file.
bool isGap(char c)
{
    return c == '\n' || c == '\r' || c == ' ' || c == '\x1A' || c == '\0';
}

// Leader, directory and fields, one record after another. A record whose length cannot be
// trusted is passed over to the next record terminator.
CsvReader::Result readIso2709(QByteArrayView bytes, Reader& reader)
{
    qsizetype at = 0;
    int number = 0;
    for (;;) {
        while (at < bytes.size() && isGap(bytes[at]))
            ++at;
        if (at >= bytes.size())
            break;
        const QByteArrayView rest = bytes.sliced(at);
        const QString where = QCoreApplication::translate("MarcRecords", "byte %1").arg(at);
        ++number;
        // The shortest record: a leader, an empty directory's terminator, the record's.
        const qsizetype length =
            rest.size() >= LeaderSize && isDigits(rest.first(5)) ? rest.first(5).toLongLong() : -1;
        QString damage;
        if (length < LeaderSize + 2)
            damage = QCoreApplication::translate("MarcRecords", "its leader is not a MARC leader");
        else if (length > rest.size())
            damage = QCoreApplication::translate(
                         "MarcRecords", "its leader gives a length of %1 bytes, past the end of "
                                        "the file")
                         .arg(length);
        else if (rest[length - 1] != RecordTerminator)
            damage = QCoreApplication::translate("MarcRecords",
                                                 "it does not end where its leader's length says");
        if (damage.isEmpty()) {
            reader.add(number, where, reader.readIso2709(rest.first(length)));
            at += length;
            continue;
        }
        reader.addDamaged(number, where, damage);
        const qsizetype end = rest.indexOf(RecordTerminator);
        if (end < 0)
            break;
        at += end + 1;
    }
    return reader.result();
}

QString lastXmlError()
{
    const xmlError* error = xmlGetLastError();
    return error && error->message
               ? QString::fromUtf8(error->message).trimmed()
               : QCoreApplication::translate("MarcRecords", "the XML is not well-formed");
}

// A collection of records, or one record, read a record at a time so a large file never
// stands in memory as a whole tree. The XML breaking off ends the reading there.
CsvReader::Result readMarcXml(const QByteArray& bytes, Reader& reader)
{
    xmlResetLastError();
    xmlTextReaderPtr xml =
        xmlReaderForMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!xml)
        return reader.result();
    int number = 0;
    int status = xmlTextReaderRead(xml);
    while (status == 1) {
        const bool record = xmlTextReaderNodeType(xml) == XML_READER_TYPE_ELEMENT &&
                            xmlTextReaderDepth(xml) <= 1 &&
                            xmlStrEqual(xmlTextReaderConstLocalName(xml),
                                        reinterpret_cast<const xmlChar*>("record"));
        if (!record) {
            status = xmlTextReaderRead(xml);
            continue;
        }
        ++number;
        const xmlNode* node = xmlTextReaderExpand(xml);
        if (!node)
            break;
        reader.add(number,
                   QCoreApplication::translate("MarcRecords", "line %1").arg(xmlGetLineNo(node)),
                   reader.readXml(node));
        status = xmlTextReaderNext(xml);
    }
    if (status != 0) {
        const QString why = lastXmlError();
        const int line = xmlTextReaderGetParserLineNumber(xml);
        xmlFreeTextReader(xml);
        if (number == 0 && status < 0) {
            CsvReader::Result result;
            result.error = QCoreApplication::translate(
                               "MarcRecords", "The file is not well-formed XML (line %1: %2).")
                               .arg(line)
                               .arg(why);
            return result;
        }
        reader.addDamaged(
            status < 0 ? number + 1 : number,
            QCoreApplication::translate("MarcRecords", "line %1").arg(line),
            QCoreApplication::translate("MarcRecords", "the XML breaks off (%1)").arg(why));
        return reader.result();
    }
    xmlFreeTextReader(xml);
    return reader.result();
}

bool isMarcXmlRoot(QByteArrayView bytes)
{
    // The root comes after the declaration, perhaps a comment or two: a prefix is enough.
    QXmlStreamReader xml(bytes.first(std::min<qsizetype>(bytes.size(), 1 << 16)).toByteArray());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        return (xml.name() == QLatin1String("collection") ||
                xml.name() == QLatin1String("record")) &&
               (xml.namespaceUri().isEmpty() || xml.namespaceUri() == QLatin1String(SlimNamespace));
    }
    return false;
}

} // namespace

std::optional<Format> formatOf(QByteArrayView bytes)
{
    const QByteArrayView first = bytes.first(std::min(bytes.size(), LongestRecord));
    if (first.size() >= LeaderSize && isDigits(first.first(5)) &&
        first.indexOf(FieldTerminator) >= 0 && first.indexOf(RecordTerminator) >= 0)
        return Format::Iso2709;
    if (isMarcXmlRoot(bytes))
        return Format::MarcXml;
    return std::nullopt;
}

std::optional<FieldRef> FieldRef::named(const QString& text, QString* why)
{
    static const QRegularExpression controlField(QStringLiteral("^00[1-9]$"));
    static const QRegularExpression subfield(
        QStringLiteral("^(0[1-9][0-9]|[1-9][0-9]{2})([a-z0-9])$"));
    if (controlField.match(text).hasMatch())
        return FieldRef{text, {}};
    if (const QRegularExpressionMatch found = subfield.match(text); found.hasMatch())
        return FieldRef{found.captured(1), found.captured(2).front()};
    if (why)
        *why =
            QCoreApplication::translate(
                "MarcRecords", "%1 names no MARC field: give a control field (001 to 009) or a "
                               "data field with its subfield, as 952p for field 952, subfield p.")
                .arg(text);
    return std::nullopt;
}

CsvReader::Result read(const QByteArray& bytes, Format format, const FieldRef& bookNumber)
{
    Reader reader(bookNumber);
    return format == Format::Iso2709 ? readIso2709(bytes, reader) : readMarcXml(bytes, reader);
}

} // namespace MarcRecords

/*
 * Checks for the poppler-utils and zbar-tools programs and drives them. pdftoppm renders pages to
 * PNG in a temporary folder, and zbarimg reads each image's barcodes. pdftotext and pdfinfo hand
 * back their output directly. Every program goes through run, which returns only standard output.
 */
#include "PdfScan.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace PdfScan {

namespace {

// A program's standard output; its standard error (zbarimg talks to D-Bus there) is dropped.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // A program still running after two minutes (120000 ms) yields an empty string rather than
    // partial output.
    if (!process.waitForFinished(120000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString missingTools()
{
    QStringList missing;
    for (const char* program : {"pdftoppm", "pdftotext", "pdfinfo", "zbarimg"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            missing << QString::fromLatin1(program);
    if (missing.isEmpty())
        return {};
    return missing.join(QStringLiteral(", ")) +
           QStringLiteral(" missing (scripts/setup installs poppler-utils and zbar-tools)");
}

QStringList barcodes(const QString& pdf, int first, int last)
{
    const QTemporaryDir pages;
    QStringList arguments{QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                          QStringLiteral("-f"), QString::number(first)};
    // With last at 0 no -l is passed, so pdftoppm renders through to the document's last page.
    if (last > 0)
        arguments << QStringLiteral("-l") << QString::number(last);
    run(QStringLiteral("pdftoppm"), arguments << pdf << pages.filePath(QStringLiteral("page")));
    QStringList values;
    const QDir dir(pages.path());
    // The images are taken sorted by name. Each gives the values zbarimg prints with --raw, one
    // per line. Skipping empty parts drops the trailing newline, and an image with no barcode adds
    // nothing.
    for (const QString& image : dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        values << run(QStringLiteral("zbarimg"),
                      {QStringLiteral("--raw"), QStringLiteral("-q"), dir.filePath(image)})
                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return values;
}

QString text(const QString& pdf)
{
    // An output name of "-" makes pdftotext write to standard output, which run captures.
    return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

QString info(const QString& pdf, bool metadata)
{
    QStringList arguments;
    if (metadata)
        arguments << QStringLiteral("-meta");
    return run(QStringLiteral("pdfinfo"), arguments << pdf);
}

} // namespace PdfScan

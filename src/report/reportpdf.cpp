// PDF export: Qt's PDF writer draws the pages; qpdf writes the whole
// document information (Qt has no subject or author) and the compression.
#include "reportpages.h"

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/wholefile.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>

// Modern qpdf API only (std::shared_ptr), no PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

void setInfo(QPDFObjectHandle &dict, const char *key, const QString &value) {
    if (value.isEmpty())
        dict.removeKey(key);
    else
        dict.replaceKey(key, QPDFObjectHandle::newUnicodeString(value.toStdString()));
}

// The PDF date of the program's clock, with its offset from UTC.
std::string pdfDate(const QDateTime &moment) {
    const int offset = moment.offsetFromUtc() / 60;
    const QString zone = offset == 0 ? QStringLiteral("Z")
                                     : QStringLiteral("%1%2'%3'")
                                           .arg(offset < 0 ? u'-' : u'+')
                                           .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                                           .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
    return (QStringLiteral("D:") + moment.toString(QStringLiteral("yyyyMMddHHmmss")) + zone).toStdString();
}

QByteArray completed(const QByteArray &drawn, const PdfInfo &info) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("report", drawn.constData(), size_t(drawn.size()));
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle dict = trailer.getKey("/Info");
    if (!dict.isDictionary()) {
        dict = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", dict);
    }
    setInfo(dict, "/Title", info.title);
    setInfo(dict, "/Subject", info.subject);
    setInfo(dict, "/Author", info.author);
    setInfo(dict, "/Creator", info.creator);
    dict.replaceKey("/CreationDate", QPDFObjectHandle::newString(pdfDate(Clock::now())));

    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    // The same document gives the same bytes: its identifier comes from its content.
    writer.setDeterministicID(true);
    if (info.compressed) {
        // Qt's streams are already compressed: leave them, compress the rest.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(true);
    } else {
        writer.setDecodeLevel(qpdf_dl_generalized);
        writer.setCompressStreams(false);
    }
    writer.write();
    const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(out->getBuffer()), qsizetype(out->getSize()));
}

}  // namespace

QByteArray PreparedReport::pdf(const PdfInfo &info) const {
    QBuffer drawn;
    drawn.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&drawn);
        writer.setResolution(1200);
        writer.setPageLayout(pageLayout());
        QPainter painter;
        if (!painter.begin(&writer))
            throw Failure(QStringLiteral("Impossibile preparare il documento PDF"));
        paintPages(painter, writer, 0, pageCount() - 1);
        painter.end();
    }
    try {
        return completed(drawn.data(), info);
    } catch (const std::exception &) {
        // qpdf explains in English: the user gets our own words.
        throw Failure(QStringLiteral("Impossibile completare il documento PDF"));
    }
}

void PreparedReport::exportPdf(const QString &path, const PdfInfo &info) const {
    const QByteArray bytes = pdf(info);
    if (!WholeFile::write(path, bytes))
        throw Failure(QStringLiteral("Impossibile scrivere il file PDF \"%1\": il file potrebbe "
                                     "essere aperto in un altro programma oppure la cartella non "
                                     "permette la scrittura")
                          .arg(QDir::toNativeSeparators(path)));
}

/*
 * Writes and reads the finished PDF's document information and contract attachment through qpdf.
 * describeDocument sets the Info dictionary and embeds the contract bytes as an attachment tagged
 * with kContractMediaType. embeddedContract parses a PDF in memory and returns the first
 * attachment of that type, with its decoded size capped by LimitedBuffer. documentInfo reads the
 * three Info texts back. Every std::exception thrown while reading is caught and becomes nullopt.
 */
#include "print/ContractPdf.h"

#include <QDateTime>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <stdexcept>

namespace lemo::print {

namespace {

using Obj = QPDFObjectHandle;

// Collects a stream's decoded bytes and gives up past the size of a contract file, so that a
// small compressed stream cannot unpack into gigabytes.
class LimitedBuffer : public Pipeline {
public:
    explicit LimitedBuffer(qint64 limit) : Pipeline("contract attachment", nullptr), limit_(limit) {}
    void write(unsigned char const* data, size_t len) override {
        // The check runs before appending, so the buffer never grows past limit_; the exception
        // unwinds pipeStreamData and is caught in embeddedContract, which then returns nullopt.
        if (qint64(bytes.size()) + qint64(len) > limit_)
            throw std::length_error("attachment larger than a contract file");
        bytes.append(reinterpret_cast<const char*>(data), qsizetype(len));
    }
    void finish() override {}
    QByteArray bytes;

private:
    qint64 limit_;
};

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A missing Info dictionary, a missing key or a non-string value each give an empty text.
QString infoText(Obj info, const char* key) {
    Obj value = info.isDictionary() ? info.getKey(key) : Obj::newNull();
    return value.isString() ? QString::fromStdString(value.getUTF8Value()) : QString();
}

// PDF's date form, in universal time.
std::string pdfDate(const QDateTime& when) {
    // 'D:' and 'Z' are quoted literals, so the result is D: followed by fourteen digits of UTC
    // date and time, then Z.
    return when.toUTC().toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z'")).toStdString();
}

} // namespace

void describeDocument(QPDF& pdf, const DocumentInfo& info, const std::optional<EmbeddedContract>& contract) {
    Obj trailer = pdf.getTrailer();
    // An Info entry that is absent or not a dictionary is replaced by a new indirect dictionary;
    // an existing one keeps its other keys.
    Obj dictionary = trailer.getKey("/Info");
    if (!dictionary.isDictionary()) {
        dictionary = pdf.makeIndirectObject(Obj::newDictionary());
        trailer.replaceKey("/Info", dictionary);
    }
    dictionary.replaceKey("/Title", Obj::newUnicodeString(utf8(info.title)));
    dictionary.replaceKey("/Author", Obj::newUnicodeString(utf8(info.author)));
    dictionary.replaceKey("/Creator", Obj::newUnicodeString(utf8(info.creator)));
    // Producer receives the creator's text as well.
    dictionary.replaceKey("/Producer", Obj::newUnicodeString(utf8(info.creator)));
    if (!contract)
        return;
    const std::string name = utf8(contract->fileName);
    QPDFEFStreamObjectHelper stream = QPDFEFStreamObjectHelper::createEFStream(
        pdf, std::string(contract->bytes.constData(), size_t(contract->bytes.size())));
    const std::string now = pdfDate(QDateTime::currentDateTimeUtc());
    stream.setSubtype(kContractMediaType).setCreationDate(now).setModDate(now);
    QPDFFileSpecObjectHelper attachment = QPDFFileSpecObjectHelper::createFileSpec(pdf, name, stream);
    attachment.setDescription("Vertragsdatei");
    // The attachment is keyed by its file name, so describing the same PDF twice with one name
    // leaves a single attachment.
    QPDFEmbeddedFileDocumentHelper(pdf).replaceEmbeddedFile(name, attachment);
}

std::optional<EmbeddedContract> embeddedContract(const QByteArray& bytes, qint64 maxBytes) {
    // Bytes not starting with the PDF header are refused before qpdf parses anything.
    if (!bytes.startsWith("%PDF-"))
        return std::nullopt;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("document", bytes.constData(), size_t(bytes.size()));
        QPDFEmbeddedFileDocumentHelper files(pdf);
        if (!files.hasEmbeddedFiles())
            return std::nullopt;
        // Attachments of other types, or whose file spec holds no stream, are skipped; the first
        // one of the contract type is returned even if more follow.
        for (const auto& [key, attachment] : files.getEmbeddedFiles()) {
            Obj streamObject = attachment->getEmbeddedFileStream();
            if (!streamObject.isStream())
                continue;
            QPDFEFStreamObjectHelper stream(streamObject);
            if (stream.getSubtype() != kContractMediaType)
                continue;
            LimitedBuffer buffer(maxBytes);
            // The stream's filters are decoded into the buffer; a false return means the data
            // could not be decoded, and the search stops there.
            if (!streamObject.pipeStreamData(&buffer, nullptr, 0, qpdf_dl_generalized, true))
                return std::nullopt;
            const std::string fileName = attachment->getFilename();
            // The file spec's file name is preferred; the embedded-files key is used when it is
            // empty.
            return EmbeddedContract{QString::fromStdString(fileName.empty() ? key : fileName), buffer.bytes};
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<DocumentInfo> documentInfo(const QByteArray& bytes) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("document", bytes.constData(), size_t(bytes.size()));
        Obj info = pdf.getTrailer().getKey("/Info");
        return DocumentInfo{infoText(info, "/Title"), infoText(info, "/Author"), infoText(info, "/Creator")};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace lemo::print

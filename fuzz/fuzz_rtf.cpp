// The hint and help texts: RTF as word processors save it.
#include "FuzzSupport.h"

#include "richtext/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // A text document needs the application object for its fonts; no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QTextDocument doc;
    lemo::loadRtf(doc, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    (void)doc.toPlainText();
    return 0;
}

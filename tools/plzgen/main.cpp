// Derives the program's postcode directory from the OpenGeoDB table (PLZ.tab):
// one line per postcode, "PLZ<TAB>Ort", Windows-1252, CR LF, in the table's order.
#include "refdata/Windows1252.h"
#include <cstdio>
#include <QFile>
#include <QStringDecoder>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: plzgen PLZ.tab opengeodbplz.dat\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "plzgen: cannot read %s\n", argv[1]);
        return 1;
    }
    // The input is decoded as UTF-8, while the output is written in Windows-1252.
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    QByteArray out;
    int count = 0;
    bool header = true;
    while (!in.atEnd()) {
        const QString line = QString(fromUtf8(in.readLine())).trimmed();
        // Only the first line may be a header, and it is skipped only if it starts with "#".
        if (header) { // "#loc_id plz lon lat Ort"
            header = false;
            if (line.startsWith(u'#'))
                continue;
        }
        if (line.isEmpty())
            continue;
        const QStringList cols = line.split(u'\t');
        // Column 1 holds the postcode and column 4 the town. Any line with fewer than five columns
        // or a postcode not five characters long stops the whole run.
        if (cols.size() < 5 || cols[1].size() != 5) {
            std::fprintf(stderr, "plzgen: unexpected line: %s\n", qPrintable(line));
            return 1;
        }
        // A town that has no Windows-1252 form also stops the run, so no partial file is written.
        const std::optional<QByteArray> town = lemo::toWindows1252(cols[4]);
        if (!town) {
            std::fprintf(stderr, "plzgen: town not representable in Windows-1252: %s\n", qPrintable(line));
            return 1;
        }
        out += cols[1].toLatin1() + '\t' + *town + "\r\n";
        ++count;
    }
    QFile dest(QString::fromLocal8Bit(argv[2]));
    // A short write counts as failure, the same as a failed open.
    if (!dest.open(QIODevice::WriteOnly | QIODevice::Truncate) || dest.write(out) != out.size()) {
        std::fprintf(stderr, "plzgen: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("plzgen: %d postcodes written\n", count);
    return 0;
}

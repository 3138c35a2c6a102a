/*
 * Runs pdftotext with -bbox on a PDF and turns its HTML output into words, each with a page index
 * and a box in points. One regular expression finds page starts and words in document order, so a
 * running counter gives each word its page.
 */
#pragma once
// The words pdftotext finds on a PDF's pages, with where they stand: an independent reading of
// what the print-out put where.
#include "support/TestSupport.h"

#include <QList>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

namespace lemo::test {

struct Word {
    QString text;
    int page;   // 0-based
    QRectF box; // points, top-down
};

inline QList<Word> wordsOf(const QString& pdf) {
    const QString html =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // The alternation matches either a page start, which has no captures, or a word with its four
    // coordinates as captures 1 to 4 and its text as capture 5.
    static const QRegularExpression word(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> found;
    // Starts at -1 so that the first page tag makes it 0.
    int page = -1;
    for (QRegularExpressionMatchIterator it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QStringLiteral("<page ")) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        // pdftotext escapes these characters in word text; the replacements turn them back one
        // after another.
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        // The corners xMin,yMin and xMax,yMax span the box, its top edge at yMin.
        found.append({text, page,
                      QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return found;
}

} // namespace lemo::test

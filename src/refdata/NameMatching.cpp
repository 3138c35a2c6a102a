#include "refdata/NameMatching.h"

#include <algorithm>
#include <QList>
#include <QRegularExpression>
#include <QSet>

namespace lemo {

namespace {

enum class Umlauts { WrittenOut, PlainVowel };

QString fold(const QString& text, Umlauts umlauts) {
    QString t = text.normalized(QString::NormalizationForm_C).toLower();
    if (umlauts == Umlauts::WrittenOut) {
        t.replace(u'ä', QLatin1String("ae"));
        t.replace(u'ö', QLatin1String("oe"));
        t.replace(u'ü', QLatin1String("ue"));
    }
    t.replace(u'ß', QLatin1String("ss"));
    t = t.normalized(QString::NormalizationForm_D);
    t.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return t;
}

// Both readings of a name, so that "baecker" and "backer" find "Bäcker".
struct FoldedName {
    explicit FoldedName(const QString& name)
        : writtenOut(fold(name, Umlauts::WrittenOut)), plainVowel(fold(name, Umlauts::PlainVowel)) {}
    bool contains(const QString& word) const {
        return writtenOut.contains(word) || plainVowel.contains(word);
    }
    QString writtenOut;
    QString plainVowel;
};

QStringList typedWords(const QString& typed) {
    return foldForMatching(typed).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

bool containsAll(const FoldedName& name, const QStringList& words) {
    return std::all_of(words.begin(), words.end(), [&name](const QString& w) { return name.contains(w); });
}

bool startsAWord(const QString& text, const QString& word) {
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1))
        if (at == 0 || !text.at(at - 1).isLetterOrNumber())
            return true;
    return false;
}

// 0: begins with the word, 1: a word of it begins with it, 2: contains it elsewhere.
int matchRank(const FoldedName& name, const QString& firstWord) {
    if (name.writtenOut.startsWith(firstWord) || name.plainVowel.startsWith(firstWord))
        return 0;
    if (startsAWord(name.writtenOut, firstWord) || startsAWord(name.plainVowel, firstWord))
        return 1;
    return 2;
}

// "Bäcker/-in" → "Bäcker", "Zimmerer/Zimmerin" → "Zimmerer", "Technische/-r" → "Technische".
QString withoutGenderEnding(const QString& name) {
    static const QRegularExpression ending(QStringLiteral("/-?\\w+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return QString(name).remove(ending);
}

QSet<QString> trigrams(const QString& name) {
    static const QRegularExpression word(QStringLiteral("\\w+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QSet<QString> result;
    auto it = word.globalMatch(foldForMatching(withoutGenderEnding(name)));
    while (it.hasNext()) {
        // Two blanks before and one after, so that a word's beginning weighs more than its end.
        const QString padded = QStringLiteral("  ") + it.next().captured() + u' ';
        for (qsizetype i = 0; i + 3 <= padded.size(); ++i)
            result.insert(padded.mid(i, 3));
    }
    return result;
}

double similarity(const QSet<QString>& a, const QSet<QString>& b) {
    if (a.isEmpty() || b.isEmpty())
        return 0;
    const qsizetype shared = QSet<QString>(a).intersect(b).size();
    return double(shared) / double(a.size() + b.size() - shared);
}

} // namespace

QString foldForMatching(const QString& text) {
    return fold(text, Umlauts::WrittenOut);
}

bool matchesTyped(const QString& candidate, const QString& typed) {
    return containsAll(FoldedName(candidate), typedWords(typed));
}

QStringList rankMatches(const QStringList& candidates, const QString& typed) {
    const QStringList words = typedWords(typed);
    if (words.isEmpty())
        return candidates;
    QList<QStringList> byRank(3);
    for (const QString& candidate : candidates) {
        const FoldedName name(candidate);
        if (containsAll(name, words))
            byRank[matchRank(name, words.first())] << candidate;
    }
    return byRank[0] + byRank[1] + byRank[2];
}

double nameSimilarity(const QString& a, const QString& b) {
    return similarity(trigrams(a), trigrams(b));
}

QStringList closestNames(const QStringList& candidates, const QString& typed, int count, double minimum) {
    const QSet<QString> wanted = trigrams(typed);
    struct Scored {
        double score;
        QString name;
    };
    QList<Scored> scored;
    for (const QString& candidate : candidates) {
        const double score = similarity(wanted, trigrams(candidate));
        if (score >= minimum)
            scored.append({score, candidate});
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const Scored& x, const Scored& y) { return x.score > y.score; });
    QStringList names;
    for (qsizetype i = 0; i < scored.size() && i < count; ++i)
        names << scored.at(i).name;
    return names;
}

} // namespace lemo

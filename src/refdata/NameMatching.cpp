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
    bool startsWith(const QString& word) const {
        return writtenOut.startsWith(word) || plainVowel.startsWith(word);
    }
    bool hasWordStartingWith(const QString& word) const;
    // The whole text, its blanks made single.
    bool is(const QString& text) const {
        return writtenOut.simplified() == text || plainVowel.simplified() == text;
    }
    QString writtenOut;
    QString plainVowel;
};

bool startsAWord(const QString& text, const QString& word) {
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1))
        if (at == 0 || !text.at(at - 1).isLetterOrNumber())
            return true;
    return false;
}

bool FoldedName::hasWordStartingWith(const QString& word) const {
    return startsAWord(writtenOut, word) || startsAWord(plainVowel, word);
}

// A typed word and, when it ends as a female form does ("-in", "-innen", or the beginning of
// such an ending while it is being typed), the word without that ending.
struct TypedWord {
    QString word;
    QString stem; // empty without a female ending
};

QString femaleStem(const QString& word) {
    static const QRegularExpression ending(QStringLiteral("(?:innen|inne|inn|in|i)$"));
    // Shorter stems would find too much.
    constexpr qsizetype kShortestStem = 4;
    const QRegularExpressionMatch found = ending.match(word);
    if (!found.hasMatch() || found.capturedStart() < kShortestStem)
        return {};
    return word.left(found.capturedStart());
}

QList<TypedWord> typedWords(const QString& typed) {
    QList<TypedWord> words;
    for (const QString& word :
         foldForMatching(typed).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        words.append({word, femaleStem(word)});
    return words;
}

// "Bäcker/-in" → "Bäcker", "Zimmerer/Zimmerin" → "Zimmerer", "Technische/-r" → "Technische".
QString withoutGenderEnding(const QString& name) {
    static const QRegularExpression ending(QStringLiteral("/-?\\w+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return QString(name).remove(ending);
}

// "Bäcker/-in", "Zimmerer/Zimmerin", "Medientechnologe/-technologin"; not "Kaufmann/-frau".
bool hasFemaleForm(const QString& name) {
    static const QRegularExpression form(QStringLiteral("/-?\\w*in\\b"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return form.match(name).hasMatch();
}

// An entry as the matching reads it: its name, with and without the gender ending, and its
// search words.
struct FoldedEntry {
    explicit FoldedEntry(const SearchEntry& entry) : female(hasFemaleForm(entry.name)) {
        texts.append(FoldedName(entry.name));
        texts.append(FoldedName(withoutGenderEnding(entry.name)));
        for (const QString& word : entry.searchWords)
            texts.append(FoldedName(word));
    }
    // The spellings of word this entry may hold: the word itself, and its stem for a name with a
    // female form.
    QStringList forms(const TypedWord& word) const {
        return female && !word.stem.isEmpty() ? QStringList{word.word, word.stem} : QStringList{word.word};
    }
    template <class Test> bool anyText(const TypedWord& word, Test test) const {
        const QStringList spellings = forms(word);
        return std::any_of(texts.begin(), texts.end(), [&](const FoldedName& text) {
            return std::any_of(spellings.begin(), spellings.end(),
                               [&](const QString& spelling) { return test(text, spelling); });
        });
    }
    bool containsAll(const QList<TypedWord>& words) const {
        return std::all_of(words.begin(), words.end(), [this](const TypedWord& w) {
            return anyText(w, [](const FoldedName& text, const QString& s) { return text.contains(s); });
        });
    }
    // The typed text is the name or a search word: as typed, or each female form as its stem.
    bool isWhole(const QList<TypedWord>& words) const {
        QStringList plain;
        QStringList stemmed;
        for (const TypedWord& w : words) {
            plain << w.word;
            stemmed << forms(w).last();
        }
        const QString asTyped = plain.join(u' ');
        const QString asStems = stemmed.join(u' ');
        return std::any_of(texts.begin(), texts.end(),
                           [&](const FoldedName& text) { return text.is(asTyped) || text.is(asStems); });
    }
    // 0: the typed text is the name or a search word, 1: one begins with the first typed word,
    // 2: a word of one begins with it, 3: holds it elsewhere.
    int rank(const QList<TypedWord>& words) const {
        if (isWhole(words))
            return 0;
        const TypedWord& first = words.first();
        if (anyText(first, [](const FoldedName& text, const QString& s) { return text.startsWith(s); }))
            return 1;
        if (anyText(first,
                    [](const FoldedName& text, const QString& s) { return text.hasWordStartingWith(s); }))
            return 2;
        return 3;
    }

    bool female;
    QList<FoldedName> texts;
};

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

QList<SearchEntry> plainEntries(const QStringList& names) {
    QList<SearchEntry> entries;
    for (const QString& name : names)
        entries.append({name, {}});
    return entries;
}

QStringList entryNames(const QList<SearchEntry>& entries) {
    QStringList names;
    for (const SearchEntry& entry : entries)
        names << entry.name;
    return names;
}

QString foldForMatching(const QString& text) {
    return fold(text, Umlauts::WrittenOut);
}

bool matchesTyped(const QString& candidate, const QString& typed) {
    return FoldedEntry({candidate, {}}).containsAll(typedWords(typed));
}

QList<qsizetype> rankEntries(const QList<SearchEntry>& entries, const QString& typed) {
    const QList<TypedWord> words = typedWords(typed);
    constexpr int kRanks = 4;
    QList<QList<qsizetype>> byRank(kRanks);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (words.isEmpty()) {
            byRank[0] << i;
            continue;
        }
        const FoldedEntry entry(entries.at(i));
        if (entry.containsAll(words))
            byRank[entry.rank(words)] << i;
    }
    QList<qsizetype> result;
    for (const QList<qsizetype>& rank : byRank)
        result << rank;
    return result;
}

QStringList rankMatches(const QStringList& candidates, const QString& typed) {
    QStringList result;
    for (const qsizetype i : rankEntries(plainEntries(candidates), typed))
        result << candidates.at(i);
    return result;
}

double nameSimilarity(const QString& a, const QString& b) {
    return similarity(trigrams(a), trigrams(b));
}

QList<qsizetype> closestEntries(const QList<SearchEntry>& entries, const QString& typed, int count,
                                double minimum) {
    const QSet<QString> wanted = trigrams(typed);
    struct Scored {
        double score;
        qsizetype at;
    };
    QList<Scored> scored;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        double score = similarity(wanted, trigrams(entries.at(i).name));
        for (const QString& word : entries.at(i).searchWords)
            score = std::max(score, similarity(wanted, trigrams(word)));
        if (score >= minimum)
            scored.append({score, i});
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const Scored& x, const Scored& y) { return x.score > y.score; });
    QList<qsizetype> closest;
    for (qsizetype i = 0; i < scored.size() && i < count; ++i)
        closest << scored.at(i).at;
    return closest;
}

QStringList closestNames(const QStringList& candidates, const QString& typed, int count, double minimum) {
    QStringList names;
    for (const qsizetype i : closestEntries(plainEntries(candidates), typed, count, minimum))
        names << candidates.at(i);
    return names;
}

} // namespace lemo

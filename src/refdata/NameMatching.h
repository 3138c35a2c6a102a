#pragma once
// Finding a listed name from what a user types: case does not matter, any part of a word
// matches, and "ae", "oe", "ue", "ss" stand for "ä", "ö", "ü", "ß" (as does the plain vowel). A
// name is also found by its search words, and a female form typed ("Bäckerin", "Tischlerinnen")
// finds the names written with a female ending ("Bäcker/-in").
#include <QList>
#include <QString>
#include <QStringList>

namespace lemo {

// A listed name and the other words people type for it: female forms the ending rule does not
// cover, abbreviations, regional names.
struct SearchEntry {
    QString name;
    QStringList searchWords;
};
// Names without search words as entries, and back.
QList<SearchEntry> plainEntries(const QStringList& names);
QStringList entryNames(const QList<SearchEntry>& entries);

// Lower case, umlauts and "ß" written out ("ae", "oe", "ue", "ss"), other accents dropped.
QString foldForMatching(const QString& text);

// Every blank-separated word of typed is part of candidate (folded), or, when the candidate has
// a female form ("/-in", "/Zimmerin"), the word without its female ending is; a blank typed
// matches all.
bool matchesTyped(const QString& candidate, const QString& typed);

// The entries typed matches, as positions in entries, best first: every typed word is part of
// the name or of one of its search words. First those whose name or a search word is the typed
// text, then those where one begins with the first typed word, then those with a word beginning
// with it, then the rest; otherwise in the given order.
QList<qsizetype> rankEntries(const QList<SearchEntry>& entries, const QString& typed);
// rankEntries for names without search words.
QStringList rankMatches(const QStringList& candidates, const QString& typed);

// How alike two names are, from 0 (nothing in common) to 1 (the same after folding): the share
// of the letter triples of their words that both have (the trigram measure of PostgreSQL's
// pg_trgm). Gender endings such as "/-in" or "/Zimmerin" play no part.
double nameSimilarity(const QString& a, const QString& b);

// Up to count candidates at least minimum alike to typed, most alike first.
QStringList closestNames(const QStringList& candidates, const QString& typed, int count = 3,
                         double minimum = 0.3);
// The same for entries, each as alike as its name or its most alike search word; positions in
// entries.
QList<qsizetype> closestEntries(const QList<SearchEntry>& entries, const QString& typed, int count = 3,
                                double minimum = 0.3);

} // namespace lemo

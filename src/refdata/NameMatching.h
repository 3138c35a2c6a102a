#pragma once
// Finding a listed name from what a user types: case does not matter, any part of a word
// matches, and "ae", "oe", "ue", "ss" stand for "ä", "ö", "ü", "ß" (as does the plain vowel).
#include <QString>
#include <QStringList>

namespace lemo {

// Lower case, umlauts and "ß" written out ("ae", "oe", "ue", "ss"), other accents dropped.
QString foldForMatching(const QString& text);

// Every blank-separated word of typed is part of candidate (folded); a blank typed matches all.
bool matchesTyped(const QString& candidate, const QString& typed);

// The candidates typed matches, best first: those beginning with the first typed word, then
// those with a word beginning with it, then the rest; otherwise in the given order.
QStringList rankMatches(const QStringList& candidates, const QString& typed);

// How alike two names are, from 0 (nothing in common) to 1 (the same after folding): the share
// of the letter triples of their words that both have (the trigram measure of PostgreSQL's
// pg_trgm). Gender endings such as "/-in" or "/Zimmerin" play no part.
double nameSimilarity(const QString& a, const QString& b);

// Up to count candidates at least minimum alike to typed, most alike first.
QStringList closestNames(const QStringList& candidates, const QString& typed, int count = 3,
                         double minimum = 0.3);

} // namespace lemo

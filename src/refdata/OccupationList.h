#pragma once
// The recognised training occupations with their standard duration and specialisations: the
// tab-separated files in the program folder's "berufe", read whenever they are needed, so that an
// update can replace the shipped list and a chamber can add rows of its own without a new program.
#include "refdata/NameMatching.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lemo {

struct Occupation {
    QString name;
    int months = 0;              // standard duration
    QStringList specialisations; // Fachrichtungen or Schwerpunkte; empty when it has none
    QStringList searchWords;     // other words people type for it (see SearchEntry)
};

class OccupationList {
public:
    // The shipped list's file below the program folder; other *.tsv files beside it extend it.
    static QString shippedFile();

    // Adds the rows of a list file: name, months, specialisations separated by "|", and the
    // search words separated by "|" from the column the header line calls "searchwords"; other
    // columns are ignored. Lines starting with "#", the header and rows without a name or with no
    // whole number of months from 1 to 120 are skipped. A row of a listed name replaces it; from
    // a file without the search-word column it keeps the listed row's search words.
    void addRows(const QString& text);
    // ausbildungsberufe.tsv of folder, then every other *.tsv there by name; unreadable files
    // are skipped. UTF-8, or Windows-1252 as spreadsheet programs save it.
    static OccupationList load(const QString& folder);
    // The program folder's list, read now.
    static OccupationList shipped();

    const QList<Occupation>& all() const { return rows_; }
    QStringList names() const;
    // Each name with its search words, in the list's order.
    QList<SearchEntry> searchEntries() const;
    bool isEmpty() const { return rows_.isEmpty(); }
    // The occupation of exactly that name (blanks around it ignored); nullptr when not listed.
    const Occupation* find(const QString& name) const;
    // The occupations typed matches by name or search word, best first (see rankEntries).
    QList<Occupation> matching(const QString& typed) const;
    // For a typed name that is not listed: up to count names the user may have meant, those typed
    // matches first, then the most alike (see closestEntries).
    QStringList suggestions(const QString& typed, int count = 3) const;

private:
    QList<Occupation> rows_;
};

} // namespace lemo

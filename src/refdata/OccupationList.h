#pragma once
// The recognised training occupations with their standard duration and specialisations: the
// tab-separated files in the program folder's "berufe", read whenever they are needed, so that an
// update can replace the shipped list and a chamber can add rows of its own without a new program.
#include <QList>
#include <QString>
#include <QStringList>

namespace lemo {

struct Occupation {
    QString name;
    int months = 0;              // standard duration
    QStringList specialisations; // Fachrichtungen or Schwerpunkte; empty when it has none
};

class OccupationList {
public:
    // The shipped list's file below the program folder; other *.tsv files beside it extend it.
    static QString shippedFile();

    // Adds the rows of a list file: name, months, specialisations separated by "|", further
    // columns ignored. Lines starting with "#", the header and rows without a name or with no
    // whole number of months from 1 to 120 are skipped; a row of a listed name replaces it.
    void addRows(const QString& text);
    // ausbildungsberufe.tsv of folder, then every other *.tsv there by name; unreadable files
    // are skipped. UTF-8, or Windows-1252 as spreadsheet programs save it.
    static OccupationList load(const QString& folder);
    // The program folder's list, read now.
    static OccupationList shipped();

    const QList<Occupation>& all() const { return rows_; }
    QStringList names() const;
    bool isEmpty() const { return rows_.isEmpty(); }
    // The occupation of exactly that name (blanks around it ignored); nullptr when not listed.
    const Occupation* find(const QString& name) const;
    // The occupations whose names typed matches, best first (see rankMatches).
    QList<Occupation> matching(const QString& typed) const;

private:
    QList<Occupation> rows_;
};

} // namespace lemo

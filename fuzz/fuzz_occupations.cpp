// The occupation list berufe/ausbildungsberufe.tsv, the matching and the hints built on it.
#include "FuzzSupport.h"

#include "core/TrainingLaw.h"
#include "refdata/NameMatching.h"
#include "refdata/OccupationList.h"
#include "refdata/Paths.h"

#include <algorithm>

// Makes the scratch folder the program folder and writes the input there as the occupation list,
// then loads it through OccupationList::shipped. Traps when a listed name is not found again by
// find, by matching on the name, or by matching on any of its search words. The first 40 bytes of
// the input also serve as typed text for matching, closest names, suggestions and hints, whose
// results are discarded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lemo;
    fuzz::silenceMessages();
    setProgramFolder(fuzz::scratchFolder());
    fuzz::writeScratch(QStringLiteral("berufe/ausbildungsberufe.tsv"), data, size);
    const OccupationList list = OccupationList::shipped();
    // Every listed name must be found again, exactly and by matching, and by each of its search
    // words.
    const auto finds = [&list](const QString& text, const QString& name) {
        // Only some entry among the matches has to carry the name, so other rows that match the
        // same text do not fail the check.
        const QList<Occupation> found = list.matching(text);
        return std::any_of(found.begin(), found.end(),
                           [&name](const Occupation& o) { return o.name == name; });
    };
    for (const Occupation& row : list.all()) {
        if (!list.find(row.name) || !finds(row.name, row.name))
            __builtin_trap();
        for (const QString& word : row.searchWords)
            if (!finds(word, row.name))
                __builtin_trap();
    }
    // Caps the typed text at 40 bytes, so a long input still gives a short typed word; the cut may
    // split a UTF-8 sequence.
    const QString typed =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(std::min<size_t>(size, 40)));
    (void)list.matching(typed);
    (void)closestNames(list.names(), typed);
    (void)list.suggestions(typed);
    OccupationTerms terms;
    // An empty list has no first row, so the typed text becomes the occupation.
    terms.occupation = list.isEmpty() ? typed : list.all().first().name;
    terms.durationMonths = 36;
    terms.shorteningMonths = 20;
    (void)occupationHints(terms, list);
    return 0;
}

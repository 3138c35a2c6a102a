// The hints on the occupation and the duration: standard duration, specialisation, unlisted
// occupation and the shortening, each at its boundary.
#include "core/TrainingLaw.h"
#include "refdata/OccupationList.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {
// Four tab-separated rows: name, standard duration in months and, for two of them, specialisations
// split by "|". Only the boat builder and the vehicle mechatronics rows can therefore trigger the
// specialisation hint.
OccupationList sampleList() {
    OccupationList list;
    list.addRows(s("Bäcker/-in\t36\n"
                   "Bootsbauer/-in\t42\tNeu-, Aus- und Umbau|Technik\n"
                   "Änderungsschneider/-in\t24\n"
                   "Kraftfahrzeugmechatroniker/-in\t42\tPersonenkraftwagentechnik|Nutzfahrzeugtechnik\n"));
    return list;
}

// The defaults mean no shortening, no reason given and no specialisation, so each data row states
// only what differs from a plain contract.
OccupationTerms terms(const QString& occupation, int duration, long long shortening = 0, bool reason = false,
                      const QString& specialisation = {}) {
    OccupationTerms t;
    t.occupation = occupation;
    t.durationMonths = duration;
    t.shorteningMonths = shortening;
    t.shorteningReasonGiven = reason;
    t.specialisation = specialisation;
    return t;
}

// Which hints came, told apart by what each of them names.
enum Kind { Duration, Specialisation, NotListed, NoReason, BelowLeast };
// Classifies a hint by a phrase it contains. The checks run in this order, so a hint holding
// several phrases counts as the first one found. A hint matching none stops the whole run, so a
// reworded hint text fails loudly instead of being miscounted.
Kind kindOf(const QString& hint) {
    if (hint.contains(u"Regelausbildungsdauer"_s))
        return Duration;
    if (hint.contains(u"keine Fachrichtung"_s))
        return Specialisation;
    if (hint.contains(u"nicht im Verzeichnis"_s))
        return NotListed;
    if (hint.contains(u"kein Verkürzungsgrund"_s))
        return NoReason;
    if (hint.contains(u"nur noch"_s))
        return BelowLeast;
    qFatal("unknown hint %s", qPrintable(hint));
}
// Keeps the order in which occupationHints returned the hints, so expected lists also pin the
// order, for example Duration before Specialisation.
QList<int> kinds(const QStringList& hints) {
    QList<int> result;
    for (const QString& hint : hints)
        result << kindOf(hint);
    return result;
}
} // namespace

// Lets OccupationTerms travel as a QTest data column through addColumn and QFETCH.
Q_DECLARE_METATYPE(OccupationTerms)

class tst_OccupationHints : public QObject {
    Q_OBJECT

private slots:
    // The expected kinds come in the order the hints are given. An empty list means the terms
    // raise no hint at all.
    void which_data() {
        QTest::addColumn<OccupationTerms>("given");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("listed, standard duration") << terms(s("Bäcker/-in"), 36) << QList<int>{};
        // 42 months differ from the listed 36, so the duration hint appears. The test expects the
        // same for a shorter choice of 24.
        QTest::newRow("3 1/2 years for a 3-year occupation")
            << terms(s("Bäcker/-in"), 42) << QList<int>{Duration};
        QTest::newRow("2 years for a 3-year occupation")
            << terms(s("Bäcker/-in"), 24) << QList<int>{Duration};
        // A duration of 0 counts as not chosen yet and is not compared with the listed 36.
        QTest::newRow("no duration chosen yet") << terms(s("Bäcker/-in"), 0) << QList<int>{};
        // The listed duration for this occupation is 42, so only the missing specialisation is
        // reported.
        QTest::newRow("specialisation missing")
            << terms(s("Bootsbauer/-in"), 42) << QList<int>{Specialisation};
        // A specialisation of blanks only counts as missing.
        QTest::newRow("specialisation blank")
            << terms(s("Bootsbauer/-in"), 42, 0, false, u"  "_s) << QList<int>{Specialisation};
        QTest::newRow("specialisation given")
            << terms(s("Bootsbauer/-in"), 42, 0, false, u"Technik"_s) << QList<int>{};
        // Any non-blank specialisation is accepted, even one not among the listed choices.
        QTest::newRow("specialisation of own words")
            << terms(s("Bootsbauer/-in"), 42, 0, false, u"Segelboote"_s) << QList<int>{};
        QTest::newRow("wrong duration and no specialisation")
            << terms(s("Bootsbauer/-in"), 36) << QList<int>{Duration, Specialisation};
        QTest::newRow("not listed") << terms(u"Tischlerin"_s, 36) << QList<int>{NotListed};
        // The lookup is expected to be case-sensitive: "bäcker/-in" is not found.
        QTest::newRow("listed name in other case") << terms(s("bäcker/-in"), 36) << QList<int>{NotListed};
        // An empty occupation raises no hint, not even the unlisted one.
        QTest::newRow("empty occupation") << terms(QString(), 36) << QList<int>{};
        QTest::newRow("shortening with reason") << terms(s("Bäcker/-in"), 36, 6, true) << QList<int>{};
        QTest::newRow("shortening without reason") << terms(s("Bäcker/-in"), 36, 6) << QList<int>{NoReason};
        QTest::newRow("no shortening, no reason") << terms(s("Bäcker/-in"), 36, 0) << QList<int>{};
        // A negative shortening is treated like none, so no missing-reason hint appears.
        QTest::newRow("negative shortening") << terms(s("Bäcker/-in"), 36, -6) << QList<int>{};
        // "Bootsbauerin" is not a listed name, so there is no duration hint. A shortening of 30
        // leaves 36 − 30 = 6 months, below leastShortenedMonths(36) = 18, so BelowLeast follows
        // NotListed and NoReason.
        QTest::newRow("everything at once")
            << terms(u"Bootsbauerin"_s, 36, 30) << QList<int>{NotListed, NoReason, BelowLeast};
    }
    void which() {
        QFETCH(OccupationTerms, given);
        QFETCH(QList<int>, expected);
        // Compares kinds in order, not as a set.
        QCOMPARE(kinds(occupationHints(given, sampleList())), expected);
    }

    // The least training time left after a shortening: reached passes, one month less is a hint;
    // no time left at all is the page's error, not a hint.
    void leastDuration_data() {
        // Each pair sits on one side of the least remaining time. For 42, leastShortenedMonths
        // gives 24: shortening by 18 leaves exactly 24 and passes, while 19 leaves 23 and gives
        // the hint.
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("shortening");
        QTest::addColumn<bool>("hint");
        QTest::newRow("42 to 24") << 42 << 18 << false;
        QTest::newRow("42 to 23") << 42 << 19 << true;
        QTest::newRow("36 to 18") << 36 << 18 << false;
        QTest::newRow("36 to 17") << 36 << 19 << true;
        QTest::newRow("24 to 12") << 24 << 12 << false;
        QTest::newRow("24 to 11") << 24 << 13 << true;
        // One month left still gives the hint and uses the singular wording checked below.
        QTest::newRow("36 to 1") << 36 << 35 << true;
        // Nothing left gives no hint here, since the comment above leaves that case to the page's
        // error.
        QTest::newRow("36 to 0") << 36 << 36 << false;
        // Without a duration, no remaining time is computed, so there is no hint.
        QTest::newRow("no duration chosen") << 0 << 6 << false;
    }
    void leastDuration() {
        QFETCH(int, duration);
        QFETCH(int, shortening);
        QFETCH(bool, hint);
        // The occupation is empty and a reason is given, so BelowLeast is the only hint that can
        // appear.
        const QStringList hints = occupationHints(terms(QString(), duration, shortening, true), sampleList());
        QCOMPARE(kinds(hints), hint ? QList<int>{BelowLeast} : QList<int>{});
        if (hint) {
            const int left = duration - shortening;
            // Singular for one month, plural otherwise. For 36 and 35 this gives "nur noch 1
            // Monat;", for 42 and 19 it gives "nur noch 23 Monate;".
            const QString remaining = left == 1 ? u"nur noch 1 Monat;"_s : u"nur noch %1 Monate;"_s.arg(left);
            QVERIFY2(hints.first().contains(remaining), qPrintable(hints.first()));
            // The hint also names the minimum, for example "nicht weniger als 18 Monate" for a
            // duration of 36.
            QVERIFY(
                hints.first().contains(u"nicht weniger als %1 Monate"_s.arg(leastShortenedMonths(duration))));
        }
    }

    // The test expects a minimum of 24, 18 and 12 for the durations 42, 36 and 24, and 0 for 30
    // and for 0.
    void leastShortened() {
        QCOMPARE(leastShortenedMonths(42), 24);
        QCOMPARE(leastShortenedMonths(36), 18);
        QCOMPARE(leastShortenedMonths(24), 12);
        QCOMPARE(leastShortenedMonths(30), 0);
        QCOMPARE(leastShortenedMonths(0), 0);
    }

    // What each hint names, so that the user knows what to change.
    void namesWhatToChange() {
        const OccupationList list = sampleList();
        // value(0) yields an empty string when no hint came, so a missing hint fails the contains
        // checks instead of crashing. The hint names the occupation in German quotes and both
        // durations, 36 listed and 42 chosen.
        const QString duration = occupationHints(terms(s("Bäcker/-in"), 42), list).value(0);
        QVERIFY2(duration.contains(s("„Bäcker/-in“")) && duration.contains(u"36 Monaten"_s) &&
                     duration.contains(u"42 Monaten"_s),
                 qPrintable(duration));
        // 42 is the listed duration here, so the first hint is the specialisation hint. It lists
        // the choices in list order.
        const QString choice = occupationHints(terms(s("Kraftfahrzeugmechatroniker/-in"), 42), list).value(0);
        QVERIFY2(choice.contains(s("„Personenkraftwagentechnik“, „Nutzfahrzeugtechnik“")),
                 qPrintable(choice));
        // An unlisted name close to a listed one gets a suggestion after "vielleicht:".
        const QString closest = occupationHints(terms(u"Baecker"_s, 36), list).value(0);
        QVERIFY2(closest.contains(s("„Baecker“")) && closest.contains(s("vielleicht: „Bäcker/-in“")),
                 qPrintable(closest));
        // No listed name is close, so the hint carries no suggestion.
        const QString none = occupationHints(terms(u"Xylophonbauer"_s, 36), list).value(0);
        QVERIFY2(none.contains(s("„Xylophonbauer“")) && !none.contains(u"vielleicht"_s), qPrintable(none));
        const QString reason = occupationHints(terms(s("Bäcker/-in"), 36, 6), list).value(0);
        QVERIFY2(reason.contains(u"um 6 Monate"_s), qPrintable(reason));
        // The trailing blank keeps "um 1 Monate" from matching, so the singular is really checked.
        const QString one = occupationHints(terms(s("Bäcker/-in"), 36, 1), list).value(0);
        QVERIFY2(one.contains(u"um 1 Monat "_s), qPrintable(one));
    }

    // The hint suggests what the typed words find, search words and female forms included; a
    // listed or empty name gets no suggestions.
    void suggestionsFromSearchWords() {
        // These rows carry an empty specialisation column and a fourth column of search words,
        // which suggestions also draw on.
        OccupationList list;
        list.addRows(s("name\tmonths\tspecialisations\tsearchwords\n"
                       "Tischler/-in\t36\t\tSchreiner\n"
                       "Fleischer/-in\t36\t\tMetzger\n"));
        // "Schreinerin" is the female form of the search word "Schreiner", so the hint ends by
        // suggesting the occupation that search word belongs to.
        const QString hint = occupationHints(terms(u"Schreinerin"_s, 36), list).value(0);
        QVERIFY2(hint.contains(s("„Schreinerin“")) && hint.endsWith(s("vielleicht: „Tischler/-in“.")),
                 qPrintable(hint));
        // Blanks around the typed text are ignored when searching.
        QCOMPARE(suggestedOccupations(u" Metzger "_s, list), QStringList{s("Fleischer/-in")});
        // A name that is listed exactly needs no suggestion.
        QCOMPARE(suggestedOccupations(s("Tischler/-in"), list), QStringList());
        QCOMPARE(suggestedOccupations(u"  "_s, list), QStringList());
        QCOMPARE(suggestedOccupations(u"Xylophonbauer"_s, list), QStringList());
    }

    // A typed name holding a placeholder stays as typed in the hint.
    void typedTextIsNotAPlaceholder() {
        // "%2" inside the typed name must reach the hint as typed and must not be replaced as a
        // QString::arg placeholder.
        const QString hint = occupationHints(terms(u"Bau%2er"_s, 36), sampleList()).value(0);
        QVERIFY2(hint.contains(s("„Bau%2er“")), qPrintable(hint));
    }

    // Without a list nothing can be said about the occupation; the shortening still counts.
    void emptyList() {
        // With an empty list, neither the unlisted name nor the 42 months raise a hint. Six months
        // of shortening without a reason still give NoReason.
        QCOMPARE(kinds(occupationHints(terms(u"Tischlerin"_s, 42, 6), OccupationList())),
                 QList<int>{NoReason});
    }
};

QTEST_GUILESS_MAIN(tst_OccupationHints)
#include "tst_OccupationHints.moc"

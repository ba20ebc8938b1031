/*
 * Guards the manual as a whole, where the topic tests each look at one part. It checks that the
 * cards form one stable list in topic order, that each card keeps to the limits on its fields, and
 * that the totals and a few literal texts are as expected. The last table asks questions in
 * everyday wording and uses the same searcher and top-three rule as the topic tests. Adding or
 * removing a card means updating the counts here.
 */
#include "Handleidingtoets.h"

#include "Kern/Hulp/Handleiding.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Walks the list from the front and gives null for an unknown id, so callers check the pointer
// with QVERIFY, which leaves the test before it is used. The pointer refers into the list
// alleFiches keeps and is not the caller's to delete.
const Hulpfiche* handleidingFiche(const QString& id) {
    for (const Hulpfiche& fiche : Handleiding::alleFiches())
        if (fiche.id == id)
            return &fiche;
    return nullptr;
}

} // namespace

class HandleidingTest : public QObject {
    Q_OBJECT

private slots:
    // The same list every time, the topics standing together in their order, each card well formed.
    void vorm() {
        const QList<Hulpfiche>& alle = Handleiding::alleFiches();
        // Compares addresses, not contents: a list built anew on each call would fail here, and
        // pointers into it, as handleidingFiche returns, would not last.
        QCOMPARE(&Handleiding::alleFiches(), &alle);
        QList<Hulpfiche> samen;
        for (const Hulponderwerp onderwerp : Hulponderwerpen::alle()) {
            for (const Hulpfiche& fiche : Handleiding::fiches(onderwerp))
                QCOMPARE(fiche.onderwerp, onderwerp);
            samen.append(Handleiding::fiches(onderwerp));
        }
        // Joining the topics one after another must give the full list exactly, so a card that is
        // missing, doubled or out of its topic's place shows up here.
        QCOMPARE(alle, samen);

        QSet<QString> ids;
        for (const Hulpfiche& fiche : alle) {
            // Ids must be unique over all topics, because handleidingFiche stops at the first
            // match and would never reach a second card with the same id.
            QVERIFY2(!ids.contains(fiche.id), qPrintable(fiche.id));
            ids.insert(fiche.id);
            const auto meldt = [&fiche](const char* wat) {
                return qPrintable(fiche.id + u": "_s + QLatin1String(wat));
            };
            // Lowercase letters in groups joined by single hyphens: "les-niet-door" passes, while
            // "les--door", "Les" and "les2" do not.
            QVERIFY2(QRegularExpression(u"^[a-z]+(-[a-z]+)*$"_s).match(fiche.id).hasMatch(), meldt("id"));
            QVERIFY2(!fiche.titel.isEmpty() && !fiche.uitleg.isEmpty(), meldt("titel of uitleg"));
            QVERIFY2(fiche.vragen.size() >= 1 && fiche.vragen.size() <= 6, meldt("vragen"));
            QVERIFY2(fiche.trefwoorden.size() >= 3 && fiche.trefwoorden.size() <= 21, meldt("trefwoorden"));
            // Compares each keyword with its own lowercase form, so one capital is enough to fail
            // the card.
            for (const QString& woord : fiche.trefwoorden)
                QVERIFY2(woord == woord.toLower(), meldt("trefwoord niet in kleine letters"));
            QVERIFY2(fiche.stappen.size() >= 1 && fiche.stappen.size() <= 11, meldt("stappen"));
            // Tablet steps are either absent or one to five long. A list that is present but empty
            // fails, so has_value can be read as "has tablet steps" in omvang and toetsKaarten.
            QVERIFY2(!fiche.ipadStappen || (fiche.ipadStappen->size() >= 1 && fiche.ipadStappen->size() <= 5),
                     meldt("ipadStappen"));
            QVERIFY2(!fiche.buitenDeApp, meldt("buitenDeApp"));
            QVERIFY2(!fiche.bestemming || fiche.bestemming->soort != Hulpbestemming::Soort::nieuweLes,
                     meldt("nieuweLes"));
            // Works both ways: these two cards must have no destination, and every other card must
            // have one.
            QCOMPARE(!fiche.bestemming, fiche.id == u"eigenmateriaal"_s || fiche.id == u"afmelden"_s);
            // This computer's keys: no Apple key symbols in what the help shows.
            const QString tekst = fiche.uitleg + fiche.stappen.join(u' ');
            QVERIFY2(!tekst.contains(u'⌘') && !tekst.contains(u'⇧') && !tekst.contains(u'⌥'),
                     meldt("toetsen"));
            // A tablet in general, not one maker's: no iPad nor Apple Account in what the help shows.
            const QString getoond = QStringList{fiche.titel, fiche.uitleg}.join(u' ') + u' ' +
                                    fiche.vragen.join(u' ') + u' ' + fiche.stappen.join(u' ') + u' ' +
                                    fiche.ipadStappen.value_or(QStringList()).join(u' ');
            // Covers the title, explanation, questions and both sets of steps. The keywords are
            // left out of this text, so a card may still be found by such a word.
            QVERIFY2(!getoond.contains(u"ipad"_s, Qt::CaseInsensitive) &&
                         !getoond.contains(u"Apple Account"_s, Qt::CaseInsensitive),
                     meldt("iPad of Apple Account"));
        }
    }

    // The whole manual: its size, its ends, the cards per topic and those with tablet steps.
    void omvang() {
        const QList<Hulpfiche>& alle = Handleiding::alleFiches();
        QCOMPARE(alle.size(), 67);
        QCOMPARE(alle.first().id, u"volgorde"_s);
        QCOMPARE(alle.last().id, u"account-verwijderen"_s);
        QList<qsizetype> perOnderwerp;
        for (const Hulponderwerp onderwerp : Hulponderwerpen::alle())
            perOnderwerp.append(Handleiding::fiches(onderwerp).size());
        // One count per topic in the order of Hulponderwerpen::alle. They add up to the 67 above:
        // 5 + 8 + 7 + 19 + 6 + 8 + 4 + 6 + 4. The third is the 7 that HandleidingRoosterTest
        // expects.
        QCOMPARE(perOnderwerp, (QList<qsizetype>{5, 8, 7, 19, 6, 8, 4, 6, 4}));
        QCOMPARE(std::count_if(alle.begin(), alle.end(),
                               [](const Hulpfiche& f) { return f.ipadStappen.has_value(); }),
                 22);
    }

    // Two of the cards given word for word, read back from the bundle.
    void gegevenKaarten() {
        const Hulpfiche* lesdag = handleidingFiche(u"lesdag"_s);
        QVERIFY(lesdag);
        QCOMPARE(lesdag->onderwerp, Hulponderwerp::lessen);
        QCOMPARE(lesdag->titel, u"De lessen van vandaag of een andere dag"_s);
        QCOMPARE(lesdag->trefwoorden, (QStringList{u"vandaag"_s, u"lesdag"_s, u"dag"_s, u"kalender"_s,
                                                   u"morgen"_s, u"gisteren"_s, u"bladeren"_s}));
        // Asking for value(0) gives an empty string when there are no steps, so the comparison
        // fails instead of reading past the end.
        QCOMPARE(lesdag->stappen.value(0), u"Kies in de zijbalk **Vandaag** (Ctrl+1)."_s);
        QVERIFY(lesdag->ipadStappen);
        QCOMPARE(lesdag->ipadStappen->value(0), u"Tik onderaan op **Lessen**."_s);
        QCOMPARE(lesdag->bestemming, Hulpbestemming{Hulpbestemming::Soort::vandaag});

        const Hulpfiche* afmelden = handleidingFiche(u"afmelden"_s);
        QVERIFY(afmelden);
        QCOMPARE(afmelden->vragen, QStringList{u"Hoe meld ik me af?"_s});
        QCOMPARE(
            afmelden->stappen,
            QStringList{
                u"Klik op de aan/uit-knop naast je naam onderaan de zijbalk en bevestig met **Meld af**."_s});
        QVERIFY(!afmelden->bestemming);

        const Hulpfiche* volgorde = handleidingFiche(u"volgorde"_s);
        QVERIFY(volgorde);
        QCOMPARE(volgorde->stappen.size(), 8);
        QCOMPARE(volgorde->bestemming, Hulpbestemming::naarInstelling(Hulpinstelling::academies));
    }
    // A question as a teacher types it, in the first person or as a command ("importeer", "voeg toe",
    // "stuur"), finds its card among the first three as the infinitive does.
    void gebiedendeWijs_data() {
        Handleidingtoets::zoekkolommen();
        using Handleidingtoets::zoekrij;
        // By the matching rules "importeer" does not reach "importeren": they share 7 letters,
        // under 80 percent of the shorter word's 9. Such a question must find its card through
        // other words that the card holds.
        zoekrij("hoe importeer ik mijn leerlingen", "leerlingen-importeren");
        zoekrij("lees mijn leerlingen in", "leerlingen-importeren");
        zoekrij("hoe exporteer ik mijn leerlingen", "leerlingen-exporteren");
        zoekrij("importeer werken", "bibliotheek-importeren");
        zoekrij("importeer mijn partituren", "bibliotheek-importeren");
        zoekrij("exporteer de bibliotheek", "bibliotheek-importeren");
        zoekrij("exporteer mijn lessen", "lessen-exporteren");
        zoekrij("archiveer een leerling", "archiveren");
        zoekrij("voeg een leerling toe", "leerling-toevoegen");
        zoekrij("hoe voeg ik een scan toe aan de les", "bijlagen");
        zoekrij("voeg een werk toe aan de bibliotheek", "werk-toevoegen");
        zoekrij("maak een jaarplan", "jaarplan");
        zoekrij("hoe maak ik een opname", "opnames");
        // The next rows share one verb, so what is being sent has to decide between the cards.
        zoekrij("hoe stuur ik de les naar huis", "les-mailen");
        zoekrij("hoe stuur ik het rooster", "rooster-mailen");
        zoekrij("stuur een partituur door", "partituur-delen");
        zoekrij("verstuur de activiteiten naar de gezinnen", "activiteiten-mailen");
        zoekrij("deel mijn bibliotheek met een collega", "bibliotheek-delen");
        zoekrij("kopieer het rooster", "rooster-volgend-jaar");
        zoekrij("schrijf iedereen in voor volgend schooljaar", "volgend-schooljaar");
        zoekrij("plan een extra les", "extra-les");
        // Here and in the next row a lesson is called off in nearly the same words; "ziek" has to
        // tip the second one towards the card on absence.
        zoekrij("zeg een les af", "les-niet-door");
        zoekrij("ik ben ziek, zeg mijn lessen af", "afwezig");
        zoekrij("vul een les in", "lesblad");
        zoekrij("vul mijn leerlingen aan", "onvolledig");
        zoekrij("teken op een notenbalk", "tekenen");
        zoekrij("verberg de dubbels", "dubbels-verbergen");
        zoekrij("wijzig mijn wachtwoord", "mijn-account");
        zoekrij("nodig de ouders uit voor het portaal", "ouderportaal");
    }
    void gebiedendeWijs() { Handleidingtoets::toetsZoekvraag(); }
};

QTEST_GUILESS_MAIN(HandleidingTest)
#include "HandleidingTest.moc"

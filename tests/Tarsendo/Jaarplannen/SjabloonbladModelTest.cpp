// The template sheet on a store: it reads the template anew every time, every change goes through the
// store (and is written only when it changed), the open item and the note are stored at the moments
// they must be, and the two exports.
#include "Metatypen.h"
#include "Sjabloonopstelling.h"

#include "Kern/Basis/NepWekker.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Jaarplansjabloonbestand.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"
#include "Tarsendo/Jaarplannen/SjabloonbladModel.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

struct Bladopstelling : Sjabloonopstelling {
    NepWekker wekker;

    Bladopstelling() { doelen.zetStand(bouwDoelenstand(Doelenbron::gedeeld().officieleDoelen(), {})); }
    Jaarplansjabloon s1() const {
        for (const Jaarplansjabloon& s : a->jaarplansjablonen())
            if (s.id == u"S1"_s)
                return s;
        return {};
    }
    qsizetype sjabloonwrites() const { return schrijfacties().filter(u"bewaarJaarplansjabloon S1"_s).size(); }
};

QStringList sjabloonpuntTitels(const Jaarplansjabloon& s) {
    QStringList titels;
    for (const Jaarplanpunt& p : s.punten)
        titels.append(p.tekst);
    return titels;
}

// Opens the first item of the sheet's template with a changed title, without storing it.
void bewerkEersteItem(SjabloonbladModel& m, const QString& titel) {
    Itembewerking& b = m.bewerking();
    const Jaarplanpunt eerste = m.sjabloon()->punten.first();
    b.bewerk(eerste.id);
    b.laad(Itemvelden::van(eerste));
    Itemvelden velden = *b.conceptvelden();
    velden.titel = titel;
    b.zetConcept(velden);
}

} // namespace

class SjabloonbladModelTest : public QObject {
    Q_OBJECT

private slots:
    // Nothing is cached: what another sheet changes shows at once, in the header, the counts and the
    // rows; opening the sheet writes nothing.
    void leestElkeKeerUitDeStore() {
        Bladopstelling o;
        const qsizetype voor = o.schrijfacties().size();
        SjabloonbladModel m(*o.a, u"S1"_s, o.wekker);
        QCOMPARE(o.schrijfacties().size(), voor);
        QCOMPARE(m.titel(), u"Sjabloon \u201CTrompet 2.3\u201D"_s);
        QCOMPARE(m.omschrijving(), o.s1().omschrijving());
        QCOMPARE(m.tablabel(Jaarplantab::items), u"Items (2)"_s);
        QCOMPARE(m.tablabel(Jaarplantab::repertoire), u"Werken (1)"_s);
        QCOMPARE(m.tablabel(Jaarplantab::bijlagen), u"Bijlagen (1)"_s);
        QCOMPARE(m.tablabel(Jaarplantab::notitie), u"Notitie"_s);

        QSignalSpy gewijzigd(&m, &SjabloonbladModel::gewijzigd);
        o.wijzigSjabloon(u"S1"_s, [](Jaarplansjabloon& s) {
            s.naam = u"Trompet 2.3 herzien"_s;
            s.punten.append(sjabloonpunt(u"Lange tonen"_s));
            s.werken.append(u"W9"_s);
            s.bijlagen.clear();
        });
        QVERIFY(!gewijzigd.isEmpty());
        QCOMPARE(m.titel(), u"Sjabloon \u201CTrompet 2.3 herzien\u201D"_s);
        QCOMPARE(m.bron().punten.size(), 3);
        QCOMPARE(m.tablabel(Jaarplantab::items), u"Items (3)"_s);
        QCOMPARE(m.tablabel(Jaarplantab::bijlagen), u"Bijlagen"_s);

        // A work gone from the library keeps its row and its goal links, without a subtitle.
        o.wijzigSjabloon(u"S1"_s, [](Jaarplansjabloon& s) { s.werkdoelen.insert(u"W9"_s, {u"d9"_s}); });
        const QList<Jaarplanwerk> werken = m.werken();
        QCOMPARE(werken.size(), 2);
        QCOMPARE(werken.at(0).titel, u"Etude"_s);
        QCOMPARE(werken.at(1), (Jaarplanwerk{u"W9"_s, SjabloonbladModel::ontbrekendWerk, {}, {u"d9"_s}}));
        const QList<Koppeling> links = m.bron().extra;
        QCOMPARE(links.size(), 2);
        QCOMPARE(links.at(1).titel, SjabloonbladModel::ontbrekendWerk);

        // Once the template is gone, everything is empty and the exports do nothing.
        o.a->zetJaarplansjablonen({});
        QCOMPARE(m.titel(), u"Sjabloon \u201C\u201D"_s);
        QVERIFY(m.werken().isEmpty());
        QVERIFY(m.bron().punten.isEmpty());
        QCOMPARE(m.tablabel(Jaarplantab::items), u"Items"_s);
        m.bewaarAlsRekenblad();
        m.bewaarAlsPdf();
        QVERIFY(!m.afdruk());
        QVERIFY(!m.melding());
    }

    // Items, works and goal links change the stored template through the store, each saved once and
    // only when something changed.
    void wijzigingenGaanNaarDeStore() {
        Bladopstelling o;
        SjabloonbladModel m(*o.a, u"S1"_s, o.wekker);

        m.bron().werkBij([](QList<Jaarplanpunt>& punten) { punten.removeFirst(); });
        QCOMPARE(sjabloonpuntTitels(o.s1()), QStringList{u"Ademhaling"_s});
        QCOMPARE(o.sjabloonwrites(), 1);

        m.voegWerkToe(u"W2"_s);
        QCOMPARE(o.s1().werken, (QStringList{u"W1"_s, u"W2"_s}));
        QCOMPARE(o.sjabloonwrites(), 2);
        // A work already there changes nothing and writes nothing.
        m.voegWerkToe(u"W1"_s);
        QCOMPARE(o.s1().werken, (QStringList{u"W1"_s, u"W2"_s}));
        QCOMPARE(o.sjabloonwrites(), 2);

        // The goals column ticks on the chosen work and on the chosen attachment.
        m.zetTab(Jaarplantab::repertoire);
        m.zetGekozenWerk(u"W1"_s);
        QCOMPARE(m.doelwit()->doelen, QStringList{u"d2"_s});
        m.doelwit()->wissel(u"d3"_s);
        QCOMPARE(o.s1().werkdoelen.value(u"W1"_s), (QStringList{u"d2"_s, u"d3"_s}));
        m.zetTab(Jaarplantab::bijlagen);
        QCOMPARE(m.gekozenWerk(), std::nullopt);
        m.zetGekozenBijlage(u"b1"_s);
        QCOMPARE(m.doelwit()->titel, u"Uitleg.pdf"_s);
        m.doelwit()->wissel(u"d4"_s);
        QCOMPARE(o.s1().bijlagedoelen.value(u"b1"_s), QStringList{u"d4"_s});
        m.doelwit()->wissel(u"d4"_s);
        QVERIFY(!o.s1().bijlagedoelen.contains(u"b1"_s));
        // An unknown id is no target.
        m.zetGekozenBijlage(u"b9"_s);
        QVERIFY(!m.doelwit());
    }

    // Taking a chosen work out asks first; then the choice is cleared, the work and its goal links
    // leave the template and the work stays in the library.
    void werkWeghalen() {
        Bladopstelling o;
        SjabloonbladModel m(*o.a, u"S1"_s, o.wekker);
        m.zetTab(Jaarplantab::repertoire);
        m.zetGekozenWerk(u"W1"_s);
        m.vraagWerkWeg(m.werken().first());
        QVERIFY(m.verwijdering());
        const Verwijdering v = *m.verwijdering();
        QCOMPARE(v.titel(), u"Het werk \u201CEtude\u201D uit het sjabloon halen?"_s);
        QCOMPARE(v.knop, u"Haal weg"_s);
        QCOMPARE(v.uitleg, u"Met zijn gekoppelde doelen. Het werk blijft in de bibliotheek."_s);
        QCOMPARE(o.s1().werken, QStringList{u"W1"_s});

        v.uitvoeren();
        QCOMPARE(m.gekozenWerk(), std::nullopt);
        QVERIFY(o.s1().werken.isEmpty());
        QVERIFY(o.s1().werkdoelen.isEmpty());
        QVERIFY(o.a->werkMetId(u"W1"_s));
        QCOMPARE(m.tablabel(Jaarplantab::repertoire), u"Werken"_s);
    }

    // Leaving the items stores the open item, closes it, drops empty items and ends the selection;
    // so does the sheet going away.
    void itemWordtAfgerond() {
        Bladopstelling o;
        {
            SjabloonbladModel m(*o.a, u"S1"_s, o.wekker);
            Itembewerking& b = m.bewerking();
            b.nieuwItem(m.bron().werkBij);
            QCOMPARE(o.s1().punten.size(), 3);
            bewerkEersteItem(m, u"Toonladders in kwarten"_s);
            b.zetSelecteert(true);
            m.zetTab(Jaarplantab::notitie);
            QVERIFY(!b.bewerkt());
            QVERIFY(!b.selecteert());
            QCOMPARE(sjabloonpuntTitels(o.s1()), (QStringList{u"Toonladders in kwarten"_s, u"Ademhaling"_s}));

            // An empty item left open when the sheet goes is cleared away as well.
            m.zetTab(Jaarplantab::items);
            b.nieuwItem(m.bron().werkBij);
            QCOMPARE(o.s1().punten.size(), 3);
        }
        QCOMPARE(o.s1().punten.size(), 2);
    }

    // Both exports store the open item first and keep it open, and propose "Sjabloon" and the name,
    // without the characters a file name cannot hold; the spreadsheet holds only this template.
    void uitvoer_data() {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("rekenblad") << false;
        QTest::newRow("pdf") << true;
    }
    void uitvoer() {
        QFETCH(bool, pdf);
        Bladopstelling o;
        o.wijzigSjabloon(u"S1"_s, [](Jaarplansjabloon& s) { s.naam = u"Trompet/2.3\\a\tb"_s; });
        QList<Jaarplanafdruk> gedrukt;
        SjabloonbladModel m(*o.a, u"S1"_s, o.wekker, [&gedrukt](const Jaarplanafdruk& afdruk) {
            gedrukt.append(afdruk);
            return std::optional(Pdfbestand{"%PDF-1.4"});
        });
        bewerkEersteItem(m, u"Toonladders in kwarten"_s);
        m.zetNotitie(u"Met metronoom"_s);
        pdf ? m.bewaarAlsPdf() : m.bewaarAlsRekenblad();

        QCOMPARE(o.s1().punten.first().tekst, u"Toonladders in kwarten"_s);
        QCOMPARE(o.s1().notitie, u"Met metronoom"_s);
        QVERIFY(m.bewerking().bewerkt());
        QVERIFY(m.afdruk());
        QCOMPARE(m.afdruknaam(), u"Sjabloon Trompet-2.3-a b"_s);
        if (pdf) {
            QCOMPARE(*m.afdruk(), (Uitvoerbestand{"%PDF-1.4", Uitvoerbestand::pdf}));
            QCOMPARE(gedrukt.size(), 1);
            QCOMPARE(gedrukt.first().soort, u"Sjabloon"_s);
            QCOMPARE(gedrukt.first().items.first().tekst, u"Toonladders in kwarten"_s);
        } else {
            QCOMPARE(m.afdruk()->soort, Uitvoerbestand::csv);
            QCOMPARE(m.afdruk()->data, Jaarplansjabloonbestand::schrijf({o.s1()}, o.doelen).toUtf8());
            QVERIFY(m.afdruk()->data.startsWith("\xEF\xBB\xBF"));
            QVERIFY(!m.afdruk()->data.contains("Piano"));
        }
    }

    void pdfMislukt() {
        Bladopstelling o;
        SjabloonbladModel m(*o.a, u"S1"_s, o.wekker,
                            [](const Jaarplanafdruk&) { return std::optional<Pdfbestand>(); });
        m.bewaarAlsPdf();
        QVERIFY(!m.afdruk());
        QCOMPARE(m.melding(), u"Het sjabloon kon niet als pdf gemaakt worden."_s);
    }

    // The note is stored a second after the typing stops and at once when the sheet goes; an
    // unchanged text writes nothing. While nobody types, it follows a note changed elsewhere, so a
    // later flush never writes the old text back.
    void notitie() {
        Bladopstelling o;
        auto m = std::make_unique<SjabloonbladModel>(*o.a, u"S1"_s, o.wekker);
        m->zetNotitie(u"Eerst"_s);
        o.wekker.verzet(900ms);
        QCOMPARE(o.s1().notitie, QString());
        o.wekker.verzet(100ms);
        QCOMPARE(o.s1().notitie, u"Eerst"_s);
        const qsizetype na = o.sjabloonwrites();
        m->bewaarNotitieNu();
        QCOMPARE(o.sjabloonwrites(), na);

        QSignalSpy gelezen(m.get(), &SjabloonbladModel::notitieGewijzigd);
        o.wijzigSjabloon(u"S1"_s, [](Jaarplansjabloon& s) { s.notitie = u"Van elders"_s; });
        QCOMPARE(gelezen.size(), 1);
        QCOMPARE(m->notitie(), u"Van elders"_s);
        m->bewaarNotitieNu();
        QCOMPARE(o.s1().notitie, u"Van elders"_s);

        // What is being typed is kept, and stored when the sheet goes within the second.
        m->zetNotitie(u"Getypt"_s);
        o.wijzigSjabloon(u"S1"_s, [](Jaarplansjabloon& s) { s.naam = u"Andere naam"_s; });
        QCOMPARE(m->notitie(), u"Getypt"_s);
        m.reset();
        QCOMPARE(o.s1().notitie, u"Getypt"_s);
    }

    // The goals of the template's grade and direction; a template without grade has none, so the
    // column shows why.
    void doelen_data() {
        QTest::addColumn<std::optional<Leerjaar>>("leerjaar");
        QTest::addColumn<std::optional<QString>>("richting");
        QTest::addColumn<QString>("bronnaam");
        QTest::addColumn<bool>("heeftDoelen");
        QTest::newRow("2.3") << std::optional(Leerjaar{2, 3}) << std::optional<QString>()
                             << u"muziek \u00B7 2de graad"_s << true;
        QTest::newRow("eerste graad") << std::optional(Leerjaar{1, 1}) << std::optional<QString>()
                                      << u"de domeinoverschrijdende initiatie \u00B7 1ste graad"_s << true;
        QTest::newRow("vertolkend") << std::optional(Leerjaar{2, 1}) << std::optional(u"vertolkend"_s)
                                    << u"muziek \u00B7 2de graad \u00B7 vertolkend"_s << true;
        QTest::newRow("creerend") << std::optional(Leerjaar{4, 1}) << std::optional(u"creerend"_s)
                                  << u"muziek \u00B7 4de graad \u00B7 cre\u00EBrend"_s << true;
        QTest::newRow("zonder leerjaar")
            << std::optional<Leerjaar>() << std::optional<QString>() << u"muziek"_s << false;
    }
    void doelen() {
        QFETCH(std::optional<Leerjaar>, leerjaar);
        QFETCH(std::optional<QString>, richting);
        QFETCH(QString, bronnaam);
        QFETCH(bool, heeftDoelen);
        Bladopstelling o;
        o.wijzigSjabloon(u"S1"_s, [&](Jaarplansjabloon& s) {
            s.leerjaar = leerjaar;
            s.richting = richting;
        });
        SjabloonbladModel m(*o.a, u"S1"_s, o.wekker);
        QCOMPARE(m.bronnaam(), bronnaam);
        QCOMPARE(m.heeftDoelen(), heeftDoelen);
        const DoelenkolomModel::Invoer invoer = m.doelenkolomInvoer();
        QCOMPARE(invoer.doelen.isEmpty(), !heeftDoelen);
        QCOMPARE(invoer.ontbreekt, std::nullopt);
        QCOMPARE(invoer.leegtekst, SjabloonbladModel::doelenleeg);
        for (const Onderwijsdoel& doel : invoer.doelen)
            QCOMPARE(doel.graad, leerjaar->graad);
    }
};

QTEST_GUILESS_MAIN(SjabloonbladModelTest)
#include "SjabloonbladModelTest.moc"

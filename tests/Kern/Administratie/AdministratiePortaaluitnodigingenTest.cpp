// Portal invitations from the store: the addresses per academy, one job per academy with blind copies,
// the stop at a failed job, the stamps of who was invited and the chosen addresses.
#include "Deelwinkel.h"
#include "Nepdeeldienst.h"

#include "../../Wachten.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Winkel = Deelwinkel<Nepdeeldienst>;

const QDateTime uitnodigingsmoment = dagInBrussel(2025, 10, 16, 9);

Leerling metPortaal(Leerling l, const QStringList& adressen) {
    for (const QString& adres : adressen)
        l.contact.append(contactgegeven(l.id + QString::number(l.contact.size()),
                                        Contactgegeven::Soort::email, adres, true));
    return l;
}

// Academies A, B and C. A1 and A2 share an address within A, and B1 shares it too; X is archived and
// Z belongs to no academy of the store.
void vulPortaal(Administratie& a) {
    a.zetAcademies({academie(u"A"_s), academie(u"B"_s), academie(u"C"_s)});
    Leerling x = metPortaal(leerling(u"X"_s, u"A"_s), {u"x@x.be"_s});
    x.actief = false;
    a.zetLeerlingen({metPortaal(leerling(u"A1"_s, u"A"_s, u"Ann"_s), {u"a1@x.be"_s, u" Gedeeld@X.be"_s}),
                     metPortaal(leerling(u"A2"_s, u"A"_s, u"Bo"_s), {u"gedeeld@x.be"_s, u"a2@x.be"_s}),
                     metPortaal(leerling(u"B1"_s, u"B"_s, u"Cas"_s), {u"b1@x.be"_s, u"gedeeld@x.be"_s}),
                     metPortaal(leerling(u"C1"_s, u"C"_s, u"Dirk"_s), {u"c1@x.be"_s}), x,
                     metPortaal(leerling(u"Z"_s, u"Q"_s), {u"z@x.be"_s})});
}

// Whether every portal entry of the pupil in the store carries the moment.
bool gestempeld(const Administratie& a, const QString& id) {
    const Leerling l = *a.leerlingMetId(id);
    return std::all_of(l.contact.cbegin(), l.contact.cend(),
                       [](const Contactgegeven& c) { return c.portaalUitgenodigd == uitnodigingsmoment; });
}

} // namespace

class AdministratiePortaaluitnodigingenTest : public QObject {
    Q_OBJECT

private slots:
    void adressenPerAcademie() {
        Winkel w;
        vulPortaal(w.a);
        const auto lijst = w.a.portaaladressenPerAcademie();
        QCOMPARE(lijst.size(), 3);
        QCOMPARE(lijst[0].first.id, u"A"_s);
        QCOMPARE(lijst[0].second, (QStringList{u"a1@x.be"_s, u"gedeeld@x.be"_s, u"a2@x.be"_s}));
        QCOMPARE(lijst[1].second, (QStringList{u"b1@x.be"_s, u"gedeeld@x.be"_s}));
        QCOMPARE(lijst[2].second, QStringList{u"c1@x.be"_s});

        Leerkracht k;
        k.naam = u"Jan Claes"_s;
        w.a.zetGebruiker(k);
        QCOMPARE(w.a.portaaluitnodiging(*w.a.leerlingMetId(u"A1"_s)),
                 (Portaaluitnodiging{u"Ann"_s, u"Jan Claes"_s}));
        QCOMPARE(w.a.portaaluitnodiging(std::nullopt), (Portaaluitnodiging{QString(), u"Jan Claes"_s}));
    }

    // Without a pupil: one job per academy, an address shared across academies once, each academy
    // stamped after its job; the count is of addresses that got the mail.
    void allePerAcademie() {
        Winkel w;
        vulPortaal(w.a);
        const Uitnodigingsuitkomst uit =
            wacht(w.a.stuurPortaaluitnodigingen(std::nullopt, std::nullopt, uitnodigingsmoment));
        QCOMPARE(uit, Uitnodigingsuitkomst(Uitnodigingsverzending{5, false, std::nullopt}));
        const auto& opdrachten = w.delen->opdrachten;
        QCOMPARE(opdrachten.size(), 3);
        QCOMPARE(opdrachten[0].soort, u"portaal"_s);
        QCOMPARE(opdrachten[0].naar, (QStringList{u"a1@x.be"_s, u"gedeeld@x.be"_s, u"a2@x.be"_s}));
        QCOMPARE(opdrachten[0].academieId, std::optional(u"A"_s));
        QCOMPARE(opdrachten[0].onderwerp, u"Volg de lessen online"_s);
        QVERIFY(opdrachten[0].tekst.startsWith(u"Hallo,\n\n"_s));
        QCOMPARE(opdrachten[1].naar, QStringList{u"b1@x.be"_s});
        QCOMPARE(opdrachten[2].naar, QStringList{u"c1@x.be"_s});
        for (const QString& id : {u"A1"_s, u"A2"_s, u"B1"_s, u"C1"_s})
            QVERIFY2(gestempeld(w.a, id), qPrintable(id));
        QVERIFY(!w.a.leerlingMetId(u"X"_s)->contact.first().portaalUitgenodigd);
        QVERIFY(!w.a.leerlingMetId(u"Z"_s)->contact.first().portaalUitgenodigd);
    }

    // The second job fails: the first academy keeps its stamps, the third gets no job.
    void stoptBijEenFout() {
        Winkel w;
        vulPortaal(w.a);
        w.delen->antwoorden = {Verzendantwoord::vertrokken(),
                               Verzendantwoord::mislukt(u"De server weigert."_s)};
        const Uitnodigingsuitkomst uit =
            wacht(w.a.stuurPortaaluitnodigingen(std::nullopt, std::nullopt, uitnodigingsmoment));
        QCOMPARE(uit, Uitnodigingsuitkomst(
                          Uitnodigingsfout{u"De server weigert. \u2014 3 adressen kregen de mail al."_s}));
        QCOMPARE(w.delen->opdrachten.size(), 2);
        QVERIFY(gestempeld(w.a, u"A1"_s) && gestempeld(w.a, u"A2"_s));
        QVERIFY(!w.a.leerlingMetId(u"B1"_s)->contact.first().portaalUitgenodigd);
        QVERIFY(!w.a.leerlingMetId(u"C1"_s)->contact.first().portaalUitgenodigd);

        // A first job that fails says only why.
        Winkel v;
        vulPortaal(v.a);
        v.delen->antwoorden = {Verzendantwoord::mislukt(u"Geen verbinding."_s)};
        QCOMPARE(wacht(v.a.stuurPortaaluitnodigingen(std::nullopt, std::nullopt, uitnodigingsmoment)),
                 Uitnodigingsuitkomst(Uitnodigingsfout{u"Geen verbinding."_s}));
        QVERIFY(!gestempeld(v.a, u"A1"_s));
    }

    // The chosen addresses filter each group; nothing left is a failure without a job. With a pupil one
    // job goes and the store stamps nothing; a queued job is not reported as sent.
    void gekozenEnEenLeerling() {
        Winkel w;
        vulPortaal(w.a);
        QCOMPARE(
            wacht(w.a.stuurPortaaluitnodigingen(std::nullopt, QSet<QString>{u"niemand@x.be"_s},
                                                uitnodigingsmoment)),
            Uitnodigingsuitkomst(Uitnodigingsfout{u"Er staat geen adres aangevinkt voor het portaal."_s}));
        QVERIFY(w.delen->opdrachten.isEmpty());

        // In one academy's choice, a shared address is sent and counted once and stamped on both sides.
        QCOMPARE(wacht(w.a.stuurPortaaluitnodigingen(
                     std::nullopt, QSet<QString>{u"b1@x.be"_s, u"gedeeld@x.be"_s}, uitnodigingsmoment)),
                 Uitnodigingsuitkomst(Uitnodigingsverzending{2, false, std::nullopt}));
        QCOMPARE(w.delen->opdrachten.size(), 2);
        QCOMPARE(w.delen->opdrachten[0].naar, QStringList{u"gedeeld@x.be"_s});
        QCOMPARE(w.delen->opdrachten[1].naar, QStringList{u"b1@x.be"_s});
        QVERIFY(gestempeld(w.a, u"B1"_s));
        QCOMPARE(w.a.leerlingMetId(u"A1"_s)->portaalUitgenodigdOp(u"gedeeld@x.be"_s),
                 std::optional(uitnodigingsmoment));
        QVERIFY(!w.a.leerlingMetId(u"A1"_s)->portaalUitgenodigdOp(u"a1@x.be"_s));

        Winkel p;
        vulPortaal(p.a);
        p.delen->antwoorden = {Verzendantwoord::klaargezet(u"versturen kan pas met een cloudaccount"_s)};
        const Leerling ann = *p.a.leerlingMetId(u"A1"_s);
        QCOMPARE(wacht(p.a.stuurPortaaluitnodigingen(ann, std::nullopt, uitnodigingsmoment)),
                 Uitnodigingsuitkomst(
                     Uitnodigingsverzending{2, true, u"versturen kan pas met een cloudaccount"_s}));
        QCOMPARE(p.delen->opdrachten.size(), 1);
        QCOMPARE(p.delen->opdrachten[0].naar, (QStringList{u"a1@x.be"_s, u"gedeeld@x.be"_s}));
        QCOMPARE(p.delen->opdrachten[0].academieId, std::optional(u"A"_s));
        QCOMPARE(p.delen->opdrachten[0].onderwerp, u"Volg de lessen van Ann online"_s);
        QCOMPARE(*p.a.leerlingMetId(u"A1"_s), ann);
    }

    void markeerAcademie() {
        Winkel w;
        vulPortaal(w.a);
        w.a.markeerAcademieUitgenodigd({u"gedeeld@x.be"_s}, std::nullopt, uitnodigingsmoment);
        QVERIFY(!w.a.leerlingMetId(u"A1"_s)->portaalUitgenodigdOp(u"gedeeld@x.be"_s));
        const qsizetype voor = w.o.schrijfacties().size();
        w.a.markeerAcademieUitgenodigd({u"gedeeld@x.be"_s, u"x@x.be"_s}, u"A"_s, uitnodigingsmoment);
        QCOMPARE(w.o.schrijfacties().size(), voor + 2);
        QCOMPARE(w.a.leerlingMetId(u"A2"_s)->portaalUitgenodigdOp(u"gedeeld@x.be"_s),
                 std::optional(uitnodigingsmoment));
        QVERIFY(!w.a.leerlingMetId(u"A2"_s)->portaalUitgenodigdOp(u"a2@x.be"_s));
        QVERIFY(!w.a.leerlingMetId(u"B1"_s)->portaalUitgenodigdOp(u"gedeeld@x.be"_s));
        QVERIFY(!w.a.leerlingMetId(u"X"_s)->contact.first().portaalUitgenodigd);
    }
};

QTEST_GUILESS_MAIN(AdministratiePortaaluitnodigingenTest)
#include "AdministratiePortaaluitnodigingenTest.moc"

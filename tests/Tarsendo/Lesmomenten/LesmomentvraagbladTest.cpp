// The request sheet and the answer review on screen: the send button and the deadline's warning, the
// recipients' rows, the review opened from a row, and pictures of all three with the sample data.
#include "../Afdruk.h"
#include "Vraagopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Tarsendo/Lesmomenten/Lesmomentantwoordblad.h"
#include "Tarsendo/Lesmomenten/Lesmomentvraagblad.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The cards are built anew after a change, the old ones deleted later: both must be done.
void ververs() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

template <typename T = QWidget>
T* kind(QWidget& w, const QString& naam) {
    return w.findChild<T*>(naam);
}

// The sample academies in 2026–2027 with requests: Jana asked and waiting, Wout answered (with an hour
// that is gone since), Lode taken over.
void vulVoorbeeld(Administratie& a) {
    a.zetSchooljaar(Schooljaar{2026});
    a.zetAcademies(Voorbeeld::academies());
    a.zetLeerlingen(Voorbeeld::leerlingen());
    a.zetInschrijvingen(Voorbeeld::inschrijvingen());
    QList<Lesuur> uren = Voorbeeld::lesuren();
    Lesuur extra = uren.first();
    extra.id = u"voorbeeld-uur-4"_s;
    extra.weekdag = Weekdag::dinsdag;
    extra.beginMinuut = 960;
    Lesuur tweede = extra;
    tweede.id = u"voorbeeld-uur-5"_s;
    tweede.beginMinuut = 1020;
    uren += {extra, tweede};
    a.zetLesuren(uren);

    auto vraag = [](const QString& id, const QString& basis, const QString& voornaam, int dag) {
        Lesmomentvraag v = vraagVan(id, u"voorbeeld-"_s + basis, dagInBrussel(2025, 10, dag),
                                    {u"voorbeeld-insch-"_s + basis});
        v.academieId = Voorbeeld::eersteAcademieId;
        v.schooljaar = Schooljaar{2026};
        v.voornaam = voornaam;
        return v;
    };
    Lesmomentvraag jana = vraag(u"v-jana"_s, u"torrelle"_s, u"Jana"_s, 10);
    Lesmomentvraag wout = vraag(u"v-wout"_s, u"ramaekers"_s, u"Wout"_s, 2);
    wout.aanbod = {aanbodVan(u"voorbeeld-uur-4"_s, Weekdag::dinsdag, 960),
                   aanbodVan(u"voorbeeld-uur-5"_s, Weekdag::dinsdag, 1020),
                   aanbodVan(u"voorbeeld-uur-weg"_s, Weekdag::donderdag, 1050),
                   aanbodVan(u"voorbeeld-uur-1"_s, Weekdag::woensdag, 840)};
    wout.antwoord =
        Lesmomentvraag::Antwoord{{{u"voorbeeld-uur-4"_s, true},
                                  {u"voorbeeld-uur-5"_s, true},
                                  {u"voorbeeld-uur-weg"_s, false},
                                  {u"voorbeeld-uur-1"_s, false}},
                                 u"Op woensdag heeft Wout tot 13:30 school. Dinsdag past het best."_s,
                                 dagInBrussel(2025, 10, 6, 19)};
    Lesmomentvraag lode = vraag(u"v-lode"_s, u"bugelmans"_s, u"Lode"_s, 1);
    lode.antwoord = Lesmomentvraag::Antwoord{{{u"voorbeeld-uur-2"_s, false}}, {}, dagInBrussel(2025, 10, 3)};
    lode.overgenomenOp = dagInBrussel(2025, 10, 4);
    a.zetLesmomentvragen({jana, wout, lode});
}

} // namespace

class LesmomentvraagbladTest : public QObject {
    Q_OBJECT

private slots:
    // A deadline of today: the send button is off, with the reason in orange beneath it.
    void uitersteDagVandaag() {
        Vraagopstelling s;
        Lesmomentvraagblad blad(s.a, std::nullopt, std::nullopt);
        blad.show();
        ververs();
        auto* verstuur = kind<Pilknop>(blad, u"verstuur"_s);
        QVERIFY(verstuur && verstuur->isEnabled());
        QCOMPARE(verstuur->text(), u"Verstuur 3 vragen"_s);
        QVERIFY(!kind(blad, u"datumfout"_s));

        blad.model().zetUiterste(QDate(2025, 10, 15));
        ververs();
        verstuur = kind<Pilknop>(blad, u"verstuur"_s);
        QVERIFY(!verstuur->isEnabled());
        auto* fout = kind<QLabel>(blad, u"datumfout"_s);
        QVERIFY(fout && fout->isVisibleTo(&blad));
        QCOMPARE(fout->text(), u"Kies een uiterste datum vanaf morgen."_s);
        QCOMPARE(fout->palette().color(QPalette::WindowText), Palet::oranje());
    }

    void rijenEnVersturen() {
        Vraagopstelling s;
        Lesmomentvraagblad blad(s.a, std::nullopt, std::nullopt);
        blad.show();
        ververs();
        // Ann's second address is not for mail: shown, not ticked.
        auto* papa = kind<QCheckBox>(blad, u"adres-C1b"_s);
        QVERIFY(papa && !papa->isChecked());
        QVERIFY(kind<QCheckBox>(blad, u"adres-C1a"_s)->isChecked());
        QCOMPARE(papa->accessibleName(), u"Ann Aerts, vragen aan Papa — papa.ann@x.be"_s);
        QVERIFY(kind(blad, u"nakijken-P4"_s));
        QVERIFY(kind(blad, u"geenAdres-P6"_s));
        QVERIFY(!kind<QCheckBox>(blad, u"adres-C5"_s)); // taken over: nothing at the right
        papa->click();
        ververs();
        QVERIFY(blad.model().gekozen().contains(u"C1b"_s));
        QVERIFY(kind<QLabel>(blad, u"samenvatting"_s)->text().startsWith(u"3 leerlingen"_s));

        QTest::mouseClick(kind<Pilknop>(blad, u"verstuur"_s), Qt::LeftButton);
        QTRY_VERIFY(!blad.isVisible());
        QCOMPARE(blad.result(), int(QDialog::Accepted));
        QCOMPARE(s.a.mailverzendingen().size(), 1);
        QCOMPARE(s.a.mailverzendingen().constFirst()->totaal(), 3);
    }

    // "Nakijken…" opens the review over the sheet; taking over closes it and marks the row.
    void nakijkenEnOvernemen() {
        Vraagopstelling s;
        Lesmomentvraagblad blad(s.a, std::nullopt, std::nullopt);
        blad.show();
        ververs();
        QTest::mouseClick(kind<Pilknop>(blad, u"nakijken-P4"_s), Qt::LeftButton);
        ververs();
        auto* antwoord = qobject_cast<Lesmomentantwoordblad*>(blad.antwoordblad());
        QVERIFY(antwoord && antwoord->isVisible());
        QCOMPARE(antwoord->intrekknop()->toolTip(), LesmomentantwoordbladModel::intrekhulp);
        QVERIFY(antwoord->overneemknop()->isEnabled());
        QVERIFY(kind<QLabel>(*antwoord, u"opmerkingtekst"_s));
        QTest::mouseClick(antwoord->overneemknop(), Qt::LeftButton);
        QTRY_VERIFY(!blad.antwoordblad());
        QTRY_VERIFY(!blad.model().nakijken());
        QTRY_VERIFY(!kind(blad, u"nakijken-P4"_s));
        QVERIFY(s.a.inschrijvingMetId(u"I4"_s)->lesmomenten.size() == 1);
    }

    // A remark that looks like markup shows as typed.
    void opmerkingAlsTekst() {
        Vraagopstelling s;
        QList<Lesmomentvraag> vragen = s.a.lesmomentvragen();
        vragen[2].antwoord->opmerking = u"<b>Liefst</b> na school"_s;
        s.a.zetLesmomentvragen(vragen);
        Lesmomentantwoordblad blad(s.a, vragen.at(2));
        auto* tekst = kind<QLabel>(blad, u"opmerkingtekst"_s);
        QCOMPARE(tekst->textFormat(), Qt::PlainText);
        QCOMPARE(tekst->text(), u"<b>Liefst</b> na school"_s);
    }

    // Pictures to look at: the sheet for two chosen pupils, its list after "Toon iedereen", and the
    // review of Wout's answer with an hour that is gone.
    void voorbeeld() {
        Vraagopstelling s;
        vulVoorbeeld(s.a);
        Lesmomentvraagblad blad(s.a, QSet{u"voorbeeld-torrelle"_s, u"voorbeeld-de brake"_s}, std::nullopt);
        blad.show();
        kind<QPlainTextEdit>(blad, u"bericht"_s)
            ->setPlainText(u"De lessen beginnen in de week van 7 september."_s);
        ververs();
        QCOMPARE(blad.model().academieId(), Voorbeeld::eersteAcademieId);
        afdruk(blad, u"lesmomentvraagblad"_s);
        // The whole column too, as it scrolls.
        if (auto* schuif = blad.findChild<QScrollArea*>()) {
            QWidget* inhoud = schuif->widget();
            inhoud->resize(inhoud->width(), inhoud->heightForWidth(inhoud->width()) > 0
                                                ? inhoud->heightForWidth(inhoud->width())
                                                : inhoud->sizeHint().height());
            afdruk(*inhoud, u"lesmomentvraagblad-geheel"_s);
        }

        auto* iedereen = kind<QPushButton>(blad, u"toonIedereen"_s);
        QVERIFY(iedereen);
        iedereen->click();
        ververs();
        QVERIFY(!blad.model().alleen());
        QVERIFY(kind(blad, u"nakijken-voorbeeld-ramaekers"_s));
        QWidget* naar = kind(blad, u"naarWie"_s);
        QVERIFY(naar);
        naar->resize(naar->width(), naar->sizeHint().height());
        afdruk(*naar, u"lesmomentvraagblad-naarwie"_s);

        QTest::mouseClick(kind<Pilknop>(blad, u"nakijken-voorbeeld-ramaekers"_s), Qt::LeftButton);
        ververs();
        auto* antwoord = qobject_cast<Lesmomentantwoordblad*>(blad.antwoordblad());
        QVERIFY(antwoord);
        ververs();
        QVERIFY(kind(*antwoord, u"verdwenen"_s));
        afdruk(*antwoord, u"lesmomentantwoordblad"_s);
    }

    // A year without hours offers no form, only the take-over card; the send button is absent.
    void jaarZonderUren() {
        Vraagopstelling s;
        vulVoorbeeld(s.a);
        s.a.zetSchooljaar(Schooljaar{2027});
        Lesmomentvraagblad blad(s.a, std::nullopt, std::nullopt);
        blad.show();
        ververs();
        QVERIFY(kind(blad, u"geenUren"_s) && kind(blad, u"geenUren"_s)->isVisibleTo(&blad));
        QVERIFY(!kind(blad, u"naarWie"_s)->isVisibleTo(&blad));
        QVERIFY(!kind(blad, u"verstuur"_s));
        QTRY_VERIFY(kind<QLabel>(blad, u"tekst"_s) && kind<QLabel>(blad, u"tekst"_s)->isVisibleTo(&blad));
        afdruk(blad, u"lesmomentvraagblad-geenuren"_s);
    }
};

QTEST_MAIN(LesmomentvraagbladTest)
#include "LesmomentvraagbladTest.moc"

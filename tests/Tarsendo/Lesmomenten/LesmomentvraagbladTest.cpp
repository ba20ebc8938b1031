// The request sheet and the answer review on screen: the send button and the deadline's warning, the
// recipients' rows, the review opened from a row, and pictures of all three with the sample data.
#include "../Afdruk.h"
#include "Vraagopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Tarsendo/Lesmomenten/Lesmomentantwoordblad.h"
#include "Tarsendo/Lesmomenten/Lesmomentvraagblad.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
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

// The row of a pupil in "Naar wie"; none when the pupil has no row.
std::optional<Keuzerij> rijVan(const Lesmomentvraagblad& blad, const QString& leerlingId) {
    const Keuzerijen& rijen = *blad.naarlijst()->rijen();
    const int plaats = rijen.plaatsVan(leerlingId);
    return plaats >= 0 ? std::optional(rijen.rij(plaats)) : std::nullopt;
}

// A click on a part of a pupil's row (a tick box, then the button), brought into view first.
void klikDeel(Lesmomentvraagblad& blad, const QString& leerlingId, int deel) {
    Keuzerijlijst& lijst = *blad.naarlijst();
    lijst.scrollTo(lijst.rijen()->index(lijst.rijen()->plaatsVan(leerlingId)));
    QTest::mouseClick(lijst.viewport(), Qt::LeftButton, {}, lijst.deelvak(leerlingId, deel).center());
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

// `extra` more pupils at A1, each with a mail address and an enrolment this school year.
void voegLeerlingenToe(Administratie& a, int extra) {
    QList<Leerling> leerlingen = a.leerlingen();
    QList<Inschrijving> inschrijvingen = a.inschrijvingen();
    for (int n = 0; n < extra; ++n) {
        const QString nummer = QString::number(n).rightJustified(4, u'0');
        Leerling l = leerling(u"X"_s + nummer, u"A1"_s, u"Leerling"_s, nummer);
        l.contact = {mailadres(u"CX"_s + nummer, u"x"_s + nummer + u"@x.be"_s)};
        leerlingen.append(l);
        inschrijvingen.append(inschrijving(u"IX"_s + nummer, u"X"_s + nummer));
    }
    a.zetLeerlingen(leerlingen);
    a.zetInschrijvingen(inschrijvingen);
}

// The pupils whose row shows a ticked address: those that get a request.
qsizetype getoondeOntvangers(const Lesmomentvraagblad& blad) {
    qsizetype n = 0;
    for (const Keuzerij& rij : blad.naarlijst()->rijen()->rijen())
        n += std::ranges::any_of(rij.vinkjes, &Keuzerij::Vinkje::aan) ? 1 : 0;
    return n;
}

// Looks at every paint of the list: the summary and the send button must then count what the ticks
// show.
class Verfwacht : public QObject {
public:
    explicit Verfwacht(Lesmomentvraagblad& blad) : m_blad(blad) {
        blad.naarlijst()->viewport()->installEventFilter(this);
    }
    int keer = 0;
    QStringList fouten;

    bool eventFilter(QObject* object, QEvent* gebeurtenis) override {
        if (gebeurtenis->type() == QEvent::Paint) {
            ++keer;
            const qsizetype n = getoondeOntvangers(m_blad);
            const QString zin = n == 1 ? u"1 leerling krijgt een vraag."_s
                                       : QString::number(n) + u" leerlingen krijgen een vraag."_s;
            const QString knop = n <= 1 ? u"Verstuur de vraag"_s : u"Verstuur %1 vragen"_s.arg(n);
            auto* samenvatting = m_blad.findChild<QLabel*>(u"samenvatting"_s);
            auto* verstuur = m_blad.findChild<Pilknop*>(u"verstuur"_s);
            if (!samenvatting->text().startsWith(zin) || !verstuur || verstuur->text() != knop)
                fouten.append(samenvatting->text() + u" / "_s + (verstuur ? verstuur->text() : QString()) +
                              u" bij "_s + QString::number(n));
        }
        return QObject::eventFilter(object, gebeurtenis);
    }

private:
    Lesmomentvraagblad& m_blad;
};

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
        QVERIFY(!kind(blad, u"datumfout"_s)->isVisibleTo(&blad));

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
        const Keuzerij ann = *rijVan(blad, u"P1"_s);
        QCOMPARE(ann.vinkjes.size(), 2);
        QVERIFY(ann.vinkjes.at(0).aan && !ann.vinkjes.at(1).aan);
        QCOMPARE(ann.vinkjes.at(1).toegankelijk, u"Ann Aerts, vragen aan Papa — papa.ann@x.be"_s);
        QCOMPARE(rijVan(blad, u"P4"_s)->knop, u"Nakijken…"_s);
        QCOMPARE(rijVan(blad, u"P6"_s)->noot, u"geen e-mailadres"_s);
        // Taken over: nothing at the right.
        const Keuzerij eva = *rijVan(blad, u"P5"_s);
        QVERIFY(eva.vinkjes.isEmpty() && eva.knop.isEmpty() && eva.noot.isEmpty());
        QCOMPARE(eva.pil, u"overgenomen"_s);
        klikDeel(blad, u"P1"_s, 1);
        ververs();
        QVERIFY(rijVan(blad, u"P1"_s)->vinkjes.at(1).aan);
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
        klikDeel(blad, u"P4"_s, 0);
        ververs();
        auto* antwoord = qobject_cast<Lesmomentantwoordblad*>(blad.antwoordblad());
        QVERIFY(antwoord && antwoord->isVisible());
        QCOMPARE(antwoord->intrekknop()->toolTip(), LesmomentantwoordbladModel::intrekhulp);
        QVERIFY(antwoord->overneemknop()->isEnabled());
        QVERIFY(kind<QLabel>(*antwoord, u"opmerkingtekst"_s));
        QTest::mouseClick(antwoord->overneemknop(), Qt::LeftButton);
        QTRY_VERIFY(!blad.antwoordblad());
        QTRY_VERIFY(!blad.model().nakijken());
        QTRY_VERIFY(rijVan(blad, u"P4"_s)->knop.isEmpty());
        QCOMPARE(rijVan(blad, u"P4"_s)->pil, u"overgenomen"_s);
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
        QCOMPARE(rijVan(blad, u"voorbeeld-ramaekers"_s)->knop, u"Nakijken…"_s);
        QWidget* naar = kind(blad, u"naarWie"_s);
        QVERIFY(naar);
        naar->resize(naar->width(), naar->sizeHint().height());
        afdruk(*naar, u"lesmomentvraagblad-naarwie"_s);

        klikDeel(blad, u"voorbeeld-ramaekers"_s, 0);
        ververs();
        auto* antwoord = qobject_cast<Lesmomentantwoordblad*>(blad.antwoordblad());
        QVERIFY(antwoord);
        ververs();
        QVERIFY(kind(*antwoord, u"verdwenen"_s));
        afdruk(*antwoord, u"lesmomentantwoordblad"_s);
    }

    // The sheet makes as many widgets for an academy of 2,000 pupils as for eight: they are rows of one
    // list view, and only those in view are drawn.
    void evenveelWidgets() {
        const auto widgets = [](int extra) {
            Vraagopstelling s;
            voegLeerlingenToe(s.a, extra);
            Lesmomentvraagblad blad(s.a, std::nullopt, std::nullopt);
            blad.show();
            ververs();
            if (blad.naarlijst()->rijen()->rowCount() != 8 + extra)
                return qsizetype(-1);
            if (extra > 0)
                afdruk(blad, u"lesmomentvraagblad-veel"_s);
            return blad.findChildren<QWidget*>().size();
        };
        const qsizetype weinig = widgets(0);
        QVERIFY(weinig > 0);
        QCOMPARE(widgets(2000), weinig);
    }

    // A tick by the mouse or by Space: by the time the list paints it, the summary and the send button
    // count it.
    void telling() {
        Vraagopstelling s;
        voegLeerlingenToe(s.a, 20);
        Lesmomentvraagblad blad(s.a, std::nullopt, std::nullopt);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        ververs();
        // The list where the column shows it: only then is it painted.
        blad.findChild<QScrollArea*>()->ensureWidgetVisible(blad.naarlijst());
        Verfwacht wacht(blad);
        const qsizetype begin = getoondeOntvangers(blad);
        QCOMPARE(begin, 23);
        const auto na = [&](const std::function<void()>& tik, qsizetype verwacht) {
            const int voor = wacht.keer;
            tik();
            QTRY_VERIFY(wacht.keer > voor && getoondeOntvangers(blad) == verwacht);
        };
        // Bert's request is still open: he may be asked anew.
        na([&] { klikDeel(blad, u"P2"_s, 0); }, begin + 1);
        Keuzerijlijst& lijst = *blad.naarlijst();
        lijst.setFocus(Qt::TabFocusReason);
        lijst.zetHuidige(u"P8"_s);
        na([&] { QTest::keyClick(&lijst, Qt::Key_Space); }, begin + 2);
        na([&] { klikDeel(blad, u"P1"_s, 0); }, begin + 1);
        QVERIFY(!s.a.lesmomentvragen().isEmpty());
        QCOMPARE(blad.model().ontvangers().size(), begin + 1);
        QVERIFY2(wacht.fouten.isEmpty(), qPrintable(wacht.fouten.join(u"; "_s)));
    }

    // The keys: the arrows go from address to address and row to row, Space ticks the address or
    // presses "Nakijken…" the ring is on, and Return sends.
    void toetsen() {
        Vraagopstelling s;
        QWidget venster;
        venster.resize(900, 900);
        venster.show();
        auto* blad = new Lesmomentvraagblad(s.a, std::nullopt, std::nullopt, &venster);
        blad->setAttribute(Qt::WA_DeleteOnClose);
        blad->open();
        QVERIFY(QTest::qWaitForWindowActive(blad));
        ververs();
        Keuzerijlijst& lijst = *blad->naarlijst();
        lijst.setFocus(Qt::TabFocusReason);
        QCOMPARE(lijst.huidige(), u"P1"_s);
        QCOMPARE(lijst.huidigDeel(), 0);
        QVERIFY(lijst.cel().stand().toetsring);
        QTest::keyClick(&lijst, Qt::Key_Down);
        QCOMPARE(lijst.huidigDeel(), 1);
        QTest::keyClick(&lijst, Qt::Key_Space);
        ververs();
        QVERIFY(blad->model().gekozen().contains(u"C1b"_s));
        // Bert, Cas, then Dirk's "Nakijken…".
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&lijst, Qt::Key_Down);
        QCOMPARE(lijst.huidige(), u"P4"_s);
        QTest::keyClick(&lijst, Qt::Key_Space);
        ververs();
        QVERIFY(blad->antwoordblad());
        QCOMPARE(blad->model().nakijken()->id, u"V-dirk"_s);
        blad->antwoordblad()->close();
        ververs();
        QVERIFY(!blad->model().nakijken());
        afdruk(*blad, u"lesmomentvraagblad-toetsen"_s);
        QPointer<Lesmomentvraagblad> weg(blad);
        blad->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(blad));
        lijst.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&lijst, Qt::Key_Return);
        QTRY_VERIFY(!weg);
        QCOMPARE(s.a.mailverzendingen().size(), 1);
        QCOMPARE(s.a.mailverzendingen().constFirst()->totaal(), 3);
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
        QVERIFY(!kind(blad, u"verstuur"_s)->isVisibleTo(&blad));
        QTRY_VERIFY(kind<QLabel>(blad, u"tekst"_s) && kind<QLabel>(blad, u"tekst"_s)->isVisibleTo(&blad));
        afdruk(blad, u"lesmomentvraagblad-geenuren"_s);
    }
};

QTEST_MAIN(LesmomentvraagbladTest)
#include "LesmomentvraagbladTest.moc"

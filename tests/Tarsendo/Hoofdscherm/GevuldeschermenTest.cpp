// The screens the navigation matrix walks empty, walked as a teacher has them: a lesson moment
// chosen, a recital with its participants, a year plan open with its goals. At the window's least
// size, at the sizes of a laptop scaled to 150 % and 125 %, at the first size and maximised on a
// 1440 × 900 screen, no text is cut or covered and no field squeezed, scrolled to the top and to the
// end, and no page that follows its column's width scrolls sideways.
#include "../../Kern/Opstelling.h"
#include "Afdruk.h"
#include "Afsnijding.h"
#include "Rustmeter.h"

#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Jaarplannen/Doelenkolom.h"
#include "Tarsendo/Jaarplannen/Jaarplanblad.h"
#include "Tarsendo/Jaarplannen/Jaarplannenscherm.h"
#include "Tarsendo/Lesmomenten/Lesmomentenlijst.h"
#include "Tarsendo/Toonmomenten/Toonmomentdetail.h"
#include "Tarsendo/Toonmomenten/ToonmomentdetailModel.h"
#include "Tarsendo/Toonmomenten/Toonmomenten.h"
#include "Tarsendo/Venster/Hoofdpagina.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QMenuBar>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using Z = Zijbalkkeuze;
using Keuze = std::function<void(HoofdScherm&)>;

namespace {

QDateTime om(int jaar, int maand, int dag, int uur) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, 0), QTimeZone("Europe/Brussels"));
}

// A window of `maat` as the screen gives it, less the application's menu bar.
QSize venster(QSize maat) {
    QMenuBar balk;
    return {maat.width(), maat.height() - balk.sizeHint().height()};
}

// Wednesday 15 October 2025 at noon. Ann and Marie-Françoise, whose name is long, share the Wednesday
// hour at the academy's first branch; both play in the autumn concert without a programme yet; Ann's
// year plan has an item with two curriculum goals, and two works on her repertoire.
struct Vaste {
    Opstelling o;
    std::shared_ptr<Administratie> a;
    std::unique_ptr<HoofdScherm> scherm;

    Vaste() {
        o.klok.zet(om(2025, 10, 15, 12));
        o.doelen.zetStand(bouwDoelenstand(Doelenbron::gedeeld().officieleDoelen(), {}));
        a = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt, o.bestanden,
                                            &o.doelen, o.klok, o.voorkeuren);
        a->zetSchooljaar(Schooljaar{2025});
        Academie academie = ::academie(u"A1"_s, u"Academie Noord"_s);
        academie.vestigingen =
            QList<Academie::Vestiging>{{u"V1"_s, u"Centrum"_s, {}}, {u"V2"_s, u"Zuid"_s, {}}};
        a->zetAcademies({academie});
        a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s),
                          leerling(u"L2"_s, u"A1"_s, u"Marie-Françoise"_s, u"Van den Broeck-De Wilde"_s)});
        Lesuur uur = lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::woensdag, 840);
        uur.vestiging = u"V1"_s;
        a->zetLesuren({uur});
        QList<Inschrijving> inschrijvingen;
        for (const auto& [id, leerlingId] : {std::pair{u"I1"_s, u"L1"_s}, std::pair{u"I2"_s, u"L2"_s}}) {
            Inschrijving i = inschrijving(id, leerlingId);
            i.lesuurIds = {u"U1"_s};
            i.doelgroep = u"kind"_s;
            i.leerjaar = Leerjaar{2, 1};
            inschrijvingen.append(i);
        }
        a->zetInschrijvingen(inschrijvingen);
        QList<Werk> werken;
        for (const auto& [id, titel] : {std::pair{u"W1"_s, u"Sonatine"_s}, std::pair{u"W2"_s, u"Menuet"_s}}) {
            Werk werk;
            werk.id = id;
            werk.titel = titel;
            werken.append(werk);
        }
        a->zetWerken(werken);
        a->zetOpRepertoire(u"W1"_s, std::nullopt, u"I1"_s, std::nullopt);
        a->zetOpRepertoire(u"W2"_s, std::nullopt, u"I1"_s, std::nullopt);

        Activiteit concert;
        concert.id = u"CONCERT"_s;
        concert.soort = Activiteit::Soort::toonmoment;
        concert.titel = u"Herfstconcert"_s;
        concert.datum = om(2025, 11, 22, 19);
        concert.einde = om(2025, 11, 22, 21);
        concert.schooljaar = Schooljaar{2025};
        a->zetActiviteiten({concert});
        a->zetToonprogrammas({Toonprogramma::nieuw(u"CONCERT"_s, u"I1"_s, Schooljaar{2025}),
                              Toonprogramma::nieuw(u"CONCERT"_s, u"I2"_s, Schooljaar{2025})});

        const QList<Onderwijsdoel> doelen =
            Jaarplangegevens::onderwijsdoelenVoorInschrijving(*a, *a->inschrijvingMetId(u"I1"_s));
        if (doelen.size() >= 2)
            a->wijzigJaarplan(u"I1"_s, [&doelen](Jaarplan& p) {
                Jaarplanpunt punt;
                punt.id = u"P1"_s;
                punt.tekst = u"Toonladders en akkoorden"_s;
                punt.periode = u"september"_s;
                punt.doelen = {doelen.at(0).id, doelen.at(1).id};
                p.punten = {punt};
                return qint64(0);
            });
        a->zetGeladen(true);
    }
    ~Vaste() {
        scherm.reset();
        Klok::vervangSysteem(nullptr);
    }

    HoofdScherm& maak(Z keuze, QSize maat) {
        Klok::vervangSysteem(&o.klok);
        scherm = std::make_unique<HoofdScherm>(a, nullptr, nullptr, o.voorkeuren, nullptr,
                                               HoofdScherm::Opties{keuze, false, true});
        scherm->resize(maat);
        scherm->show();
        return *scherm;
    }
};

// The Wednesday hour chosen by a click on its row.
void kiesLesmoment(HoofdScherm& s) {
    Lesmomentenlijst* lijst = nullptr;
    QTRY_VERIFY((lijst = qobject_cast<Lesmomentenlijst*>(s.lijst())) && lijst->rij(u"U1"_s));
    QWidget* rij = lijst->rij(u"U1"_s);
    QTest::mouseClick(rij, Qt::LeftButton, {}, rij->rect().center());
    QTRY_COMPARE(s.model().detail().soort, HoofdSchermModel::Kolomsoort::lesmomentfiche);
    QTRY_VERIFY(s.detail() && s.detail()->isVisible());
}

// The autumn concert shown with its two participants.
void kiesToonmoment(HoofdScherm& s) {
    Toonmomenten* scherm = nullptr;
    QTRY_VERIFY((scherm = s.findChild<Toonmomenten*>()) && scherm->isVisible());
    scherm->model().kies(u"CONCERT"_s);
    QTRY_VERIFY(scherm->detail() && scherm->detail()->isVisible());
    QTRY_COMPARE(scherm->detail()->model().deelnemers().size(), 2);
}

// Ann's year plan open, its goals listed beside the items.
void kiesJaarplan(HoofdScherm& s) {
    Jaarplannenscherm* scherm = nullptr;
    QTRY_VERIFY((scherm = s.findChild<Jaarplannenscherm*>()) && scherm->isVisible());
    scherm->model().kies(u"I1"_s);
    QTRY_VERIFY(scherm->blad() && scherm->blad()->isVisible());
    QTRY_VERIFY(!scherm->blad()->doelenkolom()->model().isLeeg());
    QCOMPARE(scherm->blad()->model().tablabel(Jaarplantab::repertoire), u"Repertoire (2)"_s);
}

} // namespace

class GevuldeschermenTest : public QObject {
    Q_OBJECT

private slots:
    void heel_data();
    void heel();
};

void GevuldeschermenTest::heel_data() {
    QTest::addColumn<Z>("keuze");
    QTest::addColumn<Keuze>("kies");
    QTest::addColumn<QSize>("maat");
    const QList<std::pair<const char*, QSize>> maten{
        {"kleinst", Hoofdpagina::minimumGrootte},
        {"150 %", QSize(960, 586)},
        {"125 %", QSize(1152, 704)},
        {"eerste maat", Werkplek::beginmaat},
        {"1440 × 900", QSize(1440, 900)},
    };
    const QList<std::tuple<const char*, Z, Keuze>> schermen{
        {"Lesmomenten met een lesmoment", Z::lesmomenten, kiesLesmoment},
        {"Toonmomenten met deelnemers", Z::toonmomenten, kiesToonmoment},
        {"Jaarplannen met een jaarplan", Z::jaarplannen, kiesJaarplan},
    };
    for (const auto& [scherm, keuze, kies] : schermen)
        for (const auto& [naam, maat] : maten)
            QTest::addRow("%s, %s", scherm, naam) << keuze << kies << venster(maat);
}

void GevuldeschermenTest::heel() {
    QFETCH(Z, keuze);
    QFETCH(Keuze, kies);
    QFETCH(QSize, maat);
    Vaste v;
    HoofdScherm& s = v.maak(keuze, maat);
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    kies(s);
    if (QTest::currentTestFailed())
        return;
    Rustmeter rust(s);
    const QStringList onrustig = rust.wacht();
    QVERIFY2(onrustig.isEmpty(), qPrintable(u"still moving: "_s + onrustig.join(u", "_s)));
    QCOMPARE(s.size(), maat);
    afdruk(s, u"gevuld, "_s + QString::fromUtf8(QTest::currentDataTag()));
    QStringList fouten = afsnijding::afgesneden(s) + afsnijding::geknepen(s) + afsnijding::breder(s);
    afsnijding::rolNaarEinde(s);
    rust.wacht();
    fouten << afsnijding::afgesneden(s) << afsnijding::geknepen(s);
    fouten.removeDuplicates();
    QVERIFY2(fouten.isEmpty(), qPrintable(u"cut: "_s + fouten.join(u"; "_s)));
}

QTEST_MAIN(GevuldeschermenTest)
#include "GevuldeschermenTest.moc"

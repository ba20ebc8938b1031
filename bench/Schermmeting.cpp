// Times what a teacher does in the main window of the application, in this process, until the screen
// is complete: its data in, the event loop idle after it (a whole pass over it delivers no event) and
// then the whole window painted. The application starts as `palvaro` starts it, in a home folder of its
// own with the account signed in, offscreen, its window at 1280 × 820. Without arguments the program
// runs itself once per data set, each alone in a process and a home of its own: the teacher of
// bench/Zwaredocent (150 pupils, 10 school years) and a school (500 pupils, 10 school years, 40 weekly
// hours over five days, 2,000 works, 80 enrolments for next year). The rows: the first pupil's record
// on a new store (at once, and a few seconds after a write), a note written while the store builds an
// index (on the lessons and on five times as many), a pupil's record from the pupil list, the school year in
// view back and forth on the school-year settings, the week timetable from "Vandaag", the pupils table's
// search per key beside a plain QTableView over a QStandardItemModel of the same rows filtered by a
// QSortFilterProxyModel, the day list's next day, the day list's next school day, the sheet "Lessen mailen"
// of the busiest day, the school year switched with "Vandaag" on a school day, and a pupil's lesson sheet
// opened from the day list, with its library column hidden (as it starts) and shown. `schermmeting
// zwaar|school [eerstefiche|schrijfwacht|leerlingfiche|schooljaar|weekrooster|zoeken|daglijst|
// schooldagen|dagmail|jaarwissel|lesblad|lesbladbibliotheek][,…]` times one data set in this process, or some
// rows of it in their order (to profile one, or one after what the others leave open).
#include "Gebeurtenisteller.h"
#include "Indexstand.h"
#include "Meting.h"
#include "Thuismap.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Instellingenvoorkeuren.h"
#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Instellingen/Schooljaarinstellingen.h"
#include "Tarsendo/Instellingen/SchooljaarinstellingenModel.h"
#include "Tarsendo/Leerlingen/Leerlingenlijst.h"
#include "Tarsendo/Leerlingen/Leerlingentabel.h"
#include "Tarsendo/Leerlingen/LeerlingentabelModel.h"
#include "Tarsendo/Leerlingen/Leerlingentabelfilters.h"
#include "Tarsendo/Leerlingen/Leerlingfiche.h"
#include "Tarsendo/Leerlingen/Leerlinglijstrij.h"
#include "Tarsendo/Lesmail/Dagmailblad.h"
#include "Tarsendo/Lesmail/DagmailbladModel.h"
#include "Tarsendo/Lessen/Dagkiezer.h"
#include "Tarsendo/Lessen/Daglijstinhoud.h"
#include "Tarsendo/Lessen/Daglijstmodel.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Maandkiezer.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Venster/Applicatie.h"
#include "Tarsendo/Venster/Hoofdpagina.h"
#include "Tarsendo/Venster/Hoofdvenster.h"
#include "Tarsendo/Venster/TarsendoApp.h"
#include "Tarsendo/Venster/Werkplek.h"
#include "Wolk/Wolkapp.h"
#include "Wolk/Wolkfout.h"
#include "Wolk/Zoekvraag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCborMap>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using Z = Zijbalkkeuze;

namespace {

const QSize venstermaat(1280, 820);
// What is typed in the pupils table's search, one key at a time.
const QString zoekwoord = u"Mertens"_s;

// Counts every event this thread delivers, times the first paint of the widget a row waits for, and
// keeps the longest stretch between two events while it watches (`begin`): how long the window
// answered nothing.
class Gebeurtenissen : public Gebeurtenisteller {
public:
    std::function<bool(QObject*)> getekend;
    const QElapsedTimer* klok = nullptr;
    std::optional<double> eersteTekening;
    bool kijkt = false;
    double langste = 0;

    void begin() {
        m_stilteklok.start();
        m_vorige = 0;
        langste = 0;
        kijkt = true;
    }

    bool eventFilter(QObject* ontvanger, QEvent* gebeurtenis) override {
        if (gebeurtenis->type() == QEvent::Paint && getekend && !eersteTekening && getekend(ontvanger))
            eersteTekening = ms(*klok);
        if (kijkt) {
            const qint64 nu = m_stilteklok.nsecsElapsed();
            langste = std::max(langste, double(nu - m_vorige) / 1e6);
            m_vorige = nu;
        }
        return Gebeurtenisteller::eventFilter(ontvanger, gebeurtenis);
    }

private:
    QElapsedTimer m_stilteklok;
    qint64 m_vorige = 0;
};

Gebeurtenissen* gebeurtenissen = nullptr;
using NietKlaar = Gebeurtenisteller::NietKlaar;

void rust(QWidget* venster, const std::function<bool()>& klaar, const char* wat, int grensMs = 60000) {
    gebeurtenissen->rust({venster}, klaar, wat, grensMs);
}

// A destination chosen and its screen settled, before a row's clock runs.
void naar(Z keuze) {
    scherm()->zetKeuze(keuze);
    rust(
        hoofdvenster(), [keuze] { return scherm()->keuze() == keuze; }, "de bestemming");
}

// The data set of one process.
struct Gegevens {
    Zwaredocent::Omvang omvang;
    QString naam;
};

// The heavy teacher, or the school of `Zwaredocent::school`.
Gegevens gegevens(const QString& soort) {
    Gegevens g;
    Zwaredocent::Omvang& o = g.omvang;
    if (soort == u"school"_s) {
        o = Zwaredocent::school(kleineMeting());
    } else if (kleineMeting()) {
        o.leerlingen = 12;
        o.lesuren = 10; // two a day, at the three academies
    }
    if (kleineMeting())
        o.werken = 40;
    const int uren = o.lesuren.value_or((o.leerlingen + 1) / 2);
    g.naam = u"%1 leerlingen, %2 jaar, %3 lesuren, %4 werken"_s.arg(o.leerlingen)
                 .arg(o.schooljaren)
                 .arg(uren)
                 .arg(o.werken);
    return g;
}

// The record of a pupil whose history is not in the store yet, opened by a click on its row in the
// pupil list, until it is complete; its first paint (or the whole, unpainted before) and the whole.
std::pair<double, double> opentFiche() {
    Administratie& a = *scherm()->administratie();
    auto* lijst = getoond<Leerlingenlijst>(scherm()->lijst());
    if (!lijst)
        throw NietKlaar("de leerlingenlijst");
    Leerlinglijstrij* rij = nullptr;
    while (!rij) {
        for (Leerlinglijstrij* r : lijst->findChildren<Leerlinglijstrij*>())
            if (r->isVisible() && r->visibleRegion().contains(r->capsule().center().toPoint()) &&
                !a.geschiedenisGeladen().contains(r->leerlingId()) && !r->gekozen()) {
                rij = r;
                break;
            }
        if (rij)
            break;
        QScrollBar* balk = lijst->rol()->verticalScrollBar();
        if (balk->value() >= balk->maximum())
            throw NietKlaar("een leerling zonder geladen geschiedenis in de lijst");
        balk->setValue(balk->value() + balk->pageStep());
        rust(
            hoofdvenster(), [] { return true; }, "de lijst na het rollen");
    }
    const QString id = rij->leerlingId();
    const auto fiche = [&id]() -> Leerlingfiche* {
        Leerlingfiche* f = getoond<Leerlingfiche>(scherm()->detail());
        return f && f->model().leerling().id == id ? f : nullptr;
    };
    QElapsedTimer klok;
    gebeurtenissen->eersteTekening.reset();
    gebeurtenissen->klok = &klok;
    gebeurtenissen->getekend = [&id](QObject* o) {
        for (; o; o = o->parent())
            if (auto* f = qobject_cast<Leerlingfiche*>(o))
                return f->model().leerling().id == id;
        return false;
    };
    klok.start();
    QTest::mouseClick(rij, Qt::LeftButton, Qt::NoModifier, rij->capsule().center().toPoint());
    rust(
        hoofdvenster(),
        [&] {
            Leerlingfiche* f = fiche();
            return f && a.geschiedenisGeladen().contains(id) && !f->model().wachtOpRooster();
        },
        "de leerlingfiche");
    const double totaal = ms(klok);
    gebeurtenissen->getekend = nullptr;
    return {gebeurtenissen->eersteTekening.value_or(totaal), totaal};
}

void leerlingfiche(const Gegevens& g, int keer) {
    naar(Z::alleLeerlingen);
    QList<double> eerste;
    QList<double> volledig;
    for (int h = 0; h <= keer; ++h) {
        const auto [getekend, totaal] = opentFiche();
        if (h == 0)
            continue; // warms the caches
        eerste.append(getekend);
        volledig.append(totaal);
    }
    const QString doel = u"< 50 ms eerste tekening, < 200 ms volledig (500 leerlingen)"_s;
    meldRij(u"leerlingfiche openen (klik in de lijst), eerste tekening; %1"_s.arg(g.naam), eerste, {}, doel);
    meldRij(u"leerlingfiche openen tot geschiedenis en rooster erin, getekend; %1"_s.arg(g.naam), volledig,
            {}, doel);
}

// A note through the store, from the call until the store answered: how long it waited.
struct Notitie {
    QElapsedTimer klok;
    std::optional<double> gewacht;
    bool bewaard = false;
};

std::shared_ptr<Notitie> schrijfNotitie(const QString& pad) {
    auto notitie = std::make_shared<Notitie>();
    notitie->klok.start();
    Wolkapp::standaard()->databank().document(pad).zet(
        {{u"tekst"_s, u"Volgende week de tweede beweging"_s}, {u"op"_s, QDateTime::currentMSecsSinceEpoch()}},
        [notitie](const std::optional<Wolkfout>& fout) {
            notitie->gewacht = ms(notitie->klok);
            notitie->bewaard = !fout;
            if (fout)
                std::fprintf(stderr, "notitie niet bewaard: %s\n", qPrintable(fout->melding()));
        });
    return notitie;
}

QString notitiepad(int nummer) {
    return u"leerkrachten/%1/metingnotities/n%2"_s.arg(scherm()->administratie()->gebruiker()->id)
        .arg(nummer);
}

// The first record after a new store (written, or imported) is opened: its history queries filter
// on fields the load did not, whose index is built from every document then (the lessons of ten
// years). Each round starts without those fields; with the longest stretch the window answered
// nothing meanwhile, a timer of 10 ms keeping its event loop busy. Then the same a few seconds after
// a write (the end of an import), a note written every 100 ms meanwhile: what the store builds ahead
// by then, and how long those notes waited.
void eersteLeerlingfiche(const Gegevens& g, int keer) {
    naar(Z::alleLeerlingen);
    Indexstand stand;
    QList<double> volledig;
    QList<double> stiltes;
    QTimer tik;
    tik.start(10);
    for (int h = 0; h < keer; ++h) {
        stand.terug();
        rust(
            hoofdvenster(), [] { return true; }, "de lijst");
        gebeurtenissen->begin();
        volledig.append(opentFiche().second);
        stiltes.append(gebeurtenissen->langste);
        gebeurtenissen->kijkt = false;
    }
    meldRij(u"eerste leerlingfiche op een nieuwe opslag tot geschiedenis en rooster erin, getekend; %1"_s.arg(
                g.naam),
            volledig, {}, u"< 2000 ms"_s);
    meldRij(u"eerste leerlingfiche op een nieuwe opslag, langste stilte van het venster; %1"_s.arg(g.naam),
            stiltes, {}, u"< 100 ms"_s);

    const int wachttijd = kleineMeting() ? 500 : 3000;
    QList<double> later;
    QList<double> notities;
    int nummer = 0;
    int verloren = 0;
    for (int h = 0; h < keer; ++h) {
        stand.terug();
        QList<std::shared_ptr<Notitie>> geschreven{schrijfNotitie(notitiepad(++nummer))};
        QElapsedTimer sinds;
        sinds.start();
        while (sinds.elapsed() < wachttijd) {
            QTest::qWait(100);
            geschreven.append(schrijfNotitie(notitiepad(++nummer)));
        }
        rust(
            hoofdvenster(),
            [&] {
                return std::ranges::all_of(geschreven, [](const auto& n) { return n->gewacht.has_value(); });
            },
            "de notities");
        double langste = 0;
        for (const auto& n : std::as_const(geschreven)) {
            langste = std::max(langste, *n->gewacht);
            verloren += n->bewaard ? 0 : 1;
        }
        notities.append(langste);
        later.append(opentFiche().second);
    }
    meldRij(u"eerste leerlingfiche %1 s na een import, tot geschiedenis en rooster erin, getekend; %2"_s
                .arg(wachttijd / 1000.0)
                .arg(g.naam),
            later, {}, u"< 200 ms"_s);
    meldRij(u"een notitie elke 100 ms in die %1 s, langste wachttijd per ronde; %2"_s.arg(wachttijd / 1000.0)
                .arg(g.naam),
            notities, {}, u"< 50 ms"_s);
    if (verloren > 0)
        std::printf("%d notities niet bewaard\n", verloren);
}

// A note written through the store 50 ms after a query started the index of a field the store lacks
// (the lessons' enrolment, as a pupil's history asks): how long the write waited until stored, and
// the longest stretch the window answered nothing from the query's start until both ended; on the
// school's lessons and on five times as many (copies, gone again after the row).
void notitieTijdensIndex(const Gegevens& g, int keer) {
    Administratie& a = *scherm()->administratie();
    const QString lessen = u"leerkrachten/%1/lessen"_s.arg(a.gebruiker()->id);
    const QString inschrijving = a.inschrijvingen().first().id;
    Indexstand stand;
    QTimer tik;
    tik.start(10);
    int nummer = 0;
    for (const int maal : {1, 5}) {
        stand.lessenMaal(lessen, maal);
        const qint64 inDeStore = wacht(Zoekvraag(Wolkapp::standaard()->databank().collectie(lessen)).tel());
        QList<double> zoeken;
        QList<double> wachten;
        QList<double> stiltes;
        int verloren = 0;
        for (int h = 0; h < keer; ++h) {
            stand.terug();
            rust(
                hoofdvenster(), [] { return true; }, "de opslag");
            std::shared_ptr<Notitie> notitie;
            QTimer::singleShot(50, [&] { notitie = schrijfNotitie(notitiepad(++nummer)); });
            gebeurtenissen->begin();
            QElapsedTimer klok;
            klok.start();
            const qsizetype gevonden = wacht(Wolkapp::standaard()
                                                 ->databank()
                                                 .collectie(lessen)
                                                 .waarGelijkAan(u"inschrijvingId"_s, inschrijving)
                                                 .haalOp())
                                           .aantal();
            zoeken.append(ms(klok));
            rust(
                hoofdvenster(), [&] { return notitie && notitie->gewacht.has_value(); }, "de notitie");
            stiltes.append(gebeurtenissen->langste);
            gebeurtenissen->kijkt = false;
            wachten.append(*notitie->gewacht);
            verloren += notitie->bewaard ? 0 : 1;
            if (!klopt(gevonden > 0, "de vraag vond de lessen van de inschrijving niet"))
                throw NietKlaar("de lessen van de inschrijving");
        }
        const QString omvang = u"%1 lessen; %2"_s.arg(QLocale(QLocale::Dutch).toString(inDeStore), g.naam);
        meldRij(
            u"een notitie 50 ms na de eerste vraag op een veld zonder index, tot bewaard; %1"_s.arg(omvang),
            wachten, {}, u"< 50 ms"_s);
        meldRij(u"de vraag zelf (de index opgebouwd); %1"_s.arg(omvang), zoeken, {}, u""_s);
        meldRij(u"langste stilte van het venster intussen; %1"_s.arg(omvang), stiltes, {}, u"< 100 ms"_s);
        if (verloren > 0)
            std::printf("%d van %d notities niet bewaard; %s\n", verloren, keer, qPrintable(omvang));
    }
    stand.lessenMaal(lessen, 1);
    // The index whole again, as the rows after it find it.
    wacht(Wolkapp::standaard()
              ->databank()
              .collectie(lessen)
              .waarGelijkAan(u"inschrijvingId"_s, inschrijving)
              .haalOp());
}

// The school year in view, chosen in the picker of the school-year settings with the arrow keys, back
// and forth between this year and the one before, until the store has loaded it and the window drew it.
void schooljaar(const Gegevens& g, int keer) {
    naar(Z::instellingen);
    Administratie& a = *scherm()->administratie();
    const Schooljaar nu = a.schooljaar();
    const Schooljaar vorig{nu.startJaar - 1};
    const auto pagina = [] { return getoond<Schooljaarinstellingen>(scherm()->detail()); };
    rust(
        hoofdvenster(),
        [&] { return pagina() && pagina()->kiezer()->findData(QVariant(vorig.startJaar)) >= 0; },
        "de schooljaarkiezer");
    Schooljaar doel = nu;
    const QList<double> tijden = meet(keer, [&] {
        doel = doel == nu ? vorig : nu;
        QComboBox* kiezer = pagina()->kiezer();
        const int naarIndex = kiezer->findData(QVariant(doel.startJaar));
        if (std::abs(naarIndex - kiezer->currentIndex()) != 1)
            throw NietKlaar("het andere schooljaar naast het getoonde in de kiezer");
        QTest::keyClick(kiezer, naarIndex > kiezer->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        rust(
            hoofdvenster(),
            [&] { return a.schooljaar() == doel && a.geladen() && pagina() && !pagina()->model().bezig(); },
            "de schooljaarwissel");
    });
    meldRij(u"schooljaar in beeld wisselen (%1 ↔ %2) tot geladen en getekend; %3"_s.arg(vorig.label(),
                                                                                        nu.label(), g.naam),
            tijden, {}, u"< 400 ms"_s);
    if (a.schooljaar() != nu) {
        QComboBox* kiezer = pagina()->kiezer();
        kiezer->setCurrentIndex(kiezer->findData(QVariant(nu.startJaar)));
        emit kiezer->activated(kiezer->currentIndex());
        rust(
            hoofdvenster(), [&] { return a.schooljaar() == nu && !pagina()->model().bezig(); },
            "terug naar het schooljaar van vandaag");
    }
}

// The week timetable by its shortcut, from "Vandaag" (chosen before the clock runs), until it is drawn.
void weekrooster(const Gegevens& g, int keer) {
    QList<double> tijden;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        naar(Z::vandaag);
        Hoofdvenster* v = hoofdvenster();
        v->activateWindow();
        QWidget* focus = QApplication::focusWidget();
        klok.start();
        QTest::keyClick(focus && focus->window() == v ? focus : v, Qt::Key_2, Qt::ControlModifier);
        rust(
            v,
            [] {
                return scherm()->keuze() == Z::weekrooster &&
                       scherm()->model().detail().soort == HoofdSchermModel::Kolomsoort::weekrooster &&
                       scherm()->detail() && scherm()->detail()->isVisible();
            },
            "het weekrooster");
        if (h > 0) // the first warms the caches
            tijden.append(ms(klok));
    }
    meldRij(u"weekrooster openen (Ctrl+2) vanuit Vandaag tot getekend; %1"_s.arg(g.naam), tijden, {},
            u"< 100 ms"_s);
}

// The plain Qt table the pupils table is set against: the same rows and columns, a search field over
// it and a proxy that keeps the rows whose name or subject holds the text, in a window of the same size.
struct Gewonetabel {
    QStandardItemModel bron;
    QSortFilterProxyModel filter;
    QWidget venster;
    QLineEdit* zoek = new QLineEdit;
    QTableView* tabel = new QTableView;

    explicit Gewonetabel(const QList<Leerlingrij>& rijen) {
        const QList<LeerlingentabelModel::Kolomdefinitie>& kolommen = LeerlingentabelModel::kolommen();
        bron.setColumnCount(int(kolommen.size()));
        for (int k = 0; k < kolommen.size(); ++k)
            bron.setHeaderData(k, Qt::Horizontal, kolommen.at(k).titel);
        for (const Leerlingrij& rij : rijen) {
            QList<QStandardItem*> cellen;
            for (const LeerlingentabelModel::Kolomdefinitie& k : kolommen)
                cellen.append(new QStandardItem(LeerlingentabelModel::sorteerwaarde(rij, k.kolom)));
            // What the search looks in; no typed text holds a line break.
            cellen.first()->setData(rij.naam + u'\n' + rij.instrument, Qt::UserRole);
            bron.appendRow(cellen);
        }
        filter.setSourceModel(&bron);
        filter.setFilterRole(Qt::UserRole);
        filter.setFilterKeyColumn(0);
        filter.setFilterCaseSensitivity(Qt::CaseInsensitive);
        tabel->setModel(&filter);
        tabel->setSortingEnabled(true);
        tabel->sortByColumn(0, Qt::AscendingOrder);
        QObject::connect(zoek, &QLineEdit::textChanged, &filter,
                         &QSortFilterProxyModel::setFilterFixedString);
        auto* lagen = new QVBoxLayout(&venster);
        lagen->addWidget(zoek);
        lagen->addWidget(tabel, 1);
        venster.resize(venstermaat);
        venster.show();
    }
};

// The search of the pupils table, typed a key at a time, each key until the table is updated and
// drawn; beside it the plain table. Both must show as many rows after each key.
bool zoeken(const Gegevens& g, int keer) {
    naar(Z::leerlingentabel);
    auto* tabel = getoond<Leerlingentabel>(scherm()->breed());
    if (!tabel)
        throw NietKlaar("de leerlingentabel");
    QLineEdit* veld = tabel->filters()->zoekpil()->veld();
    Gewonetabel gewoon(tabel->model().rijen());
    rust(
        &gewoon.venster, [] { return true; }, "de gewone tabel");
    bool goed = klopt(gewoon.filter.rowCount() == tabel->tabel()->model()->rowCount(),
                      "de gewone tabel heeft niet dezelfde rijen");
    QList<double> palvaro;
    QList<double> qt;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        veld->clear();
        gewoon.zoek->clear();
        rust(
            hoofdvenster(), [] { return true; }, "de lege zoekopdracht");
        for (const QChar toets : zoekwoord) {
            klok.start();
            QTest::keyClick(veld, toets.toLatin1());
            rust(
                hoofdvenster(), [&] { return tabel->model().zoek() == veld->text(); }, "de zoekopdracht");
            const double tijd = ms(klok);
            klok.start();
            QTest::keyClick(gewoon.zoek, toets.toLatin1());
            rust(
                &gewoon.venster, [] { return true; }, "de gewone zoekopdracht");
            const double gewoneTijd = ms(klok);
            goed &= klopt(veld->text() == gewoon.zoek->text(), "niet dezelfde zoektekst");
            goed &= klopt(gewoon.filter.rowCount() == tabel->tabel()->model()->rowCount(),
                          "de tabellen tonen na een toets niet evenveel rijen");
            if (h > 0) {
                palvaro.append(tijd);
                qt.append(gewoneTijd);
            }
        }
    }
    veld->clear();
    rust(
        hoofdvenster(), [] { return true; }, "de lege zoekopdracht");
    meldRij(u"leerlingentabel zoeken, per toets (\"%1\") tot getekend, vs QTableView (max %2 / %3 ms); %4"_s
                .arg(zoekwoord)
                .arg(*std::max_element(palvaro.cbegin(), palvaro.cend()), 0, 'f', 1)
                .arg(*std::max_element(qt.cbegin(), qt.cend()), 0, 'f', 1)
                .arg(g.naam),
            palvaro, qt, u"< 8 ms per toets bij 500 leerlingen, ≤ 1,5× QTableView"_s);
    return goed;
}

// The day list of "Vandaag", when it is in view.
Daglijstinhoud* getoondeDaglijst() {
    return getoond<Daglijstinhoud>(scherm()->lijst());
}

// "Vandaag" with today in its day list, drawn.
void naarVandaagInDeDaglijst() {
    naar(Z::vandaag);
    if (!getoondeDaglijst())
        throw NietKlaar("de daglijst");
    if (getoondeDaglijst()->dagkiezer()->vandaagknop()->isVisible())
        QTest::mouseClick(getoondeDaglijst()->dagkiezer()->vandaagknop(), Qt::LeftButton);
    rust(
        hoofdvenster(), [] { return true; }, "de daglijst van vandaag");
}

// The day list a day further with its arrow, from today on, until the list shows that day and is drawn.
void daglijst(const Gegevens& g, int keer) {
    naarVandaagInDeDaglijst();
    const QList<double> tijden = meet(keer, [&] {
        const QDateTime vorige = getoondeDaglijst()->model().datum();
        QTest::mouseClick(getoondeDaglijst()->dagkiezer()->volgendeknop(), Qt::LeftButton);
        rust(
            hoofdvenster(),
            [&] { return getoondeDaglijst() && getoondeDaglijst()->model().datum() != vorige; },
            "de volgende dag in de daglijst");
    });
    const double grootste = *std::max_element(tijden.cbegin(), tijden.cend());
    meldRij(u"daglijst, volgende dag tot getekend, %1 dagen na elkaar (max %2 ms); %3"_s.arg(keer)
                .arg(grootste, 0, 'f', 1)
                .arg(g.naam),
            tijden, {}, u"< 16 ms, geen uitschieter"_s);
}

// The day list a school day further: the next-day arrow from today on, timed at each step onto a day
// with lessons; beside them the steps onto a day without (the weekends between), which a school day
// should cost no more than.
void schooldagen(const Gegevens& g, int stappen) {
    naarVandaagInDeDaglijst();
    QList<double> tijden;
    QList<double> legeDagen;
    qsizetype uren = 0;
    QElapsedTimer klok;
    for (int klik = 0; tijden.size() < stappen; ++klik) {
        if (klik > 3 * stappen + 7)
            throw NietKlaar("genoeg schooldagen in de daglijst");
        const QDateTime vorige = getoondeDaglijst()->model().datum();
        klok.start();
        QTest::mouseClick(getoondeDaglijst()->dagkiezer()->volgendeknop(), Qt::LeftButton);
        rust(
            hoofdvenster(),
            [&] { return getoondeDaglijst() && getoondeDaglijst()->model().datum() != vorige; },
            "de volgende dag in de daglijst");
        const double tijd = ms(klok);
        const qsizetype vanDeDag = getoondeDaglijst()->model().lesuren().size();
        if (klik == 0) // warms the caches
            continue;
        if (vanDeDag > 0) {
            tijden.append(tijd);
            uren = std::max(uren, vanDeDag);
        } else {
            legeDagen.append(tijd);
        }
    }
    meldRij(u"daglijst, volgende schooldag tot getekend, %1 schooldagen na elkaar (max %2 ms, tot %3 "
            u"lesuren per dag) vs de %4 stappen naar een dag zonder lessen; %5"_s.arg(stappen)
                .arg(*std::max_element(tijden.cbegin(), tijden.cend()), 0, 'f', 1)
                .arg(uren)
                .arg(legeDagen.size())
                .arg(g.naam),
            tijden, legeDagen, u"< 16 ms, geen stap boven 50 ms"_s);
}

QDateTime brussel(const QDateTime& moment) {
    return moment.toTimeZone(QTimeZone("Europe/Brussels"));
}

// The day with the most lessons of the school year in view up to today, the latest of them.
QDate drukkeDag(const Administratie& a) {
    const Kalender brussel = belgischeKalender();
    const QDate vandaag = brussel.dag(QDateTime::currentDateTimeUtc());
    QMap<QDate, int> perDag;
    for (const Les& les : a.lessen())
        if (const QDate dag = brussel.dag(les.datum); les.schooljaar == a.schooljaar() && dag <= vandaag)
            ++perDag[dag];
    QDate drukst;
    for (auto it = perDag.cbegin(); it != perDag.cend(); ++it)
        if (!drukst.isValid() || it.value() >= perDag.value(drukst))
            drukst = it.key();
    return drukst;
}

// The day list on that day, by its arrows.
void naarDagInLijst(const QDate& dag) {
    const Kalender brussel = belgischeKalender();
    for (int stap = 0; getoondeDaglijst() && brussel.dag(getoondeDaglijst()->model().datum()) != dag;
         ++stap) {
        if (stap > 400)
            throw NietKlaar("de drukke dag in de daglijst");
        const QDateTime vorige = getoondeDaglijst()->model().datum();
        Dagkiezer* kiezer = getoondeDaglijst()->dagkiezer();
        QTest::mouseClick(brussel.dag(vorige) > dag ? kiezer->vorigeknop() : kiezer->volgendeknop(),
                          Qt::LeftButton);
        rust(
            hoofdvenster(),
            [&] { return getoondeDaglijst() && getoondeDaglijst()->model().datum() != vorige; },
            "een dag verder");
    }
    if (!getoondeDaglijst())
        throw NietKlaar("de daglijst");
}

// The sheet "Lessen mailen" of the busiest day, opened as the teacher does: that day in the day list
// and the toolbar's "Alle lessen mailen"; timed until every card is in and the sheet and the window
// are drawn. Closed again outside the time.
void dagmail(const Gegevens& g, int keer) {
    naar(Z::vandaag);
    Administratie& a = *scherm()->administratie();
    const QDate dag = drukkeDag(a);
    if (!dag.isValid())
        throw NietKlaar("een dag met lessen");
    naarDagInLijst(dag);
    const auto knop = []() -> QAbstractButton* {
        for (QAbstractButton* k : hoofdvenster()->findChildren<QAbstractButton*>())
            if (k->isVisible() && k->text() == u"Alle lessen mailen"_s)
                return k;
        return nullptr;
    };
    const auto blad = [] { return zichtbaar<Dagmailblad>(); };
    QList<double> tijden;
    qsizetype kaarten = 0;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        QAbstractButton* k = knop();
        if (!k || !k->isEnabled())
            throw NietKlaar("de knop Alle lessen mailen");
        klok.start();
        QTest::mouseClick(k, Qt::LeftButton);
        rust(
            hoofdvenster(), [&] { return blad() && blad()->findChild<QLabel*>(u"voetnoot"_s) != nullptr; },
            "het dagmailblad");
        blad()->repaint();
        const double tijd = ms(klok);
        if (h > 0) // the first warms the caches
            tijden.append(tijd);
        const auto* model = blad()->findChild<DagmailbladModel*>();
        kaarten = model ? model->dag()->regels().size() : 0;
        blad()->reject();
        rust(
            hoofdvenster(), [&] { return !blad(); }, "het dagmailblad dicht");
    }
    meldRij(u"dagmailblad van de drukste dag (%1, %2 lessen) met \"Alle lessen mailen\" tot getekend; %3"_s
                .arg(QLocale(QLocale::Dutch, QLocale::Belgium).toString(dag, u"ddd d MMM"_s))
                .arg(kaarten)
                .arg(g.naam),
            tijden, {}, u"< 100 ms"_s);
}

// Today's date in that school year, as "Vandaag" shows it after a switch; nothing when the year has no
// such date (29 February).
std::optional<QDate> zelfdeDag(const Schooljaar& jaar) {
    const QDate vandaag = brussel(QDateTime::currentDateTimeUtc()).date();
    const QDate dag(int(vandaag.month() >= 9 ? jaar.startJaar : jaar.startJaar + 1), vandaag.month(),
                    vandaag.day());
    return dag.isValid() ? std::optional(dag) : std::nullopt;
}

// The school year switched while "Vandaag" shows a school day: back and forth between two earlier
// years on whose copy of today's date (where "Vandaag" goes at a switch) both fall on a weekday, the
// latest such pair, as the store is asked by the school-year picker; until the store has the year, the
// day list shows that day's hours and the window is drawn.
bool jaarwissel(const Gegevens& g, int keer) {
    bool goed = true;
    naar(Z::vandaag);
    Administratie& a = *scherm()->administratie();
    const Schooljaar nu = a.schooljaar();
    const auto weekdag = [](const Schooljaar& jaar) {
        const std::optional<QDate> dag = zelfdeDag(jaar);
        return dag && dag->dayOfWeek() <= 5;
    };
    Schooljaar vorig{nu.startJaar - 1};
    while (vorig.startJaar - 1 > nu.startJaar - g.omvang.schooljaren &&
           !(weekdag(vorig) && weekdag(Schooljaar{vorig.startJaar - 1})))
        --vorig.startJaar;
    const Schooljaar voorvorig{vorig.startJaar - 1};
    std::optional<QCoro::Task<>> taak;
    qsizetype uren = 0;
    const auto wissel = [&](const Schooljaar& doel) {
        taak.emplace(a.kiesSchooljaar(doel));
        rust(
            hoofdvenster(),
            [&] {
                return a.schooljaar() == doel && a.geladen() && getoondeDaglijst() &&
                       Schooljaar::startJaarVoor(getoondeDaglijst()->model().datum(), belgischeKalender()) ==
                           doel.startJaar;
            },
            "de schooljaarwissel op Vandaag");
        uren = getoondeDaglijst()->model().lesuren().size();
    };
    wissel(vorig);
    Schooljaar doel = vorig;
    qsizetype minsteUren = uren;
    const QList<double> tijden = meet(keer, [&] {
        doel = doel == vorig ? voorvorig : vorig;
        wissel(doel);
        minsteUren = std::min(minsteUren, uren);
    });
    const QLocale nl(QLocale::Dutch, QLocale::Belgium);
    const QString dagen = nl.toString(zelfdeDag(voorvorig).value_or(QDate()), u"ddd d MMM yyyy"_s) +
                          u" ↔ "_s + nl.toString(zelfdeDag(vorig).value_or(QDate()), u"ddd d MMM yyyy"_s);
    goed &= klopt(minsteUren > 0, "de jaarwissel toonde een dag zonder lessen");
    meldRij(u"schooljaar wisselen (%1 ↔ %2) op Vandaag, een schooldag in beeld (%3, %4 lesuren of meer), "
            u"tot geladen en getekend; %5"_s.arg(voorvorig.label(), vorig.label(), dagen)
                .arg(minsteUren)
                .arg(g.naam),
            tijden, {}, u"< 400 ms"_s);

    // The same with a pupil's lesson sheet open, clicked in the day list before each switch: the sheet
    // (its library column hidden, as it starts) lives on through the store's reload.
    const auto openLesblad = [&] {
        Daglijstinhoud* lijst = getoondeDaglijst();
        for (Daglijstinhoud::Rijknop* r : lijst->findChildren<Daglijstinhoud::Rijknop*>())
            if (r->isVisible() && a.inschrijvingMetId(r->id())) {
                lijst->rolvlak()->ensureWidgetVisible(r);
                QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, r->rect().center());
                rust(
                    hoofdvenster(), [] { return getoond<Lesblad>(scherm()->detail()) != nullptr; },
                    "het lesblad voor de jaarwissel");
                return;
            }
        throw NietKlaar("een leerling in de daglijst voor de jaarwissel");
    };
    QList<double> metLesblad;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        openLesblad();
        doel = doel == vorig ? voorvorig : vorig;
        klok.start();
        wissel(doel);
        if (h > 0) // the first warms the caches
            metLesblad.append(ms(klok));
    }
    meldRij(u"schooljaar wisselen (%1 ↔ %2) op Vandaag met het lesblad van een leerling open (uit de "
            u"daglijst, bibliotheekkolom verborgen), tot geladen en getekend; %3"_s.arg(
                voorvorig.label(), vorig.label(), g.naam),
            metLesblad, {}, u"< 400 ms"_s);
    wissel(nu);
    return goed;
}

// A pupil's lesson sheet opened from the day list of a school day (on a weekend day the next one, by the
// arrow) by a click on a pupil's row, each time another pupil of the day, until the sheet holds that
// pupil's lesson and the window is drawn. With `bibliotheek` the library column stands beside it, as
// the toolbar's button leaves it for every sheet after.
void lesblad(const Gegevens& g, int keer, bool bibliotheek) {
    naarVandaagInDeDaglijst();
    for (int stap = 0; getoondeDaglijst()->model().lesuren().isEmpty(); ++stap) {
        if (stap > 7)
            throw NietKlaar("een schooldag in de daglijst");
        const QDateTime vorige = getoondeDaglijst()->model().datum();
        QTest::mouseClick(getoondeDaglijst()->dagkiezer()->volgendeknop(), Qt::LeftButton);
        rust(
            hoofdvenster(),
            [&] { return getoondeDaglijst() && getoondeDaglijst()->model().datum() != vorige; },
            "de volgende dag in de daglijst");
    }
    Administratie& a = *scherm()->administratie();
    Lesblad::zetToonBibliotheek(a.voorkeuren(), bibliotheek);
    rust(
        hoofdvenster(), [] { return true; }, "de bibliotheekkolom");
    const auto blad = [](const QString& inschrijvingId) -> Lesblad* {
        Lesblad* b = getoond<Lesblad>(scherm()->detail());
        return b && b->staat().les().inschrijvingId == inschrijvingId ? b : nullptr;
    };
    QList<double> tijden;
    QStringList gedaan;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        Daglijstinhoud* lijst = getoondeDaglijst();
        const auto volgende = [&]() -> Daglijstinhoud::Rijknop* {
            for (Daglijstinhoud::Rijknop* r : lijst->findChildren<Daglijstinhoud::Rijknop*>())
                if (r->isVisible() && !r->gekozen() && a.inschrijvingMetId(r->id()) &&
                    !gedaan.contains(r->id()))
                    return r;
            return nullptr;
        };
        Daglijstinhoud::Rijknop* rij = volgende();
        // A short day list (the small runs) is gone through again.
        if (!rij && !gedaan.isEmpty()) {
            gedaan.clear();
            rij = volgende();
        }
        if (!rij)
            throw NietKlaar("een leerling in de daglijst");
        const QString id = rij->id();
        gedaan.append(id);
        lijst->rolvlak()->ensureWidgetVisible(rij);
        rust(
            hoofdvenster(), [] { return true; }, "de leerling in beeld");
        klok.start();
        QTest::mouseClick(rij, Qt::LeftButton, Qt::NoModifier, rij->rect().center());
        rust(
            hoofdvenster(), [&] { return blad(id) != nullptr; }, "het lesblad");
        const double tijd = ms(klok);
        if (h > 0) // the first warms the caches
            tijden.append(tijd);
    }
    Lesblad::zetToonBibliotheek(a.voorkeuren(), false);
    rust(
        hoofdvenster(), [] { return true; }, "de bibliotheekkolom weg");
    meldRij(
        u"lesblad van een leerling uit de daglijst (klik), bibliotheekkolom %1 (%2 werken), tot getekend; %3"_s
            .arg(bibliotheek ? u"getoond"_s : u"verborgen"_s)
            .arg(a.werken().size())
            .arg(g.naam),
        tijden, {}, u"< 200 ms"_s);
}

// One data set, in this process; `alleen` names the rows to time, by commas, empty times them all.
int meetScherm(int argc, char** argv, const QString& soort, const QString& alleen) {
    const Gegevens g = gegevens(soort);
    Thuismap thuis;
    thuis.gebruikInDitProces();

    // As Tarsendo/main.cpp makes it, without the check for a running copy.
    QApplication app(argc, argv);
    Applicatie::richIn();

    bool goed = thuis.schrijf(g.omvang);
    Gebeurtenissen teller;
    gebeurtenissen = &teller;
    app.installEventFilter(&teller);

    {
        Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
        TarsendoApp palvaro(voorkeuren);
        try {
            teller.openGeladen(palvaro);
            const Administratie& a = *palvaro.werkplek().actief();
            const qsizetype inDeStore = a.academies().size() + a.leerlingen().size() +
                                        a.inschrijvingen().size() + a.lesuren().size() + a.lessen().size() +
                                        a.activiteiten().size() + a.repertoire().size() + a.werken().size();
            if (!klopt(inDeStore == thuis.records(),
                       "het hoofdvenster hield niet de gegevens van het account")) {
                std::fprintf(
                    stderr, "%lld records in de store, %lld geschreven (%lld inschrijvingen, %lld lesuren)\n",
                    qlonglong(inDeStore), qlonglong(thuis.records()), qlonglong(a.inschrijvingen().size()),
                    qlonglong(a.lesuren().size()));
                goed = false;
            }
            hoofdvenster()->resize(venstermaat);
            hoofdvenster()->activateWindow();
            rust(
                hoofdvenster(), [] { return true; }, "het venster op zijn maat");
            goed &= klopt(hoofdvenster()->size() == venstermaat, "het venster kreeg niet de gevraagde maat");
            // What the rows start from: on a school day "Vandaag" opens the lesson sheet of the hour of now.
            const HoofdSchermModel::Kolom detail = scherm()->model().detail();
            const bool lesblad = detail.soort == HoofdSchermModel::Kolomsoort::lesblad ||
                                 detail.soort == HoofdSchermModel::Kolomsoort::groepslesblad;
            std::printf(
                "Vandaag op %s: %s; %s\n",
                qPrintable(
                    QLocale(QLocale::Dutch, QLocale::Belgium)
                        .toString(brussel(QDateTime::currentDateTimeUtc()), u"ddd d MMM yyyy HH:mm"_s)),
                lesblad
                    ? qPrintable(u"het lesblad van "_s +
                                 detail.inschrijving.value_or(Inschrijving()).leerlingnaam.value_or(u"?"_s))
                    : "geen lesblad open",
                qPrintable(g.naam));
        } catch (const NietKlaar& fout) {
            std::fprintf(stderr, "niet klaar binnen de tijd: %s\n", fout.what());
            return 1;
        }

        const std::pair<const char*, std::function<void()>> rijen[] = {
            {"eerstefiche", [&] { eersteLeerlingfiche(g, herhalingen(5)); }},
            {"schrijfwacht", [&] { notitieTijdensIndex(g, herhalingen(5)); }},
            {"leerlingfiche", [&] { leerlingfiche(g, herhalingen(7)); }},
            {"schooljaar", [&] { schooljaar(g, herhalingen(6)); }},
            {"weekrooster", [&] { weekrooster(g, herhalingen(7)); }},
            {"zoeken", [&] { goed &= zoeken(g, herhalingen(5)); }},
            {"daglijst", [&] { daglijst(g, herhalingen(28)); }},
            {"schooldagen", [&] { schooldagen(g, herhalingen(25)); }},
            {"dagmail", [&] { dagmail(g, herhalingen(7)); }},
            {"jaarwissel", [&] { goed &= jaarwissel(g, herhalingen(6)); }},
            {"lesblad", [&] { lesblad(g, herhalingen(7), false); }},
            {"lesbladbibliotheek", [&] { lesblad(g, herhalingen(7), true); }},
        };
        for (const auto& [naam, rij] : rijen) {
            if (!alleen.isEmpty() && !alleen.split(u',').contains(QLatin1String(naam)))
                continue;
            try {
                rij();
            } catch (const NietKlaar& fout) {
                std::fprintf(stderr, "niet klaar binnen de tijd: %s (%s)\n", fout.what(), qPrintable(g.naam));
                std::fflush(stderr);
                goed = false;
            } catch (const Handverbinding::Fout& fout) {
                std::fprintf(stderr, "de indexstand met de hand: %s (%s)\n", fout.what(), qPrintable(g.naam));
                std::fflush(stderr);
                goed = false;
            }
        }
    }
    app.removeEventFilter(&teller);
    return goed ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1)
        return meetScherm(argc, argv, QString::fromLocal8Bit(argv[1]),
                          argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());

    // Each data set alone, in a process of its own.
    QCoreApplication app(argc, argv);
    bool goed = true;
    for (const QString& soort : {u"zwaar"_s, u"school"_s}) {
        QProcess proces;
        proces.setProcessChannelMode(QProcess::ForwardedChannels);
        proces.start(QCoreApplication::applicationFilePath(), {soort});
        if (!proces.waitForFinished(-1) || proces.exitStatus() != QProcess::NormalExit ||
            proces.exitCode() != 0) {
            std::fprintf(stderr, "de meting op %s faalde\n", qPrintable(soort));
            goed = false;
        }
    }
    std::printf("minimum / mediaan na een keer die opwarmt; het venster %d × %d, offscreen\n",
                venstermaat.width(), venstermaat.height());
    return goed ? 0 : 1;
}

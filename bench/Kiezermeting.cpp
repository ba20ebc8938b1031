// Times the pupil pickers of the main window on the school of bench/Zwaredocent (500 pupils) and on one
// of 5,000 pupils (this school year only, two lessons per enrolment), in the application's own
// process as bench/Schermmeting does, each until the screen is complete (event loop idle, windows
// painted):
// - the recital's participant picker opened from the recital screen, and a tick in it (a click on a
//   pupil's box, on and off in turns) until the programme is stored and the sheet painted;
// - the year plan's pupil picker opened on the year-plan sheet of another pupil each time, and a grade
//   pill switched on and off;
// - "Lesmomenten opvragen" opened from the planner sheet "Voorlopig lesrooster", and a tick on a
//   pupil's address in "Naar wie"; "Lesrooster mailen" from the same sheet, likewise;
// - "Eenmalige les" opened from the lesson-moments list, and a tick on a pupil in "Wie erin zit".
// Each picker runs in a process of its own, which the first process ends when it has not finished
// within its limit (PALVARO_METING_GRENS seconds, 600 unless told): an old build's sheet may take
// minutes. `kiezermeting school|groot [deelnemers|jaarplan|opvragen|roostermail|losseles]` times one in this
// process. The clicks reach the boxes of the build it is compiled against: a list view's rows, or a
// check box per pupil.
#include "Gebeurtenisteller.h"
#include "Meting.h"
#include "Thuismap.h"

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Instellingenvoorkeuren.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Jaarplannen/Jaarplanblad.h"
#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"
#include "Tarsendo/Jaarplannen/Jaarplankiezer.h"
#include "Tarsendo/Jaarplannen/JaarplankopModel.h"
#include "Tarsendo/Jaarplannen/Jaarplannenscherm.h"
#include "Tarsendo/Jaarplannen/JaarplannenschermModel.h"
#include "Tarsendo/Lesmail/Roostermailblad.h"
#include "Tarsendo/Lesmomenten/Lesmomentvraagblad.h"
#include "Tarsendo/Lesmomenten/NieuweLosseLes.h"
#include "Tarsendo/Onderdelen/Kiespil.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Planner/Toewijzing.h"
#include "Tarsendo/Planner/ToewijzingModel.h"
#include "Tarsendo/Toonmomenten/Deelnemerskiezer.h"
#include "Tarsendo/Toonmomenten/DeelnemerskiezerModel.h"
#include "Tarsendo/Toonmomenten/Toonmomenten.h"
#include "Tarsendo/Venster/Applicatie.h"
#include "Tarsendo/Venster/TarsendoApp.h"

#if __has_include("Tarsendo/Onderdelen/Keuzerijlijst.h")
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#define PALVARO_KEUZERIJEN 1
#else
#include <QCheckBox>
#endif

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;
using NietKlaar = Gebeurtenisteller::NietKlaar;

namespace {

const QSize venstermaat(1280, 820);
Gebeurtenisteller* gebeurtenissen = nullptr;

void rust(const QList<QWidget*>& vensters, const std::function<bool()>& klaar, const char* wat) {
    // An old build's sheet may take minutes: the first process ends this one when it has waited enough.
    gebeurtenissen->rust(vensters, klaar, wat, 24 * 3600 * 1000);
}

void naar(Zijbalkkeuze keuze) {
    scherm()->zetKeuze(keuze);
    rust(
        {hoofdvenster()}, [keuze] { return scherm()->keuze() == keuze; }, "de bestemming");
}

Zwaredocent::Omvang omvang(bool groot) {
    Zwaredocent::Omvang o = Zwaredocent::school(kleineMeting());
    if (groot) {
        o.leerlingen = kleineMeting() ? 300 : 5000;
        o.schooljaren = 1;
        o.lessenPerInschrijving = 2;
        o.repertoirePerInschrijving = 1;
    }
    return o;
}

QString schooltekst(const Administratie& a) {
    return u"school van %1 leerlingen"_s.arg(a.leerlingen().size());
}

// The recital's participants: opened from the recital screen, closed off the clock; then a pupil's box
// clicked on and off in turns.
bool deelnemers(Administratie& a, int keer) {
    Activiteit concert;
    concert.id = u"METING-CONCERT"_s;
    concert.soort = Activiteit::Soort::toonmoment;
    concert.titel = u"Lenteconcert"_s;
    concert.datum = QDateTime::currentDateTimeUtc().addDays(10);
    concert.einde = concert.datum.addSecs(7200);
    concert.schooljaar = Activiteit::schooljaarVan(concert.datum);
    a.bewaarActiviteit(concert);
    naar(Zijbalkkeuze::toonmomenten);
    Toonmomenten* toonmomenten = getoond<Toonmomenten>(hoofdvenster());
    if (!toonmomenten)
        throw NietKlaar("het scherm van de toonmomenten");
    QList<double> openen;
    QPointer<Deelnemerskiezer> kiezer;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        if (kiezer) {
            kiezer->accept();
            rust(
                {hoofdvenster()}, [&] { return !kiezer && !toonmomenten->model().leerlingenVoor(); },
                "de gesloten deelnemerskiezer");
        }
        klok.start();
        toonmomenten->model().kiesDeelnemers(concert);
        rust(
            {hoofdvenster()}, [&] { return (kiezer = zichtbaar<Deelnemerskiezer>()) != nullptr; },
            "de deelnemerskiezer");
        rust(
            {hoofdvenster(), kiezer}, [] { return true; }, "de getekende deelnemerskiezer");
        if (h > 0)
            openen.append(ms(klok));
    }
    const qsizetype kandidaten = kiezer->model().kandidaten().size();
    bool goed = klopt(kandidaten >= a.leerlingen().size() * 9 / 10, "de kiezer toont niet alle leerlingen");
    meldRij(
        u"deelnemerskiezer openen vanuit de toonmomenten tot getekend; %1 kandidaten, %2"_s.arg(kandidaten)
            .arg(schooltekst(a)),
        openen, {}, u"< 200 ms / < 1 s"_s);

    QList<double> vinken;
    const QList<Toondeelnemer> getoond = kiezer->model().getoond();
    for (int h = 0; h <= 2 * keer + 1; ++h) {
        const QString id = getoond.at(h / 2 % 4).id;
        const bool aan = !kiezer->model().neemtDeel(id);
        klok.start();
#ifdef PALVARO_KEUZERIJEN
        Keuzerijlijst* lijst = kiezer->lijst();
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->deelvak(id, 0).center());
#else
        kiezer->vinkjes().at(h / 2 % 4)->click();
#endif
        rust(
            {kiezer}, [&] { return kiezer->model().neemtDeel(id) == aan; }, "het vinkje");
        if (h > 1)
            vinken.append(ms(klok));
    }
    goed &= klopt(kiezer->deelnemerstekst()->text() == u"0 deelnemers"_s, "de vinkjes staan niet terug uit");
    meldRij(u"deelnemerskiezer: een vinkje aan of uit tot bewaard en getekend; %1"_s.arg(schooltekst(a)),
            vinken, {}, u"< 16 ms / < 50 ms"_s);
    kiezer->accept();
    rust(
        {hoofdvenster()}, [&] { return !kiezer; }, "de gesloten deelnemerskiezer");
    return goed;
}

// The year plan's pupil picker in the year-plans area, opened on the sheet of another pupil each time
// (a choice in it makes a new sheet, whose picker starts closed), the sheet made off the clock; then a
// grade pill switched on and off in turns while it is open.
bool jaarplan(Administratie& a, int keer) {
    naar(Zijbalkkeuze::jaarplannen);
    const auto scherm = [] { return getoond<Jaarplannenscherm>(hoofdvenster()); };
    const auto kiezer = [&]() -> Jaarplankiezer* {
        return scherm() && scherm()->blad() ? scherm()->blad()->kiezer() : nullptr;
    };
    rust(
        {hoofdvenster()}, [&] { return kiezer() != nullptr; }, "de jaarplankiezer");
    // The picker's entries are made when it opens: the enrolments it offers, from the store.
    const QList<Inschrijving> keuzes = JaarplankopModel::jaarplaninschrijvingen(a);
    if (keuzes.size() < 2)
        throw NietKlaar("twee inschrijvingen met een jaarplan");
    QList<double> openen;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        const QString id = keuzes.at(h % 2).id;
        scherm()->model().kies(id);
        rust(
            {hoofdvenster()}, [&] { return kiezer() && scherm()->blad()->model().inschrijving().id == id; },
            "het jaarplan");
        Jaarplankiezer* k = kiezer();
        klok.start();
        QTest::mouseClick(k->knop(), Qt::LeftButton);
        rust(
            {hoofdvenster(), k->popover()}, [&] { return k->popover()->isVisible(); }, "de jaarplankiezer");
        if (h > 0)
            openen.append(ms(klok));
        if (h < keer) {
            k->model().zetOpen(false);
            rust(
                {hoofdvenster()}, [&] { return !k->popover()->isVisible(); }, "de gesloten jaarplankiezer");
        }
    }
    Jaarplankiezer* k = kiezer();
    bool goed =
        klopt(k->model().keuzes().size() == keuzes.size(), "de kiezer biedt niet alle leerlingen aan");
    meldRij(u"jaarplankiezer openen op het jaarplan van een andere leerling tot getekend; %1 keuzes, %2"_s
                .arg(keuzes.size())
                .arg(schooltekst(a)),
            openen, {}, u"< 200 ms / < 1 s"_s);

    QList<double> pillen;
    Kiespil* pil = k->graadpillen().constFirst();
    for (int h = 0; h <= 2 * keer + 1; ++h) {
        const bool aan = !pil->isChecked();
        klok.start();
        QTest::mouseClick(pil, Qt::LeftButton);
        rust(
            {k->popover()}, [&] { return k->model().graadAan(2) == aan; }, "de graadpil");
        if (h > 1)
            pillen.append(ms(klok));
    }
    goed &= klopt(!pil->isChecked(), "de graadpil staat niet terug uit");
    meldRij(u"jaarplankiezer: een graadpil aan of uit tot getekend; %1"_s.arg(schooltekst(a)), pillen, {},
            u"< 16 ms / < 50 ms"_s);
    k->model().zetOpen(false);
    return goed;
}

// "Lesmomenten opvragen" from the planner sheet: opened, closed off the clock; then a pupil's address
// in "Naar wie" clicked off and on in turns.
bool opvragen(Administratie& a, int keer) {
    scherm()->model().wijzig([](HoofdSchermModel::Stand& st) { st.voorlopigLesrooster = true; });
    QPointer<Toewijzing> planner;
    rust(
        {hoofdvenster()}, [&] { return (planner = qobject_cast<Toewijzing*>(scherm()->blad())) != nullptr; },
        "het voorlopige lesrooster");
    QList<double> openen;
    QPointer<Lesmomentvraagblad> blad;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        if (blad) {
            blad->reject();
            rust(
                {hoofdvenster(), planner}, [&] { return !blad && !planner->model().opvragen(); },
                "het gesloten vraagblad");
        }
        klok.start();
        planner->model().zetOpvragen(true);
        rust(
            {hoofdvenster(), planner}, [&] { return (blad = zichtbaar<Lesmomentvraagblad>()) != nullptr; },
            "Lesmomenten opvragen");
        rust(
            {hoofdvenster(), planner, blad}, [] { return true; }, "het getekende vraagblad");
        // Each on its own line too: of a build that is ended for taking too long, what it did.
        std::fprintf(stderr, "Lesmomenten opvragen %d geopend na %.0f ms\n", h, ms(klok));
        if (h > 0)
            openen.append(ms(klok));
    }
    const qsizetype aantal = blad->model().deelnemers().size();
    bool goed = klopt(aantal >= a.leerlingen().size() * 9 / 10, "het vraagblad toont niet alle leerlingen");
    meldRij(
        u"Lesmomenten opvragen vanuit het voorlopig lesrooster tot getekend; %1 leerlingen, %2"_s.arg(aantal)
            .arg(schooltekst(a)),
        openen, {}, u"< 200 ms / < 1 s"_s);

    QList<double> vinken;
    const QList<Lesmomentvraagdeelnemer> deelnemers = blad->model().deelnemers();
    for (int h = 0; h <= 2 * keer + 1; ++h) {
        const Lesmomentvraagdeelnemer& d = deelnemers.at(h / 2 % 4);
        const QString contact = d.adressen.constFirst().id;
        const bool aan = !blad->model().gekozen().contains(contact);
        klok.start();
#ifdef PALVARO_KEUZERIJEN
        Keuzerijlijst* lijst = blad->naarlijst();
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->deelvak(d.id, 0).center());
#else
        blad->findChild<QCheckBox*>(u"adres-"_s + contact)->click();
#endif
        rust(
            {blad}, [&] { return blad->model().gekozen().contains(contact) == aan; }, "het adres");
        if (h > 1)
            vinken.append(ms(klok));
    }
    meldRij(u"Lesmomenten opvragen: een adres aan of uit tot getekend; %1"_s.arg(schooltekst(a)), vinken, {},
            u"< 16 ms / < 50 ms"_s);
    blad->reject();
    rust(
        {hoofdvenster(), planner}, [&] { return !blad; }, "het gesloten vraagblad");
    planner->reject();
    rust(
        {hoofdvenster()}, [&] { return !planner; }, "het gesloten voorlopige lesrooster");
    return goed;
}

// "Lesrooster mailen" from the planner sheet: opened, closed off the clock; then a pupil's address in
// "Naar wie" clicked off and on in turns.
bool roostermail(Administratie& a, int keer) {
    scherm()->model().wijzig([](HoofdSchermModel::Stand& st) { st.voorlopigLesrooster = true; });
    QPointer<Toewijzing> planner;
    rust(
        {hoofdvenster()}, [&] { return (planner = qobject_cast<Toewijzing*>(scherm()->blad())) != nullptr; },
        "het voorlopige lesrooster");
    QList<double> openen;
    QPointer<Roostermailblad> blad;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        if (blad) {
            blad->reject();
            rust(
                {hoofdvenster(), planner}, [&] { return !blad && !planner->model().roostermailen(); },
                "het gesloten roostermailblad");
        }
        klok.start();
        planner->model().zetRoostermailen(true);
        rust(
            {hoofdvenster(), planner}, [&] { return (blad = zichtbaar<Roostermailblad>()) != nullptr; },
            "Lesrooster mailen");
        rust(
            {hoofdvenster(), planner, blad}, [] { return true; }, "het getekende roostermailblad");
        if (h > 0)
            openen.append(ms(klok));
    }
    const QList<Roosterdeelnemer> deelnemers = blad->model().deelnemers();
    bool goed =
        klopt(deelnemers.size() >= a.leerlingen().size() * 9 / 10, "het blad toont niet alle leerlingen");
    meldRij(u"Lesrooster mailen vanuit het voorlopig lesrooster tot getekend; %1 leerlingen, %2"_s
                .arg(deelnemers.size())
                .arg(schooltekst(a)),
            openen, {}, u"< 200 ms / < 1 s"_s);

    QList<double> vinken;
    for (int h = 0; h <= 2 * keer + 1; ++h) {
        const Roosterdeelnemer& d = deelnemers.at(h / 2 % 4);
        const QString contact = d.adressen.constFirst().id;
        const bool aan = !blad->model().isGekozen(contact);
        klok.start();
#ifdef PALVARO_KEUZERIJEN
        Keuzerijlijst* lijst = blad->naarlijst();
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->deelvak(d.id, 0).center());
#else
        blad->findChild<QCheckBox*>(u"adres-"_s + contact)->click();
#endif
        rust(
            {blad}, [&] { return blad->model().isGekozen(contact) == aan; }, "het adres");
        if (h > 1)
            vinken.append(ms(klok));
    }
    meldRij(u"Lesrooster mailen: een adres aan of uit tot getekend; %1"_s.arg(schooltekst(a)), vinken, {},
            u"< 16 ms / < 50 ms"_s);
    blad->reject();
    rust(
        {hoofdvenster(), planner}, [&] { return !blad; }, "het gesloten roostermailblad");
    planner->reject();
    rust(
        {hoofdvenster()}, [&] { return !planner; }, "het gesloten voorlopige lesrooster");
    return goed;
}

// "Eenmalige les" from the lesson-moments list: opened, closed off the clock; then a pupil's box in
// "Wie erin zit" clicked on and off in turns.
bool losseLes(Administratie& a, int keer) {
    naar(Zijbalkkeuze::lesmomenten);
    QList<double> openen;
    QPointer<NieuweLosseLes> blad;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        if (blad) {
            blad->reject();
            rust(
                {hoofdvenster()}, [&] { return !blad && !scherm()->blad(); }, "het gesloten blad");
        }
        klok.start();
        scherm()->model().wijzig([](HoofdSchermModel::Stand& st) { st.nieuweLosseLes = true; });
        rust(
            {hoofdvenster()}, [&] { return (blad = zichtbaar<NieuweLosseLes>()) != nullptr; },
            "Eenmalige les");
        rust(
            {hoofdvenster(), blad}, [] { return true; }, "het getekende blad");
        if (h > 0)
            openen.append(ms(klok));
    }
    const QList<NieuweLosseLesModel::Kandidaat> kandidaten = blad->model().kandidaten();
    bool goed =
        klopt(kandidaten.size() >= a.leerlingen().size() * 9 / 10, "het blad toont niet alle leerlingen");
    meldRij(
        u"Eenmalige les openen vanuit de lesmomenten tot getekend; %1 kandidaten, %2"_s.arg(kandidaten.size())
            .arg(schooltekst(a)),
        openen, {}, u"< 200 ms / < 1 s"_s);

    QList<double> vinken;
    for (int h = 0; h <= 2 * keer + 1; ++h) {
        const QString id = kandidaten.at(h / 2 % 4).inschrijving.id;
        const bool aan = !blad->model().gekozen().contains(id);
        klok.start();
#ifdef PALVARO_KEUZERIJEN
        Keuzerijlijst* lijst = blad->lijst();
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->deelvak(id, 0).center());
#else
        blad->vinkjes().at(h / 2 % 4)->click();
#endif
        rust(
            {blad}, [&] { return blad->model().gekozen().contains(id) == aan; }, "het vinkje");
        if (h > 1)
            vinken.append(ms(klok));
    }
    goed &= klopt(blad->model().gekozen().isEmpty(), "de vinkjes staan niet terug uit");
    meldRij(u"Eenmalige les: een vinkje aan of uit tot getekend; %1"_s.arg(schooltekst(a)), vinken, {},
            u"< 16 ms / < 50 ms"_s);
    blad->reject();
    rust(
        {hoofdvenster()}, [&] { return !blad; }, "het gesloten blad");
    return goed;
}

int meet(int argc, char** argv, bool groot, const QString& rij) {
    Thuismap thuis;
    thuis.gebruikInDitProces();
    QApplication app(argc, argv);
    Applicatie::richIn();
    bool goed = thuis.schrijf(omvang(groot));
    Gebeurtenisteller teller;
    gebeurtenissen = &teller;
    app.installEventFilter(&teller);
    {
        Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
        TarsendoApp palvaro(voorkeuren);
        try {
            teller.openGeladen(palvaro);
            hoofdvenster()->resize(venstermaat);
            hoofdvenster()->activateWindow();
            Administratie& a = *palvaro.werkplek().actief();
            const int keer = herhalingen(7);
            if (rij == u"deelnemers"_s)
                goed &= deelnemers(a, keer);
            else if (rij == u"jaarplan"_s)
                goed &= jaarplan(a, keer);
            else if (rij == u"roostermail"_s)
                goed &= roostermail(a, keer);
            else if (rij == u"losseles"_s)
                goed &= losseLes(a, keer);
            else
                goed &= opvragen(a, keer);
        } catch (const NietKlaar& fout) {
            std::fprintf(stderr, "niet klaar binnen de tijd: %s\n", fout.what());
            goed = false;
        }
    }
    app.removeEventFilter(&teller);
    return goed ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1)
        return meet(argc, argv, QString::fromLocal8Bit(argv[1]) == u"groot"_s,
                    argc > 2 ? QString::fromLocal8Bit(argv[2]) : u"opvragen"_s);
    QCoreApplication app(argc, argv);
    const int grens = qEnvironmentVariableIntValue("PALVARO_METING_GRENS") > 0
                          ? qEnvironmentVariableIntValue("PALVARO_METING_GRENS")
                          : 600;
    bool goed = true;
    for (const QString& school : {u"school"_s, u"groot"_s})
        for (const QString& rij :
             {u"deelnemers"_s, u"jaarplan"_s, u"opvragen"_s, u"roostermail"_s, u"losseles"_s}) {
            QProcess proces;
            proces.setProcessChannelMode(QProcess::ForwardedChannels);
            proces.start(QCoreApplication::applicationFilePath(), {school, rij});
            if (!proces.waitForFinished(grens * 1000)) {
                proces.kill();
                proces.waitForFinished();
                std::printf("%s op de %s: niet klaar binnen %d s\n", qPrintable(rij), qPrintable(school),
                            grens);
                std::fflush(stdout);
                goed = false;
                continue;
            }
            goed &= proces.exitStatus() == QProcess::NormalExit && proces.exitCode() == 0;
        }
    std::printf("minimum / mediaan na een keer die opwarmt; het venster %d × %d, offscreen\n",
                venstermaat.width(), venstermaat.height());
    return goed ? 0 : 1;
}

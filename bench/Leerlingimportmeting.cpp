// The pupil import, in two parts. First the reading of a pupil file as the import sheet does it on every
// change: a generated file of 3,000 rows (new pupils written in several ways, repeats, rows naming a
// stored pupil by Id, refused rows) against a school of 1,500 stored pupils with their enrolments, from
// the text through `csvRijen` to `leesRijen`. Beside it a plain loop over the same text through
// `csvRijen` that reads every cell once: the least any reading of the file costs. The sheet runs it
// synchronously, so it must stay well under a second.
// Then the save in the real main window, each size in a process and home of its own: a file of 500 and
// one of 10,000 new pupils, each with an enrolment, read into the sheet "Leerlingen importeren" over the
// school (500 pupils, ten years, 40 hours, 2,000 works) with "Vandaag" open, timed from the click on
// the import button until the store holds every pupil and enrolment, the repository took them, the
// event loop is idle and the windows are painted. Beside it the same documents batch-written by hand
// into the school's database before the application opens it. Between the runs the new pupils are
// deleted again, off the clock. `leerlingimportmeting bewaren N` times N pupils alone.
// Last, the same for 4,000 year-plan templates read from a spreadsheet on the settings page
// "Jaarplannen": from the file chosen in its picker until the store and the repository hold every
// template and the page shows what it read; `leerlingimportmeting sjablonen N` times N alone.
#include "Gebeurtenisteller.h"
#include "Handbatch.h"
#include "Meting.h"
#include "Thuismap.h"

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Vakkencatalogus.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Basis/Instellingenvoorkeuren.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Jaarplansjabloonbestand.h"
#include "Kern/Leerlingen/Leerlingimport.h"
#include "Kern/Leerlingen/Leerlingrijen.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Importeren/Importscherm.h"
#include "Tarsendo/Importeren/ImportschermModel.h"
#include "Tarsendo/Instellingen/Instelling.h"
#include "Tarsendo/Instellingen/Jaarplaninstellingen.h"
#include "Tarsendo/Jaarplannen/JaarplaninstellingenModel.h"
#include "Tarsendo/Venster/Applicatie.h"
#include "Wolk/Wolkapp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include <cstdlib>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// An academy with the subjects, target groups and grades that the rows of a pupil file name.
Academie meetacademie(const QString& id, const QString& naam) {
    Academie a;
    a.id = id;
    a.naam = naam;
    const QList<Academie::Instrument>& vakken = Vakkencatalogus::alleVakken();
    a.instrumenten = vakken.first(30);
    a.doelgroepen = {{u"jongere"_s, u"Jongeren"_s}, {u"volwassene"_s, u"Volwassenen"_s}};
    for (qint64 g = 1; g <= 4; ++g) {
        Academie::GraadDefinitie graad;
        graad.graad = g;
        graad.leerjaren.insert(u"jongere"_s, {{g, 1}, {g, 2}, {g, 3}});
        graad.leerjaren.insert(u"volwassene"_s, {{g, 1}, {g, 2}});
        a.graden.append(graad);
    }
    a.opties = {{u"podium"_s, u"Podium"_s, {u"jongere"_s}, {2, 1}}};
    return a;
}

// The save in the main window -------------------------------------------------------------------------

using NietKlaar = Gebeurtenisteller::NietKlaar;

// Counts the events as its base does, and keeps the longest stretch between two of them while it
// watches: how long the window answered nothing.
class Stiltemeter : public Gebeurtenisteller {
public:
    bool kijkt = false;
    double langste = 0;

    void begin() {
        m_klok.start();
        m_vorige = 0;
        langste = 0;
        kijkt = true;
    }
    bool eventFilter(QObject* ontvanger, QEvent* gebeurtenis) override {
        if (kijkt) {
            const qint64 nu = m_klok.nsecsElapsed();
            langste = std::max(langste, double(nu - m_vorige) / 1e6);
            m_vorige = nu;
        }
        return Gebeurtenisteller::eventFilter(ontvanger, gebeurtenis);
    }

private:
    QElapsedTimer m_klok;
    qint64 m_vorige = 0;
};

// `aantal` new pupils of the academy, each with a subject, a grade and a target group, so each gets an
// enrolment; no name is one of the school's.
QString nieuweLeerlingen(const Academie& academie, int aantal) {
    const QStringList voornamen{u"Lotte"_s, u"Milan"_s, u"No\u00E9mie"_s, u"Jan-Piet"_s, u"Lien"_s, u"Bo"_s};
    QStringList tekst{u"Academie;Familienaam;Voornaam;Geboortedatum;Vak;Leerjaar;Doelgroep;E-mailadressen;"
                      u"Telefoonnummers;Straat;Nummer;Postcode;Gemeente"_s};
    for (int r = 0; r < aantal; ++r)
        tekst.append(QStringList{academie.naam, u"Ingelezen %1"_s.arg(r, 5, 10, QChar(u'0')),
                                 voornamen.at(r % voornamen.size()),
                                 u"%1/%2/2012"_s.arg(1 + r % 28).arg(1 + r % 12),
                                 academie.instrumenten.at(r % academie.instrumenten.size()).naam,
                                 u"%1,%2"_s.arg(1 + r % 4).arg(1 + r % 2), u"Jongeren"_s,
                                 u"kind%1@voorbeeld.be, ouders%1@voorbeeld.be"_s.arg(r), u"0470 12 34 56"_s,
                                 u"Dorpsstraat"_s, QString::number(r), u"9999"_s, u"Voorbeeldegem"_s}
                         .join(u';'));
    return tekst.join(u'\n');
}

// The documents the import writes for that file: each new pupil, then its enrolment with its name.
QList<Handdocument> importdocumenten(const QString& wortel, const QString& tekst, const Academie& academie) {
    const QList<QStringList> tabel = csvRijen(tekst);
    const Leerlingimport::Resultaat resultaat = Leerlingimport::leesRijen(
        tabel.mid(1), Leerlingimport::voorgesteldeToewijzing(tabel.first(), Leerlingimport::kolommen()),
        {academie}, Schooljaar::vanVandaag(), true, {}, {}, 2);
    QList<Handdocument> documenten;
    for (const Leerlingimport::Ingelezen& nieuw : resultaat.nieuwe) {
        documenten.append({wortel + u"leerlingen/"_s + nieuw.leerling.id, nieuw.leerling.naarDocument()});
        if (std::optional<Inschrijving> inschrijving = nieuw.inschrijving) {
            inschrijving->leerlingnaam = nieuw.leerling.volledigeNaam();
            documenten.append(
                {wortel + u"inschrijvingen/"_s + inschrijving->id, inschrijving->naarDocument()});
        }
    }
    return documenten;
}

// The same documents batch-written by hand into the school's database, each run deleted again.
std::optional<QList<double>> metDeHand(const QString& datamap, const QString& tekst, const Academie& academie,
                                       int keer) {
    Aanmeldclient aanmelding(datamap, 1000);
    Documentdatabank db(datamap, &aanmelding);
    const QString wortel = u"leerkrachten/"_s + aanmelding.huidigeUid() + u'/';
    // The school's academy gets the subjects, groups and grades of the file, for both sides.
    if (!schrijfInBatches(db, {{wortel + u"academies/"_s + academie.id, academie.naarDocument()}}))
        return std::nullopt;
    const QList<Handdocument> documenten = importdocumenten(wortel, tekst, academie);
    QList<double> tijden;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        klok.start();
        if (!schrijfInBatches(db, documenten))
            return std::nullopt;
        const double tijd = ms(klok);
        if (h > 0)
            tijden.append(tijd);
        if (!schrijfInBatches(db, alsVerwijdering(documenten)))
            return std::nullopt;
    }
    wacht(db.beeindig());
    return tijden;
}

// The stored documents of a collection of the account, counted by the application's own database.
qint64 inDeDatabank(const QString& collectie) {
    Documentdatabank& db = Wolkapp::standaard()->databank();
    const QString uid = Wolkapp::standaard()->aanmelding().huidigeUid();
    return wacht(db.collectie(u"leerkrachten/"_s + uid + u'/' + collectie).tel());
}

// "Leerlingen importeren" over "Vandaag" on the school, the file read and its preview shown, then the
// import button clicked and timed until every pupil is in the store and the repository.
bool bewarenOpHetScherm(int argc, char** argv, int aantal) {
    Thuismap thuis;
    thuis.gebruikInDitProces();
    QApplication app(argc, argv);
    Applicatie::richIn();
    if (!thuis.schrijf(Zwaredocent::school(kleineMeting())))
        return false;
    const int keer = aantal > 1000 ? herhalingen(3) : herhalingen(5);
    const Academie academie = meetacademie(u"academie-000000"_s, u"Academie A"_s);
    const QString tekst = nieuweLeerlingen(academie, aantal);
    QTemporaryDir map;
    const QString pad = map.filePath(u"leerlingen.csv"_s);
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(tekst.toUtf8()) < 0)
        return klopt(false, "het leerlingenbestand");
    bestand.close();
    const std::optional<QList<double>> hand =
        metDeHand(qEnvironmentVariable("XDG_DATA_HOME") + u"/Palvaro"_s, tekst, academie, keer);
    if (!hand)
        return klopt(false, "de documenten met de hand geschreven");

    Stiltemeter teller;
    app.installEventFilter(&teller);
    bool goed = true;
    {
        Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
        TarsendoApp palvaro(voorkeuren);
        try {
            teller.openGeladen(palvaro);
            hoofdvenster()->resize(1280, 820);
            teller.rust(
                {hoofdvenster()}, [] { return true; }, "het venster op zijn maat");
            Administratie& a = *scherm()->administratie();
            QSet<QString> school;
            for (const Leerling& l : a.leerlingen())
                school.insert(l.id);
            const qsizetype inschrijvingenVoor = a.inschrijvingen().size();
            const qint64 opgeslagenVoor = inDeDatabank(u"leerlingen"_s);
            QList<double> tijden;
            double stilte = 0;
            QElapsedTimer klok;
            for (int h = 0; h <= keer; ++h) {
                scherm()->model().wijzig([](HoofdSchermModel::Stand& st) { st.importeren = true; });
                QPointer<Importscherm> blad = qobject_cast<Importscherm*>(scherm()->blad());
                if (!blad)
                    throw NietKlaar("het blad Leerlingen importeren");
                const QList<QWidget*> vensters{hoofdvenster(), blad};
                ImportschermModel& model = *blad->model();
                if (!model.leesBestand(pad))
                    throw NietKlaar("het gelezen bestand");
                model.verwerkTekst();
                teller.rust(
                    vensters, [&] { return model.kanNaarVoorbeeld(); }, "de kolommen");
                model.naarVoorbeeld();
                teller.rust(
                    vensters, [&] { return model.kanImporteren(); }, "het voorbeeld");
                auto* knop = blad->findChild<QAbstractButton*>(u"verder"_s);
                if (!knop || knop->text() != u"%1 aanmaken"_s.arg(aantal))
                    throw NietKlaar("de knop die de leerlingen aanmaakt");
                klok.start();
                teller.begin();
                QTest::mouseClick(knop, Qt::LeftButton);
                teller.rust(
                    vensters,
                    [&] {
                        return model.stap() == ImportschermModel::Stap::gedaan &&
                               a.leerlingen().size() == school.size() + aantal &&
                               a.inschrijvingen().size() == inschrijvingenVoor + aantal;
                    },
                    "de bewaarde leerlingen", 900000);
                const double tijd = ms(klok);
                teller.kijkt = false;
                if (h > 0)
                    stilte = std::max(stilte, teller.langste);
                if (h > 0) // the first warms the caches
                    tijden.append(tijd);
                goed &= klopt(inDeDatabank(u"leerlingen"_s) == opgeslagenVoor + aantal,
                              "de databank houdt niet elke nieuwe leerling");
                // Off the clock: the sheet closed and the new pupils deleted again.
                blad->reject();
                QList<Handdocument> weg;
                const QString wortel =
                    u"leerkrachten/"_s + Wolkapp::standaard()->aanmelding().huidigeUid() + u'/';
                QSet<QString> nieuw;
                for (const Leerling& l : a.leerlingen())
                    if (!school.contains(l.id)) {
                        nieuw.insert(l.id);
                        weg.append({wortel + u"leerlingen/"_s + l.id, std::nullopt});
                    }
                for (const Inschrijving& i : a.inschrijvingen())
                    if (nieuw.contains(i.leerlingId))
                        weg.append({wortel + u"inschrijvingen/"_s + i.id, std::nullopt});
                goed &= schrijfInBatches(Wolkapp::standaard()->databank(), weg);
                teller.rust(
                    {hoofdvenster()},
                    [&] {
                        return !blad && a.leerlingen().size() == school.size() &&
                               a.inschrijvingen().size() == inschrijvingenVoor;
                    },
                    "de school zonder de nieuwe leerlingen", 900000);
            }
            meldRij(
                u"%1 nieuwe leerlingen importeren (%2 documenten) met Vandaag open, klik tot store en "
                u"databank ze houden en getekend (langste stilte %3 ms), vs dezelfde documenten met de hand "
                u"in batches; school van %4"_s.arg(aantal)
                    .arg(2 * aantal)
                    .arg(stilte, 0, 'f', 0)
                    .arg(school.size()),
                tijden, *hand, aantal > 1000 ? u"< 10 s"_s : u"≤ 5× met de hand"_s);
        } catch (const NietKlaar& fout) {
            std::fprintf(stderr, "niet klaar binnen de tijd: %s\n", fout.what());
            goed = false;
        }
    }
    app.removeEventFilter(&teller);
    return goed;
}

// The year-plan templates -----------------------------------------------------------------------------

// A spreadsheet of `aantal` templates, two items each; no name is one of the school's.
QString sjablonenblad(int aantal) {
    QStringList kop;
    for (const Jaarplansjabloonbestand::Kolom kolom : Jaarplansjabloonbestand::alleKolommen)
        kop.append(Jaarplansjabloonbestand::koptekst(kolom));
    QList<QStringList> rijen{kop};
    const QList<Academie::Instrument>& vakken = Vakkencatalogus::alleVakken();
    for (int s = 0; s < aantal; ++s) {
        const QString naam = u"Ingelezen sjabloon %1"_s.arg(s, 5, 10, QChar(u'0'));
        const QString leerjaar = u"%1.%2"_s.arg(1 + s % 4).arg(1 + s % 3);
        rijen.append({naam, vakken.at(s % vakken.size()).naam, leerjaar,
                      s % 2 ? u"Volwassenen"_s : u"Jongeren"_s, QString(), u"Toonladders"_s,
                      u"1ste trimester"_s, QString(), u"Stap voor stap"_s, QString(), u"Rustig beginnen"_s});
        rijen.append({naam, QString(), QString(), QString(), QString(), u"Voordrachtstuk"_s,
                      u"3de trimester"_s, QString(), QString(), QString(), QString()});
    }
    return csvTekst(rijen);
}

// The same templates batch-written by hand into the school's database, each run deleted again.
std::optional<QList<double>> sjablonenMetDeHand(const QString& datamap, const QString& tekst, int keer) {
    Aanmeldclient aanmelding(datamap, 1000);
    Documentdatabank db(datamap, &aanmelding);
    const QString wortel = u"leerkrachten/"_s + aanmelding.huidigeUid() + u"/jaarplansjablonen/"_s;
    const Doelenbron zonderDoelen;
    const Jaarplansjabloonbestand::Uitkomst uitkomst =
        Jaarplansjabloonbestand::lees(tekst.toUtf8(), zonderDoelen);
    const auto* inlezing = std::get_if<Jaarplansjabloonbestand::Inlezing>(&uitkomst);
    if (!inlezing)
        return std::nullopt;
    QList<Handdocument> documenten;
    for (const Jaarplansjabloon& sjabloon : inlezing->sjablonen)
        documenten.append({wortel + sjabloon.id, sjabloon.naarDocument()});
    QList<double> tijden;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        klok.start();
        if (!schrijfInBatches(db, documenten))
            return std::nullopt;
        const double tijd = ms(klok);
        if (h > 0)
            tijden.append(tijd);
        if (!schrijfInBatches(db, alsVerwijdering(documenten)))
            return std::nullopt;
    }
    wacht(db.beeindig());
    return tijden;
}

// The settings page "Jaarplannen" over "Vandaag" on the school, the spreadsheet chosen in its file
// picker and timed until every template is in the store and the repository and the page shows its
// message.
bool sjablonenOpHetScherm(int argc, char** argv, int aantal) {
    Thuismap thuis;
    thuis.gebruikInDitProces();
    QApplication app(argc, argv);
    Applicatie::richIn();
    if (!thuis.schrijf(Zwaredocent::school(kleineMeting())))
        return false;
    const int keer = herhalingen(5);
    const QString tekst = sjablonenblad(aantal);
    QTemporaryDir map;
    const QString pad = map.filePath(u"sjablonen.csv"_s);
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(tekst.toUtf8()) < 0)
        return klopt(false, "het rekenblad");
    bestand.close();
    const std::optional<QList<double>> hand =
        sjablonenMetDeHand(qEnvironmentVariable("XDG_DATA_HOME") + u"/Palvaro"_s, tekst, keer);
    if (!hand)
        return klopt(false, "de sjablonen met de hand geschreven");

    Stiltemeter teller;
    app.installEventFilter(&teller);
    bool goed = true;
    {
        Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
        TarsendoApp palvaro(voorkeuren);
        try {
            teller.openGeladen(palvaro);
            hoofdvenster()->resize(1280, 820);
            teller.rust(
                {hoofdvenster()}, [] { return true; }, "het venster op zijn maat");
            Administratie& a = *scherm()->administratie();
            const qsizetype voor = a.jaarplansjablonen().size();
            const qint64 opgeslagenVoor = inDeDatabank(u"jaarplansjablonen"_s);
            scherm()->model().naarInstelling(Instelling::jaarplannen, std::nullopt);
            const auto pagina = [] {
                for (Jaarplaninstellingen* p : hoofdvenster()->findChildren<Jaarplaninstellingen*>())
                    if (p->isVisible())
                        return p;
                return static_cast<Jaarplaninstellingen*>(nullptr);
            };
            teller.rust(
                {hoofdvenster()}, [&] { return pagina() != nullptr; }, "de pagina Jaarplannen");
            QList<double> tijden;
            double stilte = 0;
            QElapsedTimer klok;
            for (int h = 0; h <= keer; ++h) {
                QPointer<Jaarplaninstellingen> p = pagina();
                p->model().vraagInlezen();
                teller.rust(
                    {hoofdvenster()},
                    [&] { return p && p->bestandskiezer() && p->bestandskiezer()->isVisible(); },
                    "de bestandskiezer");
                // As a teacher picks it: the name in the dialog's field, then its Open button.
                QFileDialog* kiezer = p->bestandskiezer();
                auto* naamveld = kiezer->findChild<QLineEdit*>(u"fileNameEdit"_s);
                if (!naamveld)
                    throw NietKlaar("het naamveld van de bestandskiezer");
                kiezer->selectFile(pad);
                naamveld->setText(QFileInfo(pad).fileName());
                klok.start();
                teller.begin();
                static_cast<QDialog*>(kiezer)->accept();
                teller.rust(
                    {hoofdvenster()},
                    [&] {
                        return p && p->melding() && p->melding()->isVisible() &&
                               a.jaarplansjablonen().size() == voor + aantal &&
                               inDeDatabank(u"jaarplansjablonen"_s) == opgeslagenVoor + aantal;
                    },
                    "de bewaarde sjablonen", 900000);
                const double tijd = ms(klok);
                teller.kijkt = false;
                if (h > 0) { // the first warms the caches
                    stilte = std::max(stilte, teller.langste);
                    tijden.append(tijd);
                }
                goed &= klopt(p->melding()->text().startsWith(u"%1 sjablonen ingelezen"_s.arg(aantal)),
                              "de melding van het inlezen");
                // Off the clock: the message closed and the new templates deleted again.
                p->melding()->accept();
                const QString wortel = u"leerkrachten/"_s + Wolkapp::standaard()->aanmelding().huidigeUid() +
                                       u"/jaarplansjablonen/"_s;
                QList<Handdocument> weg;
                for (const Jaarplansjabloon& s : a.jaarplansjablonen())
                    if (s.naam.startsWith(u"Ingelezen sjabloon "_s))
                        weg.append({wortel + s.id, std::nullopt});
                goed &= schrijfInBatches(Wolkapp::standaard()->databank(), weg);
                teller.rust(
                    {hoofdvenster()},
                    [&] { return p && !p->melding() && a.jaarplansjablonen().size() == voor; },
                    "de school zonder de nieuwe sjablonen", 900000);
            }
            meldRij(u"%1 jaarplansjablonen uit een rekenblad inlezen met Vandaag open, bestand gekozen tot "
                    u"store en databank ze houden, melding getekend (langste stilte %2 ms), vs dezelfde "
                    u"documenten met de hand in batches"_s.arg(aantal)
                        .arg(stilte, 0, 'f', 0),
                    tijden, *hand, u"≤ 5× met de hand"_s);
        } catch (const NietKlaar& fout) {
            std::fprintf(stderr, "niet klaar binnen de tijd: %s\n", fout.what());
            goed = false;
        }
    }
    app.removeEventFilter(&teller);
    return goed;
}

// The reading ----------------------------------------------------------------------------------------

bool lezen() {
    const bool klein = kleineMeting();
    const int opgeslagen = klein ? 150 : 1500;
    const int rijen = klein ? 300 : 3000;
    const int keer = herhalingen(15);

    std::mt19937 toeval(20261220);
    const Academie academie = meetacademie(u"A"_s, u"Academie Voorbeeldegem"_s);
    const QStringList voornamen{u"Lotte"_s, u"Milan"_s, u"No\u00E9mie"_s, u"Jan-Piet"_s, u"Lien"_s, u"Bo"_s};
    QList<Leerling> leerlingen;
    QList<Inschrijving> inschrijvingen;
    for (int p = 0; p < opgeslagen; ++p) {
        Leerling l;
        l.id = u"P%1"_s.arg(p);
        l.academieId = academie.id;
        l.voornaam = voornamen[p % voornamen.size()];
        l.familienaam = u"Opgeslagen %1"_s.arg(p);
        leerlingen.append(l);
        Inschrijving i;
        i.id = u"I%1"_s.arg(p);
        i.leerlingId = l.id;
        i.schooljaar = Schooljaar{2025};
        i.instrument = academie.instrumenten[p % academie.instrumenten.size()].naam;
        i.doelgroep = u"jongere"_s;
        i.leerjaar = Leerjaar{2, 1};
        inschrijvingen.append(i);
    }

    QStringList tekst{u"Academie;Familienaam;Voornaam;Geboortedatum;Vak;Leerjaar;Doelgroep;Optie;"
                      u"E-mailadressen;Telefoonnummers;Straat;Nummer;Postcode;Gemeente;Id"_s};
    for (int r = 0; r < rijen; ++r) {
        const unsigned soort = toeval() % 10;
        const QString vak = academie.instrumenten[toeval() % academie.instrumenten.size()].naam.toLower();
        const QString voornaam = voornamen[toeval() % voornamen.size()];
        const QString id = soort == 0 ? u"P%1"_s.arg(toeval() % opgeslagen) : QString();
        const QString familienaam = soort == 1   ? u"Opgeslagen %1"_s.arg(toeval() % opgeslagen)
                                    : soort == 2 ? u"Dubbel %1"_s.arg(r % 50)
                                                 : u"Nieuw %1"_s.arg(r);
        const QString academietekst = soort == 3 ? u"Onbekend"_s : (r % 2 ? u"AV"_s : academie.naam);
        const QString leerjaar = soort == 4 ? QString() : u"%1,%2"_s.arg(1 + r % 4).arg(1 + r % 2);
        tekst.append(QStringList{academietekst, familienaam, voornaam,
                                 u"%1/%2/2012"_s.arg(1 + r % 28).arg(1 + r % 12), vak, leerjaar,
                                 r % 3 ? u"Jongeren"_s : u"volwassene"_s, r % 5 ? QString() : u"Podium"_s,
                                 u"kind%1@voorbeeld.be, ouders%1@voorbeeld.be"_s.arg(r), u"0470 12 34 56"_s,
                                 u"Dorpsstraat"_s, QString::number(r), u"9999"_s, u"Voorbeeldegem"_s, id}
                         .join(u';'));
    }
    const QString bestand = tekst.join(u'\n');

    Leerlingimport::Resultaat resultaat;
    const QList<double> tijden = meet(keer, [&] {
        const QList<QStringList> tabel = csvRijen(bestand);
        const QList<qsizetype> toewijzing =
            Leerlingimport::voorgesteldeToewijzing(tabel.first(), Leerlingimport::kolommen());
        resultaat = Leerlingimport::leesRijen(tabel.mid(1), toewijzing, {academie}, Schooljaar{2025}, true,
                                              leerlingen, inschrijvingen, 2);
    });
    qsizetype cellen = 0;
    qsizetype gelezenRijen = 0;
    const QList<double> kaal = meet(keer, [&] {
        cellen = 0;
        const QList<QStringList> tabel = csvRijen(bestand);
        gelezenRijen = tabel.size() - 1;
        for (const QStringList& rij : tabel)
            for (const QString& cel : rij)
                cellen += cel.size();
    });
    const qsizetype verdeeld = resultaat.nieuwe.size() + resultaat.bijwerkingen.size() +
                               resultaat.dubbels.size() + resultaat.ongeldig.size();
    std::printf("nieuw %lld, bijgewerkt %lld, dubbel %lld, geweigerd %lld\n", qint64(resultaat.nieuwe.size()),
                qint64(resultaat.bijwerkingen.size()), qint64(resultaat.dubbels.size()),
                qint64(resultaat.ongeldig.size()));
    if (!klopt(verdeeld == rijen && gelezenRijen == rijen && cellen > 0, "elke rij gelezen") ||
        !klopt(!resultaat.nieuwe.isEmpty() && !resultaat.bijwerkingen.isEmpty() &&
                   !resultaat.dubbels.isEmpty() && !resultaat.ongeldig.isEmpty(),
               "elke soort rij"))
        return false;
    meldRij(u"leerlingbestand lezen, %1 rijen, %2 leerlingen opgeslagen, vs csvRijen alleen"_s.arg(rijen).arg(
                opgeslagen),
            tijden, kaal, u"< 1000 ms"_s);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && qstrcmp(argv[1], "bewaren") == 0)
        return bewarenOpHetScherm(argc, argv, std::atoi(argv[2])) ? 0 : 1;
    if (argc > 2 && qstrcmp(argv[1], "sjablonen") == 0)
        return sjablonenOpHetScherm(argc, argv, std::atoi(argv[2])) ? 0 : 1;
    QCoreApplication app(argc, argv);
    bool goed = lezen();
    // Each size in a process and a home of its own.
    const QList<std::pair<QString, int>> rijen =
        kleineMeting()
            ? QList<std::pair<QString, int>>{{u"bewaren"_s, 20}, {u"bewaren"_s, 60}, {u"sjablonen"_s, 40}}
            : QList<std::pair<QString, int>>{
                  {u"bewaren"_s, 500}, {u"bewaren"_s, 10000}, {u"sjablonen"_s, 4000}};
    for (const auto& [soort, aantal] : rijen) {
        QProcess proces;
        proces.setProcessChannelMode(QProcess::ForwardedChannels);
        proces.start(QCoreApplication::applicationFilePath(), {soort, QString::number(aantal)});
        if (!proces.waitForFinished(-1) || proces.exitStatus() != QProcess::NormalExit ||
            proces.exitCode() != 0) {
            std::fprintf(stderr, "%s %d faalde\n", qPrintable(soort), aantal);
            goed = false;
        }
    }
    return goed ? 0 : 1;
}

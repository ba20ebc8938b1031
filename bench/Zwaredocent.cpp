/*
 * Builds a large but repeatable data set for one music teacher in memory and stores it in the
 * document database. maak() fills the lists in order of dependence: academies, pupils and works
 * first, then for each school year its hours, enrolments, lessons and repertoire, and last the
 * enrolments still waiting for an hour next year. Records point at each other by id, and most ids
 * are running numbers taken from the list sizes, so a list has to be filled before anything refers
 * to it. Variety comes from index arithmetic and two fixed seeds. gebreken() and recordsInBeeld()
 * only read the finished lists, and schrijf() sends them in batches under the teacher's path.
 */
#include "Zwaredocent.h"

#include "Kern/Basis/Kalender.h"
#include "Wolk/Documentdatabank.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <algorithm>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;

namespace {

Schooljaar jaar(qint64 start) {
    Schooljaar s;
    s.startJaar = start;
    return s;
}

// Pads to six digits, so nummer("werk", 12) gives "werk-000012" and ids sort as text in numeric
// order up to 999999.
QString nummer(const QString& voorvoegsel, qsizetype n) {
    return voorvoegsel + u"-%1"_s.arg(n, 6, 10, QChar(u'0'));
}

// Pupils take their names by index: pupil l gets first name l % 12 and family name l / 12 % 10.
// Pupil 0 is Anna Peeters, pupil 12 Anna Janssens, and from pupil 120 the same full names come
// round again, so a name doesn't identify a pupil.
const QStringList voornamen{u"Anna"_s,  u"Bram"_s,  u"Chloë"_s, u"Daan"_s, u"Elise"_s, u"Finn"_s,
                            u"Gitte"_s, u"Hanne"_s, u"Ilias"_s, u"Jana"_s, u"Kobe"_s,  u"Lotte"_s};
const QStringList familienamen{u"Peeters"_s, u"Janssens"_s, u"Maes"_s,     u"Jacobs"_s,  u"Mertens"_s,
                               u"Willems"_s, u"Claes"_s,    u"Goossens"_s, u"Wouters"_s, u"De Smet"_s};
// The pupils' instruments; each of them is also in werkinstrumenten, so the library can hold works
// for every pupil's instrument.
const QStringList instrumenten{u"Piano"_s, u"Viool"_s, u"Gitaar"_s, u"Dwarsfluit"_s, u"Cello"_s};

// What the library is made of.
const QStringList vormen{u"Sonatine"_s, u"Etude"_s,     u"Menuet"_s,    u"Prelude"_s,   u"Wals"_s,
                         u"Nocturne"_s, u"Gavotte"_s,   u"Romance"_s,   u"Mazurka"_s,   u"Rondo"_s,
                         u"Air"_s,      u"Bourrée"_s,   u"Fantasie"_s,  u"Toccata"_s,   u"Ballade"_s,
                         u"Scherzo"_s,  u"Impromptu"_s, u"Sarabande"_s, u"Allemande"_s, u"Polonaise"_s,
                         u"Berceuse"_s, u"Humoreske"_s, u"Serenade"_s,  u"Canzonetta"_s};
const QStringList toonaarden{u"C groot"_s,   u"G groot"_s,  u"D groot"_s,  u"A groot"_s, u"F groot"_s,
                             u"Bes groot"_s, u"Es groot"_s, u"a klein"_s,  u"e klein"_s, u"d klein"_s,
                             u"g klein"_s,   u"c klein"_s,  u"fis klein"_s};
const QStringList componisten{u"Johann Sebastian Bach"_s,
                              u"Georg Friedrich Händel"_s,
                              u"Antonio Vivaldi"_s,
                              u"Joseph Haydn"_s,
                              u"Wolfgang Amadeus Mozart"_s,
                              u"Ludwig van Beethoven"_s,
                              u"Muzio Clementi"_s,
                              u"Friedrich Kuhlau"_s,
                              u"Anton Diabelli"_s,
                              u"Carl Czerny"_s,
                              u"Franz Schubert"_s,
                              u"Robert Schumann"_s,
                              u"Frédéric Chopin"_s,
                              u"Felix Mendelssohn"_s,
                              u"Johannes Brahms"_s,
                              u"Edvard Grieg"_s,
                              u"Pjotr Tsjaikovski"_s,
                              u"Antonín Dvořák"_s,
                              u"Gabriel Fauré"_s,
                              u"Claude Debussy"_s,
                              u"Erik Satie"_s,
                              u"Béla Bartók"_s,
                              u"Dmitri Kabalevski"_s,
                              u"Dmitri Sjostakovitsj"_s,
                              u"Fernando Sor"_s,
                              u"Mauro Giuliani"_s,
                              u"Matteo Carcassi"_s,
                              u"Francisco Tárrega"_s,
                              u"Heitor Villa-Lobos"_s,
                              u"Charles Dancla"_s,
                              u"Oskar Rieding"_s,
                              u"Jean-Baptiste Accolay"_s,
                              u"Friedrich Seitz"_s,
                              u"Jacques Offenbach"_s,
                              u"Joachim Andersen"_s,
                              u"Ernesto Köhler"_s,
                              u"Peter Benoit"_s,
                              u"César Franck"_s,
                              u"Eugène Ysaÿe"_s,
                              u"Jef Van Hoof"_s};
const QStringList arrangeurs{u"Suzuki"_s, u"Paul de Keyser"_s, u"Jos Wuytack"_s, u"Marc Matthys"_s};
const QStringList verzamelingen{u"Album voor de jeugd"_s, u"Eerste stappen"_s,
                                u"Speelboek"_s,           u"Methode deel 1"_s,
                                u"Methode deel 2"_s,      u"Klassieke miniaturen"_s,
                                u"Samenspel voor twee"_s, u"Kerstliederen"_s,
                                u"Filmmuziek"_s,          u"Etudes voor de middelbare graad"_s};
// maakWerken compares the drawn category with "Methode" to decide whether a work gets a number, so
// renaming that entry here alone would leave every work without one.
const QStringList categorieen{u"Solo"_s,        u"Etude"_s,     u"Methode"_s,
                              u"Verzameling"_s, u"Samenspel"_s, u"Begeleiding"_s};
const QStringList trefwoorden{u"barok"_s,  u"klassiek"_s,  u"romantiek"_s,   u"modern"_s,   u"jazz"_s,
                              u"pop"_s,    u"film"_s,      u"toonladders"_s, u"techniek"_s, u"voordracht"_s,
                              u"examen"_s, u"samenspel"_s, u"kerst"_s,       u"legato"_s,   u"staccato"_s};
const QStringList werkinstrumenten{u"Piano"_s,    u"Viool"_s,    u"Gitaar"_s,   u"Dwarsfluit"_s, u"Cello"_s,
                                   u"Altviool"_s, u"Klarinet"_s, u"Saxofoon"_s, u"Trompet"_s,    u"Harp"_s};
const QStringList delen{u"Prelude"_s, u"Menuet"_s, u"Trio"_s, u"Andante"_s, u"Finale"_s, u"Coda"_s};

// The library: its titles, composers, keywords and instruments drawn from a fixed seed.
QList<Werk> maakWerken(int aantal) {
    // All draws for the library come from this one generator in sequence. An extra draw, a dropped
    // one or a list of another length therefore changes the works that follow, not just the field
    // concerned.
    std::mt19937 toeval(20261219);
    const auto uit = [&toeval](const QStringList& lijst) {
        return lijst.at(qsizetype(toeval() % lijst.size()));
    };
    const QList<Werk::Graad> graden = Werk::alleGraden();
    QList<Werk> werken;
    werken.reserve(aantal);
    for (int w = 0; w < aantal; ++w) {
        Werk werk;
        werk.id = nummer(u"werk"_s, w);
        // Works 4, 9, 14 and so on are collections that list 2 to 5 numbered parts; n is drawn
        // once, in the loop's initialiser. The other works get a title with opus 1 to 120 and
        // number 1 to 6.
        if (w % 5 == 4) {
            werk.titel = uit(verzamelingen);
            werk.categorie = u"Verzameling"_s;
            for (int d = 0, n = 2 + int(toeval() % 4); d < n; ++d)
                werk.opsomming.append(u"%1 nr. %2"_s.arg(uit(delen)).arg(d + 1));
        } else {
            werk.titel = u"%1 in %2, op. %3 nr. %4"_s.arg(uit(vormen), uit(toonaarden))
                             .arg(1 + toeval() % 120)
                             .arg(1 + toeval() % 6);
            // The list drawn from contains "Verzameling" too, so a work can have that category and
            // still have no list of parts.
            werk.categorie = uit(categorieen);
        }
        werk.componist = uit(componisten);
        if (w % 7 == 0)
            werk.arrangeur = uit(arrangeurs);
        // Every third work spans two neighbouring grades and the others have a single one. The
        // std::min keeps the upper index inside the list: when the highest grade is drawn,
        // vanGraad and totGraad are both that grade.
        const qsizetype laag = qsizetype(toeval() % graden.size());
        if (w % 3 == 0) {
            werk.vanGraad = graden.at(laag);
            werk.totGraad = graden.at(std::min(graden.size() - 1, laag + 1));
        } else {
            werk.graad = graden.at(laag);
        }
        if (werk.categorie == u"Methode"_s)
            werk.nummer = 1 + toeval() % 60;
        // One to three draws, where a repeated keyword is dropped but its draw is still used up. A
        // work thus has at least one keyword and sometimes fewer than n.
        for (int t = 0, n = 1 + int(toeval() % 3); t < n; ++t)
            if (const QString tag = uit(trefwoorden); !werk.tags.contains(tag))
                werk.tags.append(tag);
        werk.instrumenten.append(uit(werkinstrumenten));
        // Works 0, 4, 8 and so on draw a second instrument, which is left out when it equals the
        // first.
        if (w % 4 == 0)
            if (const QString tweede = uit(werkinstrumenten); !werk.instrumenten.contains(tweede))
                werk.instrumenten.append(tweede);
        werk.favoriet = w % 10 == 0;
        werken.append(werk);
    }
    return werken;
}

// The weekly hours of one school year at the academies in turn, in blocks of a day from Monday to
// Friday: from 14:00, on Wednesday from 13:00, each as long as lets a day's hours end by 21:30. With
// no number of places given, the hours take 1 to 4 pupils in turn.
QList<Lesuur> maakLesuren(qsizetype eerste, int aantal, const QList<Academie>& academies, qint64 startJaar,
                          std::optional<qint64> plaatsen) {
    // Rounds up, so five days are enough for all hours: 40 hours make 8 a day, and 11 make 3, 3,
    // 3, 2 and none on Friday.
    const int perDag = (aantal + 4) / 5;
    // Divides the 450 minutes from 14:00 to 21:30 over a day's hours, rounds down to a multiple of
    // 5 and keeps the result between 20 and 60. With 8 a day, 450 / 8 = 56 becomes 55 minutes;
    // with 2 a day, 225 becomes 60. The std::max avoids a division by zero when no hours are asked
    // for.
    const qint64 duur = std::clamp<qint64>((21 * 60 + 30 - 14 * 60) / std::max(perDag, 1) / 5 * 5, 20, 60);
    QList<Lesuur> uren;
    for (int h = 0; h < aantal; ++h) {
        Lesuur uur;
        // eerste is the number of hours made before, so ids run on across the school years instead
        // of starting again each year.
        uur.id = nummer(u"lesuur"_s, eerste + h);
        // Hour h belongs to academy h % academies.size(). maak() relies on this exact pattern to
        // find a pupil's hour by index, so the two must change together. The list of academies may
        // not be empty when hours are asked for.
        uur.academieId = academies.at(h % academies.size()).id;
        uur.schooljaar = jaar(startJaar);
        uur.weekdag = Weekdag(int(Weekdag::maandag) + h / perDag);
        // The position within the day, h % perDag, sets the start, so hours follow each other
        // without a gap. With 8 a day of 55 minutes, hour 9 is Tuesday's second and starts at
        // 14:55.
        uur.beginMinuut = (uur.weekdag == Weekdag::woensdag ? 13 * 60 : 14 * 60) + (h % perDag) * duur;
        uur.duurMinuten = duur;
        uur.maxLeerlingen = plaatsen.value_or(1 + h % 4);
        uur.lokaal = u"Lokaal %1"_s.arg(1 + h % 6);
        uren.append(uur);
    }
    return uren;
}

// The Mondays of the weeks with lessons in the school year: from the first week of September, without
// the autumn holiday (the week of 1 November) and the two Christmas weeks.
QList<QDate> lesweken(qint64 startJaar, int aantal) {
    // The first Monday on or after 1 September: 1 September itself in 2025, but 7 September in
    // 2026, when the month starts on a Tuesday.
    QDate maandag(int(startJaar), 9, 1);
    while (maandag.dayOfWeek() != Qt::Monday)
        maandag = maandag.addDays(1);
    const QList<QDate> vrij{QDate(int(startJaar), 11, 1), QDate(int(startJaar), 12, 25),
                            QDate(int(startJaar) + 1, 1, 1)};
    // Skipped weeks don't count towards aantal, so the result has exactly that many Mondays. Only
    // the three dates in vrij cause a skip, and nothing stops the weeks at the end of the school
    // year: a large aantal runs past it, which gebreken() then reports.
    QList<QDate> weken;
    for (; weken.size() < aantal; maandag = maandag.addDays(7))
        if (std::none_of(vrij.cbegin(), vrij.cend(),
                         [&maandag](const QDate& d) { return d >= maandag && d < maandag.addDays(7); }))
            weken.append(maandag);
    return weken;
}

} // namespace

// Sets only the sizes that make up this school; the fields not set here, such as the first year
// and the lessons per enrolment, keep the defaults of Omvang. With 500 pupils in 40 hours, maak()
// gives each hour 13 places; the small school's 30 pupils in 10 hours get the minimum of 4.
Zwaredocent::Omvang Zwaredocent::school(bool klein) {
    Omvang o;
    o.academies = 1;
    o.leerlingen = klein ? 30 : 500;
    o.schooljaren = 10;
    o.lesuren = klein ? 10 : 40;
    o.volgendeLesuren = o.lesuren.value();
    o.volgendeInschrijvingen = klein ? 12 : 80;
    if (klein)
        o.werken = 40;
    return o;
}

// The number of academies must be at least 1, since pupils and hours are divided over them with a
// modulo.
Zwaredocent Zwaredocent::maak(const Omvang& omvang) {
    Zwaredocent d;
    // The last year that gets lessons: ten years from 2016 end with 2025. The waiting enrolments
    // belong to the year after it.
    d.m_laatsteJaar = omvang.eersteJaar + omvang.schooljaren - 1;
    for (int a = 0; a < omvang.academies; ++a) {
        Academie academie;
        academie.id = nummer(u"academie"_s, a);
        academie.naam = u"Academie %1"_s.arg(QChar(u'A' + a));
        d.academies.append(academie);
    }
    for (int l = 0; l < omvang.leerlingen; ++l) {
        Leerling leerling;
        leerling.id = nummer(u"leerling"_s, l);
        leerling.academieId = d.academies.at(l % omvang.academies).id;
        leerling.voornaam = voornamen.at(l % voornamen.size());
        leerling.familienaam = familienamen.at(l / voornamen.size() % familienamen.size());
        leerling.instrument = instrumenten.at(l % instrumenten.size());
        leerling.notitie = u"Oefent graag, maar vergeet soms het huiswerkboekje."_s;
        Contactgegeven mail;
        mail.id = nummer(u"contact"_s, l);
        mail.label = u"Ouders"_s;
        mail.waarde = u"ouders.%1@voorbeeld.be"_s.arg(l);
        leerling.contact.append(mail);
        d.leerlingen.append(leerling);
    }
    d.werken = maakWerken(omvang.werken);

    // Without a given number there is one hour for every two pupils, rounded up. At least one hour
    // per academy is needed, because otherwise urenVanAcademie below could be 0 and the modulo
    // with it would divide by zero.
    const int urenPerJaar = std::max(omvang.lesuren.value_or((omvang.leerlingen + 1) / 2), omvang.academies);
    // Room in every hour for the pupils it gets.
    const qint64 plaatsen = std::max<qint64>(4, (omvang.leerlingen + urenPerJaar - 1) / urenPerJaar);
    const Kalender kalender = belgischeKalender();
    const QTimeZone brussel("Europe/Brussels");
    for (qint64 j = omvang.eersteJaar; j <= d.m_laatsteJaar; ++j) {
        // Taken before the append, so it is both the number of this year's first hour and its
        // index in the list, which the lookup per pupil starts from.
        const qsizetype eersteUur = d.lesuren.size();
        d.lesuren.append(maakLesuren(eersteUur, urenPerJaar, d.academies, j, plaatsen));
        const QList<QDate> weken = lesweken(j, omvang.lessenPerInschrijving);
        for (int l = 0; l < omvang.leerlingen; ++l) {
            const Leerling& leerling = d.leerlingen.at(l);
            // An hour of the pupil's academy, another one each year.
            const int academie = l % omvang.academies;
            // Counts the hours h below urenPerJaar with h % academies equal to this academy. With
            // 7 hours and 3 academies that is 3 for academy 0 (hours 0, 3, 6) and 2 for each of
            // the others.
            const int urenVanAcademie = (urenPerJaar - academie + omvang.academies - 1) / omvang.academies;
            // Moves one hour further each year and wraps round. With 7 hours and 3 academies,
            // pupil 4 (academy 1) has rank 1 and so hour 4 in the first year, then rank 0 and hour
            // 1 in the second. An academy with a single hour gives the same one every year.
            const int rang = (l / omvang.academies + int(j - omvang.eersteJaar)) % urenVanAcademie;
            // A reference into d.lesuren, valid because the list doesn't grow inside the loop over
            // pupils. Appending hours in there could leave it dangling.
            const Lesuur& uur = d.lesuren.at(eersteUur + academie + qsizetype(rang) * omvang.academies);
            const qsizetype volgnummer = d.inschrijvingen.size();
            Inschrijving inschrijving;
            inschrijving.id = nummer(u"inschrijving"_s, volgnummer);
            inschrijving.leerlingId = leerling.id;
            inschrijving.schooljaar = jaar(j);
            inschrijving.leerjaar = Leerjaar{1 + l % 4, 1 + (l / 4) % 3};
            inschrijving.instrument = leerling.instrument.value_or(QString());
            inschrijving.lesuurIds = {uur.id};
            inschrijving.leerlingnaam = leerling.voornaam + u' ' + leerling.familienaam;
            d.inschrijvingen.append(inschrijving);
            const QTime begin(int(uur.beginMinuut / 60), int(uur.beginMinuut % 60));
            for (const QDate& week : weken) {
                Les les;
                les.inschrijvingId = inschrijving.id;
                les.schooljaar = jaar(j);
                // Counts days from the week's Monday, so it needs Weekdag::maandag to be 1. The
                // start is set in Brussels time and then converted, which keeps the lesson at the
                // same local hour across the clock change: 16:00 is 14:00 UTC in September and
                // 15:00 UTC in January.
                les.datum = QDateTime(week.addDays(int(uur.weekdag) - 1), begin, brussel).toUTC();
                // Unlike the other records, a lesson gets its id from its enrolment and date
                // instead of a running number, so datum has to be set first.
                les.id = Les::lesIdVoorDatum(inschrijving.id, les.datum, kalender);
                les.lesinhoud = u"Toonladders in G groot, daarna de eerste bladzijde van de sonatine in een "
                                u"rustig tempo; de linkerhand apart."_s;
                les.opdrachten = u"Elke dag tien minuten toonladders, daarna maat 12 tot 16 apart."_s;
                les.toonladders = {u"G groot"_s, u"e klein"_s};
                d.lessen.append(les);
            }
            // The check on werken prevents a modulo by zero when the library is empty.
            for (int n = 0; n < omvang.repertoirePerInschrijving && !d.werken.isEmpty(); ++n) {
                // Spreads the picks over the library without a random draw: with 40 works,
                // enrolment 2 gets work 74 % 40 = 34 and then 285 % 40 = 5. As 211 is prime, the
                // picks of one enrolment differ unless the library is smaller than their number or
                // its size is a multiple of 211.
                const Werk& werk = d.werken.at((volgnummer * 37 + n * 211) % d.werken.size());
                RepertoireItem item;
                item.id = nummer(u"repertoire"_s, d.repertoire.size());
                item.inschrijvingId = inschrijving.id;
                item.schooljaar = jaar(j);
                item.werkId = werk.id;
                item.titel = werk.titel;
                item.componist = werk.componist;
                d.repertoire.append(item);
            }
        }
    }

    // Next year: the hours at the first academy, and enrolments that chose a few back-to-back moments
    // among them (one in three with a preference) and wait to be placed.
    if (omvang.volgendeLesuren > 0) {
        const qint64 volgend = d.m_laatsteJaar + 1;
        // Passing no number of places makes the hours take 1, 2, 3 and 4 pupils in turn, so places
        // are scarcer than in the years before.
        const QList<Lesuur> uren = maakLesuren(d.lesuren.size(), omvang.volgendeLesuren,
                                               d.academies.mid(0, 1), volgend, std::nullopt);
        d.lesuren.append(uren);
        // A generator of its own, so a change in the size of the library leaves next year's
        // choices as they were.
        std::mt19937 toeval(20270901);
        int n = 0;
        // Steps by the number of academies to visit only pupils of the first one, where next
        // year's hours are. The loop ends at the requested number or when the pupils run out: 500
        // pupils at 3 academies give at most 167. These enrolments get no lesuurIds, which is what
        // leaves them unplaced.
        for (int l = 0; l < omvang.leerlingen && n < omvang.volgendeInschrijvingen;
             l += omvang.academies, ++n) {
            const Leerling& leerling = d.leerlingen.at(l);
            Inschrijving inschrijving;
            inschrijving.id = nummer(u"inschrijving"_s, d.inschrijvingen.size());
            inschrijving.leerlingId = leerling.id;
            inschrijving.schooljaar = jaar(volgend);
            inschrijving.leerjaar = Leerjaar{1 + l % 4, 1 + (l / 4) % 3};
            inschrijving.instrument = leerling.instrument.value_or(QString());
            inschrijving.leerlingnaam = leerling.voornaam + u' ' + leerling.familienaam;
            const qsizetype eerste = qsizetype(toeval() % uren.size());
            // Chooses 2 to 8 hours that follow each other in the list and wraps at the end: with
            // 10 hours, a start at 8 and 4 choices, these are 8, 9, 0 and 1.
            for (int k = 0, aantal = 2 + int(toeval() % 7); k < aantal; ++k)
                inschrijving.lesmomenten.append(
                    Lesmomentkeuze::vanLesuur(uren.at((eerste + k) % uren.size()), toeval() % 3 == 0));
            d.inschrijvingen.append(inschrijving);
        }
    }
    return d;
}

// Academies, pupils and works count in full because they belong to no year; of the following year
// only the enrolments count, not its hours. For the small school's last year the enrolments come
// to 30 + 12 = 42.
qsizetype Zwaredocent::recordsInBeeld(const Schooljaar& jaar) const {
    const auto vanHetJaar = [&jaar](const auto& records) {
        return std::count_if(records.cbegin(), records.cend(),
                             [&jaar](const auto& r) { return r.schooljaar == jaar; });
    };
    const qsizetype volgendJaar =
        std::count_if(inschrijvingen.cbegin(), inschrijvingen.cend(), [&jaar](const Inschrijving& i) {
            return i.schooljaar.startJaar == jaar.startJaar + 1;
        });
    return academies.size() + leerlingen.size() + vanHetJaar(inschrijvingen) + volgendJaar +
           vanHetJaar(lesuren) + vanHetJaar(lessen) + vanHetJaar(repertoire) + werken.size();
}

// An empty result means that none of the checks failed. inBeeld should be the last year with
// lessons, since the enrolments with chosen moments must fall in the year right after it.
QStringList Zwaredocent::gebreken(const Schooljaar& inBeeld) const {
    // The maps hold pointers into the member lists, which stay valid because this const method
    // doesn't change those lists.
    QHash<QString, const Lesuur*> uren;
    for (const Lesuur& uur : lesuren)
        uren.insert(uur.id, &uur);
    QHash<QString, const Inschrijving*> perId;
    QHash<QString, QString> academieVan;
    for (const Leerling& leerling : leerlingen)
        academieVan.insert(leerling.id, leerling.academieId);
    QStringList uit;
    // Keeps one copy of each message, so a mistake in thousands of lessons gives one line.
    const auto meld = [&uit](const QString& gebrek) {
        if (!uit.contains(gebrek))
            uit.append(gebrek);
    };
    for (const Inschrijving& inschrijving : inschrijvingen) {
        perId.insert(inschrijving.id, &inschrijving);
        // An id without an hour gets the same message as an hour at another academy. The
        // contains() test has to come first, because value() gives a null pointer for an unknown
        // id.
        for (const QString& id : inschrijving.lesuurIds)
            if (!uren.contains(id) ||
                uren.value(id)->academieId != academieVan.value(inschrijving.leerlingId))
                meld(u"een lesuur van een andere academie dan de leerling"_s);
        if (!inschrijving.lesmomenten.isEmpty() && inschrijving.schooljaar.startJaar != inBeeld.startJaar + 1)
            meld(u"lesmomenten buiten het volgende schooljaar"_s);
    }
    if (std::none_of(inschrijvingen.cbegin(), inschrijvingen.cend(),
                     [&inBeeld](const Inschrijving& i) { return i.schooljaar == inBeeld; }))
        meld(u"geen inschrijvingen in het schooljaar in beeld"_s);
    const Kalender kalender = belgischeKalender();
    // Needs perId complete, so this loop comes after the one over the enrolments. A lesson whose
    // enrolment or first hour can't be found is reported under the weekday message.
    for (const Les& les : lessen) {
        const Inschrijving* inschrijving = perId.value(les.inschrijvingId);
        const Lesuur* uur = inschrijving ? uren.value(inschrijving->lesuurIds.value(0)) : nullptr;
        if (!uur || Weekdagen::vanDatum(les.datum, kalender) != uur->weekdag)
            meld(u"een les niet op de weekdag van haar lesuur"_s);
        // laatsteDag() is treated as an exclusive end: a lesson at or after that moment counts as
        // outside the year.
        if (les.datum < les.schooljaar.eersteDag() || les.datum >= les.schooljaar.laatsteDag())
            meld(u"een les buiten haar schooljaar"_s);
    }
    return uit;
}

// uid is taken by value so that the coroutine keeps its own copy while suspended. The database and
// this object are only referred to, and must outlive the task.
QCoro::Task<> Zwaredocent::schrijf(Documentdatabank& databank, QString uid) const {
    QList<std::pair<QString, QCborMap>> documenten;
    // Works for every record type that has an id and naarDocument(); the id becomes the last part
    // of the document's path.
    const auto voegToe = [&documenten](const QString& collectie, const auto& records) {
        for (const auto& record : records)
            documenten.append({collectie + u'/' + record.id, record.naarDocument()});
    };
    voegToe(u"academies"_s, academies);
    voegToe(u"leerlingen"_s, leerlingen);
    voegToe(u"inschrijvingen"_s, inschrijvingen);
    voegToe(u"lesuren"_s, lesuren);
    voegToe(u"lessen"_s, lessen);
    voegToe(u"repertoire"_s, repertoire);
    voegToe(u"werken"_s, werken);
    const QString wortel = u"leerkrachten/"_s + uid + u'/';
    // Shared with the callbacks, so both values stay alive for as long as a callback that uses
    // them does.
    auto fout = std::make_shared<std::optional<Wolkfout>>();
    auto open = std::make_shared<qsizetype>(0);
    // Splits the documents into batches of at most Schrijfbatch::maximum; the qMin lets the last
    // one hold just the remainder.
    for (qsizetype begin = 0; begin < documenten.size(); begin += Schrijfbatch::maximum) {
        Schrijfbatch batch = databank.batch();
        for (qsizetype i = begin; i < qMin(documenten.size(), begin + Schrijfbatch::maximum); ++i)
            batch.zet(databank.document(wortel + documenten.at(i).first), documenten.at(i).second);
        // Counted before sending, so the count is right even if the callback were to run during
        // verstuur().
        ++*open;
        batch.verstuur([fout, open](const std::optional<Wolkfout>& f) {
            --*open;
            if (f && !*fout)
                *fout = f;
        });
    }
    co_await databank.openstaandeWijzigingenVerzonden();
    while (*open > 0) // completions arrive from the event loop
        QCoreApplication::processEvents();
    // Thrown only after every batch has reported back, and it is the first error to arrive. A
    // failed batch doesn't hold back the others, so part of the data may be stored when this
    // throws.
    if (*fout)
        throw **fout;
}

/*
 * Works out what the sheet with one pupil's lessons shows, apart from any widget. Seven signals of
 * the store are passed on as `gewijzigd`, and a finished load, a fold and a change of the filter
 * raise it too; a view answers by asking for the cards again. `jaargroepen` gathers and orders the
 * lessons, while `eersteRegel` and `secties` turn one lesson into text for a shut or an open row.
 * The store is held through a QPointer, so there are no cards once it is gone.
 */
#include "Tarsendo/Lessen/LessenlijstModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Lessen/LessenoverzichtModel.h"
#include "Tarsendo/Venster/Bladhoogte.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QString LessenlijstModel::titel = u"Alle lessen"_s;
const QString LessenlijstModel::leegtekst = u"Nog geen lessen."_s;
const QString LessenlijstModel::geenLessen = u"Geen lessen in dit jaar."_s;
const QString LessenlijstModel::filtertitel = u"Alleen ingevulde"_s;
const QString LessenlijstModel::rijhulp = u"Toon wat er in deze les stond"_s;
const QString LessenlijstModel::groepshulp = u"Een groepsles"_s;
const QString LessenlijstModel::nietsInLes = u"Er staat niets in deze les."_s;

LessenlijstModel::LessenlijstModel(Administratie& administratie, QString leerlingId, Kalender kalender,
                                   QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_leerlingId(std::move(leerlingId))
    , m_kalender(std::move(kalender)) {
    // Signal to signal: a store change that raises two of these raises `gewijzigd` twice, so a
    // listener has to stand repeated calls.
    for (const auto signaal :
         {&Administratie::leerlingenGewijzigd, &Administratie::inschrijvingenGewijzigd,
          &Administratie::lesurenGewijzigd, &Administratie::lessenGewijzigd, &Administratie::werkenGewijzigd,
          &Administratie::geleendGewijzigd, &Administratie::nevenroosterGewijzigd})
        connect(&administratie, signaal, this, &LessenlijstModel::gewijzigd);
}

Administratie& LessenlijstModel::administratie() const {
    return *m_administratie;
}

QCoro::Task<> LessenlijstModel::laad() {
    // The model may be destroyed while the load is suspended. `zelf` lives in the coroutine's own
    // frame and turns null then, so no member may be touched between the await and the test below.
    QPointer<LessenlijstModel> zelf(this);
    if (m_administratie)
        co_await m_administratie->laadGeschiedenis(m_leerlingId);
    if (!zelf)
        co_return;
    // Cleared before the signal, because listeners read `bezig` during the emit.
    m_bezig = false;
    emit gewijzigd();
}

void LessenlijstModel::klap(const QString& lesId) {
    // With lesson A open, `klap(A)` leaves nothing open and `klap(B)` puts B in A's place; a
    // single optional keeps two lessons from being open together.
    if (m_opengeklapt == lesId)
        m_opengeklapt.reset();
    else
        m_opengeklapt = lesId;
    emit gewijzigd();
}

void LessenlijstModel::zetAlleenIngevuld(bool aan) {
    if (aan == m_alleenIngevuld)
        return;
    m_alleenIngevuld = aan;
    emit gewijzigd();
}

std::optional<Leerling> LessenlijstModel::leerling() const {
    return m_administratie ? m_administratie->leerlingMetId(m_leerlingId) : std::nullopt;
}

QString LessenlijstModel::naam() const {
    const std::optional<Leerling> l = leerling();
    if (!l)
        return {};
    const QString naam = l->volledigeNaam();
    return naam.isEmpty() ? u"Naamloze leerling"_s : naam;
}

QList<LessenlijstModel::Jaargroep> LessenlijstModel::jaargroepen() const {
    if (!m_administratie)
        return {};
    const Administratie& a = *m_administratie;
    // Enrolments are counted beside the distinct years. Three enrolments over two years give 2 <
    // 3, so `meerdere` holds and the cards of both years name their instrument, not just those of
    // the doubled year.
    qsizetype aantalInschrijvingen = 0;
    QList<Schooljaar> jaren;
    for (const Inschrijving& i : a.inschrijvingen()) {
        if (i.leerlingId != m_leerlingId)
            continue;
        ++aantalInschrijvingen;
        if (!jaren.contains(i.schooljaar))
            jaren.append(i.schooljaar);
    }
    std::sort(jaren.begin(), jaren.end(), std::greater<>());
    // Once a year holds two enrolments, every card says which subject it is about.
    const bool meerdere = jaren.size() < aantalInschrijvingen;

    QList<Jaargroep> uit;
    for (const Schooljaar& jaar : std::as_const(jaren)) {
        for (const Inschrijving& i :
             Leerlinggegevens::inschrijvingenVanLeerlingInSchooljaar(a, m_leerlingId, jaar)) {
            QList<Les> lessen = Lesdagen::lessenVanInschrijving(a, i.id);
            // Group lessons come from a separate lookup; those of another school year than this
            // enrolment's are kept off its card.
            for (const Les& les : Repertoiregegevens::groepslessenVanInschrijving(a, i))
                if (les.schooljaar == i.schooljaar)
                    lessen.append(les);
            // Stable, so that on one date the enrolment's own lessons stay ahead of the group
            // lessons appended after them.
            std::stable_sort(lessen.begin(), lessen.end(),
                             [](const Les& x, const Les& y) { return x.datum > y.datum; });
            // Filtering can empty the list; the card is appended all the same, so a year does not
            // vanish when the filter goes on.
            if (m_alleenIngevuld)
                lessen.removeIf([](const Les& les) { return !les.heeftInhoud(); });
            QString kop = i.schooljaar.label();
            if (meerdere && !i.instrument.isEmpty())
                kop += u" · "_s + i.instrument;
            uit.append({i.id, kop, lessen});
        }
    }
    return uit;
}

QString LessenlijstModel::aantal(const Jaargroep& groep) {
    return LessenoverzichtModel::aantal(groep.lessen.size());
}

QStringList LessenlijstModel::regels(const QString& tekst) {
    QStringList uit;
    QString regel;
    for (const QChar c : tekst) {
        const char16_t u = c.unicode();
        // 0x0A to 0x0D are line feed, vertical tab, form feed and carriage return; the others are
        // next line, line separator and paragraph separator. In "a\r\nb" the line feed finds
        // `regel` empty already and adds nothing, so the result is "a", "b". A line of spaces
        // counts as text and stays.
        if ((u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029) {
            if (!regel.isEmpty())
                uit.append(regel);
            regel.clear();
        } else {
            regel.append(c);
        }
    }
    if (!regel.isEmpty())
        uit.append(regel);
    return uit;
}

std::optional<QString> LessenlijstModel::eersteRegel(const Les& les, const QString& inschrijvingId) {
    QString bron = les.notitieVoor(inschrijvingId).value_or(QString());
    if (bron.isEmpty())
        bron = les.lesinhoud.isEmpty() ? les.opdrachten : les.lesinhoud;
    const QStringList lijst = regels(bron);
    if (lijst.isEmpty())
        return std::nullopt;
    return lijst.first();
}

QString LessenlijstModel::datumtekst(const Les& les) const {
    // Day and month names follow the locale of the calendar that was passed in.
    return m_kalender.locale().toString(m_kalender.dag(les.datum), u"dddd d MMMM yyyy"_s);
}

std::optional<QString> LessenlijstModel::groepsnaam(const Les& les) const {
    if (!les.isGroepsles() || !m_administratie)
        return std::nullopt;
    return naamVanGroepsuur(m_administratie->lesuurMetId(les.groepslesuurId()));
}

QList<LessenlijstModel::Sectie> LessenlijstModel::secties(const Les& les,
                                                          const QString& inschrijvingId) const {
    QList<Sectie> uit;
    const bool groep = les.isGroepsles();
    if (groep) {
        const std::optional<Leerling> l = leerling();
        // An unknown pupil or an empty first name gives "Over deze leerling", so the heading is
        // never left hanging.
        const QString voornaam = l && !l->voornaam.isEmpty() ? l->voornaam : u"deze leerling"_s;
        uit.append({u"Over "_s + voornaam, les.notitieVoor(inschrijvingId).value_or(QString())});
    }
    uit.append({groep ? u"Lesinhoud van de groep"_s : u"Lesinhoud"_s, les.lesinhoud});
    uit.append({u"Opdrachten"_s, les.opdrachten});
    uit.append({u"Op te volgen"_s, les.opTeVolgen});
    uit.append({u"Niet vergeten"_s, les.herinnering});
    if (groep && m_administratie) {
        QStringList titels;
        for (const QString& id : les.werkIds) {
            // The store's own works go first, then the borrowed ones; an id found in neither adds
            // no title.
            if (const std::optional<Werk> werk = m_administratie->werkMetId(id))
                titels.append(werk->titel);
            else if (const auto geleend = Bibliotheekgegevens::geleendWerkMetId(*m_administratie, id))
                titels.append(geleend->first.titel);
        }
        uit.append({u"Repertoire van de groep"_s, titels.join(u'\n')});
    }
    // Dropping the empty sections at the end lets the steps above append without a test. A group
    // lesson without works joins to an empty string and loses its repertoire section here.
    uit.removeIf([](const Sectie& s) { return s.tekst.isEmpty(); });
    return uit;
}

int LessenlijstModel::hoogte(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar, 420, 760);
}

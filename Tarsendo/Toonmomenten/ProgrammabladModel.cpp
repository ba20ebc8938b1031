/*
 * Turns one working copy of a programme, together with the store's works, into display rows, and
 * turns edits back into saves. An edit copies the programme, changes that copy and hands it to
 * wijzig, which passes it to the saver and, where the rows are affected, emits stukkenGewijzigd.
 * The saver later calls bewaar, which decides whether the store may still be written. Store
 * signals come back as gegevensGewijzigd or opgeslagenGewijzigd and leave the working copy as it
 * is. The pickers and the removal questions hold guarded pointers, because their callbacks can run
 * after the model is gone.
 */
#include "Tarsendo/Toonmomenten/ProgrammabladModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

Programmasleutel sleutelVan(const Programmakeuze& keuze) {
    return Programmasleutel{keuze.activiteitId, keuze.inschrijvingId};
}

// Gives the position of the first piece with this id, or -1 when there is none; callers must test
// for that before indexing.
qsizetype plaatsVan(const Toonprogramma& programma, const QString& id) {
    const auto gevonden = std::ranges::find(programma.stukken, id, &Programmastuk::id);
    return gevonden == programma.stukken.cend() ? -1 : gevonden - programma.stukken.cbegin();
}

} // namespace

QString ProgrammabladModel::Bestandkeuze::symbool() const {
    return opname ? u"play.circle"_s : u"doc.text.magnifyingglass"_s;
}

// The initialisers run in the order the members are declared: m_keuze is filled before sleutelVan
// reads it, since the parameter has been moved from by then, and m_wasBewaard is known before the
// saver exists.
ProgrammabladModel::ProgrammabladModel(Administratie& administratie, Programmakeuze keuze, Wekker& wekker,
                                       QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_keuze(std::move(keuze))
    , m_wasBewaard(Activiteitgegevens::neemtDeel(administratie, sleutelVan(m_keuze)))
    , m_bewaarder(bewaarNaRust<Toonprogramma>(
          Activiteitgegevens::programmaVoor(administratie, sleutelVan(m_keuze)),
          [this](const Toonprogramma& p) { bewaar(p); }, 0, 1.0, wekker)) {
    const auto gegevens = [this] { emit gegevensGewijzigd(); };
    for (const auto signaal : {&Administratie::activiteitenGewijzigd, &Administratie::werkenGewijzigd,
                               &Administratie::repertoireGewijzigd, &Administratie::leerlingenGewijzigd,
                               &Administratie::inschrijvingenGewijzigd, &Administratie::lesurenGewijzigd})
        connect(&administratie, signaal, this, gegevens);
    // The flag is only raised here, never lowered. After a removal elsewhere it stays true while
    // neemtDeel turns false, and bewaar recognises the removal by that combination.
    connect(&administratie, &Administratie::toonprogrammasGewijzigd, this, [this] {
        if (m_administratie && Activiteitgegevens::neemtDeel(*m_administratie, sleutelVan(m_keuze)))
            m_wasBewaard = true;
        emit opgeslagenGewijzigd();
    });
}

ProgrammabladModel::~ProgrammabladModel() = default;

// Once the store is gone this falls back to the working copy, so callers still get a programme.
Toonprogramma ProgrammabladModel::opgeslagen() const {
    if (!m_administratie)
        return programma();
    return Activiteitgegevens::programmaVoor(*m_administratie, sleutelVan(m_keuze));
}

std::optional<Activiteit> ProgrammabladModel::activiteit() const {
    if (!m_administratie)
        return std::nullopt;
    const QList<Activiteit>& lijst = m_administratie->activiteiten();
    const auto gevonden = std::ranges::find(lijst, m_keuze.activiteitId, &Activiteit::id);
    if (gevonden == lijst.cend())
        return std::nullopt;
    return *gevonden;
}

// Empty for a free text as well as for a work the library lacks; the rows and the removal question
// treat both alike.
std::optional<Werk> ProgrammabladModel::werkVan(const Programmastuk& stuk) const {
    if (!m_administratie)
        return std::nullopt;
    return m_administratie->werkMetId(stuk.werkId);
}

QString ProgrammabladModel::titel() const {
    return m_administratie ? Leerlinggegevens::deelnemernaam(*m_administratie, m_keuze.inschrijvingId)
                           : QString();
}

QString ProgrammabladModel::ondertitel() const {
    const std::optional<Activiteit> a = activiteit();
    if (!a)
        return QString();
    return a->weergavetitel() + u" \u00B7 "_s + a->datumomschrijving();
}

QString ProgrammabladModel::kaartsymbool() const {
    const std::optional<Activiteit> a = activiteit();
    return a ? Activiteit::symbool(a->soort) : u"music.mic"_s;
}

// Builds the rows afresh on each call. With three pieces, p = 0 gives "1." and can only move down
// (1 < 3), while p = 2 gives "3." and can only move up (3 < 3 fails).
QList<ProgrammabladModel::Rij> ProgrammabladModel::rijen() const {
    const QList<Programmastuk>& stukken = programma().stukken;
    QList<Rij> uit;
    uit.reserve(stukken.size());
    for (qsizetype p = 0; p < stukken.size(); ++p) {
        const Programmastuk& stuk = stukken.at(p);
        Rij rij;
        rij.id = stuk.id;
        rij.nummer = QString::number(p + 1) + u'.';
        rij.tekst = stuk.tekst;
        rij.rollen = stuk.rollen;
        rij.kanOmhoog = p > 0;
        rij.kanOmlaag = p + 1 < stukken.size();
        if (const std::optional<Werk> werk = werkVan(stuk)) {
            rij.titel = werk->titel;
            if (werk->componist && !werk->componist->isEmpty())
                rij.componist = werk->componist;
            rij.plaatshouder = deelplaatshouder;
            // A work without parts keeps delen empty. Otherwise the whole work comes first with an
            // empty part, so two parts make three entries. The label carries the degree, but the
            // bare name is what gets written.
            if (!werk->opsomming.isEmpty()) {
                rij.delen.append(Deelkeuze{heelHetWerk, QString()});
                for (const QString& deel : werk->opsomming)
                    rij.delen.append(Deelkeuze{werk->deelMetGraad(deel), deel});
            }
            // A file counts as a recording when the MIME type derived from its name starts with
            // "audio/"; that picks its symbol.
            for (const Werk::Bestand& bestand : werk->bestanden)
                rij.bestanden.append(Bestandkeuze{
                    bestand.id, bestand.naam + u" \u2014 "_s + Werk::Bestand::naamVan(bestand.soort),
                    mimeSoortVoorBestandsnaam(bestand.naam).startsWith(u"audio/"_s)});
        } else {
            rij.plaatshouder = vrijeplaatshouder;
        }
        uit.append(std::move(rij));
    }
    return uit;
}

std::optional<ProgrammabladModel::Rij> ProgrammabladModel::rij(const QString& id) const {
    for (Rij& r : rijen())
        if (r.id == id)
            return std::move(r);
    return std::nullopt;
}

// An unchanged programme stops here, without a save or a signal, so callers need not check whether
// they changed anything. Pass stukken as true when the rows have to be rebuilt.
void ProgrammabladModel::wijzig(Toonprogramma programma, bool stukken) {
    if (programma == this->programma())
        return;
    m_bewaarder->zetWaarde(std::move(programma));
    if (stukken)
        emit stukkenGewijzigd();
}

// Runs doe at once on a local copy, which is why the callers' lambdas may capture their arguments
// by reference.
void ProgrammabladModel::wijzigStuk(const QString& id, const std::function<void(Programmastuk&)>& doe,
                                    bool stukken) {
    Toonprogramma p = programma();
    const qsizetype plaats = plaatsVan(p, id);
    if (plaats < 0)
        return;
    doe(p.stukken[plaats]);
    wijzig(std::move(p), stukken);
}

// Typing passes false: the text is saved without announcing changed rows. kiesDeel writes the same
// field but passes true.
void ProgrammabladModel::zetTekst(const QString& id, const QString& tekst) {
    wijzigStuk(
        id, [&tekst](Programmastuk& s) { s.tekst = tekst; }, false);
}

void ProgrammabladModel::kiesDeel(const QString& id, const QString& deel) {
    wijzigStuk(
        id, [&deel](Programmastuk& s) { s.tekst = deel; }, true);
}

// A role switched on goes to the end of the list, so switching the first of two roles off and on
// again swaps their order.
void ProgrammabladModel::wisselRol(const QString& id, Rol rol) {
    wijzigStuk(
        id,
        [rol](Programmastuk& s) {
            if (s.rollen.contains(rol))
                s.rollen.removeAll(rol);
            else
                s.rollen.append(rol);
        },
        true);
}

// Swaps the piece with the one stap places away and does nothing outside the list. The test on
// plaats itself is needed: an unknown id gives -1, and with stap 1 the target would be 0, a valid
// position.
void ProgrammabladModel::verschuif(const QString& id, int stap) {
    Toonprogramma p = programma();
    const qsizetype plaats = plaatsVan(p, id);
    const qsizetype doel = plaats + stap;
    if (plaats < 0 || doel < 0 || doel >= p.stukken.size())
        return;
    p.stukken.swapItemsAt(plaats, doel);
    wijzig(std::move(p), true);
}

std::optional<Verwijdering> ProgrammabladModel::haalStukWeg(const QString& id) {
    const qsizetype plaats = plaatsVan(programma(), id);
    if (plaats < 0)
        return std::nullopt;
    const Programmastuk& stuk = programma().stukken.at(plaats);
    const std::optional<Werk> werk = werkVan(stuk);
    const QString naam = werk ? werk->titel : stuk.tekst.trimmed();
    QPointer<ProgrammabladModel> zelf(this);
    // Looks the piece up by id again when it runs, because pieces may have moved or gone while the
    // question was open. If it is already gone, wijzig sees no difference.
    const auto weg = [zelf, id] {
        if (!zelf)
            return;
        Toonprogramma p = zelf->programma();
        p.stukken.removeIf([&id](const Programmastuk& s) { return s.id == id; });
        zelf->wijzig(std::move(p), true);
    };
    // Text of only spaces trims to empty and goes without a question. A piece with a known work is
    // always asked about, even if its title is empty.
    if (!werk && naam.isEmpty()) {
        weg();
        return std::nullopt;
    }
    return Verwijdering::maak(u"\u201C"_s + naam + u"\u201D van het programma"_s, weg, u"halen"_s,
                              u"Haal weg"_s, u"Het werk blijft op het repertoire en in de bibliotheek."_s);
}

void ProgrammabladModel::zetNotitie(const QString& notitie) {
    Toonprogramma p = programma();
    p.notitie = notitie;
    wijzig(std::move(p), false);
}

bool ProgrammabladModel::kanUitRepertoire() const {
    return m_administratie &&
           !Activiteitgegevens::werkenVanDeelnemer(*m_administratie, m_keuze.inschrijvingId).isEmpty();
}

QString ProgrammabladModel::voegVrijeTekstToe() {
    Programmastuk stuk;
    stuk.id = nieuweUuid();
    Toonprogramma p = programma();
    p.stukken.append(stuk);
    // The row must be announced before the focus request, or there would be no field yet to take
    // the keyboard.
    wijzig(std::move(p), true);
    emit focusGevraagd(stuk.id);
    return stuk.id;
}

// A choice without a part becomes an empty text, the whole work. If no piece results, the
// programme is unchanged and nothing is saved.
void ProgrammabladModel::voegUitRepertoireToe(const QList<Repertoirekeuze>& keuzes) {
    if (!m_administratie)
        return;
    QList<Programmastuk> nieuw;
    for (const Repertoirekeuze& keuze : keuzes)
        if (std::optional<Programmastuk> stuk = m_administratie->programmastukUitKeuze(
                keuze.werk.id, m_keuze.inschrijvingId, keuze.deel.value_or(QString()), {}))
            nieuw.append(std::move(*stuk));
    Toonprogramma p = programma();
    p.stukken += nieuw;
    wijzig(std::move(p), true);
}

// The work is not looked up, so a piece whose work the library lacks still counts. A whole work w1
// gives "w1|".
QSet<QString> ProgrammabladModel::alOpHetProgramma() const {
    QSet<QString> uit;
    for (const Programmastuk& stuk : programma().stukken)
        if (stuk.werkId)
            uit.insert(*stuk.werkId + u'|' + stuk.tekst);
    return uit;
}

// Writes for a programme with another id are dropped. After the model is gone, reading gives an
// empty programme and writing does nothing.
Programmakiesbladmodel::Programmabinding ProgrammabladModel::binding() {
    QPointer<ProgrammabladModel> zelf(this);
    return Programmakiesbladmodel::Programmabinding{
        [zelf] { return zelf ? zelf->programma() : Toonprogramma(); },
        [zelf](const Toonprogramma& p) {
            if (zelf && p.id == zelf->programma().id)
                zelf->wijzig(p, true);
        }};
}

std::optional<Partituurkeuze> ProgrammabladModel::bestand(const QString& rijId,
                                                          const QString& bestandId) const {
    const qsizetype plaats = plaatsVan(programma(), rijId);
    if (plaats < 0)
        return std::nullopt;
    const std::optional<Werk> werk = werkVan(programma().stukken.at(plaats));
    if (!werk)
        return std::nullopt;
    for (const Werk::Bestand& b : werk->bestanden)
        if (b.id == bestandId)
            return Partituurkeuze{*werk, b, std::nullopt};
    return std::nullopt;
}

Verwijdering ProgrammabladModel::haalVanToonmoment() {
    const std::optional<Activiteit> a = activiteit();
    const QString wat = titel() + u" van "_s + (a ? a->weergavetitel() : u"dit toonmoment"_s);
    QPointer<ProgrammabladModel> zelf(this);
    return Verwijdering::maak(
        wat,
        [zelf] {
            if (!zelf)
                return;
            // Before the removal: the save that closing brings must find nothing to do.
            zelf->m_weggehaald = true;
            // Passes the programme as the store has it now, not the working copy with its unsaved
            // edits.
            if (zelf->m_administratie)
                zelf->m_administratie->verwijderToonprogramma(zelf->opgeslagen());
            // Checked again because the removal can set off listeners that delete this model.
            if (zelf)
                emit zelf->sluiten();
        },
        u"halen"_s, u"Haal weg"_s,
        u"Het programma en de bijlagen gaan mee weg. Het repertoire blijft staan."_s);
}

void ProgrammabladModel::bewaar(const Toonprogramma& programma) {
    if (m_weggehaald || !m_administratie)
        return;
    const bool bewaard = Activiteitgegevens::neemtDeel(*m_administratie, sleutelVan(m_keuze));
    // Never stored and still absent passes, so the first save creates the programme. Stored before
    // but absent now means it was removed elsewhere, and the edit is dropped.
    if (m_wasBewaard && !bewaard)
        return;
    Toonprogramma uit = programma;
    // The copy's attachments date from when the model was made; writing them would undo what was
    // added or removed since.
    uit.bijlagen = opgeslagen().bijlagen;
    m_wasBewaard = true;
    m_administratie->bewaarToonprogramma(uit);
}

/*
 * Holds one work while it is edited: setters change the working copy `m_werk` and signal, and
 * getters turn it into the texts, pills and choices a view draws. The parts live in three row
 * lists that must move together: the names in the work, the names as last stored and the grades.
 * Saving folds those rows back into the work, passes renamed parts on, merges in stored files and
 * then writes. Until then edits to the work stay here, except a file's type, which goes to the
 * administration at once.
 */
#include "Tarsendo/Bibliotheek/Werkbladmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString streep() {
    return u"—"_s;
}

// Files are matched by id alone, so a copy with another type still counts as the same file.
bool heeftBestand(const QList<Werk::Bestand>& bestanden, const QString& id) {
    return std::any_of(bestanden.cbegin(), bestanden.cend(),
                       [&](const Werk::Bestand& b) { return b.id == id; });
}

} // namespace

// `m_origineel` copies `m_werk`, because `werk` has already been moved from. `m_werk` must
// therefore stay declared before it in the class, as members are initialised in that order.
Werkbladmodel::Werkbladmodel(Administratie& administratie, Werk werk, Buur buur, Ga ga,
                             Voorkeuren* voorkeuren, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_werk(std::move(werk))
    , m_origineel(m_werk)
    , m_buur(std::move(buur))
    , m_ga(std::move(ga))
    , m_voorkeuren(voorkeuren) {
    leesDelen();
}

// The work keys its grades by part name. Keeping them by row here lets a name change letter by
// letter without losing its grades. Call this only when the work's rows are the stored ones: each
// name read here becomes the name a later rename starts from.
void Werkbladmodel::leesDelen() {
    m_oorspronkelijk.clear();
    m_deelgraad.clear();
    for (const QString& naam : std::as_const(m_werk.opsomming)) {
        m_oorspronkelijk.append(naam);
        m_deelgraad.append(
            {m_werk.deelgraden.contains(naam) ? std::optional(m_werk.deelgraden.value(naam)) : std::nullopt,
             m_werk.deeltotgraden.contains(naam) ? std::optional(m_werk.deeltotgraden.value(naam))
                                                 : std::nullopt});
    }
}

// Typed part names pass through here before they are added, folded or compared with the stored
// name, so a stray space at the end does not count as a rename.
QString Werkbladmodel::bijgesneden(const QString& tekst) {
    return Bijsnijden::tekens(tekst, u" \t");
}

void Werkbladmodel::wijzig() {
    emit gewijzigd();
}

// Header and the blocking rule ------------------------------------------------------------------

QString Werkbladmodel::koptitel() const {
    // Only a truly empty title gives the placeholder; a title of spaces is shown as typed.
    return m_werk.titel.isEmpty() ? u"Nieuw werk"_s : m_werk.titel;
}

bool Werkbladmodel::titelIngevuld() const {
    return isIngevuld(m_werk.titel);
}

bool Werkbladmodel::componistIngevuld() const {
    return isIngevuld(m_werk.componist.value_or(QString()));
}

// Gates both saving and stepping, since a step saves first.
bool Werkbladmodel::kanBewaren() const {
    return titelIngevuld() && componistIngevuld();
}

// Arrows -------------------------------------------------------------------------------------------

Bladpijl Werkbladmodel::pijl(const QString& symbool, int richting, const QString& naam) const {
    // The arrow carries its permission along with its target, so a view can tell "no neighbour"
    // (`doel` empty) from "not allowed yet" (title or composer missing).
    Bladpijl pijl{symbool, std::nullopt, naam, kanBewaren()};
    if (heeftPijlen())
        pijl.doel = m_buur(richting);
    return pijl;
}

Bladpijl Werkbladmodel::vorige() const {
    return pijl(u"chevron.left"_s, -1, u"Vorige"_s);
}

Bladpijl Werkbladmodel::volgende() const {
    return pijl(u"chevron.right"_s, +1, u"Volgende"_s);
}

void Werkbladmodel::naarBuurwerk(const Werk& doel) {
    if (!m_ga || !kanBewaren())
        return;
    // The result is ignored on purpose: with the gate above passed, false only means that nothing
    // had changed, and the step goes on all the same.
    bewaar(false);
    // `ga` replaces the editor, this model with it: keep the function, touch nothing after.
    const Ga ga = m_ga;
    ga(doel);
}

// Text fields --------------------------------------------------------------------------------------

std::optional<QString> Werkbladmodel::optioneleTekst(const QString& tekst) {
    // An emptied field becomes "no value" rather than an empty text, so clearing a composer that
    // was never set compares equal to the original. A text of only spaces is kept as a value.
    if (tekst.isEmpty())
        return std::nullopt;
    return tekst;
}

void Werkbladmodel::zetTitel(const QString& titel) {
    // Returning on an equal value keeps a listener that writes the same text back into the model
    // from starting another round of signals. The setters below do the same.
    if (m_werk.titel == titel)
        return;
    m_werk.titel = titel;
    wijzig();
}

void Werkbladmodel::zetComponist(const QString& tekst) {
    if (m_werk.componist == optioneleTekst(tekst))
        return;
    m_werk.componist = optioneleTekst(tekst);
    wijzig();
}

void Werkbladmodel::zetArrangeur(const QString& tekst) {
    if (m_werk.arrangeur == optioneleTekst(tekst))
        return;
    m_werk.arrangeur = optioneleTekst(tekst);
    wijzig();
}

void Werkbladmodel::zetCategorie(const std::optional<QString>& categorie) {
    if (m_werk.categorie == categorie)
        return;
    m_werk.categorie = categorie;
    wijzig();
}

void Werkbladmodel::zetFavoriet(bool favoriet) {
    if (m_werk.favoriet == favoriet)
        return;
    m_werk.favoriet = favoriet;
    wijzig();
}

void Werkbladmodel::zetPrive(bool prive) {
    if (m_werk.prive == prive)
        return;
    m_werk.prive = prive;
    wijzig();
}

QString Werkbladmodel::kastnummerTekst() const {
    return m_werk.nummer ? QString::number(*m_werk.nummer) : QString();
}

// Keeps the number characters and drops the rest: "12a3" becomes 123 and "-5" becomes 5. When
// nothing is left, or the number does not fit in 64 bits, the conversion fails and the work has no
// number. It signals even when the number stays the same, so a view can replace the typed text
// with the cleaned one.
void Werkbladmodel::zetKastnummerTekst(const QString& tekst) {
    QString cijfers;
    for (const QChar teken : tekst)
        if (teken.isNumber())
            cijfers.append(teken);
    bool gelukt = false;
    const qint64 getal = cijfers.toLongLong(&gelukt);
    m_werk.nummer = gelukt ? std::optional<qint64>(getal) : std::nullopt;
    wijzig();
}

// Grades -------------------------------------------------------------------------------------------

QString Werkbladmodel::graadlabel(const std::optional<Werk::Graad>& graad) {
    return graad ? Werk::tekst(*graad) : streep();
}

// A range counts only when its end lies above its start; equal or half-filled bounds are treated
// as a single grade.
bool Werkbladmodel::heeftBereik() const {
    return m_werk.vanGraad && m_werk.totGraad && *m_werk.vanGraad < *m_werk.totGraad;
}

// The start of a real range, else the single grade. The start pill and the end choices build on
// this, so both forms look alike to the view.
std::optional<Werk::Graad> Werkbladmodel::begingraad() const {
    return heeftBereik() ? m_werk.vanGraad : m_werk.graad;
}

void Werkbladmodel::kiesGraad(std::optional<Werk::Graad> graad) {
    // A number that differs from the one suggested for the old grade is taken as chosen by hand
    // and stays. If the old grade suggests 12 and the work has 12, the new grade brings its own
    // next number; if the work has 7, it keeps 7. This must be worked out before `graad` changes
    // below.
    const bool blijft =
        m_werk.nummer && (!m_werk.graad || *m_werk.nummer != Bibliotheekgegevens::volgendWerknummer(
                                                                 m_administratie, *m_werk.graad, m_werk.id));
    m_werk.graad = graad;
    // Clearing the grade leaves the number alone, as there is no grade to suggest one for.
    if (!blijft && graad)
        m_werk.nummer = Bibliotheekgegevens::volgendWerknummer(m_administratie, *graad, m_werk.id);
    wijzig();
}

// Moves the start and keeps the end while the start stays below it. Counting grades by position,
// in a range from 2 to 5 picking 3 gives 3 to 5, while picking 5 or higher drops the range and
// leaves a single grade.
void Werkbladmodel::kiesVanGraad(Werk::Graad graad) {
    if (heeftBereik() && graad < *m_werk.totGraad) {
        m_werk.zetGraadbereik(graad, m_werk.totGraad);
        // The work's own grade must be one of the grades it spans. If the new start pushed it out,
        // it moves to that start through `kiesGraad`, which also looks after the number and sends
        // the signal.
        if (!m_werk.graad || !m_werk.graden().contains(*m_werk.graad))
            return kiesGraad(graad);
        return wijzig();
    }
    m_werk.zetGraadbereik(std::nullopt, std::nullopt);
    kiesGraad(graad);
}

void Werkbladmodel::kiesTotGraad(std::optional<Werk::Graad> graad) {
    // Read before the range is changed, because `begingraad` depends on the range itself. Without
    // a start there is nothing to set an end to.
    const std::optional<Werk::Graad> begin = begingraad();
    if (!begin)
        return;
    m_werk.zetGraadbereik(begin, graad);
    // Without an end only a single grade remains, so the work's own grade goes back to the start
    // if it stood elsewhere in the range.
    if (!graad && m_werk.graad != begin)
        return kiesGraad(begin);
    wijzig();
}

void Werkbladmodel::wisGraad() {
    m_werk.zetGraadbereik(std::nullopt, std::nullopt);
    kiesGraad(std::nullopt);
}

// The second value is true when there is no grade to show and the text is only the dash.
Werkbladmodel::Pil Werkbladmodel::beginpil() const {
    return {graadlabel(begingraad()), !begingraad()};
}

QList<Werkbladmodel::Graadkeuze> Werkbladmodel::beginkeuzes() const {
    QList<Graadkeuze> keuzes{{streep(), std::nullopt}};
    for (const Werk::Graad graad : Werk::alleGraden())
        keuzes.append({Werk::tekst(graad), graad});
    return keuzes;
}

// No end is offered from `conservatorium`, nor while no start is chosen.
bool Werkbladmodel::toontTot() const {
    const std::optional<Werk::Graad> begin = begingraad();
    return begin && *begin != Werk::Graad::conservatorium;
}

// With a start but no real range the pill shows the work's own grade, so a work of one grade reads
// as ending where it begins.
Werkbladmodel::Pil Werkbladmodel::eindpil() const {
    if (!m_werk.vanGraad)
        return {streep(), true};
    return {graadlabel(heeftBereik() ? m_werk.totGraad : m_werk.graad), false};
}

// Only grades above the start are offered, so an end picked here always makes a real range. The
// dash comes first and clears the end.
QList<Werkbladmodel::Graadkeuze> Werkbladmodel::eindkeuzes() const {
    QList<Graadkeuze> keuzes{{streep(), std::nullopt}};
    const std::optional<Werk::Graad> begin = begingraad();
    for (const Werk::Graad graad : Werk::alleGraden())
        if (begin && graad > *begin)
            keuzes.append({Werk::tekst(graad), graad});
    return keuzes;
}

Werkbladmodel::Pil Werkbladmodel::kastpil() const {
    return {graadlabel(m_werk.graad), !m_werk.graad};
}

// Offers just the grades the work spans, with no dash: this choice places the work within its
// grades and cannot clear them.
QList<Werkbladmodel::Graadkeuze> Werkbladmodel::kastkeuzes() const {
    QList<Graadkeuze> keuzes;
    for (const Werk::Graad graad : m_werk.graden())
        keuzes.append({Werk::tekst(graad), graad});
    return keuzes;
}

// Category -----------------------------------------------------------------------------------------

QString Werkbladmodel::categorietekst() const {
    return m_werk.categorie.value_or(streep());
}

QStringList Werkbladmodel::categorieen() const {
    return m_administratie.bibliotheeklijsten().categorieen;
}

// Gives the work's category when the managed list does not have it, so a view can still offer it.
// Names are compared by `zoekvorm`, so a different spelling with the same search form counts as
// listed.
std::optional<QString> Werkbladmodel::categorieBuitenLijst() const {
    if (!m_werk.categorie)
        return std::nullopt;
    const QString sleutel = zoekvorm(*m_werk.categorie);
    for (const QString& naam : categorieen())
        if (zoekvorm(naam) == sleutel)
            return std::nullopt;
    return m_werk.categorie;
}

// Parts --------------------------------------------------------------------------------------------

void Werkbladmodel::zetNieuwDeel(const QString& tekst) {
    if (m_nieuwDeel == tekst)
        return;
    m_nieuwDeel = tekst;
    wijzig();
}

void Werkbladmodel::voegDeelToe() {
    const QString naam = bijgesneden(m_nieuwDeel);
    if (naam.isEmpty())
        return;
    // The three row lists grow together. The new row has no stored name, so saving it never starts
    // a rename, and emptying the input field makes it ready for the next part.
    m_werk.opsomming.append(naam);
    m_oorspronkelijk.append(std::nullopt);
    m_deelgraad.append(Deelgraad{});
    m_nieuwDeel.clear();
    wijzig();
}

void Werkbladmodel::zetDeelnaam(int index, const QString& naam) {
    if (index < 0 || index >= m_werk.opsomming.size() || m_werk.opsomming[index] == naam)
        return;
    m_werk.opsomming[index] = naam;
    wijzig();
}

void Werkbladmodel::zetDeelInBewerking(std::optional<int> index) {
    if (m_deelInBewerking == index)
        return;
    m_deelInBewerking = index;
    wijzig();
}

// Asks first by setting the part to be removed, which a view can turn into a question. A part with
// a blank name, or one for which the user no longer wants to be asked, goes at once.
void Werkbladmodel::vraagDeelWeg(int index) {
    if (index < 0 || index >= m_werk.opsomming.size())
        return;
    const QString naam = m_werk.opsomming[index];
    const std::optional<QString> opgeslagen =
        index < m_oorspronkelijk.size() ? m_oorspronkelijk[index] : std::nullopt;
    if (!deelNietMeerVragen() && isIngevuld(naam))
        return zetWegTeHalenDeel(Opsommingsdeel{index, naam, opgeslagen});
    haalDeelWeg(index, naam);
}

void Werkbladmodel::zetWegTeHalenDeel(std::optional<Opsommingsdeel> deel) {
    if (m_wegTeHalenDeel == deel)
        return;
    m_wegTeHalenDeel = std::move(deel);
    wijzig();
}

bool Werkbladmodel::deelNietMeerVragen() const {
    if (!m_voorkeuren)
        return m_nietMeerVragen;
    // Without preferences the choice lasts as long as this model. With them, a missing key reads
    // as "keep asking", which is why switching the choice off removes the key instead of storing
    // false.
    return m_voorkeuren->waarheid(nietMeerVragenSleutel).value_or(false);
}

void Werkbladmodel::zetDeelNietMeerVragen(bool aan) {
    if (!m_voorkeuren)
        m_nietMeerVragen = aan;
    else if (aan)
        m_voorkeuren->zet(nietMeerVragenSleutel, true);
    else
        m_voorkeuren->verwijder(nietMeerVragenSleutel);
}

// Takes the name as well as the index because time may pass between question and answer. If the
// row at that index now has another name, nothing is removed.
void Werkbladmodel::haalDeelWeg(int index, const QString& naam) {
    if (index < 0 || index >= m_werk.opsomming.size() || m_werk.opsomming[index] != naam)
        return;
    // Rows after the removed one shift up, so a remembered index could point at another part.
    m_deelInBewerking.reset();
    m_werk.opsomming.removeAt(index);
    if (index < m_oorspronkelijk.size())
        m_oorspronkelijk.removeAt(index);
    if (index < m_deelgraad.size())
        m_deelgraad.removeAt(index);
    wijzig();
}

QString Werkbladmodel::deelWeghalenTitel(const Opsommingsdeel& deel) {
    return u"Het deel “"_s + deel.naam + u"” weghalen?"_s;
}

// The stored name is used for the count, not the typed one, because the repertoire still knows the
// part by it. A part added here has none and gets only the basic text; a count of 3 puts "3
// repertoirestukken" in front of it.
QString Werkbladmodel::deelWeghalenUitleg(const std::optional<QString>& oorspronkelijk) const {
    const QString basis = u"Het is pas weg wanneer je het werk bewaart."_s;
    if (!oorspronkelijk)
        return basis;
    const qint64 aantal =
        Bibliotheekgegevens::aantalRepertoireMetDeel(m_administratie, m_werk.id, *oorspronkelijk);
    if (aantal == 0)
        return basis;
    if (aantal == 1)
        return u"Eén repertoirestuk speelt dit deel; daar blijft de naam staan. "_s + basis;
    return QString::number(aantal) + u" repertoirestukken spelen dit deel; daar blijft de naam staan. "_s +
           basis;
}

Werkbladmodel::Deelgraad Werkbladmodel::deelgraadVan(int index) const {
    // An index outside the list gives an empty grade, so the pill and choice getters need no check
    // of their own.
    return index >= 0 && index < m_deelgraad.size() ? m_deelgraad[index] : Deelgraad{};
}

void Werkbladmodel::zetVanGraad(std::optional<Werk::Graad> graad, int index) {
    if (index < 0 || index >= m_deelgraad.size())
        return;
    Deelgraad& dg = m_deelgraad[index];
    // The end survives only while it lies above the new start. Counting by position, with an end
    // of 4 a start of 3 keeps it, while a start of 4, or none, clears it.
    const bool totBlijft = graad && dg.tot && *graad < *dg.tot;
    dg.van = graad;
    if (!totBlijft)
        dg.tot.reset();
    wijzig();
}

void Werkbladmodel::zetTotGraad(std::optional<Werk::Graad> graad, int index) {
    if (index < 0 || index >= m_deelgraad.size())
        return;
    // Stored as given, without comparing it to the start; `vouwDelenIn` leaves out an end that is
    // not above the start.
    m_deelgraad[index].tot = graad;
    wijzig();
}

Werkbladmodel::Pil Werkbladmodel::deelVanPil(int index) const {
    const std::optional<Werk::Graad> van = deelgraadVan(index).van;
    return {van ? Werk::tekst(*van) : u"Graad"_s, !van};
}

QList<Werkbladmodel::Graadkeuze> Werkbladmodel::deelVanKeuzes() {
    QList<Graadkeuze> keuzes{{u"Geen graad"_s, std::nullopt}};
    for (const Werk::Graad graad : Werk::alleGraden())
        keuzes.append({Werk::tekst(graad), graad});
    return keuzes;
}

bool Werkbladmodel::toontDeelTot(int index) const {
    const std::optional<Werk::Graad> van = deelgraadVan(index).van;
    return van && *van != Werk::Graad::conservatorium;
}

Werkbladmodel::Pil Werkbladmodel::deelTotPil(int index) const {
    const std::optional<Werk::Graad> tot = deelgraadVan(index).tot;
    return {graadlabel(tot), !tot};
}

QList<Werkbladmodel::Graadkeuze> Werkbladmodel::deelTotKeuzes(int index) const {
    QList<Graadkeuze> keuzes{{streep(), std::nullopt}};
    const std::optional<Werk::Graad> van = deelgraadVan(index).van;
    for (const Werk::Graad graad : Werk::alleGraden())
        if (van && graad > *van)
            keuzes.append({Werk::tekst(graad), graad});
    return keuzes;
}

// Turns the editor's rows into the form the work is stored in: trimmed names, with grades keyed by
// name again. The rows of `werk` must be those of `m_werk`, because the grades are looked up by
// the same index. `m_werk` itself is left untouched.
Werk Werkbladmodel::vouwDelenIn(const Werk& werk) const {
    Werk uit = werk;
    uit.deelgraden.clear();
    uit.deeltotgraden.clear();
    uit.opsomming.clear();
    for (qsizetype i = 0; i < werk.opsomming.size(); ++i) {
        const QString naam = bijgesneden(werk.opsomming[i]);
        if (naam.isEmpty())
            continue; // a blank part goes with its grades
        uit.opsomming.append(naam);
        if (i >= m_deelgraad.size())
            continue;
        const Deelgraad& dg = m_deelgraad[i];
        // An end without a start is not stored.
        if (!dg.van)
            continue;
        uit.deelgraden.insert(naam, *dg.van);
        if (dg.tot && *dg.tot > *dg.van)
            uit.deeltotgraden.insert(naam, *dg.tot);
    }
    return uit;
}

// Must run while `m_werk` still has its unfolded rows. With "A", a blank and "C", folding moves
// "C" from index 2 to 1, where it would be compared with the stored name of the blanked part and
// passed on as a false rename.
void Werkbladmodel::draagHernoemingenOver() {
    for (qsizetype i = 0; i < m_werk.opsomming.size() && i < m_oorspronkelijk.size(); ++i) {
        const std::optional<QString>& oud = m_oorspronkelijk[i];
        if (!oud)
            continue;
        const QString nieuw = bijgesneden(m_werk.opsomming[i]);
        if (!nieuw.isEmpty() && nieuw != *oud)
            m_administratie.hernoemDeel(*oud, nieuw, m_werk.id);
    }
}

// Files and saving ---------------------------------------------------------------------------------

void Werkbladmodel::haalBestandWeg(const Werk::Bestand& bestand) {
    // Remembered even if the work does not have the file, since both saving and `neemBestandenOp`
    // would otherwise bring it back from elsewhere.
    m_weggehaaldeBestanden.insert(bestand.id);
    if (m_werk.bestanden.removeIf([&](const Werk::Bestand& b) { return b.id == bestand.id; }) == 0)
        return;
    wijzig();
}

QStringList Werkbladmodel::lijstnamen(Bibliotheekinstellingen::Lijst lijst) const {
    return Bibliotheekgegevens::lijstnamenVanWerk(m_werk, lijst);
}

void Werkbladmodel::zetLijstnamen(Bibliotheekinstellingen::Lijst lijst, const QStringList& namen) {
    if (lijst == Bibliotheekinstellingen::Lijst::tags) {
        if (m_werk.tags == namen)
            return;
        m_werk.tags = namen;
    } else if (lijst == Bibliotheekinstellingen::Lijst::instrumenten) {
        if (m_werk.instrumenten == namen)
            return;
        m_werk.instrumenten = namen;
    } else {
        // A work has one category, so only the first name counts and an empty list clears it.
        // `zetCategorie` sends its own signal, hence the return before the shared one.
        zetCategorie(namen.isEmpty() ? std::nullopt : std::optional<QString>(namen.first()));
        return;
    }
    wijzig();
}

// Applies a saved list, with its renames, to the work being edited, so that a later save does not
// write the old names back.
void Werkbladmodel::neemLijstOver(Bibliotheekinstellingen::Lijst lijst, const QStringList& namen,
                                  const QMap<QString, QString>& hernoemingen) {
    const Werk nieuw = Bibliotheekgegevens::metBewaardeLijst(m_werk, lijst, namen, hernoemingen);
    if (nieuw == m_werk)
        return;
    m_werk = nieuw;
    wijzig();
}

void Werkbladmodel::neemBestandenOp(const QList<Werk::Bestand>& bestanden) {
    bool anders = false;
    for (const Werk::Bestand& bestand : bestanden) {
        // Skips files already in the work as well as those removed in this editor, so a late
        // arrival cannot undo a removal.
        if (heeftBestand(m_werk.bestanden, bestand.id) || m_weggehaaldeBestanden.contains(bestand.id))
            continue;
        m_werk.bestanden.append(bestand);
        anders = true;
    }
    if (anders)
        wijzig();
}

// The caller may hold an older copy of the file, so the type in the work goes first; the copy's
// own type serves only when the work lacks the file.
Werk::Bestand::Soort Werkbladmodel::soortVan(const Werk::Bestand& bestand) const {
    for (const Werk::Bestand& b : m_werk.bestanden)
        if (b.id == bestand.id)
            return b.soort;
    return bestand.soort;
}

void Werkbladmodel::zetSoortVan(const Werk::Bestand& bestand, Werk::Bestand::Soort soort) {
    bool anders = false;
    for (Werk::Bestand& b : m_werk.bestanden)
        if (b.id == bestand.id) {
            anders = anders || b.soort != soort;
            b.soort = soort;
            // Written straight away rather than at the next save, and also when the type was
            // already the same here.
            m_administratie.zetBestandsoort(soort, bestand.id, m_werk.id);
        }
    if (anders)
        wijzig();
}

// Writes the work while editing goes on. Unlike `bewaar` it leaves `m_werk` and its rows alone, so
// blank parts and half-typed names stay on screen, and it returns the work as written.
Werk Werkbladmodel::bewaarVoorOplading() {
    Werk kandidaat = vouwDelenIn(m_werk);
    draagHernoemingenOver();
    // The repertoire now plays the new names: a later save renames from these.
    for (qsizetype i = 0; i < m_werk.opsomming.size() && i < m_oorspronkelijk.size(); ++i) {
        const QString naam = bijgesneden(m_werk.opsomming[i]);
        // A part blanked for now was left out of the stored work, so it has no name to rename from
        // any more.
        m_oorspronkelijk[i] = naam.isEmpty() ? std::nullopt : std::optional<QString>(naam);
    }
    if (const std::optional<Werk> opgeslagen = m_administratie.werkMetId(kandidaat.id))
        for (const Werk::Bestand& bestand : opgeslagen->bestanden)
            if (!heeftBestand(kandidaat.bestanden, bestand.id) &&
                !m_weggehaaldeBestanden.contains(bestand.id))
                kandidaat.bestanden.append(bestand);
    m_administratie.bewaarWerk(kandidaat);
    return kandidaat;
}

bool Werkbladmodel::bewaar(bool altijd) {
    // A work without title or composer is never written from the editor.
    if (!kanBewaren())
        return false;
    // Compared in folded form, so an added blank part or a space after a part name is no change.
    // With `altijd` the work is written even when equal to the one the editor opened with.
    Werk kandidaat = vouwDelenIn(m_werk);
    if (!altijd && kandidaat == m_origineel)
        return false;
    // Comes before `m_werk` takes the folded rows and `leesDelen` resets the stored names, since
    // the renames are found by comparing those two.
    draagHernoemingenOver();
    // Files an upload or another window added meanwhile stay: only those removed here go.
    if (const std::optional<Werk> opgeslagen = m_administratie.werkMetId(kandidaat.id))
        for (const Werk::Bestand& bestand : opgeslagen->bestanden)
            if (!heeftBestand(kandidaat.bestanden, bestand.id) &&
                !m_weggehaaldeBestanden.contains(bestand.id))
                kandidaat.bestanden.append(bestand);
    m_werk = kandidaat;
    // The parts now stand as stored: their lists follow the folded work.
    leesDelen();
    m_administratie.bewaarWerk(kandidaat);
    wijzig();
    return true;
}

void Werkbladmodel::zetFout(std::optional<QString> fout) {
    if (m_fout == fout)
        return;
    m_fout = std::move(fout);
    wijzig();
}

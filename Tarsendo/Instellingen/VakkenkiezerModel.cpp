/*
 * Turns the academy's subjects, the catalogue and a little form state into the texts and rows of a
 * subject picker, and sends choices back to the store. A setter keeps its value and emits
 * `gewijzigd`, the signal that store changes are forwarded to as well, so a view needs one cue to
 * read everything again. Whether a `Kies` callback was given decides the mode: ticking goes
 * through `vink`, choosing through `kies`, and both the add forms and `kies` end in `neem`. Names
 * are matched by `zoekvorm`, while counting and removing use the academy's own spelling.
 */
#include "Tarsendo/Instellingen/VakkenkiezerModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Zoekvorm.h"

#include <QSet>

using namespace Qt::StringLiterals;

// `constFirst` needs a filled list, so the catalogue must offer at least one group subject. The
// store is held through a `QPointer`, which turns null when the store is destroyed; that is why
// the methods using it test it first.
VakkenkiezerModel::VakkenkiezerModel(Administratie& administratie, QString academieId, Kies kies,
                                     QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_academieId(std::move(academieId))
    , m_kies(std::move(kies))
    , m_groepsvakbasis(Vakkencatalogus::groepsmusiceervakken().constFirst()) {
    // Ticks, counts and stars follow the store at once.
    for (auto signaal : {&Administratie::academiesGewijzigd, &Administratie::leerlingenGewijzigd,
                         &Administratie::inschrijvingenGewijzigd, &Administratie::schooljaarGewijzigd})
        connect(&administratie, signaal, this, &VakkenkiezerModel::gewijzigd);
}

// An equal value returns without a signal, here and in the setters below. That ends the loop that
// would arise if a view answered `gewijzigd` by writing the same text back.
void VakkenkiezerModel::zetZoek(const QString& zoek) {
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    emit gewijzigd();
}

// `nullopt` stands for no direction filter; two empty optionals compare equal, so choosing it
// twice stays silent.
void VakkenkiezerModel::zetRichting(std::optional<Vakkencatalogus::Richting> richting) {
    if (richting == m_richting)
        return;
    m_richting = richting;
    emit gewijzigd();
}

void VakkenkiezerModel::zetGroepsvakbasis(const QString& basis) {
    if (basis == m_groepsvakbasis)
        return;
    m_groepsvakbasis = basis;
    emit gewijzigd();
}

void VakkenkiezerModel::zetToevoeging(const QString& toevoeging) {
    if (toevoeging == m_toevoeging)
        return;
    m_toevoeging = toevoeging;
    emit gewijzigd();
}

void VakkenkiezerModel::zetEigenNaam(const QString& naam) {
    if (naam == m_eigenNaam)
        return;
    m_eigenNaam = naam;
    emit gewijzigd();
}

void VakkenkiezerModel::zetEigenVakgroep(const QString& vakgroep) {
    if (vakgroep == m_eigenVakgroep)
        return;
    m_eigenVakgroep = vakgroep;
    emit gewijzigd();
}

QString VakkenkiezerModel::titel() const {
    return kiesmodus() ? u"Een vak kiezen"_s : u"Vakken kiezen"_s;
}

QString VakkenkiezerModel::ondertitel() const {
    // A store that is gone and an academy that can no longer be found both end in the neutral
    // wording, so the sentence stays whole.
    const std::optional<Academie> academie =
        m_administratie ? m_administratie->academieMetId(m_academieId) : std::nullopt;
    const QString naam = academie ? academie->naam : u"deze academie"_s;
    return (kiesmodus() ? u"Het vak komt ook bij je vakken van "_s
                        : u"Vink de vakken aan die je geeft aan "_s) +
           naam + u'.';
}

QString VakkenkiezerModel::eigenKaarttitel() const {
    return kiesmodus() ? u"Je vakken"_s : u"Eigen vakken en groepsvakken"_s;
}

QString VakkenkiezerModel::geenTreffertekst() const {
    return u"Geen vak met \u201C"_s + m_zoek + u"\u201D in de lijst. Voeg het onderaan zelf toe."_s;
}

QString VakkenkiezerModel::knoptekst() const {
    return kiesmodus() ? u"Kies"_s : u"Voeg toe"_s;
}

QString VakkenkiezerModel::telling() const {
    if (kiesmodus())
        return {};
    const qsizetype aantal = instrumenten().size();
    return aantal == 1 ? u"1 vak gekozen"_s : QString::number(aantal) + u" vakken gekozen"_s;
}

QList<Academie::Instrument> VakkenkiezerModel::instrumenten() const {
    if (!m_administratie)
        return {};
    return Academiegegevens::instrumentenVanAcademie(*m_administratie, m_academieId);
}

bool VakkenkiezerModel::heeft(const QString& naam) const {
    const QString sleutel = zoekvorm(naam);
    const QList<Academie::Instrument> eigen = instrumenten();
    return std::any_of(eigen.cbegin(), eigen.cend(),
                       [&](const Academie::Instrument& i) { return zoekvorm(i.naam) == sleutel; });
}

// Used where a name goes to the store for counting or removing, or to the callback, since the
// caller's spelling may differ from the academy's. The first match wins.
QString VakkenkiezerModel::opgeslagenVorm(const QString& naam) const {
    const QString sleutel = zoekvorm(naam);
    for (const Academie::Instrument& instrument : instrumenten())
        if (zoekvorm(instrument.naam) == sleutel)
            return instrument.naam;
    return naam;
}

QList<Academie::Instrument> VakkenkiezerModel::eigenVakken() const {
    QList<Academie::Instrument> eigen = instrumenten();
    eigen.removeIf([](const Academie::Instrument& i) { return Vakkencatalogus::vind(i.naam).has_value(); });
    return eigen;
}

qint64 VakkenkiezerModel::aantalLeerlingen(const QString& naam) const {
    if (!m_administratie || !heeft(naam))
        return 0;
    return Academiegegevens::aantalLeerlingenMetVak(*m_administratie, opgeslagenVorm(naam), m_academieId);
}

// In choose mode the row returns early, with `wijzigbaar` still true, no caption and no pupils
// counted. In tick mode 1 pupil gives "1 leerling" and 3 give "3 leerlingen", both locked, and
// `ster` stays false.
VakkenkiezerModel::Vakrij VakkenkiezerModel::rij(const Academie::Instrument& vak) const {
    Vakrij rij;
    rij.naam = vak.naam;
    rij.vakgroep = vak.vakgroep;
    rij.aangevinkt = heeft(vak.naam);
    if (kiesmodus()) {
        rij.ster = rij.aangevinkt;
        return rij;
    }
    const qint64 leerlingen = aantalLeerlingen(vak.naam);
    rij.wijzigbaar = leerlingen == 0;
    if (leerlingen >= 1) {
        rij.bijschrift = leerlingen == 1 ? u"1 leerling"_s : QString::number(leerlingen) + u" leerlingen"_s;
        rij.bijschrifthulp = u"Een vak met leerlingen dit schooljaar blijft staan"_s;
    } else if (!vak.vakgroep.isEmpty() && !Vakkencatalogus::vind(vak.naam)) {
        // Reached only without pupils, as the count takes precedence over the group. A catalogue
        // subject without pupils gets no caption.
        rij.bijschrift = vak.vakgroep;
    }
    return rij;
}

// The search yields a flat list, so its names go into a set and the families are then walked in
// catalogue order. The result keeps the order of families and their subjects, not that of the
// hits, and a family left without a hit is dropped.
QList<VakkenkiezerModel::Familierij> VakkenkiezerModel::familierijen() const {
    QSet<QString> treffers;
    for (const Academie::Instrument& vak : Vakkencatalogus::zoek(m_zoek))
        treffers.insert(vak.naam);
    QList<Familierij> rijen;
    for (const Vakkencatalogus::Familie& familie : Vakkencatalogus::families()) {
        if (m_richting && familie.richting != *m_richting)
            continue;
        Familierij rij{familie, {}};
        for (const Academie::Instrument& vak : familie.instrumenten())
            if (treffers.contains(vak.naam))
                rij.vakken.append(vak);
        if (!rij.vakken.isEmpty())
            rijen.append(rij);
    }
    return rijen;
}

bool VakkenkiezerModel::toontEigenVakken() const {
    return m_zoek.isEmpty() && !m_richting && !eigenVakken().isEmpty();
}

// The direction counts too: a text that only hits subjects of another direction is reported as no
// match.
bool VakkenkiezerModel::toontGeenTreffer() const {
    return !m_zoek.isEmpty() && familierijen().isEmpty();
}

// The typed text must be a piece of the word, not the other way round: "Groep" and "musi" keep the
// card, "piano" and "groepsmusiceren 2" hide it.
bool VakkenkiezerModel::toontGroepsvakkaart() const {
    return m_zoek.isEmpty() || u"groepsmusiceren"_s.contains(m_zoek.toLower());
}

QString VakkenkiezerModel::vakgroepsymbool(const QString& vakgroep) {
    if (vakgroep == u"Toetsen"_s)
        return u"pianokeys"_s;
    if (vakgroep == u"Snaren"_s || vakgroep == u"Tokkel"_s)
        return u"guitars"_s;
    if (vakgroep == u"Zang"_s)
        return u"music.mic"_s;
    if (vakgroep == Academie::Instrument::groepsvakken)
        return u"person.3"_s;
    if (vakgroep == u"Jazz-pop-rock"_s)
        return u"music.quarternote.3"_s;
    return u"music.note"_s;
}

// The invalid `QVariant` of "Alles" marks no filter. The other options carry the direction as
// text, which has to be turned back into a `Richting` before `zetRichting` can take it.
QList<Keuze> VakkenkiezerModel::richtingkeuzes() {
    QList<Keuze> keuzes{{u"Alles"_s, QVariant()}};
    for (Vakkencatalogus::Richting richting : Vakkencatalogus::alleRichtingen())
        keuzes.append({Vakkencatalogus::ruweWaarde(richting), Vakkencatalogus::ruweWaarde(richting)});
    return keuzes;
}

QList<Keuze> VakkenkiezerModel::groepsvakkeuzes() {
    QList<Keuze> keuzes;
    for (const QString& vak : Vakkencatalogus::groepsmusiceervakken())
        keuzes.append({vak, vak});
    return keuzes;
}

// The prompt carries an empty value, which `kanEigenVakToevoegen` refuses, so it cannot end up as
// the group of a new subject.
QList<Keuze> VakkenkiezerModel::vakgroepkeuzes() {
    QList<Keuze> keuzes{{u"Kies een vakgroep"_s, QString()}};
    for (const QString& groep : Academie::Instrument::vakgroepen)
        keuzes.append({groep, groep});
    return keuzes;
}

QString VakkenkiezerModel::groepsvaknaam() const {
    return Vakkencatalogus::groepsvak(m_groepsvakbasis, m_toevoeging).naam;
}

// In choose mode a subject the academy already has is still allowed, because it can be handed over
// all the same.
bool VakkenkiezerModel::kanGroepsvakToevoegen() const {
    return kiesmodus() || !heeft(groepsvaknaam());
}

bool VakkenkiezerModel::kanEigenVakToevoegen() const {
    const QString naam = Bijsnijden::witruimte(m_eigenNaam);
    if (naam.isEmpty() || m_eigenVakgroep.isEmpty())
        return false;
    return kiesmodus() || !heeft(naam);
}

// Asking for the state a subject already has does nothing, so a repeated click neither adds nor
// removes twice. The pupils are counted again here because the store may have changed since the
// row was drawn.
void VakkenkiezerModel::vink(const Academie::Instrument& vak, bool aan) {
    if (!m_administratie || kiesmodus() || aan == heeft(vak.naam))
        return;
    if (aan) {
        m_administratie->voegVakkenToe({vak}, m_academieId);
        return;
    }
    // A subject with pupils this year stays.
    if (aantalLeerlingen(vak.naam) > 0)
        return;
    m_administratie->verwijderVak(opgeslagenVorm(vak.naam), m_academieId);
}

void VakkenkiezerModel::kies(const Academie::Instrument& vak) {
    if (kiesmodus())
        neem(vak);
}

// The common end of choosing and of both add forms. In choose mode `m_gekozen` lets one subject
// through: it is set before the callback runs, so a second click, or a call from inside the
// callback, hands over nothing more. In tick mode it stays false and subjects can be added one
// after another.
void VakkenkiezerModel::neem(const Academie::Instrument& vak) {
    if (m_gekozen)
        return;
    if (m_administratie)
        m_administratie->voegVakkenToe({vak}, m_academieId);
    if (!kiesmodus())
        return;
    // Only after the addition: a spelling the academy already had wins.
    m_gekozen = true;
    m_kies(opgeslagenVorm(vak.naam));
    emit sluit();
}

// `neem` comes before the clearing, since it still needs the addition. In choose mode it has
// already emitted `sluit` by then, so a handler of that signal must leave the model alive until
// this method returns; the same holds for `voegEigenVakToe`.
void VakkenkiezerModel::voegGroepsvakToe() {
    if (!kanGroepsvakToevoegen())
        return;
    neem(Vakkencatalogus::groepsvak(m_groepsvakbasis, m_toevoeging));
    zetToevoeging({});
}

void VakkenkiezerModel::voegEigenVakToe() {
    if (!kanEigenVakToevoegen())
        return;
    neem(Academie::Instrument{Bijsnijden::witruimte(m_eigenNaam), m_eigenVakgroep});
    // The chosen group stays, ready for a next subject in the same group.
    zetEigenNaam({});
}

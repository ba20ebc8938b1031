/*
 * Builds the cards, deletion questions and sheet requests of the academies page from the store.
 * Changes in the store are passed on as gewijzigd, after which a listener can call kaarten again
 * and gets rows counted anew. Which sheet or question is open is held in optional values: a
 * request fills one and emits, and the matching close call empties it. A new branch moves from its
 * creation sheet to its own sheet through m_daarnaOpenen, so vestigingGemaakt has to run before
 * nieuweVestigingGesloten.
 */
#include "Tarsendo/Instellingen/AcademieinstellingenModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString aangehaald(const QString& naam) {
    return u"\u201C"_s + naam + u"\u201D"_s;
}

// Only exactly 1 takes the singular, so a count of 0 reads as "0 lesmomenten".
QString deel(qint64 n, const QString& enkel, const QString& meervoud) {
    return n == 1 ? u"1 "_s + enkel : QString::number(n) + u' ' + meervoud;
}

// Empty parts are dropped before joining, so a subject without a group but with 3 pupils reads "3
// leerlingen" without a leading dot.
QString samen(const QStringList& delen) {
    QStringList niet;
    for (const QString& d : delen)
        if (!d.isEmpty())
            niet.append(d);
    return niet.join(u" \u00B7 "_s);
}

// A standard group ranks by its place in vakgroepen, another named group gets 9 and no group gets
// 10. This order holds while vakgroepen has at most nine entries; a tenth would share rank 9 with
// the other groups.
int rang(const QString& vakgroep) {
    if (vakgroep.isEmpty())
        return 10;
    const qsizetype plaats = Academie::Instrument::vakgroepen.indexOf(vakgroep);
    return plaats >= 0 ? int(plaats) : 9;
}

} // namespace

AcademieinstellingenModel::AcademieinstellingenModel(Administratie& administratie,
                                                     Vestigingacties vestigingacties, QObject* ouder)
    : QObject(ouder), m_administratie(&administratie), m_vestigingacties(std::move(vestigingacties)) {
    // The braced list compiles only while these signals share one signature; a signal with other
    // parameters needs its own connect.
    for (const auto signaal : {&Administratie::academiesGewijzigd, &Administratie::inschrijvingenGewijzigd,
                               &Administratie::lesurenGewijzigd, &Administratie::leerlingenGewijzigd})
        connect(&administratie, signaal, this, &AcademieinstellingenModel::gewijzigd);
}

QList<Academie::Instrument> AcademieinstellingenModel::vakvolgorde(QList<Academie::Instrument> vakken) {
    // The name sort must come first: the second sort is stable and so keeps this order among
    // subjects of the same group.
    std::stable_sort(vakken.begin(), vakken.end(),
                     [](const Academie::Instrument& a, const Academie::Instrument& b) {
                         return Naamvolgorde::vergelijk(a.naam, b.naam) < 0;
                     });
    std::stable_sort(vakken.begin(), vakken.end(),
                     [](const Academie::Instrument& a, const Academie::Instrument& b) {
                         const int ra = rang(a.vakgroep);
                         const int rb = rang(b.vakgroep);
                         if (ra != rb)
                             return ra < rb;
                         // Equal ranks below 9 already mean the same group, and rank 10 has no
                         // group name, so only rank 9 needs the names compared.
                         return ra == 9 && Naamvolgorde::vergelijk(a.vakgroep, b.vakgroep) < 0;
                     });
    return vakken;
}

qint64 AcademieinstellingenModel::lesmomentenVan(const QString& vestigingId) const {
    return Academiegegevens::lesurenVanVestiging(*m_administratie, vestigingId).size();
}

qint64 AcademieinstellingenModel::leerlingenVan(const QString& vestigingId) const {
    return Academiegegevens::aantalLeerlingenVanVestiging(*m_administratie, vestigingId);
}

AcademieinstellingenModel::Kaart AcademieinstellingenModel::kaart(const Academie& academie) const {
    const Administratie& a = *m_administratie;
    Kaart k;
    k.academie = academie;
    k.vestigingen = Academiegegevens::vestigingenVanAcademie(a, academie.id);
    k.ondertitel = academie.afkorting() + u" \u00B7 "_s +
                   deel(qint64(k.vestigingen.size()), u"vestiging"_s, u"vestigingen"_s);
    // The button is offered only while the academy has no definition for grade 5.
    k.specialisatieknop = !academie.definitieVanGraad(5).has_value();
    k.vakken = vakvolgorde(Academiegegevens::instrumentenVanAcademie(a, academie.id));
    for (const Academie::Instrument& vak : k.vakken) {
        const qint64 n = Academiegegevens::aantalLeerlingenMetVak(a, vak.naam, academie.id);
        Rij rij;
        rij.titel = vak.naam;
        // A subject without pupils leaves the count out, while the branch rows below do show their
        // zeros.
        rij.ondertitel = samen({vak.vakgroep, n == 0 ? QString() : deel(n, u"leerling"_s, u"leerlingen"_s)});
        if (vak.vakgroep.isEmpty())
            rij.status = Status{u"zonder vakgroep"_s, Palet::oranje()};
        // Read before the append, so the list is empty only for the first row.
        rij.eerste = k.vakrijen.isEmpty();
        k.vakrijen.append(rij);
    }
    for (const Academie::Vestiging& vestiging : k.vestigingen) {
        Rij rij;
        rij.titel = vestiging.naam.isEmpty() ? u"Naamloze vestiging"_s : vestiging.naam;
        rij.ondertitel = samen({vestiging.adres.value_or(QString()),
                                deel(lesmomentenVan(vestiging.id), u"lesmoment"_s, u"lesmomenten"_s),
                                deel(leerlingenVan(vestiging.id), u"leerling"_s, u"leerlingen"_s)});
        rij.eerste = k.vestigingrijen.isEmpty();
        // An academy's only branch is not removable; with two branches both are. This is just a
        // flag for the row: vestigingVerwijdering does not check it.
        rij.verwijderbaar = k.vestigingen.size() >= 2;
        k.vestigingrijen.append(rij);
    }
    return k;
}

QList<AcademieinstellingenModel::Kaart> AcademieinstellingenModel::kaarten() const {
    QList<Kaart> uit;
    // The QPointer turns null when the store is destroyed, and the page then has no cards.
    if (!m_administratie)
        return uit;
    for (const Academie& academie : m_administratie->academies())
        uit.append(kaart(academie));
    return uit;
}

Verwijdering AcademieinstellingenModel::academieVerwijdering(const QString& academieId) {
    const std::optional<Academie> academie = m_administratie->academieMetId(academieId);
    QPointer<AcademieinstellingenModel> zelf(this);
    return Verwijdering::maak(
        u"de academie "_s + aangehaald(academie ? academie->naam : QString()),
        [zelf, academieId] {
            // The returned task is not awaited. A QCoro task starts at once and runs on after its
            // handle is gone, so a failure reaches the page through m_fout and not through this
            // call.
            if (zelf)
                zelf->verwijderAcademie(academieId);
        },
        u"verwijderen"_s, u"Verwijder"_s,
        Academiegegevens::watHangtAanAcademie(*m_administratie, academieId) + u' ' +
            Verwijdering::standaardUitleg);
}

Verwijdering AcademieinstellingenModel::vakVerwijdering(const QString& academieId,
                                                        const Academie::Instrument& vak) const {
    const qint64 n = Academiegegevens::aantalLeerlingenMetVak(*m_administratie, vak.naam, academieId);
    QString wat = u"het vak "_s + aangehaald(vak.naam);
    // The verb changes with the number ("volgt", "volgen"), so deel does not suffice here. Without
    // pupils the question names only the subject.
    if (n == 1)
        wat += u", dat 1 leerling volgt"_s;
    else if (n >= 2)
        wat += u", dat "_s + QString::number(n) + u" leerlingen volgen"_s;
    QPointer<Administratie> a = m_administratie;
    // The name is copied because vak is a reference that may be gone when the question is
    // confirmed.
    return Verwijdering::maak(wat, [a, naam = vak.naam, academieId] {
        if (a)
            a->verwijderVak(naam, academieId);
    });
}

Verwijdering AcademieinstellingenModel::vestigingVerwijdering(const QString& academieId,
                                                              const Academie::Vestiging& vestiging) const {
    const qint64 m = lesmomentenVan(vestiging.id);
    QString wat = u"de vestiging "_s + aangehaald(vestiging.naam);
    if (m >= 1)
        wat += u", met haar "_s + deel(m, u"lesmoment"_s, u"lesmomenten"_s);
    // The action carries its own copy of the store operation and does not touch the model, so it
    // works without it. If no operation was handed in, confirming does nothing.
    return Verwijdering::maak(wat, [verwijder = m_vestigingacties.verwijder, id = vestiging.id, academieId] {
        if (verwijder)
            verwijder(id, academieId);
    });
}

// The id is taken by value because a coroutine keeps its parameters across a suspension, while a
// reference could outlive the caller's string.
QCoro::Task<> AcademieinstellingenModel::verwijderAcademie(QString academieId) {
    QPointer<AcademieinstellingenModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    if (!administratie)
        co_return;
    std::optional<QString> fout;
    try {
        co_await administratie->verwijderAcademie(academieId);
    } catch (...) {
        fout = u"Verwijderen lukte niet: "_s + Administratie::beschrijving(std::current_exception());
    }
    // The model may have been destroyed during the wait, so this check must come before any member
    // is touched.
    if (!zelf)
        co_return;
    // After a success fout is empty, which also clears the message of an earlier failed attempt.
    m_fout = fout;
    emit gewijzigd();
}

void AcademieinstellingenModel::vraagHernoeming(const QString& academieId) {
    const std::optional<Academie> academie = m_administratie->academieMetId(academieId);
    if (!academie)
        return;
    // Name and request are both set before the signal, so a listener that opens the question finds
    // the current name in place.
    m_nieuweNaam = academie->naam;
    m_teHernoemen = Academieverwijzing{academieId};
    emit gewijzigd();
}

void AcademieinstellingenModel::bewaarNaam() {
    if (m_teHernoemen && m_administratie)
        m_administratie->hernoemAcademie(m_teHernoemen->id, m_nieuweNaam);
    // Closes the question even when nothing could be saved. A later close call for the same
    // question then finds no request and emits nothing.
    hernoemingGesloten();
}

void AcademieinstellingenModel::hernoemingGesloten() {
    if (!m_teHernoemen)
        return;
    m_teHernoemen.reset();
    emit gewijzigd();
}

void AcademieinstellingenModel::voegSpecialisatiegraadToe(const QString& academieId) {
    if (m_administratie)
        m_administratie->voegSpecialisatiegraadToe(academieId);
}

void AcademieinstellingenModel::neemVerzoekOver(std::optional<QString>& nieuweVestigingVoor) {
    if (!nieuweVestigingVoor)
        return;
    // Copied before the reset, which destroys the caller's string. Clearing the request before
    // acting on it means a listener that calls back in with the same variable does not handle it
    // twice.
    const QString id = *nieuweVestigingVoor;
    nieuweVestigingVoor.reset();
    vraagNieuweVestiging(id);
}

void AcademieinstellingenModel::vraagNieuweVestiging(const QString& academieId) {
    // While a sheet is open, a second request for the same academy is the same sheet.
    if (m_nieuweVestigingIn == Academieverwijzing{academieId})
        return;
    m_nieuweVestigingIn = Academieverwijzing{academieId};
    // Drops a branch left waiting by an earlier sheet, so that it does not open when this one
    // closes.
    m_daarnaOpenen.reset();
    emit nieuweVestigingGevraagd();
    emit gewijzigd();
}

void AcademieinstellingenModel::vestigingGemaakt(const QString& academieId, const QString& naam) {
    if (!m_vestigingacties.maak)
        return;
    // The new branch only waits here, since its creation sheet is still open. If maak returns
    // nothing, no sheet follows.
    if (const std::optional<Academie::Vestiging> nieuw = m_vestigingacties.maak(academieId, naam))
        m_daarnaOpenen = Vestigingbewerking{academieId, *nieuw};
}

void AcademieinstellingenModel::nieuweVestigingGesloten() {
    if (!m_nieuweVestigingIn)
        return;
    m_nieuweVestigingIn.reset();
    // The exchange empties the waiting branch as it is taken, so it opens once. m_vestigingOpen is
    // filled before the signal because the listener reads the branch from there.
    if (const std::optional<Vestigingbewerking> daarna = std::exchange(m_daarnaOpenen, std::nullopt)) {
        m_vestigingOpen = daarna;
        emit vestigingGevraagd();
    }
    emit gewijzigd();
}

void AcademieinstellingenModel::openVestiging(const QString& academieId,
                                              const Academie::Vestiging& vestiging) {
    // Holds a copy of the branch as it was when asked for; later changes in the store do not reach
    // it.
    m_vestigingOpen = Vestigingbewerking{academieId, vestiging};
    emit vestigingGevraagd();
    emit gewijzigd();
}

void AcademieinstellingenModel::vestigingGesloten() {
    if (!m_vestigingOpen)
        return;
    m_vestigingOpen.reset();
    emit gewijzigd();
}

// Callable only while the store exists, as the reference comes from a pointer that turns null with
// it.
Administratie& AcademieinstellingenModel::administratie() const {
    return *m_administratie;
}

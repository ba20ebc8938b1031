/*
 * Supplies the texts, rows and switches of the parent-portal settings page and writes changes back
 * through the store. Reads go straight to the store; what is kept here is the opening request
 * handed in and which question or sheet is being asked for. The store's change signals are passed
 * on as `gewijzigd`, and the requests made here emit that same signal, so a view has one signal to
 * listen to and re-reads what it shows. Withdrawing access takes two steps: `vraagIntrekking`
 * builds the question, and its `uitvoeren` later calls `trekToegangIn`.
 */
#include "Tarsendo/Instellingen/OuderportaalinstellingenModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Deeldienst.h"
#include "Kern/Basis/Productsite.h"
#include "Kern/Leerlingen/Contactgegeven.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QPointer>
#include <QSet>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// An empty name gets a fixed text, so neither a row title nor the withdrawal question shows a gap.
QString naamVan(const Leerling& leerling) {
    const QString naam = leerling.volledigeNaam();
    return naam.isEmpty() ? u"Naamloze leerling"_s : naam;
}

} // namespace

OuderportaalinstellingenModel::OuderportaalinstellingenModel(Administratie& administratie,
                                                             Toegangsbinding toegangVoor, QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_toegangVoor(std::move(toegangVoor)) {
    // Academies are listened to because `toegangsvorm` counts them, and the families' choices
    // because a row marks the addresses that want no lesson mail.
    for (auto sein : {&Administratie::leerlingenGewijzigd, &Administratie::academiesGewijzigd,
                      &Administratie::ouderberichtPerMailGewijzigd,
                      &Administratie::ouderportaalPartiturenGewijzigd, &Administratie::ouderkeuzesGewijzigd})
        connect(&administratie, sein, this, &OuderportaalinstellingenModel::gewijzigd);
}

// A value here means that no portal is online. The page texts below test only whether there is one
// and do not show its content.
std::optional<QString> OuderportaalinstellingenModel::linkregel() const {
    return m_administratie.linkreden();
}

QString OuderportaalinstellingenModel::portaaltekst() const {
    const QString rest =
        u" met hun e-mailadres en krijgen een link in de mail — geen wachtwoord, geen code. Ze zien de lessen van dit schooljaar zodra het lesuur voorbij is: de opdrachten, het woordje uit de mail en waaraan gewerkt werd. Verder het rooster met de verplaatste en afgelaste lessen, de programma's en repetities, en het repertoire — met de partituren om te downloaden, als je die deelt."_s;
    return (linkregel() ? u"Met een cloudaccount melden ouders zich aan"_s : u"Ouders melden zich aan"_s) +
           rest;
}

QString OuderportaalinstellingenModel::berichttekst() const {
    const QString rest =
        u" je via het ouderportaal een bericht sturen. Dat staat altijd in de app: bovenaan de eerstvolgende les en onder Berichten. Aangevinkt krijg je het ook in je mailbox, en antwoorden kan dan gewoon op die mail."_s;
    return (linkregel() ? u"Met een cloudaccount kunnen leerlingen en ouders"_s
                        : u"Leerlingen en ouders kunnen"_s) +
           rest;
}

QString OuderportaalinstellingenModel::uitnodigtekst() const {
    const QString uitgevinkt = u" Wie ze al kreeg, staat uitgevinkt."_s;
    // The reason lands in the middle of a sentence, after the colon, and the full stop is added
    // here, so it has to read as a phrase without one.
    if (const std::optional<QString> reden = m_administratie.wachtreden())
        return u"Per adres komt er een mail in het postvak met de link naar het portaal en hoe je je aanmeldt: "_s +
               *reden + u'.' + uitgevinkt;
    return u"Elk adres krijgt een eigen mail met de link naar het portaal en hoe je je aanmeldt."_s +
           uitgevinkt;
}

QString OuderportaalinstellingenModel::ondertitel() const {
    // Where no site serves the portal, its address would send a family to nothing.
    if (linkregel())
        return u"Wat leerlingen en ouders op het ouderportaal zien. Zonder cloudaccount staat het portaal niet online."_s;
    return u"Wat leerlingen en ouders online zien op "_s + Productsite::portaaladres() + u"."_s;
}

bool OuderportaalinstellingenModel::ouderberichtPerMail() const {
    return m_administratie.ouderberichtPerMail();
}

void OuderportaalinstellingenModel::zetOuderberichtPerMail(bool aan) {
    m_administratie.zetOuderberichtPerMail(aan);
}

bool OuderportaalinstellingenModel::partituren() const {
    return m_administratie.ouderportaalPartituren();
}

// Switching on stores nothing: it raises the question, and `partituren()` keeps giving the stored
// value until `deelPartituren` runs. Switching off emits nothing itself and leaves that to the
// store's own signal.
void OuderportaalinstellingenModel::zetPartituren(bool aan) {
    if (!aan) {
        m_administratie.zetOuderportaalPartituren(false);
        return;
    }
    m_partiturenVragen = true;
    emit gewijzigd();
}

void OuderportaalinstellingenModel::deelPartituren() {
    // The flag drops before the store is written, so a listener called during the write no longer
    // finds the question open. The emit at the end reports the dropped flag whatever the store
    // signals.
    m_partiturenVragen = false;
    m_administratie.zetOuderportaalPartituren(true);
    emit gewijzigd();
}

void OuderportaalinstellingenModel::annuleerPartituren() {
    m_partiturenVragen = false;
    emit gewijzigd();
}

QString OuderportaalinstellingenModel::partituurtekst() const {
    return partituren()
               ? u"Bij elk stuk op het repertoire staan de partituren die eraan hangen, om te downloaden. Dat doe je op eigen verantwoordelijkheid."_s
               : u"Uit: het ouderportaal ziet het repertoire zonder partituren. De meespeelopnames staan er wel bij. Wat je bij een les of een programma zet, blijft gedeeld."_s;
}

// Both the count and the rows are built on this list, so they agree on who has access. An active
// pupil without a portal address is left out.
QList<Leerling> OuderportaalinstellingenModel::leerlingenMetToegang() const {
    QList<Leerling> uit;
    for (const Leerling& l : Leerlinggegevens::actieveLeerlingen(m_administratie))
        if (!l.portaaladressen().isEmpty())
            uit.append(l);
    return uit;
}

QString OuderportaalinstellingenModel::aantaltekst() const {
    const qsizetype n = leerlingenMetToegang().size();
    return n == 1 ? u"1 leerling"_s : QString::number(n) + u" leerlingen"_s;
}

QList<OuderportaalinstellingenModel::Rij> OuderportaalinstellingenModel::rijen() const {
    QList<Rij> uit;
    for (const Leerling& l : leerlingenMetToegang()) {
        // The values follow the field order of `Rij`, so moving a field there means moving it
        // here. The subtitle starts empty because it is built from `rij.adressen`, which has to be
        // filled first.
        Rij rij{l.id, naamVan(l), {}, !l.nietUitgenodigdePortaaladressen().isEmpty(), l.portaaladressen()};
        QStringList delen;
        // The wish is looked up per address and pupil together, so one address shared by two
        // children can be marked in one row and not in the other. Two addresses of which the
        // second declines give "first, second (geen lesmails)".
        for (const QString& adres : rij.adressen)
            delen.append(m_administratie.wilGeenLesmail(adres, l.id) ? adres + u" (geen lesmails)"_s : adres);
        rij.ondertitel = delen.join(u", "_s);
        uit.append(rij);
    }
    return uit;
}

Verwijdering OuderportaalinstellingenModel::vraagIntrekking(const QStringList& adressen,
                                                            const Leerling& leerling) {
    // One address is named itself; any other number is announced as all addresses of the pupil.
    // Pass one address or all of them, since two out of three would read as all.
    const QString wie = adressen.size() == 1 ? adressen.first() : u"alle adressen van "_s + naamVan(leerling);
    const QString voornaam = leerling.voornaam.trimmed().isEmpty() ? u"de leerling"_s : leerling.voornaam;
    Verwijdering v;
    v.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    v.wat = u"de toegang van "_s + wie + u" tot het ouderportaal"_s;
    v.werkwoord = u"intrekken"_s;
    v.knop = u"Trek in"_s;
    v.uitleg =
        u"Wie met dit adres aangemeld is, ziet "_s + voornaam +
        u" niet meer op het portaal. Je kunt de toegang later opnieuw geven; dan hoort er een nieuwe uitnodiging bij."_s;
    // The question can outlive this model. The guarded pointer then turns `uitvoeren` into
    // nothing, and the pupil and the addresses travel along as copies.
    QPointer<OuderportaalinstellingenModel> zelf(this);
    v.uitvoeren = [zelf, leerling, adressen] {
        if (zelf)
            zelf->trekToegangIn(leerling, adressen);
    };
    return v;
}

void OuderportaalinstellingenModel::trekToegangIn(const Leerling& leerling, const QStringList& adressen) {
    // The pupil is read again by id, because the copy in the question dates from when it was
    // asked. Saving that copy would undo changes made since. A pupil who is gone by now leaves
    // nothing to do.
    std::optional<Leerling> bewaard = m_administratie.leerlingMetId(leerling.id);
    if (!bewaard)
        return;
    // Each address goes through a temporary `Contactgegeven`, so both sides of the comparison get
    // their key from the same `adressleutel`, not from the text as typed.
    QSet<QString> sleutels;
    for (const QString& adres : adressen) {
        Contactgegeven gegeven;
        gegeven.waarde = adres;
        sleutels.insert(gegeven.adressleutel());
    }
    for (Contactgegeven& c : bewaard->contact) {
        if (c.soort != Contactgegeven::Soort::email || !sleutels.contains(c.adressleutel()))
            continue;
        // The address itself stays as contact data; it only loses the portal. Clearing the
        // invitation mark as well means that access given again later does not count as already
        // invited.
        c.portaal = false;
        c.portaalUitgenodigd.reset();
    }
    m_administratie.bewaarLeerling(*bewaard);
}

OuderportaalinstellingenModel::Toegangsvorm OuderportaalinstellingenModel::toegangsvorm() const {
    const qsizetype n = m_administratie.academies().size();
    return n == 0 ? Toegangsvorm::uit : n == 1 ? Toegangsvorm::knop : Toegangsvorm::menu;
}

QList<Academie> OuderportaalinstellingenModel::academies() const {
    return m_administratie.academies();
}

void OuderportaalinstellingenModel::geefToegang(const QString& academieId) {
    m_toegang = Academieverwijzing{academieId};
    emit gewijzigd();
}

void OuderportaalinstellingenModel::sluitToegang() {
    m_toegang.reset();
    emit gewijzigd();
}

// Both functions of the binding may be empty, and calling an empty `std::function` throws, hence
// the checks. The request is wiped before `geefToegang`, whose signal runs listeners at once: one
// that came back here would otherwise take the same request again.
void OuderportaalinstellingenModel::neemToegangVoor() {
    if (!m_toegangVoor.lees)
        return;
    const std::optional<QString> id = m_toegangVoor.lees();
    if (!id)
        return;
    if (m_toegangVoor.wis)
        m_toegangVoor.wis();
    geefToegang(*id);
}

// The flag stays up until `sluitUitnodiging`, so whoever shows the sheet must call that on
// closing, or `uitnodigen()` still answers true at the next change.
void OuderportaalinstellingenModel::vraagUitnodiging() {
    m_uitnodigen = true;
    emit gewijzigd();
}

void OuderportaalinstellingenModel::sluitUitnodiging() {
    m_uitnodigen = false;
    emit gewijzigd();
}

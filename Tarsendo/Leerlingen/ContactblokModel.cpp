/*
 * Presents and edits the contact entries of one pupil's working copy. Reads go straight to
 * m_kopie.leerling(), so no list is cached here, and edits go through m_kopie.wijzig; the copy's
 * gewijzigd signal is passed on as this model's own. Setters find an entry by id, not by position,
 * because the rows are shown in another order than they are stored. The share service in m_delen
 * only steers the wording about the portal and the outbox, while the administration pointer
 * decides whether invitations are offered at all.
 */
#include "Tarsendo/Leerlingen/ContactblokModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Deeldienst.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Productsite.h"
#include "Kern/Basis/Uuid.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"

using namespace Qt::StringLiterals;

// A share service passed in wins over the administration's own; with neither, m_delen stays null
// and the methods below must allow for that. The copy and the clock are kept by reference, so both
// must outlive this model.
ContactblokModel::ContactblokModel(Leerlingkopie& kopie, Administratie* administratie, const Klok& klok,
                                   QObject* ouder, std::shared_ptr<const Deeldienst> delen)
    : QObject(ouder)
    , m_kopie(kopie)
    , m_administratie(administratie)
    , m_klok(klok)
    , m_delen(delen || !administratie ? std::move(delen) : administratie->delen()) {
    // None of the methods here emits gewijzigd itself: a view hears of a change only through the
    // copy.
    connect(&m_kopie, &Leerlingkopie::gewijzigd, this, &ContactblokModel::gewijzigd);
}

Administratie* ContactblokModel::administratie() const {
    return m_administratie;
}

QList<Contactgegeven> ContactblokModel::rijen() const {
    return Contactgegeven::mailEerst(m_kopie.leerling().contact);
}

// Hands out a copy of the entry, so changing the result does not touch the working copy; that
// takes one of the setters.
std::optional<Contactgegeven> ContactblokModel::gegeven(const QString& id) const {
    for (const Contactgegeven& c : m_kopie.leerling().contact)
        if (c.id == id)
            return c;
    return std::nullopt;
}

bool ContactblokModel::leeg() const {
    return m_kopie.leerling().contact.isEmpty();
}

bool ContactblokModel::toonNotitie() const {
    return !m_kopie.leerling().emailcontacten().isEmpty();
}

// A null service counts as online, and so does one that gives no linkreden; a reason, whatever it
// says, means offline.
bool ContactblokModel::portaalOnline() const {
    // Where no site serves the portal, its address would send a family to nothing.
    return !m_delen || !m_delen->linkreden();
}

QString ContactblokModel::notitie() const {
    const QString mailen =
        u"Wat bij “mailen” aangevinkt staat, staat klaar wanneer je vanuit een les mailt. "_s;
    if (!portaalOnline())
        return mailen + u"Wat bij “portaal” aangevinkt staat, mag op het ouderportaal, maar zonder "
                        u"cloudaccount staat het portaal niet online."_s;
    return mailen + u"Wat bij “portaal” aangevinkt staat, kan zich aanmelden op "_s +
           Productsite::portaaladres() + u'.';
}

QString ContactblokModel::voegToe(Contactgegeven::Soort soort) {
    Contactgegeven nieuw;
    nieuw.id = nieuweUuid();
    nieuw.soort = soort;
    // Looked up before the new entry is added, so that it does not count itself: the first e-mail
    // entry becomes "Leerling", the second "Mama" and a third "Mama" again. Other kinds do not
    // count.
    const bool alEen = std::ranges::any_of(m_kopie.leerling().contact,
                                           [soort](const Contactgegeven& c) { return c.soort == soort; });
    nieuw.label = alEen ? u"Mama"_s : u"Leerling"_s;
    // Phone numbers carry the mail flag too; it is stored but has no tick.
    nieuw.voorMail = true;
    nieuw.portaal = false;
    // Taken before the lambda moves nieuw into the list; after that its id can no longer be relied
    // on.
    const QString id = nieuw.id;
    m_kopie.wijzig([&](Leerling& l) { Contactgegeven::voegToe(l.contact, std::move(nieuw)); });
    return id;
}

void ContactblokModel::wijzigGegeven(const QString& id,
                                     const std::function<void(Contactgegeven&)>& wijziging) {
    // Changes only the first entry with this id, in place, so the stored order stays as it is. An
    // unknown id leaves the list as it was.
    m_kopie.wijzig([&](Leerling& l) {
        for (Contactgegeven& c : l.contact)
            if (c.id == id) {
                wijziging(c);
                return;
            }
    });
}

void ContactblokModel::zetLabel(const QString& id, const QString& label) {
    wijzigGegeven(id, [&](Contactgegeven& c) { c.label = label; });
}

void ContactblokModel::zetWaarde(const QString& id, const QString& waarde) {
    // Kept as typed; whoever reads the addresses trims them.
    wijzigGegeven(id, [&](Contactgegeven& c) { c.waarde = waarde; });
}

void ContactblokModel::zetVoorMail(const QString& id, bool aan) {
    wijzigGegeven(id, [&](Contactgegeven& c) { c.voorMail = aan; });
}

void ContactblokModel::zetPortaal(const QString& id, bool aan) {
    // The check looks at the stored value at the moment of switching, not at what a row last
    // showed. Switching off skips it, so access can still be withdrawn once the value has stopped
    // being an address.
    wijzigGegeven(id, [&](Contactgegeven& c) {
        // The portal shows lessons and timetable: never open it to something that is no address.
        if (aan && !portaalMogelijk(c))
            return;
        c.zetPortaal(aan);
    });
}

bool ContactblokModel::portaalMogelijk(const Contactgegeven& gegeven) {
    // The kind counts as well as the text: a phone entry is refused even when its value reads like
    // an address.
    return gegeven.soort == Contactgegeven::Soort::email && Contactgegeven::isMailadres(gegeven.waarde);
}

QString ContactblokModel::portaalhulp(const Contactgegeven& gegeven) const {
    if (!portaalMogelijk(gegeven))
        return u"Vul eerst een geldig e-mailadres in (naam@domein) om dit adres toegang tot het portaal te geven"_s;
    const QString wat = u"Dit adres mag de lessen, het rooster en het repertoire bekijken op "_s;
    if (!portaalOnline())
        return wat + u"het ouderportaal, maar zonder cloudaccount staat het portaal niet online"_s;
    return wat + Productsite::portaaladres();
}

QString ContactblokModel::uitnodighulp(bool kiezen) const {
    const QString wat = u"de link naar het portaal en hoe je je aanmeldt"_s;
    // Without a share service there is no reason to wait, so the text falls through to the wording
    // for a mail that is sent directly.
    if (const std::optional<QString> reden = m_delen ? m_delen->wachtreden() : std::nullopt)
        return u"Zet een mail met "_s + wat + u" in het postvak: "_s + *reden +
               (kiezen ? u". Je kiest zelf naar wie"_s : QString());
    return u"Mail "_s + wat + (kiezen ? u"; je kiest zelf naar wie"_s : QString());
}

QString ContactblokModel::labelTitel(const Contactgegeven& gegeven) {
    return gegeven.label.isEmpty() ? u"Label"_s : gegeven.label;
}

QString ContactblokModel::prompt(Contactgegeven::Soort soort) {
    return Contactgegeven::omschrijving(soort);
}

Verwijdering ContactblokModel::vraagVerwijdering(const Contactgegeven& gegeven) {
    const QString soort = Contactgegeven::omschrijving(gegeven.soort).toLower();
    const QString wat =
        gegeven.label.isEmpty() ? u"Dit "_s + soort : u"Het "_s + soort + u" van "_s + gegeven.label;
    // The action keeps the id and not the entry, so on confirmation it removes what bears that id
    // by then, even if its label or value was edited meanwhile.
    return Verwijdering::maak(wat, [this, id = gegeven.id] { verwijderContactgegeven(id); });
}

void ContactblokModel::verwijderContactgegeven(const QString& id) {
    m_kopie.wijzig(
        [&](Leerling& l) { l.contact.removeIf([&](const Contactgegeven& c) { return c.id == id; }); });
}

ContactblokModel::Uitnodiging ContactblokModel::uitnodiging() const {
    // The QPointer turns null when the administration is destroyed, and the card then offers no
    // invitation. Otherwise two portal addresses with one still uninvited give strook, both
    // invited give opnieuw, and no portal address gives geen.
    if (!m_administratie || m_kopie.leerling().portaaladressen().isEmpty())
        return Uitnodiging::geen;
    return wachtend().isEmpty() ? Uitnodiging::opnieuw : Uitnodiging::strook;
}

QStringList ContactblokModel::wachtend() const {
    return m_kopie.leerling().nietUitgenodigdePortaaladressen();
}

QString ContactblokModel::strooktekst() const {
    const QStringList adressen = wachtend();
    if (adressen.isEmpty())
        return {};
    // A single address is named in full; from two on only the number is given, so three start the
    // text with "3 adressen".
    if (adressen.size() == 1)
        return adressen.first() + u" kan op het portaal, maar kreeg nog geen uitnodiging."_s;
    return QString::number(adressen.size()) +
           u" adressen kunnen op het portaal, maar kregen nog geen uitnodiging."_s;
}

void ContactblokModel::alDoorgegeven() {
    // The waiting addresses are collected before the copy changes, since marking them is what
    // takes them off this list.
    const QStringList adressen = wachtend();
    markeerPortaalUitgenodigd(QSet<QString>(adressen.begin(), adressen.end()), m_klok.nu());
}

void ContactblokModel::markeerPortaalUitgenodigd(const QSet<QString>& adressen, const QDateTime& op) {
    m_kopie.wijzig([&](Leerling& l) { l.markeerPortaalUitgenodigd(adressen, op); });
}

#include "Tarsendo/Jaarplannen/SjabloonbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Csvbestand.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Jaarplannen/Jaarplanregels.h"
#include "Kern/Jaarplannen/Jaarplansjabloonbestand.h"
#include "Kern/Lessen/Afdrukkeuze.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"
#include "Tarsendo/Onderdelen/Blokprinter.h"

using namespace Qt::StringLiterals;

namespace {

const Doelenbron& doelenbronVan(const Administratie& administratie) {
    return administratie.doelenbron() ? *administratie.doelenbron() : Doelenbron::gedeeld();
}

} // namespace

SjabloonbladModel::SjabloonbladModel(Administratie& administratie, QString sjabloonId, Wekker& wekker,
                                     Pdfmaker pdfmaker, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_sjabloonId(std::move(sjabloonId))
    , m_wekker(wekker)
    , m_pdfmaker(std::move(pdfmaker))
    , m_bewerking(new Itembewerking(this)) {
    if (!m_pdfmaker) {
        const Administratie* a = &administratie;
        m_pdfmaker = [a](const Jaarplanafdruk& afdruk) {
            return Blokprinter::pdf(afdruk.blokken(doelenbronVan(*a)), afdruk.voettekst());
        };
    }
    const std::optional<Jaarplansjabloon> s = sjabloon();
    maakNotitie(s ? s->notitie : QString());
    for (auto sein : {&Administratie::jaarplansjablonenGewijzigd, &Administratie::werkenGewijzigd})
        connect(&administratie, sein, this, &SjabloonbladModel::storeGewijzigd);
    if (Doelenbron* doelen = administratie.doelenbron())
        connect(doelen, &Doelenbron::standGewijzigd, this, &SjabloonbladModel::gewijzigd);
    for (auto sein : {&Itembewerking::bewerktGewijzigd, &Itembewerking::conceptGewijzigd,
                      &Itembewerking::selecteertGewijzigd, &Itembewerking::selectieGewijzigd})
        connect(m_bewerking, sein, this, &SjabloonbladModel::gewijzigd);
}

SjabloonbladModel::~SjabloonbladModel() {
    // The store outlives the sheet: what is typed still goes in.
    verdwijn();
}

void SjabloonbladModel::maakNotitie(const QString& begin) {
    // The key never changes: one sheet edits one note.
    m_notitie = bewaarNaRust<QString>(
        begin, [this](const QString& tekst) { bewaarNotitie(tekst); }, 0, 1.0, m_wekker);
    for (const QPointer<QObject>& object : std::as_const(m_gevolgd))
        if (object)
            m_notitie->volg(object);
}

void SjabloonbladModel::volg(QObject* object) {
    m_gevolgd.append(object);
    m_notitie->volg(object);
}

void SjabloonbladModel::storeGewijzigd() {
    // A note changed elsewhere replaces the one shown while the teacher is not typing, so a later
    // flush cannot write the old text back over it.
    const std::optional<Jaarplansjabloon> s = sjabloon();
    if (s && !m_notitie->wachtend() && s->notitie != m_notitie->waarde()) {
        maakNotitie(s->notitie);
        emit notitieGewijzigd();
    }
    emit sjabloonGewijzigd();
    emit gewijzigd();
}

std::optional<Jaarplansjabloon> SjabloonbladModel::sjabloon() const {
    for (const Jaarplansjabloon& s : m_administratie.jaarplansjablonen())
        if (s.id == m_sjabloonId)
            return s;
    return std::nullopt;
}

void SjabloonbladModel::wijzig(const std::function<void(Jaarplansjabloon&)>& wijziging) {
    m_administratie.wijzigJaarplansjabloon(m_sjabloonId, wijziging);
}

QString SjabloonbladModel::titel() const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    return u"Sjabloon \u201C"_s + (s ? s->naam : QString()) + u"\u201D"_s;
}

QString SjabloonbladModel::omschrijving() const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    return s ? s->omschrijving() : QString();
}

// Works and links ---------------------------------------------------------------------------------------

QList<Jaarplanwerk> SjabloonbladModel::werken() const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    if (!s)
        return {};
    QList<Jaarplanwerk> uit;
    for (const QString& id : s->werken) {
        const std::optional<Werk> werk = m_administratie.werkMetId(id);
        QStringList onder;
        if (werk && werk->componist && !werk->componist->isEmpty())
            onder.append(*werk->componist);
        if (werk && werk->categorie && !werk->categorie->isEmpty())
            onder.append(*werk->categorie);
        uit.append({id, werk ? werk->titel : ontbrekendWerk, onder.join(Weergave::deelscheiding),
                    s->werkdoelen.value(id)});
    }
    return uit;
}

Itembron SjabloonbladModel::bron() const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    if (!s)
        return {{}, [](const Itembron::Wijziging&) {}, {}, [](const QString&, const Koppeling&) {}};
    QList<Koppeling> werken;
    for (const Jaarplanwerk& rij : this->werken()) {
        QStringList omschrijving{rij.titel, rij.ondertitel};
        if (const std::optional<Werk> werk = m_administratie.werkMetId(rij.id))
            omschrijving.append(werk->tags);
        werken.append({rij.id, Koppeling::Soort::werk, rij.titel, omschrijving.join(u' '), {}});
    }
    // The links read the template's goal maps as a plan's would.
    Jaarplan koppelingen;
    koppelingen.werkdoelen = s->werkdoelen;
    koppelingen.bijlagen = s->bijlagen;
    koppelingen.bijlagedoelen = s->bijlagedoelen;
    Administratie& a = m_administratie;
    const QString id = m_sjabloonId;
    return {s->punten,
            [&a, id](const Itembron::Wijziging& wijziging) {
                a.wijzigJaarplansjabloon(id, [&wijziging](Jaarplansjabloon& t) { wijziging(t.punten); });
            },
            Itembron::extraVan(werken, koppelingen),
            [&a, id](const QString& doelId, const Koppeling& koppeling) {
                a.wijzigJaarplansjabloon(id, [&](Jaarplansjabloon& t) {
                    Jaarplanregels::wisselDoelkoppeling(
                        doelId, koppeling.id,
                        koppeling.soort == Koppeling::Soort::werk ? t.werkdoelen : t.bijlagedoelen);
                });
            }};
}

Bijlagehouder SjabloonbladModel::bijlagehouder() const {
    return Bijlagehouder::voorSjabloon(m_administratie, m_sjabloonId);
}

void SjabloonbladModel::voegWerkToe(const QString& werkId) {
    wijzig([&werkId](Jaarplansjabloon& s) {
        if (!s.werken.contains(werkId))
            s.werken.append(werkId);
    });
}

void SjabloonbladModel::vraagWerkWeg(const Jaarplanwerk& werk) {
    const QString werkId = werk.id;
    zetVerwijdering(Verwijdering::maak(
        u"het werk \u201C"_s + werk.titel + u"\u201D"_s, [this, werkId] { haalWerkWeg(werkId); },
        u"uit het sjabloon halen"_s, u"Haal weg"_s,
        u"Met zijn gekoppelde doelen. Het werk blijft in de bibliotheek."_s));
}

void SjabloonbladModel::haalWerkWeg(const QString& werkId) {
    // The goals column must not go on targeting a work that is gone.
    if (m_gekozenWerk == werkId)
        zetGekozenWerk(std::nullopt);
    wijzig([&werkId](Jaarplansjabloon& s) {
        s.werken.removeAll(werkId);
        s.werkdoelen.remove(werkId);
    });
}

// Tabs ------------------------------------------------------------------------------------------------

void SjabloonbladModel::zetTab(Jaarplantab tab) {
    if (tab == m_tab)
        return;
    m_tab = tab;
    if (tab != Jaarplantab::items) {
        rondBewerkingAf();
        m_bewerking->stopSelecteren();
    }
    if (tab != Jaarplantab::repertoire)
        m_gekozenWerk.reset();
    if (tab != Jaarplantab::bijlagen)
        m_gekozenBijlage.reset();
    emit gewijzigd();
}

QString SjabloonbladModel::tablabel(Jaarplantab tab) const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    const auto metAantal = [](const QString& woord, qsizetype aantal) {
        return aantal == 0 ? woord : woord + u" ("_s + QString::number(aantal) + u')';
    };
    switch (tab) {
    case Jaarplantab::items:
        return metAantal(u"Items"_s, s ? s->punten.size() : 0);
    case Jaarplantab::repertoire:
        return metAantal(u"Werken"_s, s ? s->werken.size() : 0);
    case Jaarplantab::bijlagen:
        return metAantal(u"Bijlagen"_s, s ? s->bijlagen.size() : 0);
    case Jaarplantab::notitie:
        return u"Notitie"_s;
    }
    return {};
}

void SjabloonbladModel::rondBewerkingAf() {
    if (!m_bewerking->bewerkt())
        return;
    const Itembron bron = this->bron();
    m_bewerking->bewaarConcept(bron.werkBij);
    m_bewerking->sluit();
    bron.werkBij([](QList<Jaarplanpunt>& punten) { Jaarplanregels::ruimLegeItemsOp(std::nullopt, punten); });
}

void SjabloonbladModel::zetGekozenWerk(std::optional<QString> id) {
    if (id == m_gekozenWerk)
        return;
    m_gekozenWerk = std::move(id);
    emit gewijzigd();
}

void SjabloonbladModel::zetGekozenBijlage(std::optional<QString> id) {
    if (id == m_gekozenBijlage)
        return;
    m_gekozenBijlage = std::move(id);
    emit gewijzigd();
}

// Note ------------------------------------------------------------------------------------------------

void SjabloonbladModel::zetNotitie(const QString& notitie) {
    m_notitie->zetWaarde(notitie);
}

void SjabloonbladModel::bewaarNotitie(const QString& tekst) {
    // A template deleted meanwhile is not found, so nothing is stored.
    wijzig([&tekst](Jaarplansjabloon& s) { s.notitie = tekst; });
}

// Goals column ----------------------------------------------------------------------------------------

QList<Onderwijsdoel> SjabloonbladModel::doelen() const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    if (!s || !s->leerjaar)
        return {};
    return Jaarplangegevens::onderwijsdoelen(m_administratie, s->leerjaar, s->richting);
}

std::optional<Doelwit> SjabloonbladModel::doelwit() const {
    switch (m_tab) {
    case Jaarplantab::items:
        return m_bewerking->doelwit(bron());
    case Jaarplantab::repertoire:
        return doelwitVanKoppeling(m_gekozenWerk);
    case Jaarplantab::bijlagen:
        return doelwitVanKoppeling(m_gekozenBijlage);
    case Jaarplantab::notitie:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Doelwit> SjabloonbladModel::doelwitVanKoppeling(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    const Itembron bron = this->bron();
    const auto it = std::find_if(bron.extra.cbegin(), bron.extra.cend(),
                                 [&id](const Koppeling& k) { return k.id == *id; });
    if (it == bron.extra.cend())
        return std::nullopt;
    const Koppeling koppeling = *it;
    const auto wissel = bron.wisselExtra;
    return Doelwit{koppeling.id, koppeling.titel, koppeling.doelen, koppeling.omschrijving,
                   [wissel, koppeling](const QString& doelId) { wissel(doelId, koppeling); }};
}

QString SjabloonbladModel::bronnaam() const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    if (!s)
        return Jaarplangegevens::doelenbronnaam(std::nullopt, std::nullopt);
    const std::optional<QString> richting =
        s->richting ? std::optional(richtingslabel(*s->richting)) : std::nullopt;
    return Jaarplangegevens::doelenbronnaam(s->leerjaar, richting);
}

DoelenkolomModel::Invoer SjabloonbladModel::doelenkolomInvoer() const {
    return {doelen(), bron(), doelwit(), bronnaam(), std::nullopt, doelenleeg};
}

// Exports ---------------------------------------------------------------------------------------------

void SjabloonbladModel::bewaarVoorUitvoer() {
    m_bewerking->bewaarConcept(bron().werkBij);
    m_notitie->bewaarNu();
}

void SjabloonbladModel::bewaarAlsRekenblad() {
    bewaarVoorUitvoer();
    const std::optional<Jaarplansjabloon> s = sjabloon();
    if (!s)
        return;
    const QString tekst = Jaarplansjabloonbestand::schrijf({*s}, doelenbronVan(m_administratie));
    zetAfdruk(Csvbestand{tekst}.alsUitvoerbestand(), Afdrukkeuze::alsBestandsnaam(u"Sjabloon "_s + s->naam));
}

void SjabloonbladModel::bewaarAlsPdf() {
    bewaarVoorUitvoer();
    const std::optional<Jaarplansjabloon> s = sjabloon();
    if (!s)
        return;
    const Jaarplanafdruk afdruk = Jaarplanafdruk::voorSjabloon(m_administratie, *s);
    const std::optional<Pdfbestand> pdf = m_pdfmaker(afdruk);
    if (!pdf || pdf->data.isEmpty()) {
        zetMelding(afdruk.mislukt());
        return;
    }
    zetAfdruk(Uitvoerbestand{pdf->data, Uitvoerbestand::pdf}, afdruk.bestandsnaam());
}

void SjabloonbladModel::verdwijn() {
    rondBewerkingAf();
    m_notitie->bewaarNu();
}

// Presentations ---------------------------------------------------------------------------------------

void SjabloonbladModel::zetWerkKiezen(bool aan) {
    if (aan == m_werkKiezen)
        return;
    m_werkKiezen = aan;
    emit presentatieGewijzigd();
}

void SjabloonbladModel::zetAfdruk(std::optional<Uitvoerbestand> afdruk, QString naam) {
    m_afdruk = std::move(afdruk);
    m_afdruknaam = std::move(naam);
    emit presentatieGewijzigd();
}

void SjabloonbladModel::zetMelding(std::optional<QString> melding) {
    m_melding = std::move(melding);
    emit presentatieGewijzigd();
}

void SjabloonbladModel::zetVerwijdering(std::optional<Verwijdering> verwijdering) {
    m_verwijdering = std::move(verwijdering);
    emit presentatieGewijzigd();
}

#include "Tarsendo/Lesmail/GroepsmailbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Deeldienst.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Verzendwoorden.h"
#include "Tarsendo/Lesmail/LesmailbladModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Everything by value: the send outlives the sheet.
QCoro::Task<Mailverzending::Afloop> stuurGroepsmail(QPointer<Administratie> administratie, Lesmail mail,
                                                    Les les, Groepsverzending verzending, QStringList linkIds,
                                                    std::optional<QString> academieId,
                                                    std::shared_ptr<Mailverzending> record) {
    if (!administratie)
        co_return Mailverzending::Afloop::mislukt(u"Versturen lukte niet: je bent afgemeld."_s);
    std::weak_ptr<Mailverzending> zwak = record;
    record.reset();
    Groepsuitkomst::Verzender verzender = verzending.verzender(
        std::move(mail), std::move(linkIds), std::move(academieId), *administratie, [zwak] {
            if (const std::shared_ptr<Mailverzending> r = zwak.lock())
                r->stap();
        });
    QCoro::Task<Mailverzending::Afloop> taak =
        administratie->verstuurGroepslesmail(std::move(les), std::move(verzender));
    co_return co_await std::move(taak);
}

// Links nobody will get to see: withdrawn, one after another, also once the sheet is gone.
QCoro::Task<> trekAllesIn(QPointer<Administratie> administratie, QList<Deellink> links) {
    for (Deellink& link : links) {
        if (!administratie)
            co_return;
        QCoro::Task<std::optional<QString>> intrekken = administratie->trekDeellinkIn(std::move(link));
        co_await std::move(intrekken);
    }
}

} // namespace

const QString GroepsmailbladModel::linkuitleg =
    u"De opdrachten gaan als tekst mee, de rest als link. Die link vervalt na een week."_s;
const QString GroepsmailbladModel::geenStukken =
    u"In deze groepsles staat nog niets om mee te sturen. Schrijf opdrachten, of zet er een werk met een "
    u"partituur, een opname of een bijlage bij."_s;
const QString GroepsmailbladModel::materiaalhulp =
    u"Een tekening, scan of pdf uit je eigen materiaal: ze komt bij de les en gaat mee"_s;
const QString GroepsmailbladModel::materiaalvraag = u"Welk materiaal gaat mee?"_s;
const QString GroepsmailbladModel::bccuitleg =
    u"Iedereen staat in bcc: niemand ziet de adressen van de anderen. Jij krijgt een kopie. Wie een notitie "
    u"kreeg, krijgt de mail apart, met die notitie erin."_s;
const QString GroepsmailbladModel::geenAdres = u"Geen e-mailadres op de fiche"_s;
const QString GroepsmailbladModel::niemand =
    u"Er staat bij niemand in de groep een e-mailadres dat aangevinkt is."_s;
const QString GroepsmailbladModel::leeg = u"Er staat nog niets in."_s;

GroepsmailbladModel::GroepsmailbladModel(Administratie& administratie, Lesuur lesuur,
                                         std::unique_ptr<Groepsmailbinding> binding,
                                         std::function<void()> sluit, Mailopener mailopener, const Klok& klok,
                                         QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_lesuur(std::move(lesuur))
    , m_binding(std::move(binding))
    , m_sluit(std::move(sluit))
    , m_mailopener(std::move(mailopener))
    , m_klok(klok) {}

GroepsmailbladModel::~GroepsmailbladModel() {
    if (!m_uitgegeven && !m_gemaakteLinks.isEmpty())
        trekAllesIn(m_administratie, m_gemaakteLinks);
}

QString GroepsmailbladModel::ondertitel() const {
    const Kalender kalender = belgischeKalender();
    const QString naam = m_administratie ? m_administratie->groepsuurnaam(m_lesuur) : QString();
    return naam + u" · "_s + kalender.locale().toString(kalender.dag(les().datum), u"dddd d MMMM"_s);
}

// Content ----------------------------------------------------------------------------------------------

void GroepsmailbladModel::standaardkeuze() {
    if (!m_gekozen.isEmpty())
        return;
    for (const Lesmailstuk& stuk : stukken())
        if (stuk.soort == Lesmailstuk::Soort::opdrachten) {
            m_gekozen = {Lesmailstuk::opdrachtenId};
            emit gewijzigd();
            return;
        }
}

QList<Lesmailstuk> GroepsmailbladModel::stukken() const {
    if (!m_administratie)
        return {};
    return Deelstukken::lesmailstukkenVanLes(*m_administratie, les());
}

void GroepsmailbladModel::legLinksWeg() {
    if (!m_uitgegeven && !m_gemaakteLinks.isEmpty())
        trekAllesIn(m_administratie, m_gemaakteLinks);
    m_verwijzingen.clear();
    m_gemaakteLinks.clear();
    m_uitgegeven = false;
    ++m_keuzeversie;
}

void GroepsmailbladModel::zetFout(std::optional<QString> fout) {
    m_fout = std::move(fout);
}

void GroepsmailbladModel::zetGekozen(const QString& stukId, bool gekozen) {
    if (gekozen == m_gekozen.contains(stukId))
        return;
    if (gekozen)
        m_gekozen.insert(stukId);
    else
        m_gekozen.remove(stukId);
    legLinksWeg();
    emit gewijzigd();
}

void GroepsmailbladModel::zetKiestMateriaal(bool kiest) {
    if (kiest == m_kiestMateriaal)
        return;
    m_kiestMateriaal = kiest;
    emit gewijzigd();
}

QCoro::Task<> GroepsmailbladModel::voegMateriaalToe(Materiaalstuk stuk) {
    if (m_haaltMateriaal || !m_administratie)
        co_return;
    QPointer<GroepsmailbladModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    m_haaltMateriaal = true;
    zetFout(std::nullopt);
    emit gewijzigd();

    QCoro::Task<std::optional<std::pair<Les, QString>>> kopie =
        administratie->kopieerMateriaalNaarLes(stuk, les());
    const std::optional<std::pair<Les, QString>> uit = co_await std::move(kopie);
    if (!zelf)
        co_return;
    if (!uit) {
        const std::optional<QString> reden = administratie ? administratie->laadfout() : std::nullopt;
        zelf->zetFout(reden ? *reden
                            : u"“"_s + stuk.weergavenaam() + u"” kon niet bij de les gezet worden."_s);
        zelf->m_haaltMateriaal = false;
        emit zelf->gewijzigd();
        co_return;
    }
    const Les& nieuw = uit->first;
    const QString& id = uit->second;
    // Only the new item is taken over: the lesson sheet may hold edits not saved yet.
    if (stuk.isTekening()) {
        if (!les().tekeningIds.contains(id)) {
            const QString naam = nieuw.tekeningnaam(id).value_or(QString());
            m_binding->wijzig([&](Les& l) {
                if (!l.tekeningIds.contains(id))
                    l.registreerTekening(id, std::nullopt, naam);
            });
        }
    } else {
        const auto metId = [&id](const Les::Bijlage& b) { return b.id == id; };
        const Les huidig = les();
        const auto gevonden = std::find_if(nieuw.bijlagen.cbegin(), nieuw.bijlagen.cend(), metId);
        if (std::none_of(huidig.bijlagen.cbegin(), huidig.bijlagen.cend(), metId) &&
            gevonden != nieuw.bijlagen.cend()) {
            const Les::Bijlage bijlage = *gevonden;
            m_binding->wijzig([&](Les& l) {
                if (std::none_of(l.bijlagen.cbegin(), l.bijlagen.cend(), metId))
                    l.bijlagen.append(bijlage);
            });
        }
    }
    m_gekozen.insert(id);
    legLinksWeg();
    m_haaltMateriaal = false;
    emit gewijzigd();
}

// Recipients -------------------------------------------------------------------------------------------

QList<GroepsmailbladModel::Lid> GroepsmailbladModel::leden() const {
    QList<Lid> uit;
    if (!m_administratie)
        return uit;
    const Les l = les();
    for (const Leerlinggegevens::Groepsadres& rij :
         Leerlinggegevens::mailadressenVanGroepsuur(*m_administratie, m_lesuur.id)) {
        Lid lid;
        lid.inschrijvingId = rij.inschrijving.id;
        if (rij.leerling) {
            const QString volledig = rij.leerling->volledigeNaam();
            lid.naam = volledig.isEmpty() ? u"Naamloze leerling"_s : volledig;
            lid.toegankelijk = lid.naam;
        } else {
            lid.naam = u"—"_s;
        }
        lid.adressen = rij.adressen;
        const QString notitie =
            Bijsnijden::witruimteEnRegeleinden(l.notitieVoor(lid.inschrijvingId).value_or(QString()));
        if (!notitie.isEmpty())
            lid.notitie = notitie;
        uit.append(lid);
    }
    return uit;
}

void GroepsmailbladModel::zetMailen(const QString& inschrijvingId, bool mailen) {
    if (mailen == krijgtMail(inschrijvingId))
        return;
    if (mailen)
        m_overgeslagen.remove(inschrijvingId);
    else
        m_overgeslagen.insert(inschrijvingId);
    emit gewijzigd();
}

QSet<QString> GroepsmailbladModel::notitieIds() const {
    return m_metNotitie ? *m_metNotitie : Groepsverzending::standaardNotitieIds(les());
}

void GroepsmailbladModel::zetNotitieMee(const QString& inschrijvingId, bool mee) {
    QSet<QString> ids = notitieIds();
    if (mee)
        ids.insert(inschrijvingId);
    else
        ids.remove(inschrijvingId);
    if (m_metNotitie == ids)
        return;
    m_metNotitie = std::move(ids);
    emit gewijzigd();
}

void GroepsmailbladModel::zetExtraAdres(const QString& adres) {
    if (adres == m_extraAdres)
        return;
    m_extraAdres = adres;
    emit gewijzigd();
}

QString GroepsmailbladModel::adrestelling() const {
    return Verzendwoorden::aantalAdressen(aantalAdressen());
}

QString GroepsmailbladModel::afzendertekst() const {
    if (!m_administratie)
        return {};
    // A pupil the store no longer holds says nothing of the academy the mail leaves from.
    for (const Leerlinggegevens::Groepsadres& rij :
         Leerlinggegevens::mailadressenVanGroepsuur(*m_administratie, m_lesuur.id))
        if (rij.leerling)
            return m_administratie->afzenderuitleg(rij.leerling);
    return m_administratie->afzenderuitleg(std::nullopt);
}

void GroepsmailbladModel::zetBericht(const QString& bericht) {
    if (bericht == m_bericht)
        return;
    m_bericht = bericht;
    m_binding->bewaarBericht(m_bericht);
    emit gewijzigd();
}

void GroepsmailbladModel::neemBerichtOver() {
    if (!m_bericht.isEmpty())
        return;
    m_bericht = les().mailbericht;
    emit gewijzigd();
}

// The mail ---------------------------------------------------------------------------------------------

Groepsverzending GroepsmailbladModel::verzending() const {
    if (!m_administratie)
        return {};
    QSet<QString> gekozen;
    for (const Leerlinggegevens::Groepsadres& rij :
         Leerlinggegevens::mailadressenVanGroepsuur(*m_administratie, m_lesuur.id))
        if (!m_overgeslagen.contains(rij.inschrijving.id))
            gekozen.insert(rij.inschrijving.id);
    return Groepsverzending::maak(les(), m_lesuur.id, gekozen, notitieIds(), {m_extraAdres},
                                  *m_administratie);
}

Lesmail GroepsmailbladModel::lesmail() const {
    Lesmail mail;
    if (m_administratie)
        mail = m_administratie->groepslesmail(les(), m_gekozen.contains(Lesmailstuk::opdrachtenId));
    mail.bericht = m_bericht;
    mail.links = m_verwijzingen;
    mail.vervaltOp.reset();
    for (const Deellink& link : m_gemaakteLinks)
        if (!mail.vervaltOp || link.vervaltOp < *mail.vervaltOp)
            mail.vervaltOp = link.vervaltOp;
    return mail;
}

QList<Lesmailstuk> GroepsmailbladModel::teMaken() const {
    QList<Lesmailstuk> uit;
    for (const Lesmailstuk& stuk : stukken())
        if (stuk.deelstuk && m_gekozen.contains(stuk.id))
            uit.append(stuk);
    return uit;
}

bool GroepsmailbladModel::isKlaargezet() const {
    return teMaken().isEmpty() || !m_verwijzingen.isEmpty();
}

QString GroepsmailbladModel::klaarzettekst() const {
    const qsizetype aantal = teMaken().size();
    return u"Maakt de links naar "_s +
           (aantal == 1 ? u"het gekozen stuk"_s
                        : u"de "_s + QString::number(aantal) + u" gekozen stukken"_s) +
           u", en zet de mail eronder klaar. Versturen doe je daarna zelf."_s;
}

QString GroepsmailbladModel::voorbeeldtekst() const {
    const QString tekst = lesmail().tekst();
    return tekst.isEmpty() ? leeg : tekst;
}

bool GroepsmailbladModel::kanVersturen() const {
    if (m_bezig || !m_administratie || !isKlaargezet())
        return false;
    const Groepsverzending v = verzending();
    return !v.isLeeg() && !v.adresfout() && (heeftInhoud() || !v.persoonlijk.isEmpty());
}

std::optional<QUrl> GroepsmailbladModel::mailtoLink() const {
    const Groepsverzending v = verzending();
    if (!v.persoonlijk.isEmpty())
        return std::nullopt;
    return lesmail().mailtoLink({}, v.alleAdressen());
}

QString GroepsmailbladModel::regeltekst() const {
    if (aantalAdressen() == 0)
        return niemand;
    return verzending().adresfout().value_or(QString());
}

QCoro::Task<> GroepsmailbladModel::zetKlaar() {
    if (m_bezig || !m_administratie)
        co_return;
    QPointer<GroepsmailbladModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    m_bezig = true;
    zetFout(std::nullopt);
    emit gewijzigd();

    const quint64 versie = m_keuzeversie;
    const QList<Lesmailstuk> stukken = teMaken();
    QList<Deellink> links;
    QList<Lesmail::Verwijzing> verwijzingen;
    std::optional<QString> fout;

    for (const Lesmailstuk& stuk : stukken) {
        if (stuk.moetGetekendWorden) {
            QCoro::Task<std::optional<QByteArray>> tekenen = m_binding->tekeningbeeld(stuk.id);
            const std::optional<QByteArray> beeld = co_await std::move(tekenen);
            if (!zelf || !administratie) {
                trekAllesIn(administratie, links);
                co_return;
            }
            if (!beeld) {
                fout = u"Van “"_s + stuk.titel + u"” kon geen beeld gemaakt worden."_s;
                break;
            }
            // The lesson as it is now: the sheet may have moved on while the drawing was made.
            QCoro::Task<std::optional<QString>> bewaren =
                administratie->bewaarTekeningbeeld(*beeld, zelf->les().id, stuk.id);
            const std::optional<QString> reden = co_await std::move(bewaren);
            if (!zelf || !administratie) {
                trekAllesIn(administratie, links);
                co_return;
            }
            if (reden) {
                fout = u"“"_s + stuk.titel + u"” kon niet klaargezet worden: "_s + *reden;
                break;
            }
        }
        QCoro::Task<std::optional<Deellink>> maken = administratie->maakDeellink(*stuk.deelstuk);
        const std::optional<Deellink> link = co_await std::move(maken);
        if (link)
            links.append(*link);
        if (!zelf || !administratie) {
            trekAllesIn(administratie, links);
            co_return;
        }
        std::optional<QUrl> adres;
        if (link && administratie->delen())
            adres = administratie->delen()->deellinkadres(link->id);
        if (!link || !adres) {
            fout = u"Er kon geen link gemaakt worden voor “"_s + stuk.titel + u"”."_s;
            break;
        }
        verwijzingen.append({stuk.deelstuk->titel, stuk.deelstuk->omschrijving, adres->toString()});
    }

    // A failed pass, or one for a choice that changed meanwhile, leaves links nobody would mail.
    if (fout || versie != m_keuzeversie) {
        trekAllesIn(administratie, links);
        m_bezig = false;
        if (fout)
            zetFout(fout);
        emit gewijzigd();
        co_return;
    }
    m_gemaakteLinks = std::move(links);
    m_verwijzingen = std::move(verwijzingen);
    m_uitgegeven = false;
    m_gekopieerd = false;
    m_bezig = false;
    emit gewijzigd();
}

void GroepsmailbladModel::verstuur() {
    if (!kanVersturen())
        return;
    const Lesmail mail = lesmail();
    const Les deLes = les();
    const Groepsverzending v = verzending();
    QStringList linkIds;
    for (const Deellink& link : std::as_const(m_gemaakteLinks))
        linkIds.append(link.id);
    const std::optional<QString> academieId = m_lesuur.academieId;
    const qint64 totaal = Mailverzending::aantalGroepsmails(mail.heeftInhoud(), v.bcc, v.persoonlijk.size());
    m_administratie->startMailverzending(
        u"Groepsmail"_s, totaal, Mailverzending::lesmailOpnieuw,
        [administratie = QPointer<Administratie>(m_administratie), mail, deLes, v, linkIds,
         academieId](std::shared_ptr<Mailverzending> record) {
            return stuurGroepsmail(administratie, mail, deLes, v, linkIds, academieId, std::move(record));
        });
    m_uitgegeven = true;
    if (m_sluit)
        m_sluit();
}

QString GroepsmailbladModel::kopieer() {
    m_gekopieerd = true;
    m_uitgegeven = true;
    emit gewijzigd();
    return lesmail().tekst();
}

void GroepsmailbladModel::openInMailprogramma() {
    zetFout(std::nullopt);
    const std::optional<QUrl> adres = mailtoLink();
    if (adres) {
        if (m_mailopener && m_mailopener(*adres))
            m_uitgegeven = true;
        else
            zetFout(LesmailbladModel::geenMailprogramma);
    }
    emit gewijzigd();
}

// Earlier links ----------------------------------------------------------------------------------------

QCoro::Task<> GroepsmailbladModel::laadEerdere() {
    if (!m_administratie)
        co_return;
    QPointer<GroepsmailbladModel> zelf(this);
    QCoro::Task<QList<Deellink>> lezing = m_administratie->deellinksVanWerk(les().id, false);
    QList<Deellink> eerdere = co_await std::move(lezing);
    if (!zelf)
        co_return;
    zelf->m_eerdere = std::move(eerdere);
    emit zelf->gewijzigd();
}

QList<Deellink> GroepsmailbladModel::eerdereTeTonen() const {
    return LesmailbladModel::eerderVerstuurd(m_eerdere, m_gemaakteLinks);
}

QString GroepsmailbladModel::eerdereOndertitel(const Deellink& link) const {
    return LesmailbladModel::ondertitelVan(link);
}

QCoro::Task<> GroepsmailbladModel::trekIn(Deellink link) {
    if (!m_administratie)
        co_return;
    QPointer<GroepsmailbladModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    m_bezig = true;
    zetFout(std::nullopt);
    emit gewijzigd();
    QCoro::Task<std::optional<QString>> intrekken = administratie->trekDeellinkIn(std::move(link));
    const std::optional<QString> reden = co_await std::move(intrekken);
    if (!zelf || !administratie)
        co_return;
    if (reden)
        zelf->zetFout(u"Intrekken lukte niet: "_s + *reden);
    QCoro::Task<QList<Deellink>> lezing = administratie->deellinksVanWerk(zelf->les().id, true);
    QList<Deellink> eerdere = co_await std::move(lezing);
    if (!zelf)
        co_return;
    zelf->m_eerdere = std::move(eerdere);
    zelf->m_bezig = false;
    emit zelf->gewijzigd();
}

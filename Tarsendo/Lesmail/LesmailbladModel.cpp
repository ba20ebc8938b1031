#include "Tarsendo/Lesmail/LesmailbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Deeldienst.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Kern/Ouderportaal/Mailkop.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"

using namespace Qt::StringLiterals;

namespace {

// Everything by value: the send outlives the sheet.
QCoro::Task<Mailverzending::Afloop> stuurLesmail(QPointer<Administratie> administratie, Lesmail mail, Les les,
                                                 QStringList naar, QStringList linkIds,
                                                 std::optional<QString> academieId,
                                                 std::shared_ptr<Mailverzending> verzending) {
    if (!administratie)
        co_return Mailverzending::Afloop::mislukt(u"Versturen lukte niet: je bent afgemeld."_s);
    QCoro::Task<Mailverzending::Afloop> taak = administratie->verstuurLesmail(
        mail.onderwerp(), mail.tekst(), mail.opdrachten, std::move(les), std::move(naar), std::move(linkIds),
        std::move(academieId), Mailverzending::melder(verzending));
    co_return co_await std::move(taak);
}

} // namespace

const QString LesmailbladModel::linkuitleg =
    u"Alles behalve de opdrachten gaat als link mee, niet als bijlage. Die link vervalt na een week."_s;
const QString LesmailbladModel::geenStukken =
    u"In deze les staat nog niets om mee te sturen. Vul de opdrachten in, zet er een opname of een bijlage "
    u"bij, of voeg hieronder een partituur toe."_s;
const QString LesmailbladModel::geenAdres =
    u"Bij deze leerling staat nog geen e-mailadres. Vul er een in op de fiche, of tik er hieronder een in."_s;
const QString LesmailbladModel::geenLesmailsGewenst = u"Geen lesmails gewenst"_s;
const QString LesmailbladModel::geenMailprogramma =
    u"Er is geen mailprogramma dat de mail kon openen. Kopieer de tekst, of verstuur langs de server."_s;

LesmailbladModel::LesmailbladModel(Administratie& administratie, Inschrijving inschrijving,
                                   Lesbladstaat& staat, Tekeningbeeld tekeningbeeld,
                                   BewaarBericht bewaarBericht, std::function<void()> sluit,
                                   Mailopener mailopener, const Klok& klok, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_inschrijving(std::move(inschrijving))
    , m_staat(&staat)
    , m_tekeningbeeld(std::move(tekeningbeeld))
    , m_bewaarBericht(std::move(bewaarBericht))
    , m_sluit(std::move(sluit))
    , m_mailopener(std::move(mailopener))
    , m_klok(klok)
    , m_laatsteLes(staat.les()) {}

Les LesmailbladModel::les() const {
    return m_staat ? m_staat->les() : m_laatsteLes;
}

std::optional<Leerling> LesmailbladModel::leerling() const {
    if (!m_administratie)
        return std::nullopt;
    return m_administratie->leerlingMetId(m_inschrijving.leerlingId);
}

QString LesmailbladModel::ondertitel() const {
    QStringList delen;
    if (const std::optional<Leerling> l = leerling()) {
        const QString naam = l->volledigeNaam();
        delen.append(naam.isEmpty() ? u"Naamloze leerling"_s : naam);
    }
    const Kalender kalender = belgischeKalender();
    delen.append(kalender.locale().toString(kalender.dag(les().datum), u"dddd d MMMM"_s));
    return delen.join(u" · "_s);
}

QList<Lesmailstuk> LesmailbladModel::stukken() const {
    if (!m_administratie)
        return {};
    return Deelstukken::lesmailstukkenVanLes(*m_administratie, les());
}

void LesmailbladModel::legLinksWeg() {
    m_verwijzingen.clear();
    m_gemaakteLinks.clear();
}

void LesmailbladModel::zetFout(std::optional<QString> fout) {
    m_fout = std::move(fout);
}

void LesmailbladModel::zetGekozen(const QString& stukId, bool gekozen) {
    if (gekozen)
        m_gekozen.insert(stukId);
    else
        m_gekozen.remove(stukId);
    legLinksWeg();
    emit gewijzigd();
}

bool LesmailbladModel::gaatAlsLink(const Lesmailstuk& stuk) const {
    return m_gekozen.contains(stuk.id) && stuk.deelstuk.has_value();
}

qsizetype LesmailbladModel::aantalAlsLink() const {
    qsizetype aantal = 0;
    for (const Lesmailstuk& stuk : stukken())
        if (gaatAlsLink(stuk))
            ++aantal;
    return aantal;
}

bool LesmailbladModel::linksKlaar() const {
    return aantalAlsLink() == 0 || !m_verwijzingen.isEmpty();
}

QString LesmailbladModel::klaarzettekst() const {
    const qsizetype aantal = aantalAlsLink();
    return u"Maakt de links naar "_s +
           (aantal == 1 ? u"het gekozen stuk"_s
                        : u"de "_s + QString::number(aantal) + u" gekozen stukken"_s) +
           u", en zet de mail eronder klaar. Versturen doe je daarna zelf."_s;
}

QList<Contactgegeven> LesmailbladModel::mailcontacten() const {
    const std::optional<Leerling> l = leerling();
    return l ? l->mailcontacten() : QList<Contactgegeven>();
}

QString LesmailbladModel::contactonderschrift(const Contactgegeven& contact) const {
    QStringList delen;
    if (!contact.label.isEmpty())
        delen.append(contact.label);
    if (m_administratie && m_administratie->wilGeenLesmail(contact.waarde, m_inschrijving.leerlingId))
        delen.append(u"Volgt de lessen online — kreeg liever geen lesmail"_s);
    return delen.join(u" · "_s);
}

void LesmailbladModel::zetAdres(const QString& waarde, bool aan) {
    if (aan == m_adressen.contains(waarde))
        return;
    if (aan)
        m_adressen.insert(waarde);
    else
        m_adressen.remove(waarde);
    emit gewijzigd();
}

void LesmailbladModel::zetExtraAdres(const QString& adres) {
    if (adres == m_extraAdres)
        return;
    m_extraAdres = adres;
    emit gewijzigd();
}

QStringList LesmailbladModel::gekozenAdressen() const {
    QStringList uit;
    for (const Contactgegeven& contact : mailcontacten())
        if (m_adressen.contains(contact.waarde))
            if (const QString adres = Mailkop::adres(contact.waarde); !uit.contains(adres))
                uit.append(adres);
    const QString extra = Mailkop::adres(m_extraAdres);
    if (!extra.isEmpty() && !uit.contains(extra))
        uit.append(extra);
    return uit;
}

std::optional<QString> LesmailbladModel::adresfout() const {
    return Mailkop::adresfout(gekozenAdressen());
}

std::optional<QString> LesmailbladModel::geenLesmailUitleg() const {
    const std::optional<Leerling> l = leerling();
    if (!m_administratie || !m_administratie->volgtOnlineZonderLesmail(l))
        return std::nullopt;
    const QString voornaam = l ? Bijsnijden::witruimte(l->voornaam) : QString();
    return (voornaam.isEmpty() ? u"De leerling"_s : voornaam) +
           u" volgt de lessen op het ouderportaal en vroeg om geen lesmails meer. Daarom staat er geen adres "
           u"aangevinkt. Mail je toch, vink dan zelf een adres aan."_s;
}

QString LesmailbladModel::afzenderuitleg() const {
    return m_administratie ? m_administratie->afzenderuitleg(leerling()) : QString();
}

QString LesmailbladModel::regeltekst() const {
    if (std::optional<QString> fout = adresfout())
        return *fout;
    if (!gekozenAdressen().isEmpty())
        return {};
    if (m_administratie && m_administratie->volgtOnlineZonderLesmail(leerling()))
        return u"De leerling volgt de lessen online en vroeg geen lesmails. Vink hierboven een adres aan om "
               u"toch te versturen."_s;
    return u"Vink minstens één adres aan om langs de server te kunnen versturen."_s;
}

void LesmailbladModel::zetBericht(const QString& bericht) {
    if (bericht == m_bericht)
        return;
    m_bericht = bericht;
    if (m_bewaarBericht)
        m_bewaarBericht(m_bericht);
    emit gewijzigd();
}

void LesmailbladModel::neemBerichtOver() {
    if (!m_bericht.isEmpty())
        return;
    // Taken over without saving: it is the lesson's own text.
    m_bericht = les().mailbericht;
    emit gewijzigd();
}

Lesmail LesmailbladModel::lesmail() const {
    Lesmail mail;
    if (m_administratie)
        mail = m_administratie->lesmailVanInschrijving(les(), m_inschrijving,
                                                       m_gekozen.contains(Lesmailstuk::opdrachtenId));
    mail.bericht = m_bericht;
    mail.links = m_verwijzingen;
    mail.vervaltOp.reset();
    for (const Deellink& link : m_gemaakteLinks)
        if (!mail.vervaltOp || link.vervaltOp < *mail.vervaltOp)
            mail.vervaltOp = link.vervaltOp;
    return mail;
}

Mailvoorbeeld LesmailbladModel::voorbeeld() const {
    const Lesmail mail = lesmail();
    QString naam = u"deze les"_s;
    if (const std::optional<Leerling> l = leerling()) {
        naam = l->volledigeNaam();
        if (naam.isEmpty())
            naam = u"Naamloze leerling"_s;
    }
    return Mailvoorbeeld{naam, gekozenAdressen(), mail.onderwerp(), mail.tekst(), false};
}

std::optional<QUrl> LesmailbladModel::mailtoLink() const {
    return lesmail().mailtoLink(gekozenAdressen());
}

bool LesmailbladModel::kanVersturen() const {
    return !m_bezig && linksKlaar() && !gekozenAdressen().isEmpty() && !adresfout() && heeftInhoud();
}

QList<Deellink> LesmailbladModel::eerdereVerstuurd() const {
    return eerderVerstuurd(m_eerdere, m_gemaakteLinks);
}

QList<Deellink> LesmailbladModel::eerderVerstuurd(const QList<Deellink>& eerdere,
                                                  const QList<Deellink>& gemaakt) {
    QSet<QString> hier;
    for (const Deellink& link : gemaakt)
        hier.insert(link.id);
    QList<Deellink> uit;
    for (const Deellink& link : eerdere)
        if (link.naar && !hier.contains(link.id))
            uit.append(link);
    return uit;
}

QString LesmailbladModel::ondertitelVan(const Deellink& link) {
    const Kalender kalender = belgischeKalender();
    return link.naar.value_or(QString()) + u" · "_s +
           kalender.locale().toString(kalender.dag(link.gemaaktOp), u"d MMM"_s);
}

bool LesmailbladModel::kanIntrekken(const Deellink& link) const {
    return link.isGeldig(m_klok.nu());
}

QCoro::Task<> LesmailbladModel::beginKeuze() {
    for (const Lesmailstuk& stuk : stukken())
        if (stuk.soort == Lesmailstuk::Soort::opdrachten) {
            m_gekozen.insert(stuk.id);
            break;
        }
    for (const Lesmailstuk& stuk : stukken())
        if (stuk.soort == Lesmailstuk::Soort::partituur)
            m_gekozen.insert(stuk.id);
    m_adressen.clear();
    if (m_administratie)
        for (const Contactgegeven& contact : m_administratie->lesmailontvangers(leerling()))
            m_adressen.insert(contact.waarde);
    emit gewijzigd();
    if (!m_administratie)
        co_return;
    QPointer<LesmailbladModel> zelf(this);
    QCoro::Task<QList<Deellink>> lezing = m_administratie->deellinksVanWerk(les().id, false);
    QList<Deellink> eerdere = co_await std::move(lezing);
    if (!zelf)
        co_return;
    zelf->m_eerdere = std::move(eerdere);
    emit zelf->gewijzigd();
}

void LesmailbladModel::voegPartituurToe(const Werk& werk) {
    if (werk.bestanden.isEmpty()) {
        zetFout(u"Bij “"_s + werk.titel + u"” staat geen partituur."_s);
        emit gewijzigd();
        return;
    }
    zetFout(std::nullopt);
    if (m_staat && !m_staat->les().werkIds.contains(werk.id))
        m_staat->wijzig([&](Les& l) { l.werkIds.append(werk.id); });
    const QString begin = werk.id + u'-';
    for (const Lesmailstuk& stuk : stukken())
        if (stuk.soort == Lesmailstuk::Soort::partituur && stuk.id.startsWith(begin))
            m_gekozen.insert(stuk.id);
    legLinksWeg();
    emit gewijzigd();
}

QCoro::Task<> LesmailbladModel::voegMateriaalToe(Materiaalstuk stuk) {
    if (m_haaltMateriaal || !m_administratie)
        co_return;
    QPointer<LesmailbladModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    m_haaltMateriaal = true;
    zetFout(std::nullopt);
    emit gewijzigd();
    const std::optional<std::pair<Les, QString>> uit =
        co_await administratie->kopieerMateriaalNaarLes(stuk, les());
    if (!zelf)
        co_return;
    m_haaltMateriaal = false;
    if (!uit) {
        const std::optional<QString> reden = administratie ? administratie->laadfout() : std::nullopt;
        zetFout(reden ? *reden
                      : u"\u201C"_s + stuk.weergavenaam() + u"\u201D kon niet bij de les gezet worden."_s);
        emit gewijzigd();
        co_return;
    }
    const auto& [bijgewerkt, nieuwId] = *uit;
    // Into the sheet's copy too, or its next save would drop the new piece again.
    if (m_staat) {
        if (stuk.isTekening()) {
            if (!m_staat->les().tekeningIds.contains(nieuwId))
                m_staat->wijzig([&](Les& l) {
                    l.registreerTekening(nieuwId, std::nullopt,
                                         bijgewerkt.tekeningnaam(nieuwId).value_or(QString()));
                });
        } else {
            const QList<Les::Bijlage>& bijlagen = m_staat->les().bijlagen;
            const bool staatEr = std::any_of(bijlagen.cbegin(), bijlagen.cend(),
                                             [&](const Les::Bijlage& b) { return b.id == nieuwId; });
            const auto nieuw = std::find_if(bijgewerkt.bijlagen.cbegin(), bijgewerkt.bijlagen.cend(),
                                            [&](const Les::Bijlage& b) { return b.id == nieuwId; });
            if (!staatEr && nieuw != bijgewerkt.bijlagen.cend())
                m_staat->wijzig([&](Les& l) { l.bijlagen.append(*nieuw); });
        }
    }
    m_gekozen.insert(nieuwId);
    legLinksWeg();
    emit gewijzigd();
}

QCoro::Task<> LesmailbladModel::zetKlaar() {
    if (m_bezig || !m_administratie)
        co_return;
    QPointer<LesmailbladModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    m_bezig = true;
    zetFout(std::nullopt);
    emit gewijzigd();

    QList<Lesmailstuk> teMaken;
    for (const Lesmailstuk& stuk : stukken())
        if (gaatAlsLink(stuk))
            teMaken.append(stuk);
    const QString lesId = les().id;
    Tekeningbeeld tekeningbeeld = m_tekeningbeeld;
    QList<Deellink> links;
    QList<Lesmail::Verwijzing> verwijzingen;
    std::optional<QString> fout;

    for (const Lesmailstuk& stuk : std::as_const(teMaken)) {
        if (stuk.moetGetekendWorden) {
            std::optional<QByteArray> beeld;
            if (tekeningbeeld) {
                QCoro::Task<std::optional<QByteArray>> tekenen = tekeningbeeld(stuk.id);
                beeld = co_await std::move(tekenen);
            }
            if (!zelf || !administratie)
                co_return;
            if (!beeld) {
                fout = u"Van “"_s + stuk.titel + u"” kon geen beeld gemaakt worden."_s;
                break;
            }
            QCoro::Task<std::optional<QString>> bewaren =
                administratie->bewaarTekeningbeeld(*beeld, lesId, stuk.id);
            const std::optional<QString> reden = co_await std::move(bewaren);
            if (!zelf || !administratie)
                co_return;
            if (reden) {
                fout = u"“"_s + stuk.titel + u"” kon niet klaargezet worden: "_s + *reden;
                break;
            }
        }
        QCoro::Task<std::optional<Deellink>> maken = administratie->maakDeellink(*stuk.deelstuk);
        const std::optional<Deellink> link = co_await std::move(maken);
        if (!zelf || !administratie) {
            // Nobody will mail it: it must not stay live.
            if (link && administratie) {
                QCoro::Task<std::optional<QString>> intrekken = administratie->trekDeellinkIn(*link);
                co_await std::move(intrekken);
            }
            co_return;
        }
        std::optional<QUrl> adres;
        if (link && administratie->delen())
            adres = administratie->delen()->deellinkadres(link->id);
        if (link)
            links.append(*link);
        if (!link || !adres) {
            fout = u"Er kon geen link gemaakt worden voor “"_s + stuk.titel + u"”."_s;
            break;
        }
        verwijzingen.append({stuk.deelstuk->titel, stuk.deelstuk->omschrijving, adres->toString()});
    }

    if (fout) {
        // The links made so far would point to files that were never mailed, and the sheet could not
        // withdraw them any more.
        for (const Deellink& link : std::as_const(links)) {
            if (!administratie)
                break;
            QCoro::Task<std::optional<QString>> intrekken = administratie->trekDeellinkIn(link);
            co_await std::move(intrekken);
        }
        if (!zelf)
            co_return;
        zelf->m_bezig = false;
        zelf->zetFout(fout);
        emit zelf->gewijzigd();
        co_return;
    }
    m_gemaakteLinks = std::move(links);
    m_verwijzingen = std::move(verwijzingen);
    m_gekopieerd = false;
    m_bezig = false;
    emit gewijzigd();
}

void LesmailbladModel::verstuur() {
    if (!kanVersturen())
        return;
    const Lesmail mail = lesmail();
    const Les deLes = les();
    const QStringList naar = gekozenAdressen();
    QStringList linkIds;
    for (const Deellink& link : std::as_const(m_gemaakteLinks))
        linkIds.append(link.id);
    const std::optional<Leerling> l = leerling();
    const std::optional<QString> academieId = l ? std::optional<QString>(l->academieId) : std::nullopt;
    m_administratie->startMailverzending(
        Mailverzending::titel(l), 1, Mailverzending::lesmailOpnieuw,
        [administratie = QPointer<Administratie>(m_administratie), mail, deLes, naar, linkIds,
         academieId](std::shared_ptr<Mailverzending> verzending) {
            return stuurLesmail(administratie, mail, deLes, naar, linkIds, academieId, std::move(verzending));
        });
    if (m_sluit)
        m_sluit();
}

QString LesmailbladModel::kopieer() {
    m_gekopieerd = true;
    emit gewijzigd();
    return lesmail().tekst();
}

void LesmailbladModel::openInMailprogramma() {
    zetFout(std::nullopt);
    const std::optional<QUrl> adres = mailtoLink();
    if (adres && !(m_mailopener && m_mailopener(*adres)))
        zetFout(geenMailprogramma);
    emit gewijzigd();
}

QCoro::Task<> LesmailbladModel::trekIn(Deellink link) {
    if (!m_administratie)
        co_return;
    QPointer<LesmailbladModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    const QString lesId = les().id;
    m_bezig = true;
    zetFout(std::nullopt);
    emit gewijzigd();
    QCoro::Task<std::optional<QString>> intrekken = administratie->trekDeellinkIn(std::move(link));
    const std::optional<QString> reden = co_await std::move(intrekken);
    if (!zelf || !administratie)
        co_return;
    if (reden)
        zelf->zetFout(u"Intrekken lukte niet: "_s + *reden);
    QCoro::Task<QList<Deellink>> lezing = administratie->deellinksVanWerk(lesId, true);
    QList<Deellink> eerdere = co_await std::move(lezing);
    if (!zelf)
        co_return;
    zelf->m_eerdere = std::move(eerdere);
    zelf->m_bezig = false;
    emit zelf->gewijzigd();
}

void LesmailbladModel::meld(const QString& fout) {
    zetFout(fout);
    emit gewijzigd();
}

/*
 * Holds the state of a lesson mail while it is composed and reports each change through
 * `gewijzigd`. The ticked pieces go in through `zetGekozen`, `zetKlaar` turns them into links, and
 * `lesmail` puts the mail together afresh from choice, message and links whenever it is asked for.
 * `legLinksWeg` joins these steps: it drops the links and raises `m_keuzeversie`, by which a
 * suspended `zetKlaar` notices that its choice is outdated. The coroutines keep QPointers to the
 * model and the administration across each wait, because either can be destroyed before they
 * resume.
 */
#include "Tarsendo/Lesmail/MailbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Deeldienst.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Bibliotheek/Deelstukken.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QString MailbladModel::geenMailprogramma =
    u"Er is geen mailprogramma dat de mail kon openen. Kopieer de tekst, of verstuur langs de server."_s;
const QString MailbladModel::geenMailprogrammaZonderServer =
    u"Er is geen mailprogramma dat de mail kon openen. Kopieer de tekst en plak ze in een mail."_s;
const QString MailbladModel::materiaalhulp =
    u"Een tekening, scan of pdf uit je eigen materiaal: ze komt bij de les en gaat mee"_s;
const QString MailbladModel::materiaalvraag = u"Welk materiaal gaat mee?"_s;
const QString MailbladModel::leeg = u"Er staat nog niets in."_s;
// The share service's reason (`Deeldienst::linkreden`) as it holds for the pieces of a mail.
const QString MailbladModel::zonderLinkuitleg =
    u"De mail noemt de stukken bij naam, zonder link: zonder cloudaccount staan de pagina's niet online."_s;

// Both parameters are taken by value, so the coroutine owns them and callers may drop the returned
// task and even the model. A withdrawal that fails does not stop the next: the reason it returns
// is ignored.
QCoro::Task<> MailbladModel::trekAllesIn(QPointer<Administratie> administratie, QList<Deellink> links) {
    for (Deellink& link : links) {
        if (!administratie)
            co_return;
        QCoro::Task<std::optional<QString>> intrekken = administratie->trekDeellinkIn(std::move(link));
        co_await std::move(intrekken);
    }
}

// `klok` is kept as a reference and the administration as a QPointer: the clock has to outlive the
// model, the administration need not.
MailbladModel::MailbladModel(Administratie& administratie, std::unique_ptr<Groepsmailbinding> binding,
                             std::function<void()> sluit, Mailopener mailopener, const Klok& klok,
                             QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_binding(std::move(binding))
    , m_sluit(std::move(sluit))
    , m_mailopener(std::move(mailopener))
    , m_klok(klok) {}

Administratie* MailbladModel::administratie() const {
    return m_administratie;
}

// Empty once the administration is gone; `teMaken` is then empty too, and `linksKlaar` becomes
// true.
QList<Lesmailstuk> MailbladModel::stukken() const {
    if (!m_administratie)
        return {};
    return Deelstukken::lesmailstukkenVanLes(*m_administratie, les());
}

void MailbladModel::legLinksWeg() {
    m_verwijzingen.clear();
    m_gemaakteLinks.clear();
    m_uitgegeven = false;
    // Raised even when there were no links to drop: a `zetKlaar` that is still waiting compares
    // this number with the one it started with.
    ++m_keuzeversie;
}

void MailbladModel::zetFout(std::optional<QString> fout) {
    m_fout = std::move(fout);
}

void MailbladModel::zetGekozen(const QString& stukId, bool gekozen) {
    // Without this check, setting a tick that is already set would throw away finished links.
    if (gekozen == m_gekozen.contains(stukId))
        return;
    if (gekozen)
        m_gekozen.insert(stukId);
    else
        m_gekozen.remove(stukId);
    legLinksWeg();
    emit gewijzigd();
}

// Follows the order of `stukken`, not that of the set, and passes over ticked ids that no longer
// belong to a piece. Each result has a `deelstuk`, which `lesmail` and `zetKlaar` rely on when
// they dereference it.
QList<Lesmailstuk> MailbladModel::teMaken() const {
    QList<Lesmailstuk> uit;
    for (const Lesmailstuk& stuk : stukken())
        if (stuk.deelstuk && m_gekozen.contains(stuk.id))
            uit.append(stuk);
    return uit;
}

QString MailbladModel::klaarzettekst() const {
    const qsizetype aantal = teMaken().size();
    // One piece gives "het gekozen stuk", three give "de 3 gekozen stukken".
    return u"Maakt de links naar "_s +
           (aantal == 1 ? u"het gekozen stuk"_s
                        : u"de "_s + QString::number(aantal) + u" gekozen stukken"_s) +
           u", en zet de mail eronder klaar. Versturen doe je daarna zelf."_s;
}

QCoro::Task<> MailbladModel::voegMateriaalToe(Materiaalstuk stuk) {
    if (m_haaltMateriaal || !m_administratie)
        co_return;
    QPointer<MailbladModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    m_haaltMateriaal = true;
    zetFout(std::nullopt);
    emit gewijzigd();

    QCoro::Task<std::optional<std::pair<Les, QString>>> kopie =
        administratie->kopieerMateriaalNaarLes(stuk, les());
    const std::optional<std::pair<Les, QString>> uit = co_await std::move(kopie);
    // The members may be touched again only after this check, as the model can be deleted during
    // the copy.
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
    // Only the new item is taken over: the lesson sheet may hold edits not saved yet, and its next save
    // would drop the new piece again without it.
    if (stuk.isTekening()) {
        // Tested here to leave the lesson alone when the drawing is already on it, and once more
        // inside `wijzig` against the lesson that is actually changed.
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
        // An attachment is added only when the current lesson lacks it and the copied lesson
        // really lists it under `id`; otherwise the lesson stays as it is.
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
    // Links prepared earlier do not cover the new piece, so they go, just as after a tick.
    legLinksWeg();
    m_haaltMateriaal = false;
    emit gewijzigd();
}

void MailbladModel::zetExtraAdres(const QString& adres) {
    if (adres == m_extraAdres)
        return;
    m_extraAdres = adres;
    emit gewijzigd();
}

void MailbladModel::zetBericht(const QString& bericht) {
    if (bericht == m_bericht)
        return;
    m_bericht = bericht;
    m_binding->bewaarBericht(m_bericht);
    emit gewijzigd();
}

void MailbladModel::neemBerichtOver() {
    if (!m_bericht.isEmpty())
        return;
    m_bericht = les().mailbericht;
    emit gewijzigd();
}

// Only whether the service gives a reason counts here; its text is replaced by the fixed one for
// mails. With the administration gone there is no line either.
std::optional<QString> MailbladModel::linkregel() const {
    if (!m_administratie || !m_administratie->linkreden())
        return std::nullopt;
    return zonderLinkuitleg;
}

Lesmail MailbladModel::lesmail() const {
    Lesmail mail = kaleMail(m_gekozen.contains(Lesmailstuk::opdrachtenId));
    mail.bericht = m_bericht;
    if (linkregel()) {
        // The address stays empty, so each piece appears with its title and description alone.
        for (const Lesmailstuk& stuk : teMaken())
            mail.links.append({stuk.deelstuk->titel, stuk.deelstuk->omschrijving, {}});
        return mail;
    }
    mail.links = m_verwijzingen;
    // Cleared first, so that only the links made here decide the date. Links expiring on 9, 3 and
    // 12 May give 3 May; without links there is no date.
    mail.vervaltOp.reset();
    for (const Deellink& link : m_gemaakteLinks)
        if (!mail.vervaltOp || link.vervaltOp < *mail.vervaltOp)
            mail.vervaltOp = link.vervaltOp;
    return mail;
}

QStringList MailbladModel::linkIds() const {
    QStringList ids;
    for (const Deellink& link : m_gemaakteLinks)
        ids.append(link.id);
    return ids;
}

void MailbladModel::sluit() const {
    if (m_sluit)
        m_sluit();
}

// Results are gathered in locals and reach the members only at the very end, which is why a failed
// run leaves the earlier links in place. `m_bezig` keeps a second run from starting while this one
// waits.
QCoro::Task<> MailbladModel::zetKlaar() {
    // No link is made that no page would answer.
    if (m_bezig || !m_administratie || linkregel())
        co_return;
    QPointer<MailbladModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    m_bezig = true;
    zetFout(std::nullopt);
    emit gewijzigd();

    // Version and pieces are taken together before the first wait, so the comparison at the end is
    // about exactly these pieces.
    const quint64 versie = m_keuzeversie;
    const QList<Lesmailstuk> stukken = teMaken();
    QList<Deellink> links;
    QList<Lesmail::Verwijzing> verwijzingen;
    std::optional<QString> fout;

    for (const Lesmailstuk& stuk : stukken) {
        // The image has to be stored before the link to the drawing is made; if drawing or storing
        // fails, the loop ends with an error that names the piece.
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
        // Added before the checks below, so that a link made just as the sheet closed, or one
        // without an address, is withdrawn with the rest.
        if (link)
            links.append(*link);
        // Nobody will mail them: they must not stay live.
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
    // The new links have not been handed out or copied yet, whatever happened to the previous
    // ones.
    m_uitgegeven = false;
    m_gekopieerd = false;
    m_bezig = false;
    emit gewijzigd();
}

QString MailbladModel::kopieer() {
    m_gekopieerd = true;
    // The text carries the prepared links, so from here on they count as handed out for
    // `isUitgegeven`.
    m_uitgegeven = true;
    emit gewijzigd();
    return lesmail().tekst();
}

void MailbladModel::openInMailprogramma() {
    zetFout(std::nullopt);
    if (const std::optional<QUrl> adres = mailtoLink()) {
        // An empty `m_mailopener` counts as a mail program that did not open. Only a successful
        // opening marks the links as handed out.
        if (m_mailopener && m_mailopener(*adres))
            m_uitgegeven = true;
        else
            // Where no server sends (`wachtreden`), the copy is the one way out.
            zetFout(m_administratie && m_administratie->wachtreden() ? geenMailprogrammaZonderServer
                                                                     : geenMailprogramma);
    }
    emit gewijzigd();
}

QCoro::Task<> MailbladModel::laadEerdere() {
    if (!m_administratie)
        co_return;
    QPointer<MailbladModel> zelf(this);
    QCoro::Task<QList<Deellink>> lezing = m_administratie->deellinksVanWerk(les().id, false);
    QList<Deellink> eerdere = co_await std::move(lezing);
    if (!zelf)
        co_return;
    zelf->m_eerdere = std::move(eerdere);
    emit zelf->gewijzigd();
}

// Links without a recipient are left out, and so are those in `m_gemaakteLinks`. With a sent to
// Lotte, b to nobody and c made here, only a remains.
QList<Deellink> MailbladModel::eerdereVerstuurd() const {
    QSet<QString> hier;
    for (const Deellink& link : m_gemaakteLinks)
        hier.insert(link.id);
    QList<Deellink> uit;
    for (const Deellink& link : m_eerdere)
        if (link.naar && !hier.contains(link.id))
            uit.append(link);
    return uit;
}

QString MailbladModel::eerdereOndertitel(const Deellink& link) const {
    const Kalender kalender = belgischeKalender();
    // Day and month name both come from the Belgian calendar, not from the settings of the
    // computer.
    return link.naar.value_or(QString()) + u" · "_s +
           kalender.locale().toString(kalender.dag(link.gemaaktOp), u"d MMM"_s);
}

QCoro::Task<> MailbladModel::trekIn(Deellink link) {
    if (!m_administratie)
        co_return;
    QPointer<MailbladModel> zelf(this);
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
    // Read again whether or not the withdrawal succeeded, so the list shows what the
    // administration now holds. The sheet stays busy until that answer is in.
    QCoro::Task<QList<Deellink>> lezing = administratie->deellinksVanWerk(zelf->les().id, true);
    QList<Deellink> eerdere = co_await std::move(lezing);
    if (!zelf)
        co_return;
    zelf->m_eerdere = std::move(eerdere);
    zelf->m_bezig = false;
    emit zelf->gewijzigd();
}

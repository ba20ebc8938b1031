#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Codewoord.h"
#include "Kern/Ouderportaal/Mailkop.h"

#include <QDebug>
#include <QHash>

#include <QCoro/QCoroSignal>

#include <algorithm>

// Sharing the library with colleagues: one-time codes, ending a share, and taking a colleague's work
// over with its files.

using namespace Qt::StringLiterals;

namespace {

// "soort|naam": within one take-over two files with the same key are the same file.
QString bestandssleutel(const Werk::Bestand& bestand) {
    return Werk::Bestand::ruweWaarde(bestand.soort) + u'|' + bestand.naam;
}

} // namespace

QCoro::Task<std::variant<Deling, Delingsfout>> Administratie::maakDeelcode() {
    if (!m_gebruiker)
        co_return Delingsfout(u"Je bent niet aangemeld."_s);
    Deling deling;
    deling.id = nieuweUuid();
    deling.eigenaarId = m_gebruiker->id;
    deling.eigenaarNaam = m_gebruiker->naam.isEmpty() ? m_gebruiker->email : m_gebruiker->naam;
    deling.code = Deling::nieuweCode();
    deling.gemaaktOp = m_klok.nu();
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    std::optional<QString> fout;
    try {
        QCoro::Task<> bewaren = bewaarplaats->bewaarDeling(deling);
        co_await std::move(bewaren);
    } catch (...) {
        fout = beschrijving(std::current_exception());
    }
    // Not put in `gedeeldDoorMij`: the shares watcher brings it as stored.
    if (fout)
        co_return Delingsfout(u"De code kon niet bewaard worden: "_s + *fout);
    co_return deling;
}

QCoro::Task<std::optional<QString>> Administratie::mailDeelcode(Deling deling, QString adres) {
    const QString naar = Deling::normaliseerAdres(adres);
    if (!naar.contains(u'@'))
        co_return u"Dat is geen e-mailadres."_s;
    // The address becomes the mail's recipient: one address, as for every mail.
    if (const std::optional<QString> fout = Mailkop::adresfout(naar))
        co_return fout;
    if (!m_delingen)
        co_return GeenDelingsdienst::mailMelding;
    const std::shared_ptr<Delingsdienst> delingen = m_delingen;
    QCoro::Task<std::optional<QString>> mailen = delingen->mailCode(deling.id, naar);
    const std::optional<QString> uitkomst = co_await std::move(mailen);
    co_return uitkomst;
}

QCoro::Task<std::variant<QString, Delingsfout>> Administratie::neemDeelcodeOp(QString code) {
    if (!m_delingen)
        co_return Delingsfout(GeenDelingsdienst::codeMelding);
    const std::shared_ptr<Delingsdienst> delingen = m_delingen;
    std::optional<Delingsfout> fout;
    QString eigenaar;
    try {
        QCoro::Task<QString> inwisselen = delingen->neemCodeOp(Codewoord::normaliseer(code));
        eigenaar = co_await std::move(inwisselen);
    } catch (const Delingsfout& f) {
        fout = f;
    } catch (...) {
        fout = Delingsfout(beschrijving(std::current_exception()));
    }
    if (fout)
        co_return *fout;
    co_return eigenaar;
}

QCoro::Task<std::optional<QString>> Administratie::stopDeling(Deling deling) {
    // Shown as ended only once it is: a colleague could otherwise go on reading along after the
    // teacher saw the share go.
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    wijzigEindigendeDelingen([&](QSet<QString>& ids) { ids.insert(deling.id); });
    std::exception_ptr fout;
    try {
        QCoro::Task<> verwijderen = bewaarplaats->verwijderDeling(deling);
        co_await std::move(verwijderen);
    } catch (...) {
        fout = std::current_exception();
    }
    if (!zelf)
        co_return std::nullopt;
    zelf->wijzigEindigendeDelingen([&](QSet<QString>& ids) { ids.remove(deling.id); });
    if (fout) {
        const QString melding = u"De deling kon niet beëindigd worden: "_s + beschrijving(fout);
        zelf->meldWeigering(u"Deling"_s, fout);
        zelf->zetLaadfout(melding);
        co_return melding;
    }
    const auto zelfde = [&deling](const Deling& d) { return d.id == deling.id; };
    const auto zonder = [&zelfde](QList<Deling>& lijst) { lijst.removeIf(zelfde); };
    if (std::any_of(zelf->gedeeldDoorMij().cbegin(), zelf->gedeeldDoorMij().cend(), zelfde))
        zelf->wijzigGedeeldDoorMij(zonder);
    if (std::any_of(zelf->gedeeldMetMij().cbegin(), zelf->gedeeldMetMij().cend(), zelfde))
        zelf->wijzigGedeeldMetMij(zonder);
    zelf->volgGeleendeBibliotheken();
    co_return std::nullopt;
}

QList<Deling> Administratie::metEindigende(QList<Deling> nieuw, const QList<Deling>& oud) const {
    // The database may show a delete before the server took it; until then the share stands.
    for (const Deling& d : oud)
        if (m_eindigendeDelingen.contains(d.id) &&
            std::none_of(nieuw.cbegin(), nieuw.cend(), [&d](const Deling& n) { return n.id == d.id; }))
            nieuw.append(d);
    return nieuw;
}

// A colleague who stopped reading along leaves her record in this teacher's tree: it gives nothing
// without the share, and goes when the teacher's side sees the share gone.
QCoro::Task<> Administratie::ruimMeelezersOp() {
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    try {
        QCoro::Task<> opruimen = bewaarplaats->ruimMeelezersOp();
        co_await std::move(opruimen);
    } catch (...) {
        qWarning().noquote() << u"Meelezers niet opgeruimd: "_s + beschrijving(std::current_exception());
    }
}

QList<Deling> Administratie::openDeelcodes() const {
    QList<Deling> open;
    for (const Deling& d : gedeeldDoorMij())
        if (!d.isGebruikt())
            open.append(d);
    return open;
}

QList<Deling> Administratie::meelezers() const {
    QList<Deling> lezers;
    for (const Deling& d : gedeeldDoorMij())
        if (d.isGebruikt())
            lezers.append(d);
    return lezers;
}

std::optional<Werk> Administratie::kopieerGeleendWerk(const Werk& geleendWerk, const QString& eigenaarId) {
    if (std::optional<Werk> eigen = Bibliotheekgegevens::overgenomenWerk(*this, geleendWerk.id, eigenaarId))
        return eigen;
    // The colleague's library as the store holds it is copied, not what the caller passed along; a
    // private work is never lent out, whatever a document says.
    const QList<Werk> vanEigenaar = geleend().value(eigenaarId);
    const auto gevonden = std::find_if(vanEigenaar.cbegin(), vanEigenaar.cend(),
                                       [&](const Werk& w) { return w.id == geleendWerk.id; });
    if (gevonden == vanEigenaar.cend() || gevonden->prive)
        return std::nullopt;
    const Werk& werk = *gevonden;
    QString eigenaarnaam;
    for (const Deling& deling : gedeeldMetMij())
        if (deling.eigenaarId == eigenaarId) {
            eigenaarnaam = deling.eigenaarNaam;
            break;
        }
    Werk kopie;
    kopie.id = nieuweUuid();
    kopie.titel = werk.titel;
    kopie.componist = werk.componist;
    kopie.arrangeur = werk.arrangeur;
    kopie.categorie = werk.categorie;
    kopie.graad = werk.graad;
    kopie.vanGraad = werk.vanGraad;
    kopie.totGraad = werk.totGraad;
    kopie.deelgraden = werk.deelgraden;
    kopie.deeltotgraden = werk.deeltotgraden;
    kopie.tags = werk.tags;
    kopie.opsomming = werk.opsomming;
    kopie.instrumenten = werk.instrumenten;
    if (werk.graad)
        kopie.nummer = Bibliotheekgegevens::volgendWerknummer(*this, *werk.graad);
    kopie.overgenomenVan = Werk::Herkomst{eigenaarId, werk.id, eigenaarnaam};
    kopie.prive = false;
    bewaarWerk(kopie);
    if (kopie.categorie)
        voegToeAanLijst(Bibliotheekinstellingen::Lijst::categorieen, {*kopie.categorie});
    voegToeAanLijst(Bibliotheekinstellingen::Lijst::tags, kopie.tags);
    voegToeAanLijst(Bibliotheekinstellingen::Lijst::instrumenten, kopie.instrumenten);
    return werkMetId(kopie.id).value_or(kopie);
}

QCoro::Task<std::optional<Werk>> Administratie::neemWerkOver(Werk werk, QString eigenaarId) {
    const std::optional<Werk> kopie = kopieerGeleendWerk(werk, eigenaarId);
    if (!kopie)
        co_return std::nullopt;
    QPointer<Administratie> zelf(this);
    co_await kopieerGeleendeBestanden(werk, eigenaarId, kopie->id);
    if (!zelf)
        co_return std::nullopt;
    co_return zelf->werkMetId(kopie->id);
}

QCoro::Task<> Administratie::kopieerGeleendeBestanden(Werk werk, QString eigenaarId, QString kopieId) {
    if (werk.bestanden.isEmpty())
        co_return;
    const QList<Werk> vanEigenaar = geleend().value(eigenaarId);
    if (std::any_of(vanEigenaar.cbegin(), vanEigenaar.cend(),
                    [&](const Werk& w) { return w.id == werk.id && w.prive; }))
        co_return;
    QPointer<Administratie> zelf(this);
    // One take-over of a borrowed work at a time: a second one waits, then finds the files in the copy
    // and fetches only what is still missing.
    while (zelf && zelf->overnames().contains(werk.id))
        co_await qCoro(zelf.data(), &Administratie::overnamesGewijzigd);
    if (!zelf)
        co_return;
    const std::shared_ptr<Delingsdienst> delingen = m_delingen;
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    QHash<QString, qint64> aanwezig;
    if (const std::optional<Werk> kopie = werkMetId(kopieId))
        for (const Werk::Bestand& bestand : kopie->bestanden)
            ++aanwezig[bestandssleutel(bestand)];
    wijzigOvernames([&](QSet<QString>& ids) { ids.insert(werk.id); });
    for (const Werk::Bestand& bestand : std::as_const(werk.bestanden)) {
        if (!zelf)
            co_return;
        if (qint64& al = aanwezig[bestandssleutel(bestand)]; al > 0) {
            --al;
            continue;
        }
        // The path was written by the colleague: only a file of that colleague's works is fetched, and
        // only while the library is still shared (it may be withdrawn while the files come in).
        const std::optional<QString> geweigerd =
            !Bibliotheekgegevens::deeltNog(*zelf, eigenaarId)
                ? std::optional(u"de collega deelt de bibliotheek niet meer."_s)
            : !Bibliotheekgegevens::isGeleendBestandspad(eigenaarId, bestand.opslagPad)
                ? std::optional(u"het bestand ligt niet in de bibliotheek van de collega."_s)
                : std::nullopt;
        if (geweigerd) {
            zelf->zetLaadfout(u"De partituur “"_s + bestand.naam + u"” kon niet overgenomen worden: "_s +
                              *geweigerd);
            continue;
        }
        QByteArray data;
        try {
            QCoro::Task<QByteArray> ophalen = delingen->haalGeleendePartituur(eigenaarId, bestand.opslagPad);
            data = co_await std::move(ophalen);
        } catch (...) {
            if (zelf)
                zelf->zetLaadfout(u"De partituur “"_s + bestand.naam + u"” kon niet overgenomen worden: "_s +
                                  beschrijving(std::current_exception()));
            continue;
        }
        if (!zelf)
            co_return;
        if (!bestanden || !zelf->werkMetId(kopieId))
            continue;
        Werk::Bestand nieuw;
        nieuw.id = nieuweUuid();
        nieuw.naam = bestand.naam;
        nieuw.soort = bestand.soort;
        nieuw.opslagPad = bestanden->partituurpad(kopieId, nieuw.id, partituurextensie(bestand.naam));
        nieuw.bytes = data.size();
        try {
            QCoro::Task<> opladen =
                bestanden->laadOp(std::move(data), nieuw.opslagPad, mimeSoortVoorBestandsnaam(bestand.naam));
            co_await std::move(opladen);
        } catch (...) {
            if (zelf)
                zelf->zetLaadfout(u"Het bestand kon niet opgeladen worden: "_s +
                                  beschrijving(std::current_exception()));
            continue;
        }
        if (!zelf)
            co_return;
        // The copy as it is now: what changed during the transfer stays.
        if (std::optional<Werk> kopie = zelf->werkMetId(kopieId)) {
            kopie->bestanden.append(nieuw);
            zelf->bewaarWerk(*kopie);
        }
    }
    if (zelf)
        zelf->wijzigOvernames([&](QSet<QString>& ids) { ids.remove(werk.id); });
}

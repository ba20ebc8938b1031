#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"

#include <QDebug>

#include <algorithm>

using namespace Qt::StringLiterals;

// Library and repertoire ---------------------------------------------------------------------------

std::optional<Werk> Administratie::werkMetId(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    for (const Werk& werk : werken())
        if (werk.id == *id)
            return werk;
    return std::nullopt;
}

void Administratie::bewaarWerk(Werk werk) {
    werk.normaliseer();
    const bool eigen = werkMetId(werk.id).has_value();
    const bool geleendWerk = !eigen && geleendWerkMetId(werk.id).has_value();
    if (!geleendWerk) {
        wijzigWerken([&](QList<Werk>& lijst) {
            const auto plek =
                std::find_if(lijst.begin(), lijst.end(), [&](const Werk& w) { return w.id == werk.id; });
            if (plek != lijst.end())
                *plek = werk;
            else
                lijst.append(werk);
        });
    }
    opAchtergrond([werk](Bewaarplaats& b) { return b.bewaarWerk(werk); },
                  u"Werk "_s + Weergave::aangehaald(werk.titel));
}

void Administratie::bewaarRepertoireItem(RepertoireItem item) {
    item.normaliseer(m_klok.nu());
    wijzigRepertoire([&](QList<RepertoireItem>& lijst) {
        const auto plek = std::find_if(lijst.begin(), lijst.end(),
                                       [&](const RepertoireItem& r) { return r.id == item.id; });
        if (plek != lijst.end())
            *plek = item;
        else
            lijst.append(item);
    });
    opAchtergrond([item](Bewaarplaats& b) { return b.bewaarRepertoireItem(item); }, u"Repertoire"_s);
}

void Administratie::bewaarVerborgenGeleend(const QSet<QString>& sleutels) {
    QStringList lijst(sleutels.cbegin(), sleutels.cend());
    std::sort(lijst.begin(), lijst.end());
    if (lijst == bibliotheeklijsten().verborgenGeleend)
        return;
    Bibliotheekinstellingen lijsten = bibliotheeklijsten();
    lijsten.verborgenGeleend = lijst;
    zetBibliotheeklijsten(lijsten);
    // Standard lists that stand in for settings not read yet must not replace the stored ones.
    if (!m_bibliotheeklijstenBekend) {
        qWarning().noquote()
            << u"Verborgen werken niet bewaard: de bibliotheekinstellingen zijn nog niet gelezen"_s;
        return;
    }
    opAchtergrond([lijsten](Bewaarplaats& b) { return b.bewaarBibliotheekinstellingen(lijsten); },
                  u"Bibliotheekinstellingen"_s);
}

QList<Kastwerk> Administratie::alleWerken() const {
    QList<Kastwerk> uit;
    QSet<QString> overgenomen;
    for (const Werk& werk : werken()) {
        uit.append(Kastwerk{werk, std::nullopt, std::nullopt});
        if (werk.overgenomenVan)
            overgenomen.insert(
                Lijstregels::overnamesleutel(werk.overgenomenVan->eigenaarId, werk.overgenomenVan->werkId));
    }
    const QSet<QString> verborgen(bibliotheeklijsten().verborgenGeleend.cbegin(),
                                  bibliotheeklijsten().verborgenGeleend.cend());
    // The lenders in the order of the shares with the teacher, then any other lender.
    QStringList eigenaars;
    QMap<QString, QString> namen;
    for (const Deling& deling : gedeeldMetMij()) {
        if (!eigenaars.contains(deling.eigenaarId))
            eigenaars.append(deling.eigenaarId);
        namen.insert(deling.eigenaarId, deling.eigenaarNaam);
    }
    for (auto it = geleend().cbegin(); it != geleend().cend(); ++it)
        if (!eigenaars.contains(it.key()))
            eigenaars.append(it.key());
    for (const QString& eigenaar : std::as_const(eigenaars)) {
        const QList<Werk> vanEigenaar =
            Lijstregels::nogNietOvergenomen(geleend().value(eigenaar), eigenaar, overgenomen);
        for (const Werk& werk : vanEigenaar) {
            if (verborgen.contains(Kastwerk::maakVerbergsleutel(eigenaar, werk.id)))
                continue;
            const std::optional<QString> naam =
                namen.contains(eigenaar) ? std::optional<QString>(namen.value(eigenaar)) : std::nullopt;
            uit.append(Kastwerk{werk, eigenaar, naam});
        }
    }
    return uit;
}

std::optional<std::pair<Werk, QString>>
Administratie::geleendWerkMetId(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    for (auto it = geleend().cbegin(); it != geleend().cend(); ++it)
        for (const Werk& werk : it.value())
            if (werk.id == *id)
                return std::pair(werk, it.key());
    return std::nullopt;
}

QList<std::pair<Kastwerk, Werk>> Administratie::geleendeWerkenAlInBibliotheek() const {
    const QHash<QString, QList<Werk>> eigen = werkenPerSleutel(werken());
    QList<Kastwerk> alle = alleWerken();
    Volgordes::sorteerKastwerken(alle);
    QList<std::pair<Kastwerk, Werk>> paren;
    for (const Kastwerk& kastwerk : std::as_const(alle)) {
        if (!kastwerk.eigenaarId)
            continue;
        const auto groep = eigen.constFind(werksleutel(kastwerk.werk));
        if (groep != eigen.cend() && !groep->isEmpty())
            paren.append({kastwerk, groep->first()});
    }
    return paren;
}

std::optional<Werk> Administratie::eigenWerkVoorGeleend(const Kastwerk& geleendWerk) const {
    if (!geleendWerk.eigenaarId)
        return std::nullopt;
    for (const Werk& werk : werken())
        if (werk.overgenomenVan && werk.overgenomenVan->werkId == geleendWerk.werk.id &&
            werk.overgenomenVan->eigenaarId == *geleendWerk.eigenaarId)
            return werk;
    const QString sleutel = werksleutel(geleendWerk.werk);
    for (const Werk& werk : werken())
        if (werksleutel(werk) == sleutel)
            return werk;
    return std::nullopt;
}

QList<std::pair<RepertoireItem, std::optional<Werk>>>
Administratie::repertoireVanInschrijving(const QString& id) const {
    QList<std::pair<RepertoireItem, std::optional<Werk>>> uit;
    for (const RepertoireItem& item : repertoire())
        if (item.inschrijvingId == id)
            uit.append({item, werkMetId(item.werkId)});
    Sorteren::stabiel(uit, [](const auto& a, const auto& b) {
        return Sorteren::opNaam(a.second ? a.second->titel : QString(),
                                b.second ? b.second->titel : QString());
    });
    return uit;
}

QList<RepertoireItem> Administratie::repertoireVanGroepsuur(const QString& lesuurId) const {
    QList<RepertoireItem> items;
    for (const RepertoireItem& item : repertoire())
        if (item.groepsuurId == lesuurId)
            items.append(item);
    Volgordes::sorteerRepertoire(items, std::less<QDateTime>());
    return items;
}

QStringList Administratie::repertoirewerkenVan(const QString& houderId) const {
    QStringList werkIds;
    if (lesuurMetId(houderId)) {
        for (const RepertoireItem& item : repertoireVanGroepsuur(houderId))
            werkIds.append(item.werkId);
    } else {
        for (const RepertoireItem& item : repertoire())
            if (item.inschrijvingId == houderId)
                werkIds.append(item.werkId);
    }
    QSet<QString> gezien;
    return Lijstregels::zonderDubbels(werkIds, gezien);
}

std::optional<RepertoireItem> Administratie::nieuwRepertoireItem(const QString& werkId,
                                                                 const QString& inschrijvingId,
                                                                 const std::optional<QString>& groepsuurId,
                                                                 const QStringList& delen) {
    const std::optional<Werk> werk = werkMetId(werkId);
    if (!werk)
        return std::nullopt;
    for (const RepertoireItem& item : repertoire())
        if (item.inschrijvingId == inschrijvingId && item.werkId == werkId)
            return std::nullopt;
    const std::optional<Inschrijving> inschrijving = inschrijvingMetId(inschrijvingId);
    RepertoireItem item;
    item.id = nieuweUuid();
    item.inschrijvingId = inschrijvingId;
    item.schooljaar = inschrijving ? inschrijving->schooljaar : schooljaar();
    item.werkId = werkId;
    item.delen = delen;
    item.begonnen = m_klok.nu();
    item.titel = werk->titel;
    item.componist = werk->componist;
    item.groepsuurId = groepsuurId;
    bewaarRepertoireItem(item);
    return item;
}

qint64 Administratie::voegWerkToeAanGroepsuur(const QString& werkId, const QString& lesuurId) {
    qint64 toegevoegd = 0;
    for (const Inschrijving& inschrijving : inschrijvingenVanLesuur(lesuurId))
        if (nieuwRepertoireItem(werkId, inschrijving.id, lesuurId, {}))
            ++toegevoegd;
    return toegevoegd;
}

void Administratie::neemGroepsrepertoireOver(const QString& lesuurId, const QString& inschrijvingId) {
    const std::optional<Lesuur> lesuur = lesuurMetId(lesuurId);
    if (!lesuur || !lesuur->isGroepsuur())
        return;
    QSet<QString> gezien;
    for (const RepertoireItem& item : Lijstregels::eenPerWerk(repertoireVanGroepsuur(lesuurId), gezien))
        nieuwRepertoireItem(item.werkId, inschrijvingId, lesuurId, item.delen);
}

QList<Administratie::Groepsrepertoire>
Administratie::groepsrepertoireMetWerken(const QString& lesuurId) const {
    QList<RepertoireItem> items;
    for (const RepertoireItem& item : repertoire())
        if (item.groepsuurId == lesuurId)
            items.append(item);
    Volgordes::sorteerRepertoire(items, std::greater<QDateTime>());
    QSet<QString> gezien;
    QList<Groepsrepertoire> uit;
    for (const RepertoireItem& item : std::as_const(items)) {
        if (gezien.contains(item.werkId))
            continue;
        gezien.insert(item.werkId);
        const std::optional<Inschrijving> inschrijving = inschrijvingMetId(item.inschrijvingId);
        if (!inschrijving)
            continue;
        uit.append(Groepsrepertoire{item, werkMetId(item.werkId), *inschrijving});
    }
    return uit;
}

QList<Repertoirekeuze> Administratie::programmakeuzesVanRepertoire(const QString& houder) const {
    QList<RepertoireItem> items;
    if (const std::optional<QString> lesuurId = Les::groepslesuurIdUit(houder)) {
        for (const RepertoireItem& item : repertoire())
            if (item.groepsuurId == *lesuurId)
                items.append(item);
        Volgordes::sorteerRepertoire(items, std::less<QDateTime>());
    } else {
        for (const auto& [item, werk] : repertoireVanInschrijving(houder))
            items.append(item);
    }
    QSet<QString> gezien;
    QList<Repertoirekeuze> uit;
    for (const RepertoireItem& item : std::as_const(items)) {
        const std::optional<Werk> werk = werkMetId(item.werkId);
        if (!werk)
            continue;
        QList<Repertoirekeuze> keuzes;
        if (item.delen.isEmpty()) {
            keuzes.append(Repertoirekeuze{*werk, std::nullopt});
        } else {
            QStringList delen = item.delen;
            sorteerVolgensVolgorde(delen, werk->opsomming);
            for (const QString& deel : std::as_const(delen))
                keuzes.append(Repertoirekeuze{*werk, deel});
        }
        uit += Lijstregels::keuzesZonderDubbels(keuzes, gezien);
    }
    return uit;
}

bool Administratie::isEigenBestandspad(const QString& pad) const {
    if (!m_gebruiker || m_gebruiker->id.isEmpty())
        return false;
    const QString map = u"leerkrachten/"_s + m_gebruiker->id + u'/';
    if (!pad.startsWith(map) || pad.size() == map.size())
        return false;
    const QStringList delen = pad.mid(map.size()).split(u'/');
    return std::none_of(delen.cbegin(), delen.cend(), [](const QString& deel) {
        return deel.isEmpty() || deel == u"."_s || deel == u".."_s || deel.contains(u'\\');
    });
}

void Administratie::verwijderWerk(const QString& id) {
    const std::optional<Werk> werk = werkMetId(id);
    if (werk) {
        const QList<RepertoireItem> items = repertoire();
        for (RepertoireItem item : items) {
            if (item.werkId != id)
                continue;
            item.titel = werk->titel;
            item.componist = werk->componist;
            bewaarRepertoireItem(item);
        }
        if (werk->overgenomenVan) {
            QSet<QString> verborgen(bibliotheeklijsten().verborgenGeleend.cbegin(),
                                    bibliotheeklijsten().verborgenGeleend.cend());
            verborgen.insert(
                Kastwerk::maakVerbergsleutel(werk->overgenomenVan->eigenaarId, werk->overgenomenVan->werkId));
            bewaarVerborgenGeleend(verborgen);
        }
    }
    wijzigWerken([&](QList<Werk>& lijst) { verwijderAlleMetId(lijst, id); });
    QStringList paden;
    if (werk)
        for (const Werk::Bestand& bestand : werk->bestanden)
            if (isEigenBestandspad(bestand.opslagPad))
                paden.append(bestand.opslagPad);
    verwijderWerkEnBestanden(m_bewaarplaats, m_bestanden, id, paden);
}

QCoro::Task<> Administratie::verwijderWerkEnBestanden(std::shared_ptr<Bewaarplaats> bewaarplaats,
                                                      std::shared_ptr<Bestandsopslag> bestanden, QString id,
                                                      QStringList paden) {
    // The files go only once the document is gone: a work is never left without its files.
    QPointer<Administratie> zelf(this);
    try {
        co_await bewaarplaats->verwijderWerk(id);
    } catch (...) {
        const QString reden = beschrijving(std::current_exception());
        qWarning().noquote() << u"Niet verwijderd: werk %1: %2"_s.arg(id, reden);
        if (zelf && !zelf->m_afgebroken)
            emit zelf->wijzigingGeweigerd(u"Werk "_s + Weergave::aangehaald(id), reden);
        co_return;
    }
    for (const QString& pad : std::as_const(paden))
        co_await wisBestand(bestanden, pad);
}

void Administratie::verwijderBestandVanWerk(const Werk::Bestand& bestand, const QString& werkId) {
    std::optional<Werk> werk = werkMetId(werkId);
    if (!werk)
        return;
    verwijderAlleMetId(werk->bestanden, bestand.id);
    werk->normaliseer();
    wijzigWerken([&](QList<Werk>& lijst) {
        for (Werk& w : lijst)
            if (w.id == werkId) {
                w = *werk;
                break;
            }
    });
    const QString pad = isEigenBestandspad(bestand.opslagPad) ? bestand.opslagPad : QString();
    bewaarWerkEnWis(m_bewaarplaats, m_bestanden, *werk, pad);
}

QCoro::Task<> Administratie::bewaarWerkEnWis(std::shared_ptr<Bewaarplaats> bewaarplaats,
                                             std::shared_ptr<Bestandsopslag> bestanden, Werk werk,
                                             QString pad) {
    // The file goes only once the work no longer lists it.
    QPointer<Administratie> zelf(this);
    try {
        co_await bewaarplaats->bewaarWerk(werk);
    } catch (...) {
        const QString reden = beschrijving(std::current_exception());
        qWarning().noquote() << u"Niet bewaard: werk %1: %2"_s.arg(werk.id, reden);
        if (zelf && !zelf->m_afgebroken)
            emit zelf->wijzigingGeweigerd(u"Werk "_s + Weergave::aangehaald(werk.titel), reden);
        co_return;
    }
    if (!pad.isEmpty())
        co_await wisBestand(bestanden, pad);
}

QCoro::Task<> Administratie::wisBestand(std::shared_ptr<Bestandsopslag> bestanden, QString pad) {
    if (!bestanden)
        co_return;
    try {
        co_await bestanden->wis(pad);
    } catch (...) {
        // A file left behind costs space, nothing more.
    }
}

// Shareable files and lesson mails -------------------------------------------------------------------

namespace {

// "5 maart": the lesson's day in Brussels, in nl_BE.
QString lesdatumtekst(const Les& les) {
    const Kalender kalender = belgischeKalender();
    return kalender.locale().toString(kalender.dag(les.datum), u"d MMMM"_s);
}

// "/" becomes "-"; the extension is added unless the name already ends with it.
QString bestandsnaamMet(const QString& titel, const QString& extensie) {
    QString naam = titel;
    naam.replace(u'/', u'-');
    if (!naam.endsWith(u'.' + extensie))
        naam += u'.' + extensie;
    return naam;
}

} // namespace

Deelstuk Administratie::deelstukVanOpname(const Les::Opname& opname, const Les& les) const {
    Deelstuk stuk;
    stuk.sleutel = les.id;
    stuk.titel = opname.naam.isEmpty() ? u"Opname van "_s + lesdatumtekst(les) : opname.naam;
    stuk.omschrijving = u"Opname uit de les van "_s + lesdatumtekst(les);
    stuk.bestandsnaam = bestandsnaamMet(stuk.titel, opname.soort == u"audio/mpeg"_s ? u"mp3"_s : u"m4a"_s);
    stuk.opslagPad = m_bestanden ? m_bestanden->opnamepad(les.id, opname.id) : QString();
    return stuk;
}

Deelstuk Administratie::deelstukVanBijlage(const Les::Bijlage& bijlage, const Les& les) const {
    Deelstuk stuk;
    stuk.sleutel = les.id;
    if (!bijlage.naam.isEmpty())
        stuk.titel = bijlage.naam;
    else if (bijlage.isGeluid())
        stuk.titel = u"Geluid van "_s + lesdatumtekst(les);
    else if (bijlage.isPdf())
        stuk.titel = u"Pdf van "_s + lesdatumtekst(les);
    else
        stuk.titel = u"Scan van "_s + lesdatumtekst(les);
    const QString extensie = bijlage.bestandsextensie();
    stuk.omschrijving = u"Bijlage bij de les van "_s + lesdatumtekst(les);
    stuk.bestandsnaam = bestandsnaamMet(stuk.titel, extensie);
    stuk.opslagPad = m_bestanden ? m_bestanden->bijlagepad(les.id, bijlage.id, extensie) : QString();
    return stuk;
}

Deelstuk Administratie::deelstukVanTekening(const QString& tekeningId, const Les& les, qint64 positie) const {
    const bool enkele = les.tekeningIds.size() < 2;
    Deelstuk stuk;
    stuk.sleutel = les.id;
    if (const std::optional<QString> naam = les.tekeningnaam(tekeningId))
        stuk.titel = *naam;
    else
        stuk.titel = enkele ? u"Tekening"_s : u"Tekening (%1)"_s.arg(positie);
    stuk.omschrijving = u"Getekend in de les van "_s + lesdatumtekst(les);
    stuk.bestandsnaam = enkele ? u"tekening.png"_s : u"tekening-%1.png"_s.arg(positie);
    stuk.opslagPad = m_bestanden ? m_bestanden->tekeningbeeldpad(les.id, tekeningId) : QString();
    return stuk;
}

QList<Lesmailstuk> Administratie::lesmailstukkenVanLes(const Les& les) const {
    QList<Lesmailstuk> stukken;
    const QString datum = lesdatumtekst(les);

    const QString opdrachten = Bijsnijden::witruimteEnRegeleinden(les.opdrachten);
    if (!opdrachten.isEmpty())
        stukken.append(Lesmailstuk{u"opdrachten"_s, Lesmailstuk::Soort::opdrachten,
                                   u"Opdrachten voor volgende week"_s, opdrachtensamenvatting(opdrachten),
                                   std::nullopt, false});

    for (const Les::Opname& opname : les.opnames)
        stukken.append(Lesmailstuk{opname.id, Lesmailstuk::Soort::opname,
                                   opname.naam.isEmpty() ? u"Voorgespeeld"_s : opname.naam,
                                   Les::duurTekst(opname.duur) + u" \u00B7 opgenomen op "_s + datum,
                                   deelstukVanOpname(opname, les), false});

    for (const Les::Bijlage& bijlage : les.bijlagen) {
        const QString titel = bijlage.isGeluid() ? u"Geluidsbestand"_s
                              : bijlage.isPdf()  ? u"Pdf"_s
                                                 : u"Scan"_s;
        const QString soortwoord = bijlage.isGeluid() ? u"geluid"_s : bijlage.isPdf() ? u"pdf"_s : u"beeld"_s;
        const QString duur = bijlage.duur ? Les::duurTekst(*bijlage.duur) + u" \u00B7 "_s : QString();
        stukken.append(Lesmailstuk{
            bijlage.id, Lesmailstuk::Soort::bijlage, bijlage.naam.isEmpty() ? titel : bijlage.naam,
            duur + soortwoord + u" bij de les van "_s + datum, deelstukVanBijlage(bijlage, les), false});
    }

    for (qsizetype i = 0; i < les.tekeningIds.size(); ++i) {
        const QString& id = les.tekeningIds.at(i);
        const Deelstuk stuk = deelstukVanTekening(id, les, i + 1);
        stukken.append(
            Lesmailstuk{id, Lesmailstuk::Soort::tekening, stuk.titel, stuk.omschrijving, stuk, true});
    }

    QSet<QString> aangeboden; // storage paths already offered
    for (const QString& werkId : les.werkIds) {
        const std::optional<std::pair<Werk, QString>> geleendWerk = geleendWerkMetId(werkId);
        const std::optional<QString> eigenaar =
            geleendWerk ? std::optional<QString>(geleendWerk->second) : std::nullopt;
        std::optional<Werk> werk = werkMetId(werkId);
        if (!werk && geleendWerk)
            werk = geleendWerk->first;
        if (!werk)
            continue;
        for (const Werk::Bestand& bestand : std::as_const(werk->bestanden)) {
            if (aangeboden.contains(bestand.opslagPad))
                continue;
            aangeboden.insert(bestand.opslagPad);
            QStringList omschrijving{Werk::Bestand::naamVan(bestand.soort)};
            if (werk->componist && !werk->componist->isEmpty())
                omschrijving.append(*werk->componist);
            Deelstuk stuk = maakDeelstuk(bestand, *werk, eigenaar);
            stuk.sleutel = les.id;
            stukken.append(Lesmailstuk{werk->id + u'-' + bestand.id, Lesmailstuk::Soort::partituur,
                                       werk->titel, omschrijving.join(u" \u00B7 "_s), stuk, false});
        }
    }
    return stukken;
}

#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Lijsten.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"

#include <QDebug>

#include <algorithm>

using namespace Qt::StringLiterals;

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
    // A colleague's work is never written into the own library.
    if (Bibliotheekgegevens::isGeleendWerk(*this, werk.id))
        return;
    zetInWerken(werk);
    opAchtergrond([werk](Bewaarplaats& b) { return b.bewaarWerk(werk); },
                  u"Werk "_s + Weergave::aangehaald(werk.titel));
}

void Administratie::zetInWerken(const Werk& werk) {
    wijzigWerken([&](QList<Werk>& lijst) { Lijsten::zetOpId(lijst, werk); });
}

void Administratie::bewaarRepertoireItem(RepertoireItem item) {
    item.normaliseer(m_klok.nu());
    wijzigRepertoire([&](QList<RepertoireItem>& lijst) { Lijsten::zetOpId(lijst, item); });
    opAchtergrond([item](Bewaarplaats& b) { return b.bewaarRepertoireItem(item); }, u"Repertoire"_s);
}

QCoro::Task<> Administratie::bewaarWerken(QList<Werk> werken) {
    // Stored as given: the caller has normalised them.
    QList<Werk> eigen;
    for (const Werk& werk : std::as_const(werken))
        if (!Bibliotheekgegevens::isGeleendWerk(*this, werk.id)) {
            zetInWerken(werk);
            eigen.append(werk);
        }
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    co_await bewaarplaats->bewaarWerken(std::move(eigen));
}

void Administratie::zetPrive(bool prive, const QStringList& ids) {
    for (const QString& id : ids) {
        std::optional<Werk> werk = werkMetId(id);
        if (!werk || werk->prive == prive)
            continue;
        werk->prive = prive;
        bewaarWerk(*werk);
    }
}

void Administratie::zetBestandsoort(Werk::Bestand::Soort soort, const QString& bestandId,
                                    const QString& werkId) {
    std::optional<Werk> werk = werkMetId(werkId);
    if (!werk)
        return;
    const auto plek = std::find_if(werk->bestanden.begin(), werk->bestanden.end(),
                                   [&](const Werk::Bestand& b) { return b.id == bestandId; });
    if (plek == werk->bestanden.end() || plek->soort == soort)
        return;
    plek->soort = soort;
    bewaarWerk(*werk);
}

void Administratie::hernoemDeel(const QString& oud, const QString& nieuw, const QString& werkId) {
    if (nieuw == oud || nieuw.isEmpty())
        return;
    const QList<RepertoireItem> items = repertoire();
    for (RepertoireItem item : items) {
        if (item.werkId != werkId || !item.delen.contains(oud))
            continue;
        std::replace(item.delen.begin(), item.delen.end(), oud, nieuw);
        std::replace(item.afgewerkteDelen.begin(), item.afgewerkteDelen.end(), oud, nieuw);
        bewaarRepertoireItem(item);
    }
}

bool Administratie::voegDelenToe(const QStringList& delen, const QString& werkId,
                                 const QString& inschrijvingId, const std::optional<QString>& groepsuurId) {
    for (const RepertoireItem& bestaand : repertoire()) {
        if (bestaand.inschrijvingId != inschrijvingId || bestaand.werkId != werkId)
            continue;
        // An item without parts already holds the whole work.
        if (bestaand.delen.isEmpty())
            return false;
        RepertoireItem item = bestaand;
        for (const QString& deel : delen)
            if (!item.delen.contains(deel))
                item.delen.append(deel);
        if (item.delen == bestaand.delen)
            return false;
        bewaarRepertoireItem(item);
        return true;
    }
    return nieuwRepertoireItem(werkId, inschrijvingId, groepsuurId, delen).has_value();
}

bool Administratie::voegDelenToeAanGroepsuur(const QStringList& delen, const QString& werkId,
                                             const QString& lesuurId) {
    bool toegevoegd = false;
    for (const Inschrijving& inschrijving : inschrijvingenVanLesuur(lesuurId))
        toegevoegd = voegDelenToe(delen, werkId, inschrijving.id, lesuurId) || toegevoegd;
    return toegevoegd;
}

void Administratie::zetVerborgenGeleend(const QSet<QString>& sleutels) {
    QStringList lijst(sleutels.cbegin(), sleutels.cend());
    std::sort(lijst.begin(), lijst.end(),
              [](const QString& a, const QString& b) { return Sorteren::codepuntvolgorde(a, b) < 0; });
    if (lijst == bibliotheeklijsten().verborgenGeleend)
        return;
    Bibliotheekinstellingen lijsten = bibliotheeklijsten();
    lijsten.verborgenGeleend = lijst;
    zetBibliotheeklijsten(lijsten);
    schrijfBibliotheekinstellingen(lijsten);
}

void Administratie::verbergGeleendeWerken(const QStringList& sleutels) {
    QSet<QString> verborgen(bibliotheeklijsten().verborgenGeleend.cbegin(),
                            bibliotheeklijsten().verborgenGeleend.cend());
    for (const QString& sleutel : sleutels)
        verborgen.insert(sleutel);
    zetVerborgenGeleend(verborgen);
}

void Administratie::haalGeleendeWerkenTerug(const QStringList& sleutels) {
    QSet<QString> verborgen(bibliotheeklijsten().verborgenGeleend.cbegin(),
                            bibliotheeklijsten().verborgenGeleend.cend());
    for (const QString& sleutel : sleutels)
        verborgen.remove(sleutel);
    zetVerborgenGeleend(verborgen);
}

void Administratie::schrijfBibliotheekinstellingen(const Bibliotheekinstellingen& lijsten) {
    // Standard lists that stand in for settings not read yet must not replace the stored ones.
    if (!m_bibliotheeklijstenBekend) {
        qWarning().noquote() << u"Bibliotheekinstellingen niet bewaard: de bewaarde zijn nog niet gelezen"_s;
        return;
    }
    opAchtergrond([lijsten](Bewaarplaats& b) { return b.bewaarBibliotheekinstellingen(lijsten); },
                  u"Bibliotheekinstellingen"_s);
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

void Administratie::geefGroepsrepertoire(const QString& lesuurId, const QString& inschrijvingId) {
    const std::optional<Lesuur> lesuur = lesuurMetId(lesuurId);
    if (!lesuur || !lesuur->isGroepsuur())
        return;
    QSet<QString> gezien;
    for (const RepertoireItem& item :
         Lijstregels::eenPerWerk(Bibliotheekgegevens::repertoireVanGroepsuur(*this, lesuurId), gezien))
        nieuwRepertoireItem(item.werkId, inschrijvingId, lesuurId, item.delen);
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
            zetVerborgenGeleend(verborgen);
        }
    }
    wijzigWerken([&](QList<Werk>& lijst) { verwijderAlleMetId(lijst, id); });
    QStringList paden;
    if (werk)
        for (const Werk::Bestand& bestand : werk->bestanden)
            if (Bibliotheekgegevens::isEigenBestandspad(*this, bestand.opslagPad))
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

void Administratie::verwijderBestand(const Werk::Bestand& bestand, const QString& werkId) {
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
    const QString pad =
        Bibliotheekgegevens::isEigenBestandspad(*this, bestand.opslagPad) ? bestand.opslagPad : QString();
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

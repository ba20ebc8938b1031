#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Klok.h"
#include "Kern/Basis/LeesbareFout.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<Schooljaar> Administratie::huidigEnVolgendSchooljaar() const {
    const Schooljaar lopend = lopendSchooljaar(m_klok.nu());
    return {lopend, Schooljaar{lopend.startJaar + 1}};
}

void Administratie::noteerInschrijvingInAnderJaar(const Inschrijving& inschrijving) {
    if (inschrijving.schooljaar == m_schooljaar ||
        !huidigEnVolgendSchooljaar().contains(inschrijving.schooljaar))
        return;
    if (!m_ingeschrevenInEenAnderJaar.contains(inschrijving.leerlingId))
        wijzigIngeschrevenInEenAnderJaar([&](QSet<QString>& ids) { ids.insert(inschrijving.leerlingId); });
}

void Administratie::vergeetInschrijvingInAnderJaar(const Inschrijving& inschrijving) {
    if (inschrijving.schooljaar == m_schooljaar ||
        !m_ingeschrevenInEenAnderJaar.contains(inschrijving.leerlingId))
        return;
    const QList<Schooljaar> jaren = huidigEnVolgendSchooljaar();
    for (const Inschrijving& ander : std::as_const(m_inschrijvingen))
        if (ander.leerlingId == inschrijving.leerlingId && ander.id != inschrijving.id &&
            ander.schooljaar != m_schooljaar && jaren.contains(ander.schooljaar))
            return;
    wijzigIngeschrevenInEenAnderJaar([&](QSet<QString>& ids) { ids.remove(inschrijving.leerlingId); });
}

QCoro::Task<> Administratie::laadGeschiedenis(QString leerlingId) {
    if (m_geschiedenisGeladen.contains(leerlingId))
        co_return;
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    Geschiedenis geschiedenis;
    try {
        QCoro::Task<Geschiedenis> taak = bewaarplaats->haalGeschiedenis(leerlingId);
        geschiedenis = co_await taak;
    } catch (...) {
        if (zelf)
            zelf->zetLaadfout(
                laadfouttekst(std::current_exception(),
                              u"De vorige schooljaren van deze leerling konden niet geladen worden"_s));
        co_return;
    }
    if (!zelf)
        co_return;
    // Each record is looked up in the array as it is now: what is there already keeps its version.
    for (const Inschrijving& i : std::as_const(geschiedenis.inschrijvingen))
        if (std::none_of(m_inschrijvingen.cbegin(), m_inschrijvingen.cend(),
                         [&](const auto& o) { return o.id == i.id; }))
            wijzigInschrijvingen([&](QList<Inschrijving>& lijst) { lijst.append(i); });
    for (const Les& l : std::as_const(geschiedenis.lessen))
        if (std::none_of(m_lessen.cbegin(), m_lessen.cend(), [&](const auto& o) { return o.id == l.id; }))
            wijzigLessen([&](QList<Les>& lijst) { lijst.append(l); });
    for (const RepertoireItem& r : std::as_const(geschiedenis.repertoire))
        if (std::none_of(m_repertoire.cbegin(), m_repertoire.cend(),
                         [&](const auto& o) { return o.id == r.id; }))
            wijzigRepertoire([&](QList<RepertoireItem>& lijst) { lijst.append(r); });
    wijzigGeschiedenisGeladen([&](QSet<QString>& ids) { ids.insert(leerlingId); });
}

QCoro::Task<> Administratie::laadArchief() {
    if (m_archiefGeladen)
        co_return;
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    QList<Leerling> gearchiveerd;
    try {
        QCoro::Task<QList<Leerling>> taak = bewaarplaats->haalLeerlingenOpStatus();
        gearchiveerd = co_await taak;
    } catch (...) {
        co_return; // read again at the next request
    }
    if (!zelf)
        co_return;
    for (const Leerling& l : std::as_const(gearchiveerd))
        if (std::none_of(m_leerlingen.cbegin(), m_leerlingen.cend(),
                         [&](const auto& o) { return o.id == l.id; }))
            wijzigLeerlingen([&](QList<Leerling>& lijst) { lijst.append(l); });
    zetArchiefGeladen(true);
}

QCoro::Task<> Administratie::werkArchiefBij() {
    QPointer<Administratie> zelf(this);
    const bool wasGeladen = m_archiefGeladen;
    zetArchiefGeladen(false);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    try {
        QCoro::Task<qint64> taak = bewaarplaats->telLeerlingen();
        const qint64 aantal = co_await taak;
        if (!zelf)
            co_return;
        if (aantal != m_aantalGearchiveerd)
            zetAantalGearchiveerd(aantal);
        schrijfArchieftelling(aantal);
    } catch (...) {
        // The old count stays.
    }
    if (!zelf || !wasGeladen)
        co_return;
    QCoro::Task<> archief = laadArchief();
    co_await archief;
}

qint64 Administratie::pasSjablonenToe(qint64 totaal, const QList<Jaarplansjabloon>& sjablonen,
                                      Jaarplan& plan) {
    for (const Jaarplansjabloon& sjabloon : sjablonen)
        totaal += ::neemSjabloonOver(plan, sjabloon);
    return totaal;
}

QString Administratie::laadfouttekst(std::exception_ptr fout, const QString& wat) {
    try {
        std::rethrow_exception(fout);
    } catch (const LeesbareFout& leesbaar) {
        return leesbaar.melding();
    } catch (const std::exception& e) {
        // The detail of an error without a Dutch message of its own follows a sentence that says what failed.
        const QString detail = QString::fromUtf8(e.what()).trimmed();
        return detail.isEmpty() ? wat + u'.' : wat + u": "_s + detail;
    } catch (...) {
        return wat + u'.';
    }
}

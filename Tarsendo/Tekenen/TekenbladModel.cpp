/*
 * Holds a drawing's strokes and turns pointer input into them: neer starts a stroke, sleep extends
 * it and op adds it to the finished ones. New strokes, erasing and clearing pass through
 * vervangStreken, which records the undo step. Input is refused until laadTekening has finished;
 * what that read is kept, and gereed compares with it to choose between storing, passing on a
 * rename and just closing. Both are coroutines that can outlive the object, so after a wait they
 * check that it still exists before touching a member.
 */
#include "Tarsendo/Tekenen/TekenbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Materiaal/Tekening.h"
#include "Tarsendo/Onderdelen/Verbindingszin.h"
#include "Tekenen/MaakTekeningPng.h"
#include "Tekenen/Tekenen.h"

#include <cmath>

TekenbladModel::TekenbladModel(Administratie& administratie, QString lesId, std::optional<QString> tekeningId,
                               QString beginnaam, Bewaard bewaard, const Klok& klok, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_lesId(std::move(lesId))
    , m_tekeningId(std::move(tekeningId))
    , m_beginnaam(std::move(beginnaam))
    , m_bewaard(std::move(bewaard))
    , m_klok(klok)
    , m_begintijd(klok.nu()) {}

void TekenbladModel::meld() {
    emit gewijzigd();
}

void TekenbladModel::zetGereedschap(Gereedschap gereedschap) {
    if (gereedschap == m_gereedschap)
        return;
    m_gereedschap = gereedschap;
    meld();
}

void TekenbladModel::zetKleur(const QString& kleur) {
    // The same colour is still a change while the marker or eraser is in hand, because it brings
    // back the pen.
    if (kleur == m_kleur && m_gereedschap == Gereedschap::pen)
        return;
    m_kleur = kleur;
    m_gereedschap = Gereedschap::pen;
    meld();
}

void TekenbladModel::zetDikte(double dikte) {
    if (dikte == m_dikte)
        return;
    m_dikte = dikte;
    meld();
}

QString TekenbladModel::diktenaam() const {
    for (const Diktekeuze& keuze : dikten)
        if (keuze.dikte == m_dikte)
            return keuze.naam;
    return QStringLiteral("Gewoon");
}

void TekenbladModel::zetNaam(const QString& naam) {
    if (naam == m_naam)
        return;
    m_naam = naam;
    meld();
}

void TekenbladModel::zetWitBlad(bool witBlad) {
    if (witBlad == m_witBlad)
        return;
    m_witBlad = witBlad;
    meld();
}

Tekenstreken::Punt TekenbladModel::maakPunt(QPointF plek, std::optional<double> druk) const {
    // A pressure of 0.5 writes like no pressure at all: the width times 0.45 + 0.55, and 1.0 as
    // the fourth value. At width 3, full pressure gives 4.35; pressure 0 is raised to 0.05 and
    // gives 3 × 0.595 = 1.785.
    const double d = druk ? std::max(*druk, 0.05) : 0;
    double breedte = druk ? m_dikte * (0.9 * d + 0.55) : m_dikte;
    // The marker's width is fixed, but pressure still counts in the fourth value.
    if (m_gereedschap == Gereedschap::stift)
        breedte = stiftbreedte;
    const double tijd = static_cast<double>(m_begintijd.msecsTo(m_klok.nu())) / 1000.0;
    return {plek.x(), plek.y(), breedte, druk ? 2 * d : 1.0, 1.0, tijd};
}

void TekenbladModel::neer(QPointF plek, std::optional<double> druk) {
    if (geblokkeerd())
        return;
    // Set before the first point is made, so that the points of this stroke count their seconds
    // from this press.
    m_begintijd = m_klok.nu();
    const Tekenstreken::Punt punt = maakPunt(plek, druk);
    if (m_gereedschap == Gereedschap::gum) {
        gumUit(plek);
        return;
    }
    const bool stift = m_gereedschap == Gereedschap::stift;
    m_bezigeStreek =
        Streek{stift ? QStringLiteral("stift") : QStringLiteral("pen"), stift ? stiftkleur : m_kleur, {punt}};
    meld();
}

void TekenbladModel::sleep(QPointF plek, std::optional<double> druk) {
    if (geblokkeerd())
        return;
    if (m_gereedschap == Gereedschap::gum) {
        gumUit(plek);
        return;
    }
    // A move without an accepted press before it has no stroke to extend.
    if (!m_bezigeStreek)
        return;
    m_bezigeStreek->punten.append(maakPunt(plek, druk));
    meld();
}

void TekenbladModel::op() {
    if (!m_bezigeStreek)
        return;
    // Emptied before the list changes, so listeners to the signal do not find the stroke both busy
    // and finished.
    const Streek klaar = *std::exchange(m_bezigeStreek, std::nullopt);
    QList<Streek> nieuw = m_streken;
    nieuw.append(klaar);
    vervangStreken(std::move(nieuw));
}

void TekenbladModel::gumUit(QPointF plek) {
    QList<Streek> over;
    for (const Streek& streek : std::as_const(m_streken)) {
        const bool geraakt =
            std::any_of(streek.punten.cbegin(), streek.punten.cend(), [&](const Tekenstreken::Punt& p) {
                // A point of width 3 is hit up to 1.5 + 8 = 9.5 away.
                return std::hypot(p.x - plek.x(), p.y - plek.y()) <= p.breedte * 0.5 + gumrand;
            });
        if (!geraakt)
            over.append(streek);
    }
    // Without a hit no step is recorded; otherwise each move of the eraser would add an undo step
    // and clear the redo list.
    if (over.size() < m_streken.size())
        vervangStreken(std::move(over));
}

void TekenbladModel::vervangStreken(QList<Streek> nieuw) {
    m_terug.append(m_streken);
    // The undone states followed from the old strokes and no longer fit after a new change.
    m_vooruit.clear();
    m_streken = std::move(nieuw);
    meld();
}

void TekenbladModel::maakOngedaan() {
    if (m_terug.isEmpty())
        return;
    // The nearest redo stays in front: from states A, B, C two undos leave B, C here, and
    // doeOpnieuw takes B first.
    m_vooruit.prepend(m_streken);
    m_streken = m_terug.takeLast();
    meld();
}

void TekenbladModel::doeOpnieuw() {
    if (m_vooruit.isEmpty())
        return;
    m_terug.append(m_streken);
    m_streken = m_vooruit.takeFirst();
    meld();
}

// The stroke being drawn is left out, so the sheet keeps its size until op adds it.
QSizeF TekenbladModel::bladmaat() const {
    double breedte = Tekening::canvas.width();
    double hoogte = Tekening::canvas.height();
    for (const Streek& streek : m_streken)
        for (const Tekenstreken::Punt& p : streek.punten) {
            breedte = std::max(breedte, p.x + p.breedte + Tekening::margeOpzij);
            hoogte = std::max(hoogte, p.y + p.breedte + Tekening::margeBovenOnder);
        }
    return {breedte, hoogte};
}

double TekenbladModel::schaal(QSizeF beschikbaar, QSizeF blad) {
    return std::min({std::max(beschikbaar.width() - 32, 100.0) / blad.width(),
                     std::max(beschikbaar.height() - 32, 100.0) / blad.height(), 1.0});
}

QCoro::Task<> TekenbladModel::laadTekening() {
    QPointer<TekenbladModel> zelf(this);
    m_naam = m_beginnaam;
    if (!m_tekeningId || !m_administratie) {
        m_aanHetLaden = false;
        meld();
        co_return;
    }
    const QPointer<Administratie> administratie = m_administratie;
    const QString lesId = m_lesId;
    const QString tekeningId = *m_tekeningId;
    const std::optional<QByteArray> data = co_await administratie->haalTekeningOp(lesId, tekeningId);
    if (!zelf)
        co_return;
    bool teGroot = false;
    const std::optional<Pentekening> tekening = data ? Pentekening::lees(*data, &teGroot) : std::nullopt;
    if (!tekening || !administratie) {
        m_onleesbaar = true;
        // No data means that fetching failed; data that arrived but cannot be used gets a message
        // of its own.
        if (!data || !administratie)
            m_melding = Verbindingszin::waar(ophaalfout, administratie);
        else
            m_melding = teGroot ? teGrootfout : onleesbaarfout;
        m_aanHetLaden = false;
        meld();
        co_return;
    }
    const bool wit = co_await administratie->isWitBlad(lesId, tekeningId);
    if (!zelf)
        co_return;
    // Assigned directly, without vervangStreken, so loading is not a step that undo could take
    // back.
    m_streken = m_begin = Tekenen::streken(*tekening).streken;
    m_witBlad = m_beginWit = wit;
    m_aanHetLaden = false;
    meld();
}

QCoro::Task<> TekenbladModel::gereed() {
    if (m_bezig || geblokkeerd())
        co_return;
    const auto bijgesneden = [](const QString& tekst) { return tekst.trimmed(); };
    // The strokes are compared by content, so undoing back to the loaded drawing counts as
    // unchanged too.
    if (m_streken.isEmpty() || (m_streken == m_begin && m_witBlad == m_beginWit)) {
        // Also an emptied drawing passes on its rename; the stored drawing itself stays.
        if (m_tekeningId && bijgesneden(m_naam) != bijgesneden(m_beginnaam) && !m_bewaardGemeld &&
            m_bewaard) {
            m_bewaardGemeld = true;
            m_bewaard(*m_tekeningId, m_naam);
        }
        emit sluiten();
        co_return;
    }
    QPointer<TekenbladModel> zelf(this);
    m_bezig = true;
    m_melding.reset();
    meld();
    // Taken now: strokes drawn while the store runs are not part of it.
    const std::optional<QByteArray> data = Tekenen::tekening(m_streken).data();
    // Local copies, because the members may be gone when the wait ends.
    const QPointer<Administratie> administratie = m_administratie;
    const QString lesId = m_lesId;
    const QString naam = m_naam;
    const bool witBlad = m_witBlad;
    const Bewaard bewaard = m_bewaard;
    std::optional<QString> id;
    if (data && administratie)
        id = co_await administratie->bewaarTekening(*data, lesId, witBlad);
    if (!id) {
        if (zelf) {
            // The sheet stays open with the message, and "Gereed" can be tried again.
            m_bezig = false;
            m_melding = Verbindingszin::waar(bewaarfout, administratie);
            meld();
        }
        co_return;
    }
    // A sheet closed meanwhile still tells its caller, once.
    if (!zelf || !m_bewaardGemeld) {
        if (zelf)
            m_bewaardGemeld = true;
        if (bewaard)
            bewaard(*id, naam);
    }
    if (zelf) {
        m_bezig = false;
        meld();
        emit sluiten();
    }
    // Started last and not awaited, so making the picture does not hold up the closing.
    bewaarBeeld(administratie, lesId, *id);
}

// Static, with its parameters by value: the coroutine keeps its own copies and does not need the
// model.
QCoro::Task<> TekenbladModel::bewaarBeeld(QPointer<Administratie> administratie, QString lesId, QString id) {
    if (!administratie)
        co_return;
    const std::optional<QByteArray> png = co_await maakTekeningPng(*administratie, lesId, id, 2.0);
    // Without a picture it ends quietly; the drawing itself has already been stored.
    if (!png || !administratie)
        co_return;
    co_await administratie->bewaarTekeningbeeld(*png, lesId, id);
}

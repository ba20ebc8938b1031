/*
 * Loads one recording, keeps the cut, zoom and scroll offset of the strip, and saves the shortened
 * sound. laad must have brought the sound and a player before there is a length; until then
 * positions come out as 0 and nothing can be played or saved. Both laad and bewaar are coroutines
 * that may outlast the model, so after a wait they look at a guarded pointer before touching it.
 * Changes are announced through gewijzigd, and the views read the state back from here.
 */
#include "Tarsendo/Opnames/InkortbladModel.h"

#include "Geluid/Fragmentspeler.h"
#include "Geluid/Inkortfout.h"
#include "Kern/Administratie/Administratie.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Nothing is cut within this much of an end.
constexpr double marge = 0.05;

} // namespace

InkortbladModel::InkortbladModel(Administratie& administratie, QString lesId, Les::Opname opname,
                                 Vervang vervang, QObject* ouder)
    : InkortbladModel(
          administratie, std::move(lesId), std::move(opname), std::move(vervang),
          [](const QByteArray& data) { return std::make_unique<Fragmentspeler>(data); },
          [](QByteArray data, QString soort, double van, double tot) {
              return Inkorten::kortIn(std::move(data), std::move(soort), van, tot);
          },
          ouder) {}

InkortbladModel::InkortbladModel(Administratie& administratie, QString lesId, Les::Opname opname,
                                 Vervang vervang, Spelermaker spelermaker, Snijder snijder, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_lesId(std::move(lesId))
    , m_opname(std::move(opname))
    , m_vervang(std::move(vervang))
    , m_spelermaker(std::move(spelermaker))
    , m_snijder(std::move(snijder)) {}

InkortbladModel::~InkortbladModel() {
    // The player is a child and is deleted only later, by QObject's destructor, so it can still be
    // paused here.
    pauzeer();
}

double InkortbladModel::lengte() const {
    return m_speler ? std::max(m_speler->duur(), 0.0) : 0;
}

bool InkortbladModel::ingekort() const {
    // For a recording of 10 s, a begin of 0.04 or an end of 9.96 does not count as a cut; 0.06 or
    // 9.94 does.
    return m_begin > marge || m_einde < lengte() - marge;
}

bool InkortbladModel::klaar() const {
    return !m_laadt && lengte() > 0;
}

bool InkortbladModel::speelt() const {
    return m_speler && m_speler->speelt();
}

std::optional<double> InkortbladModel::speelpositie() const {
    if (!speelt())
        return std::nullopt;
    return m_speler->positie();
}

bool InkortbladModel::kanBewaren() const {
    return !m_bewaart && ingekort() && overblijvend() >= Inkortmaat::kortsteStuk && m_geluid.has_value();
}

bool InkortbladModel::kanSpelen() const {
    return m_speler && overblijvend() >= Inkortmaat::kortsteStuk;
}

QString InkortbladModel::tijdregel() const {
    return Inkortmaat::tijdtekst(m_begin) + u" – "_s + Inkortmaat::tijdtekst(m_einde) + u"  ·  blijft "_s +
           Inkortmaat::tijdtekst(overblijvend());
}

QString InkortbladModel::toegankelijkheidstekst() const {
    return u"Begin "_s + Inkortmaat::tijdtekst(m_begin) + u", einde "_s + Inkortmaat::tijdtekst(m_einde);
}

double InkortbladModel::plek(double seconden) const {
    const double l = lengte();
    // In a recording of 10 s with 580 visible at zoom 2, second 2.5 lies at 2.5 / 10 × 1160 = 290.
    return l > 0 ? seconden / l * inhoudsbreedte() : 0;
}

QRectF InkortbladModel::greepvlak(Greep greep, double hoogte) const {
    // The areas reach inward over the kept part, so a handle at the very edge of the strip can
    // still be grabbed. For a cut at 290, begin takes 288.5 to 304.5 and einde 275.5 to 291.5.
    if (greep == Greep::begin)
        return {plek(m_begin) - 1.5, 0, greepbreedte, hoogte};
    return {plek(m_einde) + 1.5 - greepbreedte, 0, greepbreedte, hoogte};
}

QList<Inkortmaat::Staaf> InkortbladModel::staven(double breedte, double hoogte) const {
    return Inkortmaat::staven(m_golf, breedte, hoogte, lengte(), m_begin, m_einde);
}

QCoro::Task<> InkortbladModel::laad() {
    if (m_geladen)
        co_return;
    // Set before the first wait, so a second show during the fetch starts nothing. It stays set
    // after a failure as well.
    m_geladen = true;
    QPointer<InkortbladModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    std::optional<QByteArray> data;
    if (administratie) {
        QCoro::Task<std::optional<QByteArray>> halen = administratie->haalOpnameOp(m_lesId, m_opname.id);
        data = co_await std::move(halen);
    }
    // The sheet closed while the sound came.
    if (!zelf)
        co_return;
    // In each failure below m_speler stays null and m_laadt turns false, so klaar stays false and
    // only the message remains to show.
    if (!data) {
        m_fout = u"De opname kon niet opgehaald worden."_s;
        m_laadt = false;
        emit gewijzigd();
        co_return;
    }
    std::unique_ptr<Fragmentspeler> speler = m_spelermaker(*data);
    if (!speler || speler->duur() <= 0) {
        m_fout = u"Deze opname kan niet gelezen worden."_s;
        m_laadt = false;
        emit gewijzigd();
        co_return;
    }
    if (speler->duur() > langsteOpname) {
        m_fout = u"Deze opname duurt langer dan 15 minuten; zo lang kan ze hier niet ingekort worden."_s;
        m_laadt = false;
        emit gewijzigd();
        co_return;
    }
    speler->setParent(this);
    m_speler = speler.release();
    connect(m_speler, &Fragmentspeler::gewijzigd, this, &InkortbladModel::gewijzigd);
    m_geluid = data;
    m_einde = m_speler->duur();
    m_speler->einde = m_einde;
    const QString soort = m_opname.soort;
    QCoro::Task<QList<float>> lezing = Inkorten::golf(*data, soort, bakken);
    QList<float> golf = co_await std::move(lezing);
    if (!zelf)
        co_return;
    // The controls come together with the waveform.
    m_golf = std::move(golf);
    m_laadt = false;
    emit gewijzigd();
}

QCoro::Task<> InkortbladModel::bewaar() {
    if (!m_geluid || m_bewaart)
        co_return;
    QPointer<InkortbladModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    // What the save needs stays with it: a closed sheet does not stop it.
    const QByteArray geluid = *m_geluid;
    const Les::Opname opname = m_opname;
    const QString lesId = m_lesId;
    const Vervang vervang = m_vervang;
    const Snijder snijder = m_snijder;
    const double van = m_begin;
    const double tot = m_einde;
    pauzeer();
    zetBewaart(true);
    zetFout(std::nullopt);

    std::optional<Inkorten::Ingekort> ingekort;
    QString reden;
    // An exception of the cut surfaces at co_await, inside this try. A LeesbareFout carries its
    // own text; anything else gets the general message.
    try {
        QCoro::Task<Inkorten::Ingekort> snede = snijder(geluid, opname.soort, van, tot);
        ingekort = co_await std::move(snede);
    } catch (const LeesbareFout& fout) {
        reden = fout.melding();
    } catch (...) {
        reden = Inkortfout(Inkortfout::lukteNiet).melding();
    }
    if (!ingekort) {
        // Once bewaart is false again the user can try once more; the handles are not reset.
        if (zelf) {
            zelf->zetFout(reden);
            zelf->zetBewaart(false);
        }
        co_return;
    }

    std::optional<Les::Opname> nieuw;
    if (administratie) {
        QCoro::Task<std::optional<Les::Opname>> opslag =
            administratie->vervangOpname(ingekort->data, ingekort->duur, opname, lesId);
        nieuw = co_await std::move(opslag);
    }
    if (!nieuw) {
        if (zelf) {
            const std::optional<QString> laadfout =
                administratie ? administratie->laadfout() : std::optional<QString>();
            zelf->zetFout(laadfout && !laadfout->isEmpty()
                              ? *laadfout
                              : u"De ingekorte opname kon niet bewaard worden."_s);
            zelf->zetBewaart(false);
        }
        co_return;
    }
    // The local copy is called, since m_vervang is gone if the model is. The call and sluit may
    // each run code that destroys the model, hence a new check before every step.
    if (vervang)
        vervang(*nieuw);
    if (zelf)
        emit zelf->sluit();
    if (zelf)
        zelf->zetBewaart(false);
}

void InkortbladModel::sleep(Greep greep, double x) {
    const double breedte = inhoudsbreedte();
    if (breedte <= 0)
        return;
    // The reverse of plek: point 290 of 1160 in 10 s is second 2.5. The result still goes through
    // the limits against the other handle.
    const double t = x / breedte * lengte();
    if (greep == Greep::begin) {
        m_begin = Inkortmaat::begrensBegin(t, m_einde);
    } else {
        m_einde = Inkortmaat::begrensEinde(t, m_begin, lengte());
        // A stretch that plays stops at the new end.
        if (m_speler)
            m_speler->einde = m_einde;
    }
    emit gewijzigd();
}

void InkortbladModel::speelOfStop() {
    if (!m_speler)
        return;
    if (m_speler->speelt())
        m_speler->pauzeer();
    else if (kanSpelen())
        m_speler->speel(m_begin, m_einde);
}

void InkortbladModel::pauzeer() {
    if (m_speler)
        m_speler->pauzeer();
}

void InkortbladModel::zetVerschuiving(double verschuiving) {
    if (m_verschuiving == verschuiving)
        return;
    m_verschuiving = verschuiving;
    emit gewijzigd();
}

void InkortbladModel::zetZichtbreedte(double breedte) {
    if (m_zichtbreedte == breedte)
        return;
    m_zichtbreedte = breedte;
    emit gewijzigd();
}

void InkortbladModel::zoomNaar(double z, double anker) {
    if (m_zichtbreedte <= 0)
        return;
    // Clamped before the comparison, so zooming in at the largest factor changes nothing and
    // signals nothing.
    z = std::clamp(z, Inkortmaat::kleinsteZoom, Inkortmaat::grootsteZoom);
    if (z == m_zoom)
        return;
    const double oud = m_zichtbreedte * m_zoom;
    const double nieuw = m_zichtbreedte * z;
    // From zoom 1 to 2 about 290 in a view of 580, the content grows from 580 to 1160 and the
    // point under the anchor moves to 580, so an offset of 290 brings it back.
    const double verschuiving =
        Inkortmaat::zoomverschuiving(m_verschuiving, anker, oud, nieuw, m_zichtbreedte);
    m_zoom = z;
    m_verschuiving = verschuiving;
    emit gewijzigd();
    // The local value is sent, because a listener to gewijzigd can resize the strip and so change
    // m_verschuiving through the scroll bar.
    emit schuifNaar(verschuiving);
}

void InkortbladModel::zoomIn() {
    zoomNaar(m_zoom * 2, m_zichtbreedte * 0.5);
}

void InkortbladModel::zoomUit() {
    zoomNaar(m_zoom / 2, m_zichtbreedte * 0.5);
}

void InkortbladModel::knijp(double vergroting, double anker) {
    // vergroting counts from the start of the pinch, so it must multiply the zoom of that moment:
    // begun at 2, a factor 1.21 gives 2.42. Multiplying m_zoom would apply earlier steps again.
    if (!m_knijpbegin)
        m_knijpbegin = m_zoom;
    zoomNaar(vergroting * *m_knijpbegin, anker);
}

void InkortbladModel::eindigKnijp() {
    m_knijpbegin.reset();
}

void InkortbladModel::zetFout(std::optional<QString> fout) {
    if (m_fout == fout)
        return;
    m_fout = std::move(fout);
    emit gewijzigd();
}

void InkortbladModel::zetBewaart(bool bewaart) {
    if (m_bewaart == bewaart)
        return;
    m_bewaart = bewaart;
    emit gewijzigd();
}

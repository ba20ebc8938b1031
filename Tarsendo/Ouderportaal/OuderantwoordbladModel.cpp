/*
 * Holds the state of one reply and runs its sending. Setters signal only on a real change, and a
 * send passes from the check through the busy state into a coroutine that waits for the store's
 * result. Success calls the close callback; failure puts the reason in the failure line and frees
 * the button again.
 */
#include "Tarsendo/Ouderportaal/OuderantwoordbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Tarsendo/Ouderportaal/OuderberichtrijModel.h"

using namespace Qt::StringLiterals;

OuderantwoordbladModel::OuderantwoordbladModel(Administratie& administratie, Ouderbericht bericht,
                                               std::function<void()> sluit, Kalender kalender, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_bericht(std::move(bericht))
    , m_sluit(std::move(sluit))
    , m_kalender(std::move(kalender)) {}

QString OuderantwoordbladModel::titel() const {
    return u"Antwoord op bericht over "_s + m_bericht.leerlingnaam;
}

QString OuderantwoordbladModel::ondertitel() const {
    return u"Aan "_s + m_bericht.van;
}

QString OuderantwoordbladModel::datum() const {
    return OuderberichtrijModel::moment(m_bericht.op, m_kalender);
}

void OuderantwoordbladModel::zetTekst(const QString& tekst) {
    if (tekst == m_tekst)
        return;
    m_tekst = tekst;
    emit gewijzigd();
}

void OuderantwoordbladModel::zetHoogte(double hoogte) {
    if (hoogte == m_hoogte)
        return;
    m_hoogte = hoogte;
    emit gewijzigd();
}

// The trimmed text serves this test only: "  " gives false, " ja " gives true and is sent with its
// spaces.
bool OuderantwoordbladModel::kanVersturen() const {
    return !m_bezig && !Bijsnijden::witruimteEnRegeleinden(m_tekst).isEmpty();
}

void OuderantwoordbladModel::verstuur() {
    if (!kanVersturen())
        return;
    // Busy is set and the old failure cleared before the signal, so one redraw shows both, and a
    // second call stops at the check above.
    m_bezig = true;
    m_fout.reset();
    emit gewijzigd();
    stuur(this, m_administratie, m_bericht, m_tekst);
}

QCoro::Task<> OuderantwoordbladModel::stuur(QPointer<OuderantwoordbladModel> zelf,
                                            QPointer<Administratie> administratie, Ouderbericht bericht,
                                            QString tekst) {
    if (!administratie)
        co_return;
    QCoro::Task<std::optional<QString>> taak =
        administratie->beantwoordOuderbericht(std::move(bericht), std::move(tekst));
    const std::optional<QString> reden = co_await std::move(taak);
    // The sheet may have closed during the wait, so this comes before any use of a member.
    if (!zelf)
        co_return;
    if (!reden) {
        // Busy until the sheet is gone: the answer cannot leave twice.
        if (zelf->m_sluit)
            zelf->m_sluit();
        co_return;
    }
    // The typed text is left as it was, so the same answer can be sent again.
    zelf->m_fout = mislukt + *reden;
    zelf->m_bezig = false;
    emit zelf->gewijzigd();
}

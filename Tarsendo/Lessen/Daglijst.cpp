/*
 * Holds one optional field per question or sheet of the day list and keeps what is on screen in
 * step with it. For the four sheet fields a setter ignores an equal value, stores the new one,
 * closes the old dialog through sluit, opens the next through presenteer and emits gewijzigd. A
 * dialog that finishes by itself leads back to the same setter with an empty value. The deletion
 * question runs the other way: its widget decides and the field follows. Day and selection are not
 * stored here but pass through the binding.
 */
#include "Tarsendo/Lessen/Daglijst.h"

#include "Tarsendo/Lessen/Daglijstinhoud.h"
#include "Tarsendo/Lessen/Leswijzigingblad.h"
#include "Tarsendo/Lessen/Tochdoorvraag.h"
#include "Tarsendo/Lessen/Verplaatsblad.h"
#include "Tarsendo/Weekrooster/Lesuurblad.h"

#include <QDialog>
#include <QMessageBox>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Sheets are shown for a request's id: an equal id is the same sheet.
template <typename Verzoek>
bool zelfdeVerzoek(const std::optional<Verzoek>& a, const std::optional<Verzoek>& b) {
    // Two empty requests are equal too; ids are read only when both hold a value.
    return a.has_value() == b.has_value() && (!a || a->id() == b->id());
}

} // namespace

Daglijst::Daglijst(Administratie& administratie, Koppeling koppeling, QWidget* ouder, Voorkeuren* voorkeuren)
    : QWidget(ouder)
    , m_administratie(administratie)
    , m_koppeling(std::move(koppeling))
    , m_voorkeuren(voorkeuren)
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"daglijst"_s);
    auto* stapel = new QVBoxLayout(this);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(0);
    stapel->addWidget(new Daglijstinhoud(*this, m_voorkeuren), 1);
    // The question empties itself whichever way it closes; the field follows it.
    connect(m_vraag, &Verwijderingsvraag::gewijzigd, this, [this] {
        m_verwijdering = m_vraag->verwijdering();
        emit gewijzigd();
    });
}

Daglijst::~Daglijst() {
    // What the day list opened goes with it, without calling back into it.
    for (QPointer<QDialog>* plek : {&m_lesuurblad, &m_verplaatsblad, &m_leswijzigingblad, &m_tochdoorvraag})
        if (QDialog* d = std::exchange(*plek, nullptr)) {
            d->disconnect(this);
            delete d;
        }
}

QDateTime Daglijst::datum() const {
    // Without a getter the day is an invalid QDateTime.
    return m_koppeling.datum ? m_koppeling.datum() : QDateTime();
}

void Daglijst::zetDatum(const QDateTime& datum) {
    if (m_koppeling.zetDatum)
        m_koppeling.zetDatum(datum);
}

std::optional<QString> Daglijst::selectie() const {
    return m_koppeling.selectie ? m_koppeling.selectie() : std::nullopt;
}

void Daglijst::zetSelectie(const std::optional<QString>& selectie) {
    if (m_koppeling.zetSelectie)
        m_koppeling.zetSelectie(selectie);
}

void Daglijst::zetVerwijdering(std::optional<Verwijdering> verwijdering) {
    // Neither the field nor the signal is touched here: both follow when the question reports its
    // change.
    if (verwijdering)
        m_vraag->vraag(std::move(*verwijdering));
    else
        m_vraag->annuleer();
}

QDialog* Daglijst::verwijderingsdialoog() const {
    return m_vraag->dialoog();
}

Lesuurblad* Daglijst::lesuurblad() const {
    return qobject_cast<Lesuurblad*>(m_lesuurblad.data());
}

void Daglijst::zetBewerken(const std::optional<QString>& lesuurId) {
    if (lesuurId == m_bewerken)
        return;
    m_bewerken = lesuurId;
    sluit(m_lesuurblad);
    if (lesuurId) {
        QPointer<Daglijst> zelf(this);
        // Shared because the close action is made before the sheet exists; until it is filled in
        // below, a call to that action does nothing.
        auto dit = std::make_shared<QPointer<QDialog>>();
        // The sheet's own close action: it is closing already, so only let go of it. A sheet that
        // the day list closed itself is no longer the current one and changes nothing.
        auto* blad = new Lesuurblad(
            m_administratie, *lesuurId,
            [zelf, dit] {
                if (!zelf || !*dit || zelf->m_lesuurblad != *dit)
                    return;
                QDialog* d = std::exchange(zelf->m_lesuurblad, nullptr);
                d->disconnect(zelf);
                // Not deleted at once, because the sheet's own code is still running this action.
                d->deleteLater();
                // The place is empty by now, so this only clears the field and emits gewijzigd
                // once.
                zelf->zetBewerken(std::nullopt);
            },
            this, m_voorkeuren);
        *dit = blad;
        presenteer(m_lesuurblad, blad, [this] { zetBewerken(std::nullopt); });
    }
    emit gewijzigd();
}

void Daglijst::zetVerplaatsen(const std::optional<Verplaatsverzoek>& verzoek) {
    // A request with the id of the one shown leaves its sheet as it is.
    if (zelfdeVerzoek(verzoek, m_verplaatsen))
        return;
    m_verplaatsen = verzoek;
    sluit(m_verplaatsblad);
    if (verzoek)
        presenteer(m_verplaatsblad, new Verplaatsblad(m_administratie, *verzoek, this),
                   [this] { zetVerplaatsen(std::nullopt); });
    emit gewijzigd();
}

void Daglijst::zetLeswijziging(const std::optional<Leswijzigingverzoek>& verzoek) {
    if (zelfdeVerzoek(verzoek, m_leswijziging))
        return;
    m_leswijziging = verzoek;
    sluit(m_leswijzigingblad);
    if (verzoek)
        presenteer(m_leswijzigingblad, Leswijzigingblad::maak(m_administratie, *verzoek, this),
                   [this] { zetLeswijziging(std::nullopt); });
    emit gewijzigd();
}

void Daglijst::zetTochdoor(const std::optional<QList<Lesmoment>>& momenten) {
    // Compared by the whole list, not by an id as the requests are.
    if (momenten == m_tochdoor)
        return;
    m_tochdoor = momenten;
    sluit(m_tochdoorvraag);
    if (momenten)
        presenteer(m_tochdoorvraag, Tochdoorvraag::maak(m_administratie, *momenten, this),
                   [this] { zetTochdoor(std::nullopt); });
    emit gewijzigd();
}

// The handler keeps a reference to the place, so it must be a member, not a local.
void Daglijst::presenteer(QPointer<QDialog>& plek, QDialog* nieuw, std::function<void()> leeg) {
    plek = nieuw;
    connect(nieuw, &QDialog::finished, this, [this, &plek, nieuw, leeg = std::move(leeg)] {
        // A dialog already replaced must not empty the field of its successor.
        if (plek != nieuw)
            return;
        plek = nullptr;
        nieuw->deleteLater();
        leeg();
    });
    nieuw->open();
}

void Daglijst::sluit(QPointer<QDialog>& plek) {
    if (QDialog* d = std::exchange(plek, nullptr)) {
        // Cut before close(), which can emit finished: the field already holds the new value, and
        // the old dialog's handler must not clear it.
        d->disconnect(this);
        d->close();
        d->deleteLater();
    }
}

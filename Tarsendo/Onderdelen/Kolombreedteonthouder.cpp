#include "Tarsendo/Onderdelen/Kolombreedteonthouder.h"

#include "Kern/Basis/Voorkeuren.h"

#include <QEvent>
#include <QSplitter>
#include <QTimer>

Kolombreedteonthouder::Kolombreedteonthouder(QSplitter* splitter, int kolom, Voorkeuren& voorkeuren,
                                             double standaard, double kleinste, double grootste)
    : QObject(splitter)
    , m_splitter(splitter)
    , m_kolom(kolom)
    , m_voorkeuren(voorkeuren)
    , m_standaard(standaard)
    , m_kleinste(kleinste)
    , m_grootste(grootste) {
    splitter->installEventFilter(this);
    // Only the teacher's drag of a divider sets the width; a window too small for it narrows the column
    // for as long as it lasts.
    connect(splitter, &QSplitter::splitterMoved, this, &Kolombreedteonthouder::bewaarBreedte);
}

double Kolombreedteonthouder::teHerstellen(std::optional<double> bewaard, double standaard, double kleinste,
                                           double grootste) {
    const double breedte = bewaard && *bewaard > 0 ? *bewaard : standaard;
    return std::min(std::max(kleinste, breedte), grootste);
}

void Kolombreedteonthouder::zetGrenzen(double standaard, double kleinste, double grootste) {
    m_standaard = standaard;
    m_kleinste = kleinste;
    m_grootste = grootste;
}

void Kolombreedteonthouder::zetSleutel(const QString& sleutel) {
    if (!m_sleutel.isEmpty() && sleutel == m_sleutel)
        return;
    m_sleutel = sleutel;
    planHerstel();
}

void Kolombreedteonthouder::planHerstel() {
    m_toegepast = false;
    QTimer::singleShot(0, this, &Kolombreedteonthouder::herstelBreedte);
}

void Kolombreedteonthouder::herstelBreedte() {
    if (!m_splitter || !m_splitter->isVisible() || m_sleutel.isEmpty())
        return;
    const double doel = gewensteBreedte();
    // The column after it that shows gives or takes the difference; the last column has none after
    // it: nothing to move, but its width is still stored.
    int volgende = m_kolom + 1;
    while (volgende < m_splitter->count() && m_splitter->widget(volgende)->isHidden())
        ++volgende;
    if (volgende < m_splitter->count()) {
        QList<int> maten = m_splitter->sizes();
        const double verschil = doel - maten[m_kolom];
        if (std::abs(verschil) > 0.5) {
            maten[m_kolom] = qRound(doel);
            maten[volgende] -= qRound(verschil);
            m_toegepast = true;
            m_splitter->setSizes(maten);
        }
    }
    m_toegepast = true;
    // What the window's room allowed is no choice of the teacher's: the width wanted is kept.
    if (!m_voorkeuren.getal(voorkeur(m_sleutel)) || *m_voorkeuren.getal(voorkeur(m_sleutel)) != doel)
        m_voorkeuren.zet(voorkeur(m_sleutel), doel);
}

double Kolombreedteonthouder::gewensteBreedte() const {
    return teHerstellen(m_voorkeuren.getal(voorkeur(m_sleutel)), m_standaard, m_kleinste, m_grootste);
}

void Kolombreedteonthouder::bewaarBreedte() {
    if (!m_toegepast || !m_splitter || !m_splitter->isVisible() || m_sleutel.isEmpty())
        return;
    const double breedte = m_splitter->sizes().value(m_kolom);
    if (breedte >= m_kleinste - 0.5)
        m_voorkeuren.zet(voorkeur(m_sleutel), breedte);
}

bool Kolombreedteonthouder::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // The kind of event first: the split view's other events come while it is being destroyed, when
    // it may no longer be taken for one.
    const QEvent::Type soort = gebeurtenis->type();
    if (soort == QEvent::Show && object == m_splitter) {
        planHerstel();
    } else if (soort == QEvent::Resize && m_toegepast && object == m_splitter) {
        // A smaller window narrows the column; once there is room again it takes its width back.
        // Posted: the split view divides its new width only after this event.
        QTimer::singleShot(0, this, [this] {
            // A column the window does not show now keeps its width for when it shows again.
            const QWidget* kolom = m_splitter ? m_splitter->widget(m_kolom) : nullptr;
            if (kolom && kolom->isVisible() && m_toegepast &&
                m_splitter->sizes().value(m_kolom) != qRound(gewensteBreedte()))
                herstelBreedte();
        });
    }
    return QObject::eventFilter(object, gebeurtenis);
}

/*
 * Brings a searched card into view in two timed steps. `zetGezocht` marks the card through the
 * anchors and starts a short wait, `scrol` then animates the surrounding scroll area, and a second
 * wait ends in the callback that clears the search. One timer id covers both waits, so `annuleer`
 * stops whichever is pending.
 */
#include "Tarsendo/Instellingen/NaarGezochteKaart.h"

#include "Tarsendo/Instellingen/Instellingsanker.h"

#include <QLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

NaarGezochteKaart::NaarGezochteKaart(QWidget* pagina, std::function<void()> wis, Wekker& wekker)
    : QObject(pagina), m_pagina(pagina), m_wis(std::move(wis)), m_wekker(wekker) {}

NaarGezochteKaart::~NaarGezochteKaart() {
    // The timer callbacks capture `this`, so none may fire after the object is gone.
    annuleer();
}

void NaarGezochteKaart::annuleer() {
    if (m_wacht)
        m_wekker.annuleer(*m_wacht);
    m_wacht.reset();
}

void NaarGezochteKaart::zetGezocht(const std::optional<QString>& gezocht) {
    if (gezocht == m_gezocht)
        return;
    m_gezocht = gezocht;
    if (m_pagina)
        Instellingsanker::zetGezocht(m_pagina, gezocht);
    annuleer();
    if (!gezocht)
        return;
    const QString anker = *gezocht;
    m_wacht = m_wekker.na(wachtVoorScrollen, [this, anker] {
        scrol(anker);
        m_wacht = m_wekker.na(zichtbaar, [this, anker] {
            // Reset before the callback, which may lead back into `zetGezocht` and would otherwise
            // cancel a timer that has already fired.
            m_wacht.reset();
            if (m_gezocht == anker && m_wis)
                m_wis();
        });
    });
}

void NaarGezochteKaart::scrol(const QString& anker) {
    if (!m_pagina)
        return;
    QWidget* kaart = Instellingsanker::zoek(m_pagina, anker);
    if (!kaart)
        return;
    // The nearest scroll area around the card is the page's.
    QScrollArea* rol = nullptr;
    for (QWidget* w = kaart->parentWidget(); w && !rol; w = w->parentWidget())
        rol = qobject_cast<QScrollArea*>(w);
    if (!rol || !rol->widget())
        return;
    // Settles a pending layout first, as the card's position is read from it just below.
    if (QLayout* lagen = rol->widget()->layout())
        lagen->activate();
    QScrollBar* balk = rol->verticalScrollBar();
    // A card at 900 in a bar that ends at 600 gives 600, so a card near the bottom does not reach
    // the top.
    const int doel = qBound(balk->minimum(), kaart->mapTo(rol->widget(), QPoint(0, 0)).y(), balk->maximum());
    if (m_scrollen)
        m_scrollen->stop();
    auto* scrollen = new QPropertyAnimation(balk, "value", this);
    scrollen->setDuration(500);
    scrollen->setEasingCurve(QEasingCurve::OutCubic); // settles without overshoot, like a damped spring
    scrollen->setStartValue(balk->value());
    scrollen->setEndValue(doel);
    // The animation deletes itself when it stops; the QPointer then turns null, so the check above
    // does not touch a deleted one.
    m_scrollen = scrollen;
    scrollen->start(QAbstractAnimation::DeleteWhenStopped);
}

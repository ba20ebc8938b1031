/*
 * Keeps the state that separate windows share: the active store with a count of its screens, the
 * requests of year-plan and template windows, and the order in which windows were last in front.
 * Year plans, templates and main windows open alike: the request is stored under an id, then the
 * opener set from outside is called with that id or start value. Replacing the active store drops
 * the requests of other stores before the change is signalled. Windows are held by `QPointer`, so
 * one that is destroyed reads as null.
 */
#include "Tarsendo/Venster/Werkplek.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Tarsendo/Venster/Vensterplaatser.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace {

// A dialog stands for the window it belongs to.
QWidget* achterBlad(QWidget* venster) {
    // A dialog without a parent stands for itself, since there is no window behind it.
    if (auto* blad = qobject_cast<QDialog*>(venster); blad && blad->parentWidget())
        return blad->parentWidget()->window();
    return venster;
}

} // namespace

Werkplek::Werkplek(Voorkeuren& voorkeuren, QObject* ouder) : QObject(ouder), m_voorkeuren(voorkeuren) {
    // The window in front last stays the source while none is in front (the application is behind
    // another one, or the desktop activates no window).
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::focusWindowChanged, this, [this](QWindow* nu) {
            if (!nu)
                return;
            for (QWidget* venster : QApplication::topLevelWidgets())
                if (venster->windowHandle() == nu) {
                    // A menu or tooltip in front is not where requests come from.
                    if (venster->windowType() == Qt::Popup || venster->windowType() == Qt::ToolTip)
                        return;
                    QWidget* voor = achterBlad(venster);
                    // Taking out destroyed windows and `voor` itself before prepending keeps one
                    // entry per window: with A, B in the list, B coming to the front gives B, A.
                    m_laatstVoor.removeIf([voor](const QPointer<QWidget>& w) { return !w || w == voor; });
                    m_laatstVoor.prepend(voor);
                    return;
                }
        });
}

// `m_gemaakt` is weak, so the store built last lives as long as its users hold it. A living store
// whose `gebruiker` is empty is not reused either.
std::shared_ptr<Administratie> Werkplek::administratieVoor(const Leerkracht& leerkracht, const Maker& maker) {
    if (auto gemaakt = m_gemaakt.lock()) {
        const auto& gebruiker = gemaakt->gebruiker();
        if (gebruiker && gebruiker->id == leerkracht.id)
            return gemaakt;
    }
    auto nieuw = maker();
    m_gemaakt = nieuw;
    return nieuw;
}

// The count belongs to the active store alone. With two screens on A, a first screen on B makes B
// active with count 1; when A's screens go later, they no longer match and change nothing.
void Werkplek::schermVerschenen(const std::shared_ptr<Administratie>& administratie) {
    if (m_actief && m_actief == administratie) {
        ++m_schermen;
        return;
    }
    zetActief(administratie);
    m_schermen = 1;
}

void Werkplek::schermVerdwenen(const Administratie* administratie) {
    if (!m_actief || m_actief.get() != administratie)
        return;
    if (--m_schermen <= 0) {
        m_schermen = 0;
        zetActief(nullptr);
    }
}

// Requests are compared with the new store, so passing null clears every request that holds a
// store. The screen count is left to the callers.
void Werkplek::zetActief(std::shared_ptr<Administratie> administratie) {
    m_actief = std::move(administratie);
    m_jaarplannen.removeIf([this](const auto& it) { return it.value().administratie != m_actief; });
    sjablonen.removeIf([this](const auto& it) { return it.value() != m_actief; });
    emit actiefGewijzigd();
}

void Werkplek::zetVolgendeMaat(QSize maat) {
    if (maat == m_volgendeMaat)
        return;
    m_volgendeMaat = maat;
    emit volgendeMaatGewijzigd();
}

QWidget* Werkplek::bronvenster() const {
    if (QWidget* venster = QApplication::activeWindow())
        return achterBlad(venster);
    for (const QPointer<QWidget>& venster : m_laatstVoor)
        if (venster && venster->isVisible())
            return venster;
    return nullptr;
}

void Werkplek::openVenster(const Vensterstart& start) {
    QWidget* bron = bronvenster();
    // The id is kept even with a null source, so `neemBron` can tell "asked from no window" from
    // "not asked here".
    m_bronnen.insert(start.id, bron);
    if (bron) {
        const QSize maat = bron->size();
        if (start.tabblad) {
            zetVolgendeMaat(maat);
        } else if (const auto bewaard = Vensterplaatser::bewaardeMaat(m_voorkeuren, start)) {
            zetVolgendeMaat(*bewaard);
        } else {
            // With no tab and no saved size the new window is 5% smaller: 1280 x 820 gives 1216 x
            // 779.
            zetVolgendeMaat(QSize(static_cast<int>(std::round(maat.width() * 0.95)),
                                  static_cast<int>(std::round(maat.height() * 0.95))));
        }
    }
    // `start` is copied because the caller's value may be gone by then; with `this` as context the
    // call lapses if the workspace is destroyed first.
    QTimer::singleShot(0, this, [this, start] {
        if (m_opener)
            m_opener(start);
    });
}

std::optional<QPointer<QWidget>> Werkplek::neemBron(const QUuid& id) {
    const auto it = m_bronnen.constFind(id);
    if (it == m_bronnen.constEnd())
        return std::nullopt;
    QPointer<QWidget> bron = it.value();
    m_bronnen.erase(it);
    return bron;
}

void Werkplek::toonHulp(Hulpdoel doel) {
    // Without this, the end of the earlier window would still clear a handler that now belongs to
    // another one.
    if (m_hulpbron)
        disconnect(m_hulpbron, &QObject::destroyed, this, nullptr);
    m_hulpbron = bronvenster();
    m_hulpdoel = std::move(doel);
    if (m_hulpbron)
        connect(m_hulpbron, &QObject::destroyed, this, [this] { m_hulpdoel = {}; });
    else
        m_hulpdoel = {};
    if (m_hulpopener)
        m_hulpopener();
}

void Werkplek::toonHulpbestemming(const Hulpbestemming& bestemming) {
    if (!m_hulpbron)
        return;
    QWidget* venster = m_hulpbron->window();
    venster->show();
    venster->raise();
    venster->activateWindow();
    if (m_hulpdoel)
        m_hulpdoel(bestemming);
}

void Werkplek::openJaarplan(const std::shared_ptr<Administratie>& administratie,
                            const Inschrijving& inschrijving) {
    // Stored before the opener runs: that gets just the id, and the rest has to be found through
    // `jaarplanvraag`. A second request for the same id replaces the first.
    m_jaarplannen.insert(inschrijving.id, Jaarplanvraag{administratie, inschrijving, std::nullopt});
    if (m_jaarplanopener)
        m_jaarplanopener(inschrijving.id);
}

void Werkplek::openGroepsjaarplan(const std::shared_ptr<Administratie>& administratie, const Lesuur& lesuur) {
    const Inschrijving groep = Jaarplangegevens::groepsinschrijving(*administratie, lesuur);
    m_jaarplannen.insert(groep.id, Jaarplanvraag{administratie, groep, lesuur});
    if (m_jaarplanopener)
        m_jaarplanopener(groep.id);
}

void Werkplek::openSjabloon(const std::shared_ptr<Administratie>& administratie, const QString& sjabloonId) {
    sjablonen.insert(sjabloonId, administratie);
    if (m_sjabloonopener)
        m_sjabloonopener(sjabloonId);
}

void Werkplek::vergeetSjabloon(const QString& sjabloonId, const Administratie* administratie) {
    const auto it = sjablonen.constFind(sjabloonId);
    if (it != sjablonen.constEnd() && it.value().get() == administratie)
        sjablonen.erase(it);
}

std::optional<Werkplek::Jaarplanvraag> Werkplek::jaarplanvraag(const QString& vensterId) const {
    const auto it = m_jaarplannen.constFind(vensterId);
    if (it == m_jaarplannen.constEnd())
        return std::nullopt;
    return *it;
}

#include "Tarsendo/Onderdelen/Krimpbalk.h"

#include "Tarsendo/Onderdelen/Getekendeknop.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

#include <optional>

namespace {

// The spacing before `deel` in the box it lies in, somewhere under `lagen`.
std::optional<int> tussenruimteVoor(QLayout* lagen, QWidget* deel) {
    if (lagen->indexOf(deel) >= 0) {
        auto* doos = qobject_cast<QBoxLayout*>(lagen);
        return doos ? qMax(0, doos->spacing()) : 0;
    }
    for (int i = 0; i < lagen->count(); ++i)
        if (QLayout* binnen = lagen->itemAt(i)->layout())
            if (const std::optional<int> ruimte = tussenruimteVoor(binnen, deel))
                return ruimte;
    return std::nullopt;
}

} // namespace

Krimpbalk::Krimpbalk(QWidget* balk) : QObject(balk), m_balk(balk) {
    balk->installEventFilter(this);
}

void Krimpbalk::voegKnopToe(Getekendeknop* knop) {
    m_knoppen.removeAll(nullptr);
    m_knoppen.append(knop);
    knop->zetKort(m_kort);
    herzie();
}

void Krimpbalk::voegWijkerToe(QWidget* wijker) {
    m_wijkers.append(wijker);
    herzie();
}

void Krimpbalk::voegVoorrangToe(QWidget* deel) {
    m_voorrang.append(deel);
    herzie();
}

bool Krimpbalk::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == m_balk) {
        switch (gebeurtenis->type()) {
        case QEvent::Polish:
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            herzie();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(object, gebeurtenis);
}

void Krimpbalk::herzie() {
    QLayout* lagen = m_balk->layout();
    if (!lagen || m_herziet)
        return;
    const QScopedValueRollback<bool> bezig(m_herziet, true);
    // A box inside the bar's own layout measures anew only once the whole is laid out again.
    lagen->activate();
    // What the bar needs now, and how much more the full and less the short form would need. A
    // hidden note is counted with its spacing, so that the full form is never underestimated: the
    // short form then stays until the full one surely fits.
    const int nu = lagen->minimumSize().width();
    int naarVol = 0;
    int naarKort = 0;
    for (const QPointer<Getekendeknop>& knop : std::as_const(m_knoppen)) {
        // Only what the layout counts: a button in a hidden item or not shown yet takes no room.
        if (!knop || !knop->isVisibleTo(m_balk))
            continue;
        const int verschil = knop->maatIn(false).width() - knop->maatIn(true).width();
        if (m_kort)
            naarVol += verschil;
        else
            naarKort -= verschil;
    }
    for (const QPointer<QWidget>& wijker : std::as_const(m_wijkers)) {
        if (!wijker || (!m_kort && !wijker->isVisibleTo(m_balk)))
            continue;
        const int ruimte = qMax(wijker->sizeHint().width(), wijker->minimumSizeHint().width()) +
                           tussenruimteVoor(lagen, wijker).value_or(0);
        if (m_kort)
            naarVol += ruimte;
        else
            naarKort -= ruimte;
    }
    for (const QPointer<QWidget>& deel : std::as_const(m_voorrang))
        if (deel && deel->isVisibleTo(m_balk))
            naarVol += qMax(0, deel->sizeHint().width() - deel->minimumSizeHint().width());

    const QMargins rand = m_balk->contentsMargins();
    const int ruimte = m_balk->width() - rand.left() - rand.right();
    // Measured while a part is rebuilt, the sum may still miss it; the next layout pass corrects it.
    // Never 0: that would hand the least width back to the layout, and so the full form to the window.
    m_balk->setMinimumWidth(qMax(1, nu + naarKort) + rand.left() + rand.right());
    const bool kort = nu + naarVol > ruimte;
    if (kort == m_kort)
        return;
    m_kort = kort;
    for (const QPointer<Getekendeknop>& knop : std::as_const(m_knoppen))
        if (knop)
            knop->zetKort(kort);
    for (const QPointer<QWidget>& wijker : std::as_const(m_wijkers))
        if (wijker)
            wijker->setVisible(!kort);
}

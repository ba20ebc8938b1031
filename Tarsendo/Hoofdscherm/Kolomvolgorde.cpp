#include "Tarsendo/Hoofdscherm/Kolomvolgorde.h"

#include <QApplication>
#include <QLayout>
#include <QScrollArea>
#include <QStyleHints>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace {

// The widgets of a layout in its own order, its nested layouts' in their place.
void uitLagen(const QLayout& lagen, QList<QWidget*>& uit) {
    for (int i = 0; i < lagen.count(); ++i) {
        QLayoutItem* item = lagen.itemAt(i);
        if (QWidget* w = item->widget())
            uit.append(w);
        else if (const QLayout* binnen = item->layout())
            uitLagen(*binnen, uit);
    }
}

} // namespace

Kolomvolgorde::Kolomvolgorde(QWidget& scherm, QList<QWidget*> kolommen)
    : m_scherm(scherm), m_kolommen(std::move(kolommen)) {}

QList<QWidget*> Kolomvolgorde::stops() const {
    QWidget* venster = m_scherm.window();
    // The same widgets as Qt's own walk: on this platform Tab reaches every control, not only text.
    const Qt::FocusPolicy tab = QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls
                                    ? Qt::TabFocus
                                    : Qt::StrongFocus;
    QList<QList<QWidget*>> perKolom(m_kolommen.size() + 1);
    // Each widget's parts in the order its layout lays them out, then those it places itself.
    const std::function<void(QWidget*)> loop = [&](QWidget* w) {
        // A widget with a proxy hands its focus on: the proxy is the stop.
        if ((w->focusPolicy() & tab) == tab && !w->focusProxy() && w->isEnabled()) {
            const auto kolom = std::find_if(m_kolommen.cbegin(), m_kolommen.cend(),
                                            [w](QWidget* k) { return k && (k == w || k->isAncestorOf(w)); });
            perKolom[kolom - m_kolommen.cbegin()].append(w);
        }
        QList<QWidget*> delen;
        if (const QLayout* lagen = w->layout())
            uitLagen(*lagen, delen);
        for (QObject* kind : w->children())
            if (auto* deel = qobject_cast<QWidget*>(kind); deel && !delen.contains(deel))
                delen.append(deel);
        for (QWidget* deel : std::as_const(delen))
            if (deel->parentWidget() == w && !deel->isWindow() && !deel->isHidden())
                loop(deel);
    };
    if (m_scherm.isVisibleTo(venster))
        loop(&m_scherm);
    QList<QWidget*> uit;
    for (const QList<QWidget*>& kolom : std::as_const(perKolom))
        uit.append(kolom);
    return uit;
}

bool Kolomvolgorde::verder(bool volgende) const {
    const QList<QWidget*> lijst = stops();
    QWidget* focus = QApplication::focusWidget();
    const qsizetype hier = lijst.indexOf(focus);
    // The screen itself holds the focus before the first Tab: that goes to the first stop.
    if ((hier < 0 && focus != &m_scherm) || lijst.isEmpty())
        return false;
    const qsizetype n = lijst.size();
    QWidget* naar =
        hier < 0 ? (volgende ? lijst.first() : lijst.last()) : lijst.at((hier + (volgende ? 1 : n - 1)) % n);
    naar->setFocus(volgende ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Into view in every scroll area it lies in, as a scroll area does for a Tab inside it.
    for (QWidget* ouder = naar->parentWidget(); ouder && ouder != &m_scherm; ouder = ouder->parentWidget())
        if (auto* rol = qobject_cast<QScrollArea*>(ouder);
            rol && rol->widget() && rol->widget()->isAncestorOf(naar))
            rol->ensureWidgetVisible(naar);
    return true;
}

/*
 * Creates the sheets with the caller's widget as parent and shows them through one shared helper,
 * so that they all open and end in the same way. The functions return while the sheet is still
 * open; its outcome doesn't come back through them.
 */
#include "Tarsendo/Leerlingen/Lesmomentbladen.h"

#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/Schermregister.h"
#include "Tarsendo/Lesmail/Roostermailblad.h"
#include "Tarsendo/Lesmomenten/Lesmomentantwoordblad.h"
#include "Tarsendo/Lesmomenten/Lesmomentkiezer.h"
#include "Tarsendo/Lesmomenten/Lesmomentvraagblad.h"

#include <QDialog>
#include <QPointer>

namespace Lesmomentbladen {

namespace {

// `open` doesn't wait for the user. The sheet deletes itself on closing, so a caller that keeps
// the returned pointer should do so in a `QPointer`.
QDialog* open(QDialog* blad) {
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->open();
    return blad;
}

} // namespace

QDialog* kiezer(Administratie& administratie, const QStringList& inschrijvingIds, QWidget* ouder) {
    // The week timetable of the main window the sheet was opened in, found when it is asked for.
    QPointer<QWidget> waar(ouder);
    return open(new Lesmomentkiezer(
        administratie, inschrijvingIds,
        [waar] {
            // Climbs from the opening widget to the nearest `HoofdScherm` above it. If the widget
            // is gone or has no such ancestor, nothing happens.
            for (QWidget* w = waar; w; w = w->parentWidget())
                if (auto* scherm = qobject_cast<HoofdScherm*>(w)) {
                    scherm->model().naarWeekrooster();
                    return;
                }
        },
        ouder));
}

// Turns the caller's shorthand into optionals: an empty set becomes no restriction instead of a
// request to nobody, and a start year such as 2026 becomes `Schooljaar{2026}`.
QDialog* vraagblad(Administratie& administratie, const QSet<QString>& alleen, std::optional<qint64> startjaar,
                   QWidget* ouder) {
    return open(new Lesmomentvraagblad(administratie, alleen.isEmpty() ? std::nullopt : std::optional(alleen),
                                       startjaar ? std::optional(Schooljaar{*startjaar}) : std::nullopt,
                                       ouder));
}

QDialog* antwoordblad(Administratie& administratie, const Lesmomentvraag& vraag, QWidget* ouder) {
    return open(new Lesmomentantwoordblad(administratie, vraag, ouder));
}

QDialog* roostermailblad(Administratie& administratie, QWidget* ouder) {
    return open(new Roostermailblad(administratie, ouder));
}

} // namespace Lesmomentbladen

#include "Tarsendo/Leerlingen/Lesmomentbladen.h"

#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/Schermregister.h"
#include "Tarsendo/Lesmail/Roostermailblad.h"
#include "Tarsendo/Lesmomenten/Lesmomentkiezer.h"

#include <QDialog>
#include <QPointer>

namespace Lesmomentbladen {

namespace {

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
            for (QWidget* w = waar; w; w = w->parentWidget())
                if (auto* scherm = qobject_cast<HoofdScherm*>(w)) {
                    scherm->model().naarWeekrooster();
                    return;
                }
        },
        ouder));
}

QDialog* vraagblad(Administratie& administratie, const QSet<QString>& alleen, std::optional<qint64> startjaar,
                   QWidget* ouder) {
    Q_UNUSED(administratie)
    Q_UNUSED(alleen)
    Q_UNUSED(startjaar)
    return open(Schermregister::standinblad(
        Schermregister::bladnaam(HoofdSchermModel::Blad::Soort::lesmomentvraagblad), 560, ouder));
}

QDialog* antwoordblad(Administratie& administratie, const Lesmomentvraag& vraag, QWidget* ouder) {
    Q_UNUSED(administratie)
    Q_UNUSED(vraag)
    return open(Schermregister::standinblad(QStringLiteral("Antwoord nakijken"), 560, ouder));
}

QDialog* roostermailblad(Administratie& administratie, QWidget* ouder) {
    return open(new Roostermailblad(administratie, ouder));
}

} // namespace Lesmomentbladen

#include "Tarsendo/Lessen/Tochdoorvraag.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Leswijzigingen.h"
#include "Kern/Lessen/Verzendwoorden.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace Tochdoorvraag {

QString uitleg(const Administratie& administratie, const QList<Lesmoment>& momenten) {
    const QString wie = Leswijzigingen::leerlingentekst(administratie.ontvangers(momenten, true).leerlingen);
    // Where the mail only waits, nobody gets it from here.
    if (const std::optional<QString> reden = administratie.wachtreden())
        return Verzendwoorden::naarHetPostvak(
            u"De mail aan de ouders van "_s + wie + u" dat de les toch doorgaat,"_s, 1, *reden);
    return u"De ouders van "_s + wie + u" krijgen een mail dat de les toch doorgaat."_s;
}

QMessageBox* maak(Administratie& administratie, const QList<Lesmoment>& momenten, QWidget* ouder) {
    QMessageBox* vraag =
        Vraagvenster::maak(ouder, u"Wil je de leerlingen verwittigen?"_s, uitleg(administratie, momenten));
    vraag->setObjectName(u"tochdoorvraag"_s);
    vraag->setAttribute(Qt::WA_DeleteOnClose, false);
    // Where no server sends, the button says where the mail goes, as the other send buttons do.
    const std::optional<QString> reden = administratie.wachtreden();
    QPushButton* mail =
        Vraagvenster::knop(vraag, reden ? Verzendwoorden::verstuurknop(reden) : u"Mail de leerlingen"_s,
                           QMessageBox::AcceptRole);
    Vraagvenster::knop(vraag, u"Niet nu"_s, QMessageBox::RejectRole);
    QPointer<Administratie> a(&administratie);
    QObject::connect(vraag, &QMessageBox::buttonClicked, vraag, [a, mail, momenten](QAbstractButton* knop) {
        if (!a || knop != mail)
            return;
        // The reach as it is now: a pupil may have been added since the question came up.
        const Administratie::Ontvangers ontvangers = a->ontvangers(momenten, true);
        a->stuurLeswijzigingen(momenten, QString(), ontvangers, true);
    });
    return vraag;
}

} // namespace Tochdoorvraag

#pragma once

// What the step plan's tests share: the teacher whose plan it is, the application's window with her
// card, and a picture of the window with the popover beside it.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/Stappenplan.h"
#include "Tarsendo/Hoofdscherm/Stappenplankaart.h"

#include "Afdruk.h"

#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <memory>

inline Leerkracht kaartleerkracht() {
    Leerkracht an;
    an.id = u"an"_s;
    an.naam = u"An Peeters"_s;
    return an;
}

// The application's window for a new teacher or for the sample school, its card's plan opening by itself.
struct Vensterschool {
    Opstelling o;
    std::shared_ptr<Administratie> a =
        std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), kaartleerkracht(),
                                        o.bestanden, &o.doelen, o.klok, o.voorkeuren);
    std::unique_ptr<HoofdScherm> scherm;

    Vensterschool(bool voorbeeld, QSize maat) {
        if (voorbeeld)
            zetVoorbeeld(*a);
        else
            a->zetAcademies({academie(u"A1"_s, u"Academie De Klank"_s)});
        a->zetGeladen(true);
        scherm = std::make_unique<HoofdScherm>(a, nullptr, nullptr, o.voorkeuren, nullptr,
                                               HoofdScherm::Opties{Zijbalkkeuze::vandaag, false, true});
        scherm->resize(maat);
        scherm->show();
    }
};

// The window and, beside it, the popover when it is open: what the screen shows.
inline void afdrukMetPlan(QWidget& venster, Stappenplankaart* kaart, const QString& naam) {
    if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        return;
    // Both drawn on the screen first.
    QTest::qWait(150);
    QRect vak = venster.frameGeometry();
    if (kaart && kaart->isOpen())
        vak |= kaart->plan()->frameGeometry();
    const QPixmap beeld = venster.screen()->grabWindow(0, vak.x(), vak.y(), vak.width(), vak.height());
    if (beeld.isNull() || beeld.width() < 10)
        afdruk(venster, naam);
    else
        beeld.save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u'/' + naam + u".png"_s);
}

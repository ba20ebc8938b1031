/*
 * Lays out the title bar's notice from left to right and wires its two buttons to the model. The
 * sentence is asked of the model once, during construction, so a notice shows one message for as
 * long as it exists.
 */
#include "Tarsendo/Ouderportaal/Ouderberichtmelding.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

Ouderberichtmelding::Ouderberichtmelding(Administratie& administratie, const Ouderbericht& bericht,
                                         std::function<void()> bekijk, QWidget* ouder)
    : Meldingspil(10, ouder), m_model(administratie, bericht, std::move(bekijk)) {
    setObjectName(u"ouderbericht"_s);
    auto* teken = new QLabel;
    teken->setPixmap(Iconen::beeld(u"envelope.fill", Palet::blauw(), 14, devicePixelRatioF()));
    rij()->addWidget(teken, 0, Qt::AlignVCenter);
    QLabel* zin = tekstlabel(ingekort(m_model.tekst(), 120), Letters::callout(), Palet::primair());
    zin->setObjectName(u"zin"_s);
    rij()->addWidget(zin, 0, Qt::AlignVCenter);
    m_bekijk = new Pilknop(u"Bekijk"_s, QString(), Pilknop::Stijl{true, false, true});
    m_bekijk->setObjectName(u"bekijk"_s);
    rij()->addWidget(m_bekijk, 0, Qt::AlignVCenter);
    m_weg = new Pilknop(u"Weg"_s, QString(), Pilknop::Stijl{});
    m_weg->setObjectName(u"weg"_s);
    rij()->addWidget(m_weg, 0, Qt::AlignVCenter);
    // The notice goes as soon as either is pressed: the model's call is the last thing it does.
    connect(m_bekijk, &QAbstractButton::clicked, this, [this] {
        // Clearing the message can take this notice, and m_model with it, away in the middle of
        // the call. The copy on the stack still holds the message and the window's action, so
        // bekijk can run that action after the clearing.
        OuderberichtmeldingModel model = m_model;
        model.bekijk();
    });
    connect(m_weg, &QAbstractButton::clicked, this, [this] {
        OuderberichtmeldingModel model = m_model;
        model.weg();
    });
}

/*
 * Builds the sheet that moves one lesson and keeps it in step with its model. Input travels from
 * the fields to the model's setters; each change the model reports comes back through werkBij(),
 * which rewrites the texts, both warning rows and the button from the model's state. The sheet
 * itself decides nothing about times or clashes. It closes with accept() through the callback
 * handed to the model, or with reject() from "Annuleer".
 */
#include "Tarsendo/Lessen/Verplaatsblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Verplaatsvelden.h"
#include "Tarsendo/Lessen/Verwittigvak.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Bladvlak.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Waarschuwingsrij.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Platform.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Verplaatsblad::Verplaatsblad(Administratie& administratie, const Verplaatsverzoek& verzoek, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"verplaatsblad"_s);
    setWindowTitle(VerplaatsbladModel::titel);
    setWindowModality(Qt::WindowModal);
    // Made before any widget, since the description, the fields and the button text below are read
    // from it. The callback runs after a stored move; the sheet is also the model's parent, so the
    // two go together.
    m_model = new VerplaatsbladModel(
        administratie, verzoek, belgischeKalender(), [this] { accept(); }, this);
    const Kalender& kalender = m_model->kalender();
    Platform::vasteBladmaat(this, 480, std::nullopt);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(VerplaatsbladModel::titel));

    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    m_omschrijving = tekstlabel(m_model->omschrijving(), Letters::callout(), Palet::secundair(), true);
    m_omschrijving->setObjectName(u"omschrijving"_s);
    m_omschrijving->setTextFormat(Qt::PlainText);
    kolom->addWidget(m_omschrijving);

    // An empty day field starts at the day the lesson leaves, and empty times at the old hour's
    // begin.
    m_naar = new Verplaatsvelden(*m_model, u"dag"_s, kalender.beginVanDag(verzoek.moment.datum),
                                 m_model->beginBijBegin(), u"Mag leeg blijven"_s);
    kolom->addWidget(m_naar);

    m_verwittig = new Verwittigvak;
    kolom->addWidget(m_verwittig);

    // The row is what gets shown or hidden; the label set through m_weigering is what werkBij()
    // writes the reason into. The clash row below works the same way.
    m_weigeringrij = waarschuwingsrij(u"weigering"_s, m_weigering, devicePixelRatioF());
    kolom->addWidget(m_weigeringrij);
    m_botsingrij = waarschuwingsrij(u"botsing"_s, m_botsing, devicePixelRatioF());
    kolom->addWidget(m_botsingrij);
    kolom->addStretch(1);
    lagen->addWidget(new Bladvlak(inhoud), 1);

    auto* annuleer = new Bladknop(u"Annuleer"_s);
    m_verplaats = new Bladknop(m_model->knoptekst(), true);
    m_verplaats->setObjectName(u"verplaats"_s);
    lagen->addWidget(new Bladvoet({annuleer}, {m_verplaats}));
    Vraagkaart::standaardknop(this, m_verplaats);
    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_verplaats, &QAbstractButton::clicked, m_model, &VerplaatsbladModel::verplaats);

    VerplaatsbladModel* model = m_model;
    connect(m_naar, &Verplaatsvelden::dagGewijzigd, model, &VerplaatsbladModel::zetDatum);
    connect(m_verwittig, &Verwittigvak::mailenGewijzigd, model, &VerplaatsbladModel::zetMailen);
    connect(m_verwittig, &Verwittigvak::berichtGewijzigd, model, &VerplaatsbladModel::zetBericht);
    // Connected before the first werkBij(), which is called by hand because the model has reported
    // nothing yet. That call has to precede the fitting of the sheet, as the texts and the visible
    // rows determine its height.
    connect(model, &VerplaatsbladModel::gewijzigd, this, &Verplaatsblad::werkBij);
    werkBij();
    // As high as the content: every row and every line of the warning shows where the screen has room.
    Bladvlak::pasBladAan(this);
}

void Verplaatsblad::werkBij() {
    // Runs on every change, also on each letter typed in the message, so the parts it calls must
    // leave an unchanged field alone.
    const VerplaatsbladModel& m = *m_model;
    m_omschrijving->setText(m.omschrijving());
    m_naar->toon();
    m_verwittig->toon(m.mailen(), m.bericht(), m.verwittigtekst());
    m_weigering->setText(m.weigering().value_or(QString()));
    m_botsing->setText(m.botsing().value_or(QString()));
    bool anders = false;
    for (const auto& [rij, getoond] : {std::pair{m_weigeringrij, m.weigering().has_value()},
                                       std::pair{m_botsingrij, m.botsing().has_value()}}) {
        // isVisibleTo() tells whether the row would show once the sheet does. Plain isVisible() is
        // false for every row while the sheet is still hidden, as in the constructor, and would
        // misjudge the state there.
        if (rij->isVisibleTo(this) == getoond)
            continue;
        rij->setVisible(getoond);
        anders = true;
    }
    // The sheet grows with a warning, so no line of it is cut off.
    if (anders)
        Bladvlak::pasBladAan(this);
    m_verplaats->setText(m.knoptekst());
    m_verplaats->setEnabled(m.kanVerplaatsen());
}

#include "Tarsendo/Lessen/Verplaatsblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"
#include "Tarsendo/Lessen/Verwittigvak.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Deel.h"
#include "Tarsendo/Onderdelen/Hoogstens.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Onderdelen/Waarschuwingsrij.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Verplaatsblad::Verplaatsblad(Administratie& administratie, const Verplaatsverzoek& verzoek, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"verplaatsblad"_s);
    setWindowTitle(VerplaatsbladModel::titel);
    setWindowModality(Qt::WindowModal);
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

    auto* naar = new Deel(u"Naar"_s, u"calendar.badge.clock"_s);
    naar->setObjectName(u"naar"_s);
    m_datum = new Optioneeldatumveld(std::nullopt, false, kalender.beginVanDag(verzoek.moment.datum));
    m_datum->setObjectName(u"dag"_s);
    // The empty field itself shows "DD/MM/JJJJ" until a day is chosen.
    m_begin =
        new Optioneeldatumveld(NieuwLesmomentModel::datumVanMinuut(m_model->beginMinuut(), kalender), true,
                               NieuwLesmomentModel::datumVanMinuut(m_model->beginBijBegin(), kalender));
    m_begin->setObjectName(u"begin"_s);
    m_einde =
        new Optioneeldatumveld(NieuwLesmomentModel::datumVanMinuut(m_model->eindMinuut(), kalender), true,
                               NieuwLesmomentModel::datumVanMinuut(m_model->beginBijEinde(), kalender));
    m_einde->setObjectName(u"einde"_s);
    m_lokaal = Tekstveld::kaalVeld(u"Mag leeg blijven"_s);
    m_lokaal->setObjectName(u"lokaal"_s);
    naar->voegToe(new Formregel(u"Dag"_s, hoogstens(m_datum), false, true));
    naar->voegToe(new Formregel(u"Begint om"_s, m_begin));
    naar->voegToe(new Formregel(u"Eindigt om"_s, m_einde));
    naar->voegToe(new Formregel(u"Lokaal"_s, m_lokaal));
    kolom->addWidget(naar);

    m_verwittig = new Verwittigvak;
    kolom->addWidget(m_verwittig);

    m_weigeringrij = waarschuwingsrij(u"weigering"_s, m_weigering, devicePixelRatioF());
    kolom->addWidget(m_weigeringrij);
    m_botsingrij = waarschuwingsrij(u"botsing"_s, m_botsing, devicePixelRatioF());
    kolom->addWidget(m_botsingrij);
    kolom->addStretch(1);
    lagen->addWidget(inhoud, 1);

    auto* annuleer = new Bladknop(u"Annuleer"_s);
    m_verplaats = new Bladknop(m_model->knoptekst(), true);
    m_verplaats->setObjectName(u"verplaats"_s);
    lagen->addWidget(new Bladvoet({annuleer}, {m_verplaats}));
    Vraagkaart::standaardknop(this, m_verplaats);
    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_verplaats, &QAbstractButton::clicked, m_model, &VerplaatsbladModel::verplaats);

    VerplaatsbladModel* model = m_model;
    connect(m_datum, &Optioneeldatumveld::waardeGewijzigd, model,
            [model, kalender](std::optional<QDateTime> d) {
                model->zetDatum(d ? std::optional(kalender.dag(*d)) : std::nullopt);
            });
    connect(m_begin, &Optioneeldatumveld::waardeGewijzigd, model,
            [model, kalender](std::optional<QDateTime> t) {
                model->zetBeginMinuut(NieuwLesmomentModel::minuutVanDatum(t, kalender));
            });
    connect(m_einde, &Optioneeldatumveld::waardeGewijzigd, model,
            [model, kalender](std::optional<QDateTime> t) {
                model->zetEindMinuut(NieuwLesmomentModel::minuutVanDatum(t, kalender));
            });
    connect(m_lokaal, &QLineEdit::textEdited, model, &VerplaatsbladModel::zetLokaal);
    connect(m_verwittig, &Verwittigvak::mailenGewijzigd, model, &VerplaatsbladModel::zetMailen);
    connect(m_verwittig, &Verwittigvak::berichtGewijzigd, model, &VerplaatsbladModel::zetBericht);
    connect(model, &VerplaatsbladModel::gewijzigd, this, &Verplaatsblad::werkBij);
    werkBij();
    pasHoogteAan();
}

void Verplaatsblad::pasHoogteAan() {
    // As high as the content: every row and every line of the warning shows.
    layout()->activate();
    resize(width(),
           layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height());
}

void Verplaatsblad::werkBij() {
    const VerplaatsbladModel& m = *m_model;
    const Kalender& kalender = m.kalender();
    m_omschrijving->setText(m.omschrijving());
    m_begin->zetWaarde(NieuwLesmomentModel::datumVanMinuut(m.beginMinuut(), kalender));
    m_einde->zetWaarde(NieuwLesmomentModel::datumVanMinuut(m.eindMinuut(), kalender));
    Tekstveld::zetTekst(m_lokaal, m.lokaal());
    m_verwittig->toon(m.mailen(), m.bericht(), m.verwittigtekst());
    m_weigering->setText(m.weigering().value_or(QString()));
    m_botsing->setText(m.botsing().value_or(QString()));
    bool anders = false;
    for (const auto& [rij, getoond] : {std::pair{m_weigeringrij, m.weigering().has_value()},
                                       std::pair{m_botsingrij, m.botsing().has_value()}}) {
        if (rij->isVisibleTo(this) == getoond)
            continue;
        rij->setVisible(getoond);
        anders = true;
    }
    // The sheet grows with a warning, so no line of it is cut off.
    if (anders)
        pasHoogteAan();
    m_verplaats->setText(m.knoptekst());
    m_verplaats->setEnabled(m.kanVerplaatsen());
}

/*
 * Lays out the bar's widgets once and afterwards only updates their texts and visibility. Changes
 * in the model lead to `werkBij`, which asks a temporary Selectiebalk for the content and copies
 * it to the widgets. Clicks go the other way, again through a temporary Selectiebalk, which reads
 * the selection at that moment. The one value kept between the two directions is `m_allePrive`.
 */
#include "Tarsendo/Bibliotheek/Selectiebalkbalk.h"

#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"
#include "Tarsendo/Bibliotheek/Rijmenu.h"
#include "Tarsendo/Bibliotheek/Selectiebalk.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Stroom.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

Selectiebalkbalk::Selectiebalkbalk(Bibliotheekmodel& model, QWidget* ouder)
    : Voetbalk(ouder), m_model(model) {
    setObjectName(u"selectiebalk"_s);
    Palet::legVlak(this, Palet::tweedevlak());
    setAutoFillBackground(true);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(14, 8, 14, 8);
    rij->setSpacing(8);
    auto* links = new QHBoxLayout;
    links->setSpacing(8);
    rij->addLayout(links);

    m_aantal = new QLabel;
    m_aantal->setObjectName(u"aantal"_s);
    // Plain text keeps QLabel from guessing whether the string is rich text.
    m_aantal->setTextFormat(Qt::PlainText);
    m_aantal->setFont(Letters::callout(QFont::Medium));
    links->addWidget(m_aantal);

    m_niets = new QToolButton;
    m_niets->setObjectName(u"niets"_s);
    m_niets->setText(u"Niets"_s);
    m_niets->setAutoRaise(true);
    m_niets->setFont(Letters::callout());
    m_niets->setCursor(Qt::PointingHandCursor);
    m_niets->setStyleSheet(
        u"QToolButton { border: none; padding: 2px; color: %1; }"_s.arg(Palet::accent().name()));
    connect(m_niets, &QToolButton::clicked, this, [this] { Selectiebalk(m_model).niets(); });
    links->addWidget(m_niets);
    rij->addStretch(1);

    // Short of room the buttons take more rows, each whole, rather than widen the column past the
    // window's edge.
    auto* knoppen = new QWidget;
    auto* stroom = new Stroom(8, knoppen);
    stroom->setContentsMargins(0, 0, 0, 0);
    rij->addWidget(knoppen, 0, Qt::AlignRight | Qt::AlignVCenter);

    // Makes a button without text. Export and deletion get a fixed label just below, while the
    // other three depend on the selection and are filled by `werkBij`.
    const auto knop = [this, stroom](const QString& naam, bool rood, auto actie) {
        auto* k = new Bladknop(QString(), false, rood);
        k->setObjectName(naam);
        // Queued: a button may take the selection, and with it this bar, away.
        connect(k, &QAbstractButton::clicked, this, actie, Qt::QueuedConnection);
        stroom->addWidget(k);
        return k;
    };
    m_overnemen = knop(u"overnemen"_s, false, [this] { Selectiebalk(m_model).overnemen(); });
    m_repertoire = knop(u"repertoire"_s, false, [this] { Selectiebalk(m_model).naarRepertoire(); });
    m_exporteren = knop(u"exporteren"_s, false, [this] { Selectiebalk(m_model).exporteerSelectie(); });
    m_exporteren->setText(u"Exporteer selectie…"_s);
    // Reads `m_allePrive` when the click is handled, not when the button is made, so the action
    // matches the label that `werkBij` last set.
    m_prive = knop(u"prive"_s, false, [this] { Selectiebalk(m_model).zetGekozenPrive(m_allePrive); });
    m_prive->setToolTip(Rijmenu::priveHulp);
    m_verwijderen = knop(u"verwijderen"_s, true, [this] { Selectiebalk(m_model).vraagVerwijderen(); });
    m_verwijderen->setText(u"Verwijderen…"_s);

    // Both signals are needed: the content depends on which rows are selected and also on the
    // works themselves, such as whether they are private.
    connect(&model, &Bibliotheekmodel::toestandGewijzigd, this, &Selectiebalkbalk::werkBij);
    connect(&model, &Bibliotheekmodel::gegevensGewijzigd, this, &Selectiebalkbalk::werkBij);
    // Fills the widgets for a selection that already exists, as no signal may follow for it.
    werkBij();
}

void Selectiebalkbalk::werkBij() {
    // With nothing selected the widgets keep their last content, so the bar does not switch to a
    // count of 0. Showing or hiding the bar itself is not done here.
    if (m_model.selectie().isEmpty())
        return;
    const Selectiebalk::Inhoud inhoud = Selectiebalk(m_model).inhoud();
    m_aantal->setText(inhoud.aantal);
    // An absent label hides the button, and its text is emptied too, so no old label stays behind.
    m_overnemen->setVisible(inhoud.overnemen.has_value());
    m_overnemen->setText(inhoud.overnemen.value_or(QString()));
    m_repertoire->setText(inhoud.repertoire);
    m_exporteren->setVisible(inhoud.exporteren);
    m_prive->setVisible(inhoud.prive.has_value());
    m_prive->setText(inhoud.prive.value_or(QString()));
    // Must be stored along with the privacy label: "Weer delen" goes with true and "Privé maken"
    // with false, and the click passes this value on.
    m_allePrive = inhoud.allePrive;
    m_verwijderen->setVisible(inhoud.verwijderen);
    // These are the buttons whose text changes here. A new text can need another width, and this
    // tells the layout to ask for their size again and divide the rows anew.
    for (Bladknop* k : {m_overnemen, m_repertoire, m_prive})
        k->updateGeometry();
}

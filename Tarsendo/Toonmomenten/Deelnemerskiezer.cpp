/*
 * Shows a sheet in which the participants of a toonmoment are ticked, with a search, two filters
 * and buttons for everyone and no one. Input goes to DeelnemerskiezerModel, whose gewijzigd signal
 * leads to toon; that fills the filters, texts and rows again from the model, which decides what
 * is ticked. If the model holds a removal, toon hands it to the Verwijderingsvraag, and the sheet
 * is drawn again once that question has no removal left.
 */
#include "Tarsendo/Toonmomenten/Deelnemerskiezer.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Toonmomenten/DeelnemerskiezerModel.h"
#include "Tarsendo/Venster/Platform.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Returns at once while the sheet stays open. The sheet deletes itself on closing, through Gereed
// as well, so a caller must not use the returned pointer after that.
Deelnemerskiezer* Deelnemerskiezer::open(Administratie& administratie, const Activiteit& toonmoment,
                                         QWidget* ouder) {
    auto* blad = new Deelnemerskiezer(administratie, toonmoment, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // Qualified, because the static open of this class hides the one of QDialog.
    blad->QDialog::open();
    return blad;
}

// The model is a child of the sheet and goes with it. For the height, a window that leaves 500
// gives a sheet of 500, one that leaves 900 gives 640, and 640 also holds when no available height
// is known.
Deelnemerskiezer::Deelnemerskiezer(Administratie& administratie, const Activiteit& toonmoment, QWidget* ouder)
    : QDialog(ouder)
    , m_model(new DeelnemerskiezerModel(administratie, toonmoment, this))
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"deelnemerskiezer"_s);
    setWindowTitle(u"Deelnemers"_s);
    // 640 high, or as high as its window leaves: the list gives way, the buttons stay in view.
    Platform::vasteBladmaat(
        this, DeelnemerskiezerModel::breedte,
        std::min(DeelnemerskiezerModel::hoogte,
                 Platform::beschikbareBladhoogte().value_or(DeelnemerskiezerModel::hoogte)));
    Palet::legPapier(this);

    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins({});
    geheel->setSpacing(0);

    auto* kop = new QWidget;
    auto* kolom = new QVBoxLayout(kop);
    kolom->setContentsMargins(20, 18, 20, 12);
    kolom->setSpacing(10);
    QLabel* titel = tekstlabel(m_model->titel(), Letters::systeem(19), Palet::primair(), true);
    titel->setObjectName(u"titel"_s);
    kolom->addWidget(titel);

    auto* filters = new QHBoxLayout;
    filters->setSpacing(8);
    m_zoek = new Zoekpil(DeelnemerskiezerModel::zoekprompt, false, false);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, &DeelnemerskiezerModel::zetZoek);
    m_vestiging = new Filterpil(u"Vestiging"_s, QVariant(), QVariant(), m_model->vestigingkeuzes());
    m_vestiging->setObjectName(u"vestigingfilter"_s);
    // An invalid variant means no filter and becomes nullopt. Any valid value is passed on as a
    // filter, even an empty string.
    connect(m_vestiging, &Filterpil::selectieGekozen, this, [this](const QVariant& waarde) {
        m_model->zetVestiging(waarde.isValid() ? std::optional(waarde.toString()) : std::nullopt);
    });
    m_graad = new Filterpil(u"Graad"_s, QVariant(), QVariant(), m_model->graadkeuzes());
    m_graad->setObjectName(u"graadfilter"_s);
    // The same rule with a number: a valid 0 is a value to filter on, not the absence of a filter.
    connect(m_graad, &Filterpil::selectieGekozen, this, [this](const QVariant& waarde) {
        m_model->zetGraad(waarde.isValid() ? std::optional(waarde.toLongLong()) : std::nullopt);
    });
    filters->addWidget(m_zoek, 1);
    filters->addWidget(m_vestiging);
    filters->addWidget(m_graad);
    kolom->addLayout(filters);

    auto* knoppen = new QHBoxLayout;
    knoppen->setSpacing(8);
    m_iedereen = new Pilknop(u"Iedereen"_s, u"checkmark.circle"_s, {.gevuld = true});
    m_iedereen->setObjectName(u"iedereen"_s);
    connect(m_iedereen, &QAbstractButton::clicked, m_model, &DeelnemerskiezerModel::iedereen);
    m_niemand = new Pilknop(u"Niemand"_s, u"circle"_s, {.gevuld = true});
    m_niemand->setObjectName(u"niemand"_s);
    connect(m_niemand, &QAbstractButton::clicked, m_model, &DeelnemerskiezerModel::niemand);
    m_teltekst = tekstlabel({}, Letters::caption(), Palet::secundair());
    m_teltekst->setObjectName(u"teltekst"_s);
    knoppen->addWidget(m_iedereen);
    knoppen->addWidget(m_niemand);
    knoppen->addStretch(1);
    knoppen->addSpacing(8);
    knoppen->addWidget(m_teltekst);
    kolom->addLayout(knoppen);
    geheel->addWidget(kop);

    auto* kaart = new QFrame;
    kaart->setObjectName(u"kandidatenkaart"_s);
    // The object name in the selector limits the border and corners to this frame. QLabel is a
    // QFrame too, so a bare QFrame rule would also draw a border around the label inside.
    kaart->setStyleSheet(
        u"QFrame#kandidatenkaart { background: %1; border: 1px solid %2; border-radius: 13px; }"_s.arg(
            Palet::kaartvlak().name(), Palet::randlijn().name()));
    auto* kaartlagen = new QVBoxLayout(kaart);
    // Inside the rounded corners, so the list's square ones stay within the card.
    kaartlagen->setContentsMargins(6, 6, 6, 6);
    kaartlagen->setSpacing(0);
    m_leeg = tekstlabel(u"Niemand gevonden."_s, Letters::body(), Palet::secundair());
    m_leeg->setObjectName(u"leeg"_s);
    m_leeg->setContentsMargins(8, 4, 8, 4);
    kaartlagen->addWidget(m_leeg);
    m_lijst = new Keuzerijlijst(Keuzerijlijst::Soort::tabel);
    m_lijst->setObjectName(u"kandidaten"_s);
    m_lijst->setFocusPolicy(Qt::StrongFocus);
    Palet::legVlak(m_lijst->viewport(), Palet::kaartvlak());
    kaartlagen->addWidget(m_lijst, 1);
    // With the list hidden, this stretch takes the room below the text and keeps it at the top of
    // the card. With the list shown, the list's factor of 1 wins and the stretch gets nothing.
    kaartlagen->addStretch(0);
    // The row reports its new state and the model adds or removes that one id. What the tick shows
    // at the next redraw comes from neemtDeel, not from the click.
    connect(m_lijst, &Keuzerijlijst::omgezet, this, [this](const QString& id, const QString&, bool aan) {
        if (aan)
            m_model->voegToe({id});
        else
            m_model->haalWeg({id});
    });
    // The filter sits on the inner field, since that has the focus and receives the keys.
    // eventFilter also uses m_lijst, so the list has to exist by now.
    m_zoek->veld()->installEventFilter(this);
    auto* rand = new QHBoxLayout;
    rand->setContentsMargins(20, 0, 20, 14);
    rand->addWidget(kaart);
    geheel->addLayout(rand, 1);

    m_deelnemers = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_deelnemers->setObjectName(u"deelnemerstekst"_s);
    auto* gereed = new Bladknop(u"Gereed"_s, true);
    gereed->setObjectName(u"gereed"_s);
    // Return closes the sheet from anywhere in it, the search field included.
    Vraagkaart::standaardknop(this, gereed);
    connect(gereed, &QAbstractButton::clicked, this, &QDialog::accept);
    geheel->addWidget(new Bladvoet({m_deelnemers}, {gereed}));

    // Connected after the widgets are made, because toon touches nearly all of them. The direct
    // call at the end gives the sheet its first texts and rows without waiting for a change in the
    // model.
    connect(m_model, &DeelnemerskiezerModel::gewijzigd, this, &Deelnemerskiezer::toon);
    connect(m_vraag, &Verwijderingsvraag::gewijzigd, this, [this] {
        // The answer changed the store; the ticks follow it.
        if (!m_vraag->verwijdering())
            toon();
    });
    toon();
}

void Deelnemerskiezer::toon() {
    if (m_model->verwijdering()) {
        // Copied before neemVerwijdering tells the model that the removal has been picked up, so
        // the question has its own copy and does not depend on what the model keeps.
        Verwijdering verwijdering = *m_model->verwijdering();
        m_model->neemVerwijdering();
        m_vraag->vraag(std::move(verwijdering));
    }
    // The choices are read from the model on every pass; a filter with nothing to choose is hidden
    // instead of shown empty.
    const QList<Keuze> vestigingen = m_model->vestigingkeuzes();
    m_vestiging->zetKeuzes(vestigingen);
    m_vestiging->setVisible(!vestigingen.isEmpty());
    const QList<Keuze> graden = m_model->graadkeuzes();
    m_graad->zetKeuzes(graden);
    m_graad->setVisible(!graden.isEmpty());
    // If the search and filters leave no row, there is nobody to tick or untick, so both buttons
    // are off.
    const bool iemand = !m_model->getoond().isEmpty();
    m_iedereen->setEnabled(iemand);
    m_niemand->setEnabled(iemand);
    m_teltekst->setText(m_model->teltekst());
    m_deelnemers->setText(m_model->deelnemerstekst());
    toonLijst();
}

// Builds the complete set of rows from the model, in the model's order, and hands it to the list
// in one go. Either the list or the text about finding nobody is visible, not both.
void Deelnemerskiezer::toonLijst() {
    const QList<Toondeelnemer> getoond = m_model->getoond();
    m_leeg->setVisible(getoond.isEmpty());
    m_lijst->setVisible(!getoond.isEmpty());
    QList<Keuzerij> rijen;
    rijen.reserve(getoond.size());
    for (const Toondeelnemer& k : getoond) {
        Keuzerij rij;
        rij.id = k.id;
        rij.naam = k.naam;
        rij.onder = DeelnemerskiezerModel::onderregel(k);
        if (k.isGroep) {
            rij.pil = u"groep"_s;
            rij.pilkleur = Palet::teal();
        }
        // Each row gets one tick with the same id as the row. That id comes back through omgezet
        // and goes on to voegToe or haalWeg, so it must be the one neemtDeel is asked about.
        rij.vinkjes = {Keuzerij::Vinkje::van(k.id, {}, m_model->neemtDeel(k.id), k.naam)};
        rijen.append(std::move(rij));
    }
    // Only the rows that changed are drawn again, and the place she scrolled to stays.
    m_lijst->zet(std::move(rijen));
}

// The list is hidden when nobody is found; the arrow then takes its normal way through QDialog,
// like all other events.
bool Deelnemerskiezer::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // The arrow down from the search goes on into the list.
    if (object == m_zoek->veld() && gebeurtenis->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(gebeurtenis)->key() == Qt::Key_Down && m_lijst->isVisible()) {
        m_lijst->setFocus(Qt::TabFocusReason);
        // Consumes the key press, so the search field does not act on it as well.
        return true;
    }
    return QDialog::eventFilter(object, gebeurtenis);
}

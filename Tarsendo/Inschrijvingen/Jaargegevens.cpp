/*
 * Builds the widgets of one enrolment once, in the constructor, and afterwards only refills them
 * from the model. A choice in a row goes to the model, and the model's change signal runs toon(),
 * which rewrites the warning, rows and lesson moments, arranges the columns and opens a dialog
 * whose flag is on. Buttons never open a dialog themselves: they raise a flag in the model, and
 * the dialog's finished signal lowers it again. The widgets are display only; the enrolment itself
 * lives in the model.
 */
#include "Tarsendo/Inschrijvingen/Jaargegevens.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Inschrijvingen/Lesurensectie.h"
#include "Tarsendo/Instellingen/Vakkenkiezer.h"
#include "Tarsendo/Leerlingen/Lesmomentbladen.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Lesmomentbadge.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QDialog>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Rij = JaargegevensModel::Rij;

QLabel* tekst(const QString& inhoud, const QFont& letter, const QColor& kleur, QWidget* ouder = nullptr) {
    QLabel* label = tekstlabel(inhoud, letter, kleur);
    label->setParent(ouder);
    return label;
}

// The symbol is made as high as a line of the font beside it, so it grows with the text. The
// parent supplies the pixel ratio that keeps the picture sharp; without a parent 1.0 is used.
QLabel* symbool(const QString& naam, const QColor& kleur, const QFont& naast, QWidget* ouder) {
    auto* label = new QLabel(ouder);
    const int maat = int(std::round(QFontMetricsF(naast).height()));
    label->setPixmap(Iconen::beeld(naam, kleur, maat, ouder ? ouder->devicePixelRatioF() : 1.0));
    return label;
}

QVBoxLayout* kolom(QWidget* drager, int tussenruimte) {
    auto* lagen = new QVBoxLayout(drager);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(tussenruimte);
    return lagen;
}

} // namespace

// toon() touches nearly every member widget, so it runs last, when all of them exist. The model is
// a child of this widget and goes with it.
Jaargegevens::Jaargegevens(Administratie& administratie, const QString& inschrijvingId, Sleepsoort sleepsoort,
                           OpenVoorraad openVoorraad, QWidget* ouder)
    : QWidget(ouder), m_model(new JaargegevensModel(administratie, inschrijvingId, this)) {
    m_model->lesuren().zetSleepsoort(sleepsoort);
    auto* lagen = kolom(this, 14);

    m_waarschuwing = new QWidget(this);
    auto* waarschuwingsrij = new QHBoxLayout(m_waarschuwing);
    waarschuwingsrij->setContentsMargins(0, 0, 0, 0);
    waarschuwingsrij->setSpacing(5);
    waarschuwingsrij->addWidget(
        symbool(u"exclamationmark.triangle"_s, Palet::oranje(), Letters::caption(), m_waarschuwing));
    m_waarschuwingstekst = tekst(QString(), Letters::caption(), Palet::oranje(), m_waarschuwing);
    m_waarschuwingstekst->setWordWrap(true);
    waarschuwingsrij->addWidget(m_waarschuwingstekst, 1);
    lagen->addWidget(m_waarschuwing);

    m_links = new QWidget(this);
    auto* rijen = kolom(m_links, 0);
    bool eerste = true;
    // All five rows are made here, also the direction row that often stays hidden; toon() only
    // switches their visibility. The order of this list is the order on screen.
    for (const Rij rij : {Rij::vak, Rij::doelgroep, Rij::leerjaar, Rij::optie, Rij::richting}) {
        auto* veld = new Kiesveld(JaargegevensModel::label(rij), m_model->keuzes(rij), m_model->waarde(rij),
                                  false, m_model->fout(rij), eerste, m_links);
        eerste = false;
        m_rijen.insert(rij, veld);
        rijen->addWidget(veld);
        // The row is captured by value, because the loop variable is gone by the time the teacher
        // chooses.
        connect(veld, &Kiesveld::gekozen, this, [this, rij](const QVariant& waarde) {
            m_model->kies(rij, waarde.toString());
            toon(); // the subject row shows the subject again, not the picker's entry
        });
    }
    // The stretch takes the spare height, so the rows stay together at the top when the right
    // column is taller.
    rijen->addStretch(1);

    m_rechts = new QWidget(this);
    auto* rechts = kolom(m_rechts, 14);
    m_lesuren = new Lesurensectie(m_model->lesuren(), std::move(openVoorraad), m_rechts);
    rechts->addWidget(m_lesuren);
    // The section takes m_rechts as its parent, so that column has to exist before this call.
    m_lesmomenten = bouwLesmomenten();
    rechts->addWidget(m_lesmomenten);
    rechts->addStretch(1);

    // The direction given here is provisional: the first schik() sets the real one, together with
    // the spacing and the size policies.
    m_lichaam = new QBoxLayout(QBoxLayout::LeftToRight);
    m_lichaam->setContentsMargins(0, 0, 0, 0);
    m_lichaam->addWidget(m_links, 1);
    m_lichaam->addWidget(m_rechts, 1);
    lagen->addLayout(m_lichaam);
    lagen->addStretch(1);

    // The cast gives every element of the list the same type, without which the loop's list cannot
    // be deduced.
    for (QWidget* deel : {static_cast<QWidget*>(m_lesuren), m_lesmomenten, m_links, m_rechts})
        deel->installEventFilter(this);
    connect(m_model, &JaargegevensModel::gewijzigd, this, &Jaargegevens::toon);
    toon();
}

// The queued call runs after the part has handled its own layout request. It can then set off a
// request in the parent, so a change climbs from section to column to card. The filter is not
// installed on the card itself.
bool Jaargegevens::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // A wrapped text can need another height for the same width while the size hint stays; Qt then
    // keeps the old height further up. Once a part has laid itself out anew, its parent measures again.
    if (gebeurtenis->type() == QEvent::LayoutRequest)
        if (auto* deel = qobject_cast<QWidget*>(object))
            QMetaObject::invokeMethod(deel, &QWidget::updateGeometry, Qt::QueuedConnection);
    // The event is passed on and not swallowed, so the part still carries out its own layout.
    return QWidget::eventFilter(object, gebeurtenis);
}

// Makes the frame of the section and sets the member pointers that toonLesmomenten() fills in
// later. The badges, the first button's text and the proposal are still empty when it returns.
QWidget* Jaargegevens::bouwLesmomenten() {
    auto* sectie = new QWidget(m_rechts);
    auto* lagen = kolom(sectie, 5);
    auto* kop = new QHBoxLayout;
    kop->setContentsMargins(0, 0, 0, 0);
    kop->setSpacing(6);
    kop->addWidget(tekst(u"Mogelijke lesmomenten"_s, Letters::callout(), Palet::secundair(), sectie));
    kop->addStretch(1);
    m_lesmomentknop = new Pilknop(QString(), QString(), Pilknop::Stijl{true, false, false}, sectie);
    m_lesmomentknop->setObjectName(u"lesmoment"_s);
    kop->addWidget(m_lesmomentknop);
    const JaargegevensModel::Knop vraag = m_model->vraagOpKnop();
    auto* vraagknop = new Pilknop(vraag.tekst, vraag.symbool, Pilknop::Stijl{true, false, false}, sectie);
    vraagknop->setToolTip(platteTip(vraag.hulp));
    vraagknop->setObjectName(u"vraagOp"_s);
    kop->addWidget(vraagknop);
    lagen->addLayout(kop);

    auto* inhoud = new QVBoxLayout;
    inhoud->setContentsMargins(0, 0, 0, 0);
    inhoud->setSpacing(6);
    m_badges = new QWidget(sectie);
    // The flow layout needs no variable: it installs itself on m_badges, and toonLesmomenten()
    // finds it again through layout().
    new Stroom(5, m_badges);
    inhoud->addWidget(m_badges);
    m_nogNiet = tekst(u"Nog niet opgegeven."_s, Letters::body(), Palet::tertiair(), sectie);
    inhoud->addWidget(m_nogNiet);
    m_voorstel = new QWidget(sectie);
    auto* voorstel = new QHBoxLayout(m_voorstel);
    voorstel->setContentsMargins(0, 0, 0, 0);
    voorstel->setSpacing(5);
    voorstel->addWidget(symbool(u"sparkles"_s, Palet::accent(), Letters::caption(), m_voorstel));
    m_voorsteltekst = tekst(QString(), Letters::caption(), Palet::accent(), m_voorstel);
    voorstel->addWidget(m_voorsteltekst, 1);
    inhoud->addWidget(m_voorstel);
    lagen->addLayout(inhoud);

    connect(m_lesmomentknop, &QAbstractButton::clicked, this,
            [this] { m_model->zetLesmomentenKiezen(true); });
    connect(vraagknop, &QAbstractButton::clicked, this, [this] { m_model->zetOpvragen(true); });
    return sectie;
}

void Jaargegevens::zetSleepsoort(Sleepsoort sleepsoort) {
    m_model->lesuren().zetSleepsoort(sleepsoort);
}

void Jaargegevens::zetOpenVoorraad(OpenVoorraad openVoorraad) {
    m_lesuren->zetOpenVoorraad(std::move(openVoorraad));
}

// Each new width goes to the model, which answers with its change signal only when the number of
// columns changes. Dragging a window edge therefore does not refill the whole card at every step.
void Jaargegevens::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    m_model->zetBreedte(gebeurtenis->size().width());
}

// Can run at any time and as often as needed, since it derives everything from the model. The
// dialogs come last, when the card already shows the current state.
void Jaargegevens::toon() {
    const std::optional<QString> waarschuwing = m_model->waarschuwing();
    m_waarschuwing->setVisible(waarschuwing.has_value());
    m_waarschuwingstekst->setText(waarschuwing.value_or(QString()));

    const QList<Rij> zichtbaar = m_model->rijen();
    // Hidden rows are refilled too, so a row that appears is up to date at once. The map's own
    // order does not matter here, because the layout fixed the places of the rows.
    for (auto it = m_rijen.cbegin(); it != m_rijen.cend(); ++it) {
        Kiesveld* veld = it.value();
        veld->zetKeuzes(m_model->keuzes(it.key()));
        veld->zetSelectie(m_model->waarde(it.key()));
        veld->zetFout(m_model->fout(it.key()));
        veld->setVisible(zichtbaar.contains(it.key()));
    }
    toonLesmomenten();
    schik();
    openBladen();
}

void Jaargegevens::toonLesmomenten() {
    m_lesmomenten->setVisible(m_model->toontLesmomenten());
    const JaargegevensModel::Knop knop = m_model->lesmomentknop();
    m_lesmomentknop->setText(knop.tekst);
    m_lesmomentknop->zetSymbool(knop.symbool);
    m_lesmomentknop->setToolTip(platteTip(knop.hulp));

    QLayout* stroom = m_badges->layout();
    // Taking an item out of a layout hands it to the caller, and deleting the item does not delete
    // its widget. Both are deleted, the widget first because the item is needed to reach it.
    while (QLayoutItem* item = stroom->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<JaargegevensModel::Badge> badges = m_model->badges();
    for (const JaargegevensModel::Badge& badge : badges)
        stroom->addWidget(new Lesmomentbadge(
            badge.tekst, badge.voorkeur ? Lesmomentbadge::Stand::voorkeur : Lesmomentbadge::Stand::kan,
            std::nullopt, {}, m_badges));
    // Exactly one of the two is visible: the badges, or the line saying that nothing was given
    // yet.
    m_badges->setVisible(!badges.isEmpty());
    m_nogNiet->setVisible(badges.isEmpty());

    const std::optional<QString> voorstel = m_model->voorstelregel();
    m_voorstel->setVisible(voorstel.has_value());
    m_voorsteltekst->setText(voorstel.value_or(QString()));
}

void Jaargegevens::schik() {
    const bool twee = m_model->tweeKolommen();
    // m_tweeKolommen starts empty, and an empty optional equals neither true nor false. The first
    // call therefore always gets through; later ones only when the arrangement changes.
    if (m_tweeKolommen == twee)
        return;
    m_tweeKolommen = twee;
    m_lichaam->setDirection(twee ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_lichaam->setSpacing(twee ? 20 : 14);
    // Side by side the columns share the width equally, whatever their content would like.
    const QSizePolicy::Policy breed = twee ? QSizePolicy::Ignored : QSizePolicy::Preferred;
    for (QWidget* deel : {m_links, m_rechts})
        deel->setSizePolicy(breed, QSizePolicy::Preferred);
}

// Runs at every refresh, so each dialog needs two conditions: its flag is on and its pointer is
// empty. A QPointer empties itself when the dialog is destroyed, which makes room for a new one.
// The connections have the model as their context, so they lapse with it and never call a deleted
// model.
void Jaargegevens::openBladen() {
    Administratie& administratie = m_model->administratie();
    const Inschrijving& inschrijving = m_model->inschrijving();
    if (m_model->lesmomentenKiezen() && !m_kiezer) {
        m_kiezer = Lesmomentbladen::kiezer(administratie, {inschrijving.id}, this);
        connect(m_kiezer, &QDialog::finished, m_model, [m = m_model] { m->zetLesmomentenKiezen(false); });
    }
    // This question concerns the pupil and the start year of the school year, where the dialog
    // above works on the single enrolment.
    if (m_model->opvragen() && !m_vraagblad) {
        m_vraagblad = Lesmomentbladen::vraagblad(administratie, {inschrijving.leerlingId},
                                                 inschrijving.schooljaar.startJaar, this);
        connect(m_vraagblad, &QDialog::finished, m_model, [m = m_model] { m->zetOpvragen(false); });
    }
    // Lowering the flag for lack of an academy emits the change signal, so toon() and this method
    // run once more inside this call. The flag is off by then, which ends the repetition.
    if (m_model->anderVak() && !m_vakkenkiezer) {
        const std::optional<Academie> academie = m_model->academie();
        if (!academie) {
            // Without the pupil's academy there is no subject to pick from.
            m_model->zetAnderVak(false);
            return;
        }
        m_vakkenkiezer = Vakkenkiezer::open(
            administratie, academie->id, [m = m_model](const QString& naam) { m->kiesVak(naam); }, 560, this);
        connect(m_vakkenkiezer, &QDialog::finished, m_model, [m = m_model] { m->zetAnderVak(false); });
    }
}

/*
 * Builds the drawing sheet's widgets around one model and keeps the two in step. Clicks, keys and
 * typed text become calls on the model; when that reports a change, werkBij copies its state back
 * into the widgets, so a handler need not update other controls itself. The model is made first,
 * because building the toolbar already reads it and connects to it. Loading starts with the first
 * show, not in the constructor, and until it ends the toolbar and "Gereed" are disabled.
 */
#include "Tarsendo/Tekenen/Tekenblad.h"

#include "Kern/Basis/Klok.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Keuzeregel.h"
#include "Tarsendo/Onderdelen/Kiespil.h"
#include "Tarsendo/Onderdelen/Krimpbalk.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Tekenen/Kleurstaal.h"
#include "Tarsendo/Tekenen/Tekeningnaamveld.h"
#include "Tarsendo/Tekenen/Tekeninvoer.h"
#include "Tarsendo/Tekenen/Tekenvlak.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Gereedschap = TekenbladModel::Gereedschap;

struct Gereedschapkeuze {
    Gereedschap gereedschap;
    QString naam;
    QString symbool;
};

// The order must stay that of the enum: the buttons are appended in this order and later looked up
// by enum value, pen at 0, stift at 1 and gum at 2.
const QList<Gereedschapkeuze>& gereedschappen() {
    static const QList<Gereedschapkeuze> keuzes{{Gereedschap::pen, u"Pen"_s, u"pencil.tip"_s},
                                                {Gereedschap::stift, u"Stift"_s, u"highlighter"_s},
                                                {Gereedschap::gum, u"Gum"_s, u"eraser"_s}};
    return keuzes;
}

// A thin upright line between the toolbar's groups, 6 points of room on either side.
QWidget* scheiding() {
    // Made without a parent; the layout it is added to gives it one, and with that an owner.
    auto* lijn = new QWidget;
    lijn->setFixedSize(1, 18);
    Palet::legVlak(lijn, Palet::randlijn());
    return lijn;
}

} // namespace

// The model keeps a reference to the clock, so a `klok` passed in must outlive the sheet.
Tekenblad::Tekenblad(Administratie& administratie, QString lesId, std::optional<QString> tekeningId,
                     QString beginnaam, TekenbladModel::Bewaard bewaard, QWidget* ouder, const Klok* klok)
    : QDialog(ouder) {
    setObjectName(u"tekenblad"_s);
    setWindowTitle(u"Tekening"_s);
    m_model = new TekenbladModel(administratie, std::move(lesId), std::move(tekeningId), std::move(beginnaam),
                                 std::move(bewaard), klok ? *klok : Klok::systeem(), this);
    Palet::legPapier(this);
    setFixedSize(maatOp(Schermruimte::ruimte(this)));

    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(maakWerkbalk());
    kolom->addWidget(new Balklijn);
    m_vlak = new Tekenvlak(*m_model);
    kolom->addWidget(m_vlak, 1);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_annuleer->setObjectName(u"annuleer"_s);
    m_melding = new QLabel;
    m_melding->setObjectName(u"melding"_s);
    m_melding->setFont(Letters::callout());
    m_melding->setTextFormat(Qt::PlainText);
    m_bewaarwiel = new Draaiwiel;
    m_bewaarwiel->setObjectName(u"bewaarwiel"_s);
    m_bewaarwiel->zetDoorsnede(14);
    m_gereed = new Bladknop(u"Gereed"_s, true);
    m_gereed->setObjectName(u"gereed"_s);
    kolom->addWidget(new Bladvoet({m_annuleer, m_melding}, {m_bewaarwiel, m_gereed}));
    // Cancelling does not depend on the model's state: it also works while a store runs, and that
    // store then goes on without the sheet.
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_gereed, &QAbstractButton::clicked, m_model, [this] { m_model->gereed(); });
    // The model itself asks for closing, so the sheet stays open with its message when storing
    // fails.
    connect(m_model, &TekenbladModel::sluiten, this, &QDialog::accept);
    // Connected after all widgets exist, as werkBij touches them without null checks. The direct
    // call then shows the starting state, in which the model still waits for its load.
    connect(m_model, &TekenbladModel::gewijzigd, this, &Tekenblad::werkBij);
    werkBij();
}

// The sheet is owned by nobody but itself and its parent window; a caller that keeps the pointer
// has to expect it to go away on closing.
Tekenblad* Tekenblad::open(QWidget* ouder, Administratie& administratie, QString lesId,
                           std::optional<QString> tekeningId, QString beginnaam,
                           TekenbladModel::Bewaard bewaard) {
    auto* blad = new Tekenblad(administratie, std::move(lesId), std::move(tekeningId), std::move(beginnaam),
                               std::move(bewaard), ouder ? ouder->window() : nullptr);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // The qualified name is needed because the static open of this class hides the one of QDialog.
    blad->QDialog::open();
    return blad;
}

// The margin comes off first, the cap applies after: 1920 × 1080 gives 1398 × 1020, and 1440 × 900
// gives 1360 × 840.
QSize Tekenblad::maatOp(const QRect& beschikbaar) {
    if (!beschikbaar.isValid())
        return {1360, 840};
    return {std::min(beschikbaar.width() - 80, 1398), std::min(beschikbaar.height() - 60, 1062)};
}

// value() answers null for an index outside the list, where operator[] would not allow one.
Kiespil* Tekenblad::gereedschapknop(Gereedschap gereedschap) const {
    return m_gereedschap.value(qsizetype(gereedschap));
}

Ballon* Tekenblad::diktekeuze() const {
    return m_diktekeuze;
}

QWidget* Tekenblad::maakWerkbalk() {
    m_werkbalk = new QWidget;
    m_werkbalk->setObjectName(u"werkbalk"_s);
    auto* rij = new QHBoxLayout(m_werkbalk);
    rij->setContentsMargins(18, 10, 18, 10);
    rij->setSpacing(6);
    auto* krimp = new Krimpbalk(m_werkbalk);

    m_naam = tekeningnaamveld(u"Naam, bijvoorbeeld: ritme in 3/4"_s, 26);
    m_naam->setObjectName(u"naamveld"_s);
    m_naam->setFont(Letters::callout());
    m_naam->setFixedWidth(naambreedte);
    m_naam->setToolTip(u"Een naam voor deze tekening"_s);
    // Text set by werkBij comes back through here too; zetNaam ignores a name equal to its own,
    // which ends the round trip.
    connect(m_naam, &QLineEdit::textChanged, m_model, &TekenbladModel::zetNaam);
    rij->addWidget(m_naam);
    krimp->voegVoorrangToe(m_naam);
    rij->addSpacing(6);

    m_notenbalk = new Kiespil(u"Notenbalk"_s);
    m_notenbalk->setObjectName(u"notenbalk"_s);
    m_wit = new Kiespil(u"Wit blad"_s);
    m_wit->setObjectName(u"witBlad"_s);
    for (Kiespil* knop : {m_notenbalk, m_wit}) {
        const bool wit = knop == m_wit;
        connect(knop, &QAbstractButton::clicked, m_model, [this, wit] {
            // The model gives no signal for an unchanged choice, while the click may already have
            // unchecked the button; hence the direct call after it.
            m_model->zetWitBlad(wit);
            werkBij(); // a click on the chosen one leaves it chosen
        });
        rij->addWidget(knop);
    }
    rij->addSpacing(6);
    rij->addWidget(scheiding());
    rij->addSpacing(6);

    for (const Gereedschapkeuze& keuze : gereedschappen()) {
        auto* knop = new Kiespil(keuze.naam, keuze.symbool);
        knop->setObjectName(keuze.naam.toLower());
        const Gereedschap gereedschap = keuze.gereedschap;
        connect(knop, &QAbstractButton::clicked, m_model, [this, gereedschap] {
            m_model->zetGereedschap(gereedschap);
            werkBij();
        });
        rij->addWidget(knop);
        krimp->voegKnopToe(knop);
        m_gereedschap.append(knop);
    }
    rij->addSpacing(6);
    rij->addWidget(scheiding());
    rij->addSpacing(6);

    auto* stalen = new QHBoxLayout;
    stalen->setSpacing(4);
    for (const TekenbladModel::Kleurkeuze& keuze : TekenbladModel::kleuren) {
        auto* staal = new Kleurstaal(keuze.naam, keuze.kleur);
        staal->setObjectName(u"kleur"_s + keuze.naam);
        const QString kleur = keuze.kleur;
        // No direct werkBij here: a swatch is not checkable, so a click on the chosen one alters
        // nothing that must be put back.
        connect(staal, &QAbstractButton::clicked, m_model, [this, kleur] { m_model->zetKleur(kleur); });
        stalen->addWidget(staal);
        m_kleuren.append(staal);
    }
    rij->addLayout(stalen);

    m_dikte = new Kiespil(m_model->diktenaam(), u"chevron.down"_s);
    m_dikte->setObjectName(u"dikte"_s);
    m_dikte->setCheckable(false);
    m_dikte->zetSymboolAchter(true);
    m_dikte->setToolTip(u"Hoe dik de pen schrijft"_s);
    connect(m_dikte, &QAbstractButton::clicked, this, &Tekenblad::toonDiktekeuze);
    rij->addWidget(m_dikte);
    rij->addSpacing(6);
    rij->addStretch(1);

    m_ongedaan = new Kiespil(u"Ongedaan maken"_s, u"arrow.uturn.backward"_s);
    m_ongedaan->setObjectName(u"ongedaan"_s);
    m_opnieuw = new Kiespil(u"Opnieuw"_s, u"arrow.uturn.forward"_s);
    m_opnieuw->setObjectName(u"opnieuw"_s);
    for (Kiespil* knop : {m_ongedaan, m_opnieuw}) {
        // Only the symbol, the title as help.
        knop->setCheckable(false);
        knop->zetKort(true);
        rij->addWidget(knop);
    }
    // The keys act at once, through the button, so only while it is enabled.
    const auto sneltoets = [this](QKeySequence toetsen, Kiespil* knop) {
        connect(new QShortcut(toetsen, this), &QShortcut::activated, knop, &QAbstractButton::click);
    };
    sneltoets(QKeySequence(Qt::CTRL | Qt::Key_Z), m_ongedaan);
    sneltoets(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), m_opnieuw);
    connect(m_ongedaan, &QAbstractButton::clicked, m_model, &TekenbladModel::maakOngedaan);
    connect(m_opnieuw, &QAbstractButton::clicked, m_model, &TekenbladModel::doeOpnieuw);

    m_wisAlles = new Kiespil(u"Wis alles"_s);
    m_wisAlles->setObjectName(u"wisAlles"_s);
    m_wisAlles->setCheckable(false);
    // Clearing takes the same path as a new stroke, so undo brings the strokes back.
    connect(m_wisAlles, &QAbstractButton::clicked, m_model, [this] { m_model->vervangStreken({}); });
    rij->addWidget(m_wisAlles);
    return m_werkbalk;
}

// A click while the popover is open closes it instead of opening a second one. The member is a
// QPointer and becomes null by itself once the popover is deleted, so no handler has to reset it.
void Tekenblad::toonDiktekeuze() {
    if (m_diktekeuze) {
        m_diktekeuze->close();
        return;
    }
    auto* ballon = new Ballon(this);
    ballon->setObjectName(u"diktekeuze"_s);
    ballon->setAttribute(Qt::WA_DeleteOnClose);
    ballon->setMinimumWidth(140);
    auto* kolom = new QVBoxLayout(ballon);
    kolom->setContentsMargins(6, 6, 6, 6);
    kolom->setSpacing(2);
    for (const TekenbladModel::Diktekeuze& keuze : TekenbladModel::dikten) {
        auto* regel = new Keuzeregel(keuze.naam, u"checkmark"_s);
        regel->setObjectName(u"dikte"_s + keuze.naam);
        // The tick is set just once, since picking a line closes the popover and the next opening
        // builds the list anew.
        regel->zetSymboolZichtbaar(keuze.dikte == m_model->dikte());
        const double dikte = keuze.dikte;
        connect(regel, &QAbstractButton::clicked, ballon, [this, ballon, dikte] {
            m_model->zetDikte(dikte);
            ballon->close();
        });
        kolom->addWidget(regel);
    }
    m_diktekeuze = ballon;
    ballon->toonBij(m_dikte);
}

// Runs on each change the model reports, also for each point added to a stroke being drawn, so the
// work here should stay light.
void Tekenblad::werkBij() {
    const TekenbladModel& m = *m_model;
    // Disabling the bar disables what is in it, so the lines below need not repeat the block for
    // the bar's own buttons.
    m_werkbalk->setEnabled(!m.geblokkeerd());
    // Typing arrives here too, by way of zetNaam and its signal. Setting an equal text again would
    // move the cursor to the end, so the two are compared first.
    if (m_naam->text() != m.naam())
        m_naam->setText(m.naam());
    m_notenbalk->setChecked(!m.witBlad());
    m_wit->setChecked(m.witBlad());
    for (const Gereedschapkeuze& keuze : gereedschappen())
        m_gereedschap[qsizetype(keuze.gereedschap)]->setChecked(m.gereedschap() == keuze.gereedschap);
    for (Kleurstaal* staal : std::as_const(m_kleuren))
        staal->zetGekozen(m.gereedschap() == Gereedschap::pen && m.kleur() == staal->kleur());
    m_dikte->setText(m.diktenaam());
    // The names differ in length, so the layout has to ask for the button's size again.
    m_dikte->updateGeometry();
    m_dikte->setEnabled(m.gereedschap() == Gereedschap::pen);
    // The button that toggles the popover has just been disabled and could no longer close it.
    if (m.gereedschap() != Gereedschap::pen && m_diktekeuze)
        m_diktekeuze->close();
    m_ongedaan->setEnabled(!m.terug().isEmpty());
    m_opnieuw->setEnabled(!m.vooruit().isEmpty());
    m_wisAlles->setEnabled(!m.streken().isEmpty());
    m_melding->setText(m.melding().value_or(QString()));
    m_melding->setStyleSheet(u"color: %1"_s.arg(Palet::rood().name()));
    m_melding->setVisible(m.melding().has_value());
    m_bewaarwiel->setVisible(m.bezig());
    // keyPressEvent looks at this same state, so it also keeps Return from starting a second
    // store.
    m_gereed->setEnabled(!m.bezig() && !m.geblokkeerd());
    // A drawing that was never read is only closed: "Gereed" would offer to store over it.
    m_gereed->setVisible(!m.onleesbaar());
    m_annuleer->setText(m.onleesbaar() ? u"Sluit"_s : u"Annuleer"_s);
    m_naam->setEnabled(!m.onleesbaar());
}

void Tekenblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    pasWerkbalkIn();
    // exchange sets the flag and hands back its old value, so showing the sheet again does not
    // load again and replace the strokes drawn since.
    if (!std::exchange(m_geladen, true)) {
        // The keys go to the drawing until the teacher clicks into the name.
        m_vlak->invoer()->setFocus();
        m_model->laadTekening();
    }
}

void Tekenblad::pasWerkbalkIn() {
    // On a small screen the tools show only their symbols; what is still short comes off the name
    // field, so that the buttons at the right stay in view.
    m_naam->setFixedWidth(naambreedte);
    // Brings the layout up to date now, so that the minimum read next counts the width just set.
    m_werkbalk->layout()->activate();
    const int tekort = m_werkbalk->layout()->minimumSize().width() - width();
    if (tekort <= 0)
        return;
    // The name field gives up what is lacking, but at most half its width: 50 short makes it 180
    // wide, 200 short stops at 115.
    const int breedte = std::max(naambreedte / 2, naambreedte - tekort);
    m_naam->setFixedWidth(breedte);
    // The bar's least width, as its short form measured it, is that much less now.
    m_werkbalk->setMinimumWidth(m_werkbalk->minimumWidth() - (naambreedte - breedte));
}

// A close the program asks for is not spontaneous and passes, even during a store.
void Tekenblad::closeEvent(QCloseEvent* gebeurtenis) {
    // While storing, only "Annuleer" (or Escape) ends the sheet, not the window's own close button.
    if (m_model->bezig() && gebeurtenis->spontaneous()) {
        gebeurtenis->ignore();
        return;
    }
    QDialog::closeEvent(gebeurtenis);
}

void Tekenblad::keyPressEvent(QKeyEvent* gebeurtenis) {
    // Return is "Gereed", as the default button of a sheet.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        if (m_gereed->isEnabled())
            m_gereed->click();
        // The key is also taken when "Gereed" is disabled, or QDialog would apply its own handling
        // of Return.
        return;
    }
    // Escape goes this way and ends in reject, just as "Annuleer" does.
    QDialog::keyPressEvent(gebeurtenis);
}

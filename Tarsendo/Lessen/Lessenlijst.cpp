/*
 * Shows a pupil's lessons as a sheet with one card per group of the model. The constructor builds
 * the fixed frame, and the first time the sheet is shown it starts the model's loading. Each
 * `gewijzigd` of the model then runs `werkBij()`, which picks the wheel, the empty text or the
 * cards, and makes the cards anew. The filter box and clicks on rows change only the model, and
 * their effect comes back along that same path.
 */
#include "Tarsendo/Lessen/Lessenlijst.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/LessenlijstModel.h"
#include "Tarsendo/Lessen/Lessenlijstrij.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int breedte = 620;
// Limits the column of cards, not the sheet. With margins of 22 on both sides the cards stop
// growing once the content is 720 + 44 = 764 wide.
constexpr int kaartbreedte = 720;

} // namespace

Lessenlijst::Lessenlijst(Administratie& administratie, const QString& leerlingId, QWidget* ouder,
                         Kalender kalender)
    : QDialog(ouder) {
    setObjectName(u"lessenlijst"_s);
    setWindowTitle(LessenlijstModel::titel);
    // A child of the sheet, so it is destroyed along with it.
    m_model = new LessenlijstModel(administratie, leerlingId, std::move(kalender), this);
    setMinimumWidth(breedte);
    Platform::vasteBladmaat(this, std::nullopt, LessenlijstModel::hoogte(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);
    setAutoFillBackground(true);
    // Changes only the window colour in a copy of the present palette; the other roles stay as
    // they were.
    QPalette palet = palette();
    palet.setColor(QPalette::Window, Palet::achtergrond());
    setPalette(palet);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    m_kop = new QWidget;
    m_kop->setObjectName(u"kop"_s);
    auto* kop = new QHBoxLayout(m_kop);
    kop->setContentsMargins(22, 18, 22, 6);
    kop->setSpacing(12);
    m_avatar = new LeerlingAvatar(&administratie, m_model->leerling(), 40);
    kop->addWidget(m_avatar, 0, Qt::AlignVCenter);
    auto* namen = new QVBoxLayout;
    namen->setSpacing(2);
    namen->addWidget(tekstlabel(LessenlijstModel::titel, Letters::systeem(19), Palet::primair()));
    m_naam = tekstlabel(m_model->naam(), Letters::callout(), Palet::secundair());
    m_naam->setObjectName(u"naam"_s);
    namen->addWidget(m_naam);
    kop->addLayout(namen);
    kop->addStretch(1);
    lagen->addWidget(m_kop);
    // Belongs to no layout, so it has to be given its size here and its place in `resizeEvent()`.
    m_sluit = new Sluitkruis([this] { reject(); }, this);
    m_sluit->setObjectName(u"sluit"_s);
    m_sluit->resize(m_sluit->sizeHint());

    // The wheel, the empty text and the cards take the same place between header and footer.
    // `werkBij()` leaves exactly one of them visible.
    m_wiel = new Draaiwiel;
    m_wiel->setObjectName(u"bezig"_s);
    lagen->addWidget(m_wiel, 1);
    m_leeg = new Placeholder(LessenlijstModel::leegtekst);
    m_leeg->setObjectName(u"leeg"_s);
    lagen->addWidget(m_leeg, 1);
    m_rol = rolvlak();
    m_rol->setObjectName(u"kaarten"_s);
    m_rol->setWidgetResizable(true);
    lagen->addWidget(m_rol, 1);

    m_filter = new QCheckBox(LessenlijstModel::filtertitel);
    m_filter->setObjectName(u"alleenIngevuld"_s);
    lagen->addWidget(new Bladvoet({m_filter}, {}));
    connect(m_filter, &QCheckBox::toggled, m_model, &LessenlijstModel::zetAlleenIngevuld);
    connect(m_model, &LessenlijstModel::gewijzigd, this, &Lessenlijst::werkBij);
    // Nothing is loaded at this point; this call puts the widgets in the model's starting state.
    werkBij();
}

// Returns at once, while the sheet stays open. Closing deletes it, so a caller that keeps the
// pointer must expect it to become invalid.
Lessenlijst* Lessenlijst::open(Administratie& administratie, const QString& leerlingId, QWidget* ouder) {
    auto* blad = new Lessenlijst(administratie, leerlingId, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // Qualified, because the static `open` of this class hides the one of `QDialog`.
    blad->QDialog::open();
    return blad;
}

Draaiwiel* Lessenlijst::wiel() const {
    return m_model->bezig() ? m_wiel : nullptr;
}

// `isHidden()` looks at the widget's own state, so the answer also holds while the sheet itself
// isn't on screen yet; `isVisible()` would be false then.
QScrollArea* Lessenlijst::rol() const {
    return m_rol->isHidden() ? nullptr : m_rol;
}

void Lessenlijst::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // A show event can come more than once, for instance after the window was minimised; the
    // lessons are loaded only the first time.
    if (m_begonnen)
        return;
    m_begonnen = true;
    // The task ends with the model when the sheet goes first.
    m_model->laad();
}

void Lessenlijst::resizeEvent(QResizeEvent* gebeurtenis) {
    QDialog::resizeEvent(gebeurtenis);
    // Keeps the cross 14 from the top and right edges: in a sheet 620 wide, a cross of 24 gets x =
    // 620 - 14 - 24 = 582. Raising it keeps it above the header, which covers the same corner.
    m_sluit->move(width() - 14 - m_sluit->width(), 14);
    m_sluit->raise();
}

void Lessenlijst::werkBij() {
    m_avatar->zetLeerling(m_model->leerling());
    zetTekst(m_naam, m_model->naam());
    // `toggled` is sent only when the state really changes, so setting the value the model already
    // has doesn't start another round.
    m_filter->setChecked(m_model->alleenIngevuld());

    const bool bezig = m_model->bezig();
    // Having no groups counts as empty only after loading; until then the wheel is shown.
    const bool leeg = !bezig && m_model->jaargroepen().isEmpty();
    m_wiel->setVisible(bezig);
    m_leeg->setVisible(leeg);
    m_rol->setVisible(!bezig && !leeg);
    // Cards made earlier stay in the hidden scroll area until there are new ones to replace them.
    if (bezig || leeg)
        return;
    // Read before the swap, because `setWidget()` puts the scroll bar back at the top.
    const int positie = m_rol->verticalScrollBar()->value();
    // Taken out first, since `setWidget()` would delete the old content immediately.
    if (QWidget* oud = m_rol->takeWidget()) {
        // Later: the click that folded a row is still being delivered to it.
        oud->hide();
        oud->deleteLater();
    }
    QWidget* inhoud = kaarten();
    m_rol->setWidget(inhoud);
    // A fold redraws the cards: the list stays where the teacher was reading.
    m_rol->verticalScrollBar()->setValue(positie);
}

// Returns a widget without a parent; the scroll area becomes its owner in `werkBij()`.
QWidget* Lessenlijst::kaarten() {
    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"inhoud"_s);
    auto* rij = new QHBoxLayout(inhoud);
    rij->setContentsMargins(22, 10, 22, 22);
    auto* kolom = new QWidget;
    kolom->setMaximumWidth(kaartbreedte);
    auto* stapel = new QVBoxLayout(kolom);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(22);
    // The rows' click functions hold this guarded pointer, so a click that arrives after the model
    // is gone does nothing.
    QPointer<LessenlijstModel> model(m_model);
    for (const LessenlijstModel::Jaargroep& groep : m_model->jaargroepen()) {
        Blokkaart* kaart = Blokkaart::metKolom(6);
        kaart->setObjectName(u"kaart:"_s + groep.id);
        QLabel* aantal = tekstlabel(LessenlijstModel::aantal(groep), Letters::callout(), Palet::secundair());
        aantal->setObjectName(u"aantal"_s);
        kaart->kolom()->addWidget(new Kaartkop(groep.titel, u"calendar"_s, aantal));
        // A group without lessons keeps its card and says so in a line; the list of rows below it
        // stays empty.
        if (groep.lessen.isEmpty()) {
            QLabel* geen = tekstlabel(LessenlijstModel::geenLessen, Letters::body(), Palet::tertiair());
            geen->setObjectName(u"geenLessen"_s);
            geen->setContentsMargins(0, 6, 0, 6);
            kaart->kolom()->addWidget(geen);
        }
        auto* rijen = new QVBoxLayout;
        rijen->setSpacing(0);
        bool eerste = true;
        for (const Les& les : groep.lessen) {
            // The function copies the lesson's id, because the reference `les` is valid only
            // during this loop and the click comes later.
            rijen->addWidget(new Lessenlijstrij(*m_model, les, groep.id, eerste, [model, id = les.id] {
                if (model)
                    model->klap(id);
            }));
            eerste = false;
        }
        kaart->kolom()->addLayout(rijen);
        stapel->addWidget(kaart);
    }
    stapel->addStretch(1);
    // The column takes the width first, up to its maximum; the stretch with factor 0 gets what
    // remains.
    rij->addWidget(kolom, 1);
    rij->addStretch(0);
    return inhoud;
}

/*
 * Shows the model's pupils and items as widgets and passes clicks, search text and column width
 * back to it. Each gewijzigd signal of the model runs werkBij, which refreshes the head, the pupil
 * column, the item rows and the separate windows in that order. The signal can come often, so the
 * building methods compare with what they showed last and rebuild only on a difference. Clicks on
 * an item row arrive through the event filter, which finds the item by the position stored on the
 * row.
 */
#include "Tarsendo/Materiaal/Leerlingmateriaalscherm.h"

#include "Geluid/Mediaspeler.h"
#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Bijlagen/Bijlageblad.h"
#include "Tarsendo/Bijlagen/Bijlagevensters.h"
#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"
#include "Tarsendo/Materiaal/LeerlingmateriaalschermModel.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Materiaalminiatuur.h"
#include "Tarsendo/Onderdelen/Materiaalrij.h"
#include "Tarsendo/Onderdelen/Materiaalstaart.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The property under which a row keeps its position in m_getoond. bouwStukken writes it and
// eventFilter reads it.
constexpr char stukEigenschap[] = "lesstuk";

// The scroll area becomes the owner of inhoud. The content follows the width of the view, which is
// why the horizontal bar can be off.
QScrollArea* schuifvlak(QWidget* inhoud) {
    auto* vlak = new QScrollArea;
    vlak->setFrameShape(QFrame::NoFrame);
    vlak->setWidgetResizable(true);
    vlak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vlak->setWidget(inhoud);
    vlak->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which switches the filling of the content's background on; otherwise
    // the screen's own background would not show through.
    inhoud->setAutoFillBackground(false);
    return vlak;
}

// A colour for a style sheet, its transparency kept.
QString css(const QColor& kleur) {
    // Qt style sheets take alpha as a whole number from 0 to 255 too, so half-transparent black
    // becomes "rgba(0, 0, 0, 128)".
    return u"rgba(%1, %2, %3, %4)"_s.arg(kleur.red()).arg(kleur.green()).arg(kleur.blue()).arg(kleur.alpha());
}

// The rule is tied to an object name, so the labels inside the frame do not get the background and
// border as well. The name must equal the frame's objectName, or nothing is drawn. For "wisvlak"
// with radius 10 and no rand the result ends in "border-radius: 10px; border: none; }".
QString vlakstijl(const QString& naam, const QColor& vlak, int straal, std::optional<QColor> rand = {}) {
    return u"#%1 { background: %2; border-radius: %3px; border: %4; }"_s.arg(
        naam, css(vlak), QString::number(straal), rand ? u"1px solid "_s + css(*rand) : u"none"_s);
}

} // namespace

// The model is a child of the screen and goes with it, so m_model is not deleted by hand. The
// signals are connected and werkBij is called at the very end, because werkBij uses the widgets
// made before it.
Leerlingmateriaalscherm::Leerlingmateriaalscherm(Administratie& administratie, Voorkeuren* voorkeuren,
                                                 std::unique_ptr<Speler> speler, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new LeerlingmateriaalschermModel(
          administratie, speler ? std::move(speler) : std::make_unique<Mediaspeler>(), voorkeuren, this)) {
    setObjectName(u"leerlingmateriaal"_s);
    setAutoFillBackground(true);
    setPalette(Palet::legVlak(this, Palet::achtergrond()));

    auto* lagen = new QHBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    auto* leerlingen = new QWidget;
    m_leerlingen = new QVBoxLayout(leerlingen);
    m_leerlingen->setContentsMargins(10, 10, 10, 10);
    m_leerlingen->setSpacing(2);
    // The stretch keeps the pupils at the top and stays the last item in the layout.
    // bouwLeerlingen counts on that: it clears down to one item and inserts in front of it.
    m_leerlingen->addStretch(1);
    QScrollArea* leerlingvlak = schuifvlak(leerlingen);
    leerlingvlak->setObjectName(u"leerlingen"_s);
    // The limits are the same constants with which the model clamps the width.
    m_kolom = new VersleepbareKolom(
        leerlingvlak, m_model->kolombreedte(), LeerlingmateriaalschermModel::kleinsteKolombreedte,
        LeerlingmateriaalschermModel::grootsteKolombreedte, VersleepbareKolom::Rand::trailing);
    lagen->addWidget(m_kolom);

    auto* rechts = new QWidget;
    auto* stapel = new QVBoxLayout(rechts);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(0);
    auto* kop = new QHBoxLayout;
    kop->setContentsMargins(20, 12, 20, 12);
    kop->setSpacing(10);
    m_titel =
        tekstlabel(QString(), Letters::stijl(Letters::Stijl::title3, QFont::DemiBold), Palet::primair());
    m_titel->setObjectName(u"titel"_s);
    kop->addWidget(m_titel, 1);
    m_draaiwiel = new Draaiwiel;
    m_draaiwiel->setObjectName(u"bezig"_s);
    kop->addWidget(m_draaiwiel);
    kop->addStretch(0);
    m_zoek = new Zoekpil(u"Zoek op naam"_s, false, false);
    m_zoek->setObjectName(u"zoek"_s);
    m_zoek->setMaximumWidth(220);
    kop->addWidget(m_zoek);
    stapel->addLayout(kop);
    auto* lijn = new QFrame;
    lijn->setFrameShape(QFrame::HLine);
    lijn->setFixedHeight(1);
    lijn->setStyleSheet(u"background: %1; border: none;"_s.arg(css(Palet::scheiding())));
    stapel->addWidget(lijn);

    auto* uitleg = new QFrame;
    uitleg->setObjectName(u"wisvlak"_s);
    uitleg->setStyleSheet(vlakstijl(u"wisvlak"_s, Palet::accentvlak(), 10));
    auto* uitleglagen = new QHBoxLayout(uitleg);
    uitleglagen->setContentsMargins(12, 12, 12, 12);
    uitleglagen->setSpacing(8);
    auto* symbool = new QLabel;
    symbool->setPixmap(
        Iconen::beeld(u"clock.badge.exclamationmark", Palet::accent(), 16, devicePixelRatioF()));
    symbool->setAlignment(Qt::AlignTop);
    uitleglagen->addWidget(symbool);
    // The notice is the same for all pupils, so it is set here once and werkBij leaves it alone.
    m_wisuitleg =
        tekstlabel(Lesstuk::wismelding, Letters::stijl(Letters::Stijl::callout), Palet::primair(), true);
    m_wisuitleg->setObjectName(u"wisuitleg"_s);
    uitleglagen->addWidget(m_wisuitleg, 1);
    auto* uitlegmarge = new QVBoxLayout;
    uitlegmarge->setContentsMargins(20, 16, 20, 0);
    uitlegmarge->addWidget(uitleg);
    stapel->addLayout(uitlegmarge);

    // The list is a lasting page of the stack. bouwStukken adds a second page when there is
    // nothing to list and takes it away again.
    m_inhoud = new QStackedWidget;
    auto* lijst = new QWidget;
    m_lijst = schuifvlak(lijst);
    m_lijst->setObjectName(u"stukken"_s);
    auto* lijstlagen = new QVBoxLayout(lijst);
    lijstlagen->setContentsMargins(20, 20, 20, 20);
    // Holds the card at the top; bouwStukken inserts the card at position 0, before this stretch.
    lijstlagen->addStretch(1);
    m_inhoud->addWidget(m_lijst);
    stapel->addWidget(m_inhoud, 1);
    lagen->addWidget(rechts, 1);

    connect(m_kolom, &VersleepbareKolom::breedteGewijzigd, m_model,
            &LeerlingmateriaalschermModel::zetKolombreedte);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, &LeerlingmateriaalschermModel::zetZoek);
    connect(m_model, &LeerlingmateriaalschermModel::gewijzigd, this, &Leerlingmateriaalscherm::werkBij);
    werkBij();
}

Leerlingmateriaalscherm::~Leerlingmateriaalscherm() = default;

void Leerlingmateriaalscherm::werkBij() {
    // After a drag the column already has the new width when the model's signal comes back, so it
    // is not set a second time.
    if (m_kolom->breedte() != m_model->kolombreedte())
        m_kolom->zetBreedte(m_model->kolombreedte());
    zetTekst(m_titel, m_model->titel());
    m_draaiwiel->setVisible(m_model->bezig());
    // While the user types, the field and the model agree and the field is left alone. Only a text
    // that differs is written into it.
    if (m_zoek->tekst() != m_model->zoek())
        m_zoek->zetTekst(m_model->zoek());
    bouwLeerlingen();
    bouwStukken();
    toonVensters();
}

// Rebuilds the whole column when anything a button shows has changed, and otherwise keeps the
// buttons as they are.
void Leerlingmateriaalscherm::bouwLeerlingen() {
    const QList<LeerlingmateriaalschermModel::Leerlingrij> rijen = m_model->leerlingen();
    QStringList vorm;
    // One string per pupil with all that the button shows: id, name, number of items, chosen or
    // not, and photo. A chosen pupil with three items gives id, name, "3", "1" and the photo, with
    // tabs between. Something new on the button must be added here too, or a change in it would
    // not reach the screen.
    for (const auto& rij : rijen)
        vorm.append(rij.leerling.id + u'\t' + rij.leerling.weergavenaam() + u'\t' +
                    QString::number(rij.aantal) + u'\t' + (rij.gekozen ? u"1"_s : u"0"_s) + u'\t' +
                    rij.leerling.foto.value_or(QString()));
    if (vorm == m_leerlingvorm)
        return;
    m_leerlingvorm = vorm;
    // takeAt hands over the layout item without deleting anything, so the button and its item are
    // both deleted here. The loop stops at one item, the stretch.
    while (m_leerlingen->count() > 1) {
        QLayoutItem* item = m_leerlingen->takeAt(0);
        delete item->widget();
        delete item;
    }
    for (qsizetype i = 0; i < rijen.size(); ++i) {
        const auto& rij = rijen.at(i);
        auto* knop = new QPushButton;
        knop->setObjectName(u"leerling:"_s + rij.leerling.id);
        knop->setFlat(true);
        knop->setCursor(Qt::PointingHandCursor);
        // The button has no text of its own, as the name is in a label inside it; this gives
        // screen readers something to read.
        knop->setAccessibleName(rij.leerling.weergavenaam());
        knop->setStyleSheet(u"QPushButton { background: %1; border: none; border-radius: 6px; }"_s.arg(
            rij.gekozen ? css(Palet::accentvlak()) : u"transparent"_s));
        auto* label = new QHBoxLayout(knop);
        label->setContentsMargins(8, 5, 8, 5);
        label->setSpacing(8);
        label->addWidget(new LeerlingAvatar(m_model->administratie(), rij.leerling, 24, rij.gekozen));
        Afkaplabel* naam =
            afkaplabel(rij.leerling.weergavenaam(), Letters::stijl(Letters::Stijl::body), Palet::primair());
        label->addWidget(naam, 1);
        label->addSpacing(4);
        QLabel* aantal =
            tekstlabel(QString::number(rij.aantal),
                       Letters::stijl(Letters::Stijl::caption, QFont::Normal, true), Palet::secundair());
        aantal->setObjectName(u"aantal"_s);
        label->addWidget(aantal);
        // A push button takes its size from its own text and icon, not from a layout inside it.
        // The avatar of 24 with margins of 5 above and below needs 34.
        knop->setMinimumHeight(34);
        // The id is copied, because rijen is gone by the time the button is clicked.
        connect(knop, &QPushButton::clicked, m_model,
                [m = m_model, id = rij.leerling.id] { m->kiesLeerling(id); });
        // Position i lies before the stretch, so the buttons keep the model's order.
        m_leerlingen->insertWidget(int(i), knop);
    }
}

// Works in three steps: the rows are rebuilt if items or subtitles changed, the durations are
// refreshed on each call, and the page with the empty text is swapped if its wording changed.
void Leerlingmateriaalscherm::bouwStukken() {
    const QList<Lesstuk> stukken = m_model->zichtbareStukken();
    const std::optional<QString> leegtekst = m_model->leegtekst();
    QStringList ondertitels;
    // The subtitles are compared apart from the items, since they also depend on the pupil's
    // enrolments this school year and can change while the items stay equal.
    for (const Lesstuk& stuk : stukken)
        ondertitels.append(m_model->ondertitel(stuk));
    // The player's position changes often: rows are made again only when what they show changed.
    if (stukken != m_getoond || ondertitels != m_ondertitels) {
        m_getoond = stukken;
        m_ondertitels = ondertitels;
        // Deleting the card deletes its rows and their duration labels, so the lists pointing to
        // them are emptied right after. m_getoond, m_rijen and m_duren run parallel: one index
        // means the same item in all three.
        delete m_kaart;
        m_kaart = nullptr;
        m_rijen.clear();
        m_duren.clear();
        // Without items there is no card, and the empty m_duren makes the loop over the durations
        // do nothing.
        if (!stukken.isEmpty()) {
            m_kaart = new QFrame;
            m_kaart->setObjectName(u"kaart"_s);
            m_kaart->setStyleSheet(vlakstijl(u"kaart"_s, Palet::kaartvlak(), 12, Palet::randlijn()));
            auto* kaartlagen = new QVBoxLayout(m_kaart);
            kaartlagen->setContentsMargins(1, 4, 1, 4);
            kaartlagen->setSpacing(0);
            for (qsizetype i = 0; i < stukken.size(); ++i) {
                const Lesstuk& stuk = stukken.at(i);
                // The item is captured by value, since the list it comes from is local to this
                // method and the menu is filled later.
                auto* rechts = new Materiaalstaart([this, stuk](QMenu* menu) { vulMenu(menu, stuk); });
                m_duren.append(rechts->duur());
                auto* rij = new Materiaalrij(
                    stuk.weergavenaam(), ondertitels.at(i), i == 0,
                    LeerlingmateriaalschermModel::isGeluid(stuk) ? u"Afspelen"_s : u"Openen"_s, std::nullopt,
                    new Materiaalminiatuur(*m_model->administratie(), stuk.alsMateriaalstuk(), QSize(30, 30),
                                           stuk.lesId),
                    rechts);
                rij->setObjectName(u"stuk:"_s + stuk.id());
                rij->setProperty(stukEigenschap, QVariant::fromValue(i));
                rij->setCursor(Qt::PointingHandCursor);
                // Clicks and context menu requests on the row are handled in this screen's
                // eventFilter.
                rij->installEventFilter(this);
                kaartlagen->addWidget(rij);
                m_rijen.append(rij);
            }
            // The constructor gave this widget a QVBoxLayout, so the cast holds; changing the
            // layout there means changing it here.
            auto* lagen = static_cast<QVBoxLayout*>(m_lijst->widget()->layout());
            lagen->insertWidget(0, m_kaart);
        }
    }
    // Runs on each call, because a playing recording shows its position instead of its length.
    // Only the text of the label changes and the row stays. Items without a duration text have
    // their label hidden.
    for (qsizetype i = 0; i < m_duren.size(); ++i) {
        const std::optional<QString> tekst = m_model->duurtekst(m_getoond.at(i));
        m_duren.at(i)->setText(tekst.value_or(QString()));
        m_duren.at(i)->setVisible(tekst.has_value());
    }
    // Compares the wanted text with the shown one, where no page counts as no text. Going from the
    // text for no material to the one for nothing found is a difference too, and then the old page
    // makes way for a new one.
    if (leegtekst != (m_leeg ? std::optional(m_leegtekst) : std::nullopt)) {
        if (m_leeg) {
            // removeWidget leaves the page alive as a child, so it is deleted separately.
            m_inhoud->removeWidget(m_leeg);
            delete m_leeg;
            m_leeg = nullptr;
        }
        if (leegtekst) {
            m_leeg = new Placeholder(*leegtekst, u"person.crop.rectangle.stack"_s);
            m_leeg->setObjectName(u"leeg"_s);
            m_leegtekst = *leegtekst;
            m_inhoud->addWidget(m_leeg);
        }
    }
    // The rows and the empty text are pages of one stack, so one of them is in view at a time.
    m_inhoud->setCurrentWidget(m_leeg ? static_cast<QWidget*>(m_leeg) : m_lijst);
}

// The menu belongs to ouder. A caller that wants it gone sooner must arrange that, as eventFilter
// does with WA_DeleteOnClose.
QMenu* Leerlingmateriaalscherm::maakMenu(const Lesstuk& stuk, QWidget* ouder) {
    auto* menu = new QMenu(ouder);
    vulMenu(menu, stuk);
    return menu;
}

// Serves both the menu in a row's tail and the one from maakMenu. It may get a menu that was
// filled before, so it starts by emptying it.
void Leerlingmateriaalscherm::vulMenu(QMenu* menu, const Lesstuk& stuk) {
    menu->clear();
    // clear removes the actions, but a submenu is a child widget and stays behind. Without this
    // line each refill would leave another old submenu in the menu.
    qDeleteAll(menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    menu->setObjectName(u"stukmenu"_s);
    // The actions hold a weak pointer and their own copy of the item, so they do not depend on the
    // row still being there.
    QPointer<LeerlingmateriaalschermModel> m(m_model);
    QAction* eerste = menu->addAction(m_model->activeertekst(stuk), m_model, [m, stuk] {
        if (m)
            m->activeer(stuk);
    });
    eerste->setObjectName(u"activeer"_s);
    QAction* download = menu->addAction(u"Downloaden\u2026"_s, this, [this, stuk] { downloaden(stuk); });
    download->setObjectName(u"downloaden"_s);
    menu->addSeparator();
    QMenu* lessen = menu->addMenu(u"Toevoegen aan een les"_s);
    lessen->setObjectName(u"lessen"_s);
    const QList<Lesdag> dagen = m_model->lesdagen(stuk);
    // A greyed line tells why there is nothing to choose, instead of an empty submenu.
    if (dagen.isEmpty())
        lessen->addAction(LeerlingmateriaalschermModel::geenLessen)->setEnabled(false);
    for (const Lesdag& dag : dagen)
        lessen->addAction(menutekst(m_model->lesdagtitel(dag)), m_model, [m, stuk, dag] {
            if (m)
                m->voegToeAanLes(stuk, dag);
        });
    QAction* kopie = menu->addAction(u"Kopiëren naar Eigen materiaal"_s, m_model, [m, stuk] {
        if (m)
            m->kopieerNaarEigenMateriaal(stuk);
    });
    kopie->setObjectName(u"kopieer"_s);
}

// The place is asked first. The model starts saving when a path comes back; without a path nothing
// happens.
void Leerlingmateriaalscherm::downloaden(const Lesstuk& stuk) {
    Bestandsvenster::openBewaarlocatie(this, stuk.bestandsnaam(), m_model,
                                       [model = m_model, stuk](const std::optional<QString>& pad) {
                                           if (pad)
                                               model->downloaden(stuk, *pad);
                                       });
}

// Brings the open windows in line with the model. It runs on each change, so a window that is
// already open must be left standing.
void Leerlingmateriaalscherm::toonVensters() {
    Bijlagevensters::toonMelding(this, m_melding, m_model->melding(), [m = QPointer(m_model)] {
        if (m)
            m->sluitMelding();
    });
    // May be empty; then no path is passed and the attachment is an empty one.
    const auto& bekijken = m_model->bekijken();
    Bijlagevensters::toonVoorbeeld(this, m_voorbeeld, bekijken ? std::optional(bekijken->pad) : std::nullopt,
                                   bekijken ? bekijken->vorm : Les::Bijlage{}, [m = QPointer(m_model)] {
                                       if (m)
                                           m->sluitBekijken();
                                   });
    const std::optional<Lesstuk>& vergroot = m_model->vergroot();
    // Closing the sheet makes it send finished, which calls sluitVergroot. The model's value is
    // already empty then, so that call returns without a new signal and the circle ends.
    if (!vergroot) {
        if (m_vergroot)
            m_vergroot->close();
        return;
    }
    // One sheet at a time, and only for an item that is an attachment, since its content is
    // dereferenced below.
    if (m_vergroot || !vergroot->inhoud.alsBijlage() || !m_model->administratie())
        return;
    auto* blad =
        new Bijlageblad(*m_model->administratie(), vergroot->lesId, *vergroot->inhoud.alsBijlage(), window());
    // The sheet deletes itself on closing and the QPointer m_vergroot then becomes null, which
    // makes room for the next one.
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    m_vergroot = blad;
    // When the user closes the sheet the model must forget the picture, or the next werkBij would
    // open it again.
    connect(blad, &QDialog::finished, m_model, &LeerlingmateriaalschermModel::sluitVergroot);
    // open returns at once, so werkBij does not wait for the sheet to close.
    blad->open();
}

// Playback stops when the screen goes out of view. A hide event can also come when the window is
// minimised.
void Leerlingmateriaalscherm::hideEvent(QHideEvent* gebeurtenis) {
    QWidget::hideEvent(gebeurtenis);
    m_model->stopSpeler();
}

// Handles a left click and a context menu request on the item rows. Other events return false and
// reach the row as usual.
bool Leerlingmateriaalscherm::eventFilter(QObject* ding, QEvent* gebeurtenis) {
    auto* rij = qobject_cast<Materiaalrij*>(ding);
    if (!rij || !m_rijen.contains(rij))
        return QWidget::eventFilter(ding, gebeurtenis);
    const qsizetype plek = rij->property(stukEigenschap).toLongLong();
    if (plek < 0 || plek >= m_getoond.size())
        return false;
    // A copy, not a reference: activeer can emit gewijzigd, and werkBij may then replace m_getoond
    // while the item is still in use.
    const Lesstuk stuk = m_getoond.at(plek);
    if (gebeurtenis->type() == QEvent::MouseButtonRelease) {
        auto* muis = static_cast<QMouseEvent*>(gebeurtenis);
        // The release must fall inside the row, so pressing and then moving off the row cancels
        // the click, as with a button.
        if (muis->button() == Qt::LeftButton && rij->rect().contains(muis->position().toPoint())) {
            m_model->activeer(stuk);
            return true;
        }
    } else if (gebeurtenis->type() == QEvent::ContextMenu) {
        auto* vraag = static_cast<QContextMenuEvent*>(gebeurtenis);
        // Built anew for each request and deleted on closing; popup returns at once, so the menu
        // cannot be a local variable.
        QMenu* menu = maakMenu(stuk, this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(vraag->globalPos());
        return true;
    }
    return false;
}

/*
 * Builds and drives the screen of one pupil: a fixed header, scrolling cards, a pinned bar and a
 * right column that slides. The widget keeps little state of its own: input goes to
 * LeerlingficheModel, and the model's gewijzigd signal brings control back to toon, which reads
 * the model and updates the parts. The card width goes the other way, measured in eventFilter so
 * the model can choose between stacked and side-by-side cards. Loading and the watch on the window
 * start in showEvent, not in the constructor. inVenster ties a record to the main window's model
 * through callbacks that hold that model weakly.
 */
#include "Tarsendo/Leerlingen/Leerlingfiche.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Inschrijvingen/Inschrijvingenblok.h"
#include "Tarsendo/Leerlingen/Contactblok.h"
#include "Tarsendo/Leerlingen/Fichebalk.h"
#include "Tarsendo/Leerlingen/Fichekop.h"
#include "Tarsendo/Leerlingen/Fichevoorraad.h"
#include "Tarsendo/Leerlingen/Kenmerkenblok.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Leerlingen/NieuwKenmerk.h"
#include "Tarsendo/Leerlingen/Notitieblok.h"
#include "Tarsendo/Leerlingen/Persoonlijkblok.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkolommen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Repertoire/Repertoireoverzicht.h"
#include "Tarsendo/Toonmomenten/Toonmomentenblok.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using Rechterkolom = LeerlingficheModel::Rechterkolom;

namespace {

// Used twice: as the layout margin on both sides of the cards, and in eventFilter, which takes it
// off again to get the inner width. The two must stay the same value.
constexpr int zijmarge = 26;

// The notice above the cards of an archived pupil, on a framed rounded box.
class Archiefmelding : public QWidget {
public:
    explicit Archiefmelding(QWidget* ouder = nullptr) : QWidget(ouder) {
        setObjectName(u"archiefmelding"_s);
        auto* lagen = new QHBoxLayout(this);
        lagen->setContentsMargins(14, 10, 14, 10);
        lagen->setSpacing(8);
        // The icon is as tall as one line of body text, so with the top alignment below it sits
        // beside the first line when the message wraps.
        const int maat = int(std::round(QFontMetricsF(Letters::body()).height()));
        auto* symbool = new QLabel;
        symbool->setPixmap(Iconen::beeld(u"archivebox", Palet::secundair(), maat, devicePixelRatioF()));
        lagen->addWidget(symbool, 0, Qt::AlignTop);
        m_tekst =
            tekstlabel(LeerlingficheModel::gearchiveerdmelding, Letters::body(), Palet::secundair(), true);
        lagen->addWidget(m_tekst, 1);
    }

    QLabel* tekst() const { return m_tekst; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        QPainterPath vorm;
        // Half a pixel inwards on each side puts the centre of the 1-pixel pen in the middle of a
        // pixel row. On the bare rectangle half of the line would fall outside the widget and be
        // cut off.
        vorm.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 11, 11);
        schilder.fillPath(vorm, Palet::tweedevlak());
        schilder.setPen(QPen(Palet::randlijn(), 1));
        schilder.drawPath(vorm);
    }

private:
    QLabel* m_tekst;
};

} // namespace

// Builds the parts from top to bottom, connects the model and ends with one call of toon, since
// the model reports changes only. The model and the deletion question are children of this widget,
// so Qt deletes them after the destructor body has run.
Leerlingfiche::Leerlingfiche(Administratie& administratie, const Leerling& leerling,
                             LeerlingficheModel::Acties acties, Voorkeuren* voorkeuren, Werkplek* werkplek,
                             QWidget* ouder, const Klok& klok, Wekker& wekker)
    : QWidget(ouder)
    , m_model(new LeerlingficheModel(administratie, leerling, std::move(acties), voorkeuren, werkplek, klok,
                                     wekker, this))
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"leerlingfiche"_s);
    Leerlingkopie& kopie = m_model->kopie();
    // The lambdas below capture this plain pointer. The blocks that hold them are children of this
    // widget, as the model is.
    LeerlingficheModel* model = m_model;

    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);

    // The main column: the fixed header, the scrolling cards, the bar pinned below.
    auto* hoofd = new QWidget;
    auto* kolom = new QVBoxLayout(hoofd);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    m_kop = new Fichekop(*m_model, hoofd);
    kolom->addWidget(m_kop);

    auto* rol = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* papier = new QWidget;
    Palet::legPapier(papier);
    auto* breed = new QHBoxLayout(papier);
    breed->setContentsMargins(0, 0, 0, 0);
    breed->setSpacing(0);
    m_kaartvlak = new QWidget;
    m_kaartvlak->setObjectName(u"kaartvlak"_s);
    // Past this width the card area stops growing and the stretch added after it takes the rest,
    // so on a wide window the cards stay at the leading edge with empty paper beside them.
    m_kaartvlak->setMaximumWidth(LeerlingficheModel::grootsteBreedte);
    // The card area reports its own resizes here. The width of the whole record would not do,
    // because the right column and the maximum width also decide how much is left for the cards.
    m_kaartvlak->installEventFilter(this);
    auto* kaarten = new QVBoxLayout(m_kaartvlak);
    kaarten->setContentsMargins(zijmarge, 4, zijmarge, 26);
    kaarten->setSpacing(14);
    breed->addWidget(m_kaartvlak, 1);
    breed->addStretch(0);

    m_archief = new Archiefmelding;
    kaarten->addWidget(m_archief);

    auto* kenmerken = new Kenmerkenblok(
        kopie, [this] { nieuwKenmerk(); },
        [model](Verwijdering v) { model->vraagVerwijdering(std::move(v)); }, nullptr, klok);
    // The first list is the left column, the second the right one. The starting arrangement
    // follows the model's assumed width of 900; the first resize corrects it.
    m_kolommen =
        new Kaartkolommen(m_model->kaartenNaastElkaar(),
                          {new Blokkaart(new Persoonlijkblok(kopie)), new Blokkaart(new Notitieblok(kopie))},
                          {new Blokkaart(new Contactblok(kopie, &administratie)), new Blokkaart(kenmerken)});
    kaarten->addWidget(m_kolommen);

    // The block reads and sets the chosen year through the model, so it holds no year of its own
    // that could differ from what the window keeps for all records.
    m_inschrijvingen = new Inschrijvingenblok(
        administratie, leerling.id, [model] { return model->gekozenJaar(); },
        [model](const std::optional<Schooljaar>& jaar) { model->zetGekozenJaar(jaar); },
        m_model->sleepsoort(), {}, nullptr, klok);
    kaarten->addWidget(new Blokkaart(m_inschrijvingen));
    // Without the application's preferences (a record shown on its own) the filter lives as long as it.
    Voorkeuren& filtervoorkeuren = voorkeuren ? *voorkeuren : *new Geheugenvoorkeuren(this);
    m_repertoire = new Repertoireoverzicht(
        administratie, filtervoorkeuren, leerling.id, m_model->eerste(),
        m_model->zichtbareRechterkolom() == LeerlingficheModel::Rechterkolom::bibliotheek, std::nullopt, {},
        true, std::nullopt, Repertoireoverzicht::Plaats::fiche);
    kaarten->addWidget(m_repertoire);
    kaarten->addWidget(new Blokkaart(new Toonmomentenblok(administratie, leerling.id, std::nullopt)));
    kaarten->addStretch(1);
    // The paper goes into the scroll area only now that its layout is filled: QScrollArea wants
    // the layout in place before setWidget.
    rol->setWidget(papier);
    kolom->addWidget(rol, 1);

    m_balk = new Fichebalk(*m_model, hoofd);
    kolom->addWidget(m_balk);
    rij->addWidget(hoofd, 1);

    // The right column, its width dragged by its leading edge and kept for every record.
    m_voorraad = new Fichevoorraad(*m_model);
    m_rechts =
        new VersleepbareKolom(m_voorraad, m_model->voorraadbreedte(), LeerlingficheModel::kleinsteVoorraad,
                              LeerlingficheModel::grootsteVoorraad, VersleepbareKolom::Rand::leading);
    m_rechts->setObjectName(u"rechterkolom"_s);
    // A dragged width goes to the model, which limits and stores it. The change comes back through
    // gewijzigd to toon, where it is compared before it is applied.
    connect(m_rechts, &VersleepbareKolom::breedteGewijzigd, m_model, &LeerlingficheModel::zetVoorraadbreedte);
    m_rechts->hide(); // until the model allows it
    rij->addWidget(m_rechts);

    connect(m_model, &LeerlingficheModel::gewijzigd, this, &Leerlingfiche::toon);
    connect(m_model, &LeerlingficheModel::verwijderingGevraagd, m_vraag,
            [this](const Verwijdering& v) { m_vraag->vraag(v); });
    // The widget is not visible yet, so a column that should be open appears at once here, without
    // a slide.
    toon();
}

// What waits for the quiet second is saved while the sheet is whole, and the store's change that
// follows no longer rebuilds a sheet on its way out (the model, a child, goes after this body).
Leerlingfiche::~Leerlingfiche() {
    // Cuts only the connections from the model to this widget; the model itself still works, which
    // the save on the next line needs.
    disconnect(m_model, nullptr, this, nullptr);
    m_model->bewaarNu();
}

// Brings the parts in line with the model. It runs after every gewijzigd, whatever the cause, so
// each step must be harmless when nothing has changed for it.
void Leerlingfiche::toon() {
    LeerlingficheModel* model = m_model;
    m_archief->setVisible(m_model->toontArchiefmelding());
    m_kolommen->zetNaastElkaar(m_model->kaartenNaastElkaar());
    m_inschrijvingen->volgGekozenJaar();
    m_inschrijvingen->zetSleepsoort(m_model->sleepsoort());
    const bool links = m_model->biedtVoorraadlinks();
    // An empty function means that no link is offered. That is the case while the column is
    // already open or not allowed for this pupil.
    m_inschrijvingen->zetOpenVoorraad(
        links ? Inschrijvingenblok::OpenVoorraad([model](Rechterkolom kolom) { model->openVoorraad(kolom); })
              : Inschrijvingenblok::OpenVoorraad());
    m_repertoire->zetToonBibliotheek(links ? std::function<void()>([model] { model->toonBibliotheek(); })
                                           : std::function<void()>());
    m_repertoire->zetAanvaardt(m_model->zichtbareRechterkolom() ==
                               LeerlingficheModel::Rechterkolom::bibliotheek);
    m_repertoire->model().zetInschrijving(m_model->eerste());
    // While a slide exists, its steps set the width and this line would disturb them. The slide's
    // end handler applies the model's width instead, so a change made meanwhile is not lost.
    if (m_rechts->breedte() != m_model->voorraadbreedte() && !m_schuif)
        m_rechts->zetBreedte(m_model->voorraadbreedte());
    schuifRechterkolom(m_model->zichtbareRechterkolom().has_value());
}

void Leerlingfiche::schuifRechterkolom(bool zichtbaar) {
    // toon calls this on every change, so without this check each edit in a card would start the
    // slide again.
    if (zichtbaar == m_rechtsZichtbaar)
        return;
    m_rechtsZichtbaar = zichtbaar;
    // Stopping a slide halfway does not emit finished, so the end handler of the old direction
    // cannot hide or show the column after the new slide has begun.
    if (m_schuif)
        m_schuif->stop();
    const int volle = m_rechts->minimumWidth(); // the column's own width, handle included
    // Off screen there is nothing to animate: the column is switched directly and keeps its width.
    if (!isVisible()) {
        m_rechts->setVisible(zichtbaar);
        return;
    }
    // A critically damped spring of a quarter second comes to rest like an ease-out curve.
    auto* schuif = new QVariantAnimation(this);
    // The animation deletes itself when it stops. m_schuif is a QPointer and becomes null by then,
    // which is how toon sees that the width may be set again.
    m_schuif = schuif;
    schuif->setDuration(250);
    schuif->setEasingCurve(QEasingCurve::OutCubic);
    schuif->setStartValue(zichtbaar ? 0 : m_rechts->width());
    schuif->setEndValue(zichtbaar ? volle : 0);
    // The starting width is set before the column is shown; otherwise an opening column could be
    // laid out at full width first and then jump to 0.
    m_rechts->setFixedWidth(schuif->startValue().toInt());
    m_rechts->setVisible(true);
    connect(schuif, &QVariantAnimation::valueChanged, m_rechts,
            [rechts = m_rechts](const QVariant& breedte) { rechts->setFixedWidth(breedte.toInt()); });
    connect(schuif, &QVariantAnimation::finished, this, [this, zichtbaar] {
        // After sliding out, the column is fixed at width 0. Its real width is put back before it
        // is hidden, because the next slide in reads minimumWidth as its end value.
        m_rechts->zetBreedte(m_model->voorraadbreedte());
        m_rechts->setVisible(zichtbaar);
    });
    schuif->start(QAbstractAnimation::DeleteWhenStopped);
}

void Leerlingfiche::nieuwKenmerk() {
    // The sheet's answer comes later, so the callback holds the model weakly and drops the new
    // characteristic when the record has gone by then.
    NieuwKenmerk::open(this, [model = QPointer(m_model)](const Kenmerk& kenmerk) {
        if (model)
            model->voegKenmerkToe(kenmerk);
    });
}

void Leerlingfiche::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // Spontaneous show events come from the window system, such as a restored window. They are no
    // new appearance of the record.
    if (gebeurtenis->spontaneous())
        return;
    // The earlier school years are read after the first drawing: the record shows at once and its
    // history follows, instead of the window waiting for both.
    QMetaObject::invokeMethod(
        this, [this] { m_model->begin(); }, Qt::QueuedConnection);
    if (!m_gevolgd) {
        // Saves at once when the window hides or stops being active.
        m_gevolgd = true;
        // Only now is the record placed in its window. In the constructor, without a parent,
        // window() would return the record itself.
        m_model->volg(window());
    }
}

// Passes the inner card width to the model. The margins belong to the layout and not to
// contentsRect, so they are subtracted: an area 752 wide gives 752 - 52 = 700 and side-by-side
// cards, while 751 gives 699 and stacked ones. The event itself goes on as usual.
bool Leerlingfiche::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == m_kaartvlak && gebeurtenis->type() == QEvent::Resize)
        m_model->zetFichebreedte(m_kaartvlak->contentsRect().width() - 2 * zijmarge);
    return QWidget::eventFilter(object, gebeurtenis);
}

QWidget* Leerlingfiche::inVenster(Administratie& administratie, HoofdSchermModel& model,
                                  const QString& leerlingId, Voorkeuren* voorkeuren, Werkplek* werkplek) {
    const std::optional<Leerling> leerling = administratie.leerlingMetId(leerlingId);
    // An unknown id gives an empty widget, so the caller gets something to place in either case.
    // Neither this widget nor the record has a parent yet.
    if (!leerling)
        return new QWidget;
    // The callbacks below are stored in the record and may run when the window's model is gone.
    // Each one tests this pointer first and then does nothing or returns no value.
    QPointer<HoofdSchermModel> m(&model);
    LeerlingficheModel::Acties acties{
        .naarLesweergave =
            [m](const Inschrijving& inschrijving, const std::optional<QDateTime>& datum) {
                if (m)
                    m->naarLesweergave(inschrijving, datum);
            },
        .naarBibliotheek =
            [m] {
                if (m)
                    m->zetKeuze(Zijbalkkeuze::bibliotheek);
            },
        .sluitFiche =
            [m] {
                if (m)
                    m->wijzig([](HoofdSchermModel::Stand& s) { s.geselecteerdeLeerlingen.clear(); });
            },
        .buur = [m](qint64 stap) { return m ? m->buur(stap) : std::nullopt; },
        // The neighbour of the list shown, so the window stays on that list.
        .naarBuur =
            [m](const QString& id) {
                // Replaces the whole selection by this one pupil, so the window moves on to the
                // neighbour's record.
                if (m)
                    m->wijzig([id](HoofdSchermModel::Stand& s) { s.geselecteerdeLeerlingen = {id}; });
            },
        .gekozenJaar = [m] { return m ? m->stand().gekozenJaar : std::nullopt; },
        .zetGekozenJaar =
            [m](const std::optional<Schooljaar>& jaar) {
                if (m)
                    m->wijzig([jaar](HoofdSchermModel::Stand& s) { s.gekozenJaar = jaar; });
            },
    };
    auto* fiche = new Leerlingfiche(administratie, *leerling, std::move(acties), voorkeuren, werkplek);
    LeerlingficheModel* fichemodel = &fiche->model();
    QObject::connect(&model, &HoofdSchermModel::gewijzigd, fichemodel, &LeerlingficheModel::vensterGewijzigd);
    // The lambdas below outlive this call, so they need their own copy of the id and not the
    // reference that was passed in.
    const QString sleutel = leerlingId;
    // The window shows the record's title and subtitle, and its column button while it may show.
    const auto bijdrage = [m, sleutel, zwak = QPointer(fichemodel)] {
        if (!m || !zwak)
            return;
        HoofdSchermModel::Detailbijdrage b{zwak->titel(), zwak->ondertitel(), std::nullopt};
        // Without permission for the column, the button stays nullopt and the toolbar shows none
        // for this record.
        if (zwak->kanVoorraadTonen()) {
            HoofdSchermModel::Werkbalkknop k;
            k.titel = LeerlingficheModel::voorraadknop;
            k.symbool = u"sidebar.right"_s;
            k.hulp = zwak->voorraadhulp();
            // The window's model receives this action, so it holds the record weakly as well.
            k.actie = [zwak] {
                if (zwak)
                    zwak->wisselVoorraad();
            };
            b.knop = k;
        }
        m->zetDetailbijdrage(sleutel, b);
    };
    QObject::connect(fichemodel, &LeerlingficheModel::gewijzigd, fichemodel, bijdrage);
    // Withdraws the contribution under this pupil's key when the record goes, so its title and
    // button do not stay behind.
    QObject::connect(fiche, &QObject::destroyed, &model, [m, sleutel] {
        if (m)
            m->zetDetailbijdrage(sleutel, std::nullopt);
    });
    // The first contribution is made by hand, because gewijzigd is emitted only at a later change.
    bijdrage();
    return fiche;
}

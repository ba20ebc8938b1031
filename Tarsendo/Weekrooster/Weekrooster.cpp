/*
 * Lays out the timetable screen and keeps it equal to WeekroosterModel. Controls only call the
 * model's setters; its `gewijzigd` signal then runs `toon`, which refreshes the bar, notice,
 * columns, deletion question and hour sheet from the model. Sizes take a separate path: a resize
 * of the scroll area's viewport runs `pasMatenAan`, which hands one set of measures to the header,
 * time column and day columns. `bouw` must create every widget before the first `toon`, as that
 * touches nearly all of them without null checks.
 */
#include "Tarsendo/Weekrooster/Weekrooster.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Lesmomentbalk.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Meldinglaag.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Weekrooster/Dagkolom.h"
#include "Tarsendo/Weekrooster/Lesuurblad.h"
#include "Tarsendo/Weekrooster/Roosterafdrukknop.h"
#include "Tarsendo/Weekrooster/Roosterkeuzepil.h"
#include "Tarsendo/Weekrooster/Roosterkop.h"
#include "Tarsendo/Weekrooster/Tijdkolom.h"
#include "Tarsendo/Weekrooster/Uurplaatsing.h"
#include "Tarsendo/Weekrooster/Vakvraag.h"
#include "Tarsendo/Weekrooster/WeekroosterModel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QVariant alsWaarde(const std::optional<QString>& id) {
    return id ? QVariant(*id) : QVariant();
}

// Both an invalid value and an empty string mean "no choice"; only a non-empty id comes through.
// The "Alle" entry carries an invalid QVariant and so lifts the branch filter.
std::optional<QString> alsId(const QVariant& waarde) {
    return waarde.isValid() && !waarde.toString().isEmpty() ? std::optional(waarde.toString()) : std::nullopt;
}

// A line in the line colour, `breedte` × `hoogte` points.
QWidget* lijn(int breedte, int hoogte) {
    auto* lijn = new QWidget;
    // A `breedte` of 0 leaves the width to the layout: `lijn(0, 1)` spans the window under the
    // bar, `lijn(1, 18)` is the short upright divider in it.
    if (breedte > 0)
        lijn->setFixedWidth(breedte);
    lijn->setFixedHeight(hoogte);
    // A plain child widget does not fill itself with its palette's Window colour unless this is
    // on; without it the line would not show.
    lijn->setAutoFillBackground(true);
    QPalette palet = lijn->palette();
    palet.setColor(QPalette::Window, Palet::randlijn());
    lijn->setPalette(palet);
    return lijn;
}

// The least width of a pill that cuts its text off: its title's start, the "…" and the chevron.
constexpr int kleinstePil = 90;

} // namespace

// Makes a model of its own, a child of this widget that goes with it.
Weekrooster::Weekrooster(Administratie& administratie, QWidget* ouder, Voorkeuren* voorkeuren)
    : QWidget(ouder), m_model(new WeekroosterModel(administratie, this)), m_voorkeuren(voorkeuren) {
    bouw();
}

// Borrows the model: no parent is set, so it is not deleted here.
Weekrooster::Weekrooster(WeekroosterModel& model, QWidget* ouder, Voorkeuren* voorkeuren)
    : QWidget(ouder), m_model(&model), m_voorkeuren(voorkeuren) {
    bouw();
}

void Weekrooster::bouw() {
    setObjectName(u"weekrooster"_s);
    Palet::legPapier(this);
    // One queue of subject questions for the whole grid: a block is rebuilt when its hour changes,
    // its questions must not go with it.
    m_plaatsing = new Uurplaatsing(m_model->administratie(), this);
    // The callback guards the model with a QPointer, since a model owned by this widget is its
    // child just like Vakvraag and may be destroyed before it.
    QPointer<WeekroosterModel> model(m_model);
    m_vakvraag = new Vakvraag(*m_plaatsing, this, [model](const std::optional<QString>& melding) {
        if (model)
            model->zetMelding(melding);
    });
    m_vraag = new Verwijderingsvraag(this);
    // Once `m_vraag` holds no deletion the model must drop its own too, or the next `toon` would
    // ask the same one again. The second test spares a needless `gewijzigd`, and with it a full
    // refresh, when the model has none.
    connect(m_vraag, &Verwijderingsvraag::gewijzigd, this, [this] {
        if (!m_vraag->verwijdering() && m_model->verwijdering())
            m_model->zetVerwijdering(std::nullopt);
    });

    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins({});
    geheel->setSpacing(0);
    geheel->addWidget(bouwBalk());
    geheel->addWidget(lijn(0, 1));
    m_midden = new QStackedWidget;
    m_leeg = new Placeholder(WeekroosterModel::leegTekst);
    m_leeg->setObjectName(u"leeg"_s);
    m_midden->addWidget(m_leeg);
    // `bouwRooster` passes `*m_plaatsing` to each day column, so this must come after
    // `m_plaatsing` is made.
    m_midden->addWidget(bouwRooster());
    geheel->addWidget(m_midden, 1);
    geheel->addWidget(new Lesmomentbalk(new Roosterafdrukknop(*m_model), true));

    connect(m_model, &WeekroosterModel::gewijzigd, this, &Weekrooster::toon);
    // The model does not pass on changes of students, so the screen listens to the store for these
    // itself.
    connect(&m_model->administratie(), &Administratie::leerlingenGewijzigd, this, &Weekrooster::toon);
    toon();
}

QWidget* Weekrooster::bouwBalk() {
    auto* balk = new QWidget;
    balk->setObjectName(u"filterbalk"_s);
    auto* rij = new QHBoxLayout(balk);
    rij->setContentsMargins(14, 8, 14, 8);
    rij->setSpacing(6);

    m_academiefilter = new Academiefilter(&m_model->administratie(), m_model->filter());
    connect(m_academiefilter, &Academiefilter::academieGekozen, this,
            [this](const std::optional<QString>& id) { m_model->zetFilter(id); });
    rij->addWidget(m_academiefilter);

    // The pills start without choices; `toon` fills them from the model.
    m_vestigingpil = new Filterpil(WeekroosterModel::vestigingTitel, QVariant(), QVariant(), {});
    m_vestigingpil->setObjectName(u"vestigingfilter"_s);
    connect(m_vestigingpil, &Filterpil::selectieGekozen, this,
            [this](const QVariant& waarde) { m_model->zetVestigingfilter(alsId(waarde)); });
    rij->addWidget(m_vestigingpil);

    m_scheiding = new QWidget;
    auto* scheiding = new QHBoxLayout(m_scheiding);
    scheiding->setContentsMargins(4, 0, 4, 0);
    scheiding->addWidget(lijn(1, 18));
    rij->addWidget(m_scheiding);

    m_plaatspil = new Roosterkeuzepil(WeekroosterModel::plaatsTitel);
    m_plaatspil->setObjectName(u"plaatskeuze"_s);
    connect(m_plaatspil, &Roosterkeuzepil::selectieGekozen, this,
            [this](const QVariant& waarde) { m_model->zetNieuwePlaats(alsId(waarde)); });
    rij->addWidget(m_plaatspil);

    m_soortpil = new Filterpil(WeekroosterModel::soortTitel, QString(), QString(), {});
    m_soortpil->setObjectName(u"soortvak"_s);
    m_soortpil->setToolTip(WeekroosterModel::soortHulp);
    // An empty string is a real choice here, the individual lesson, so the value goes on as it is
    // and not through `alsId`.
    connect(m_soortpil, &Filterpil::selectieGekozen, this,
            [this](const QVariant& waarde) { m_model->zetNieuwVak(waarde.toString()); });
    rij->addWidget(m_soortpil);

    // The notice lies over the grid, whole, so neither the bar nor the grid moves for it.
    m_melding = new Meldinglaag(Palet::rood(), this);
    m_melding->setObjectName(u"roostermelding"_s);
    // Dismissing the notice clears it in the model; `toon` then hides the layer. Hiding only the
    // widget would let the next refresh bring it back.
    connect(m_melding, &Meldinglaag::gelezen, this, [this] { m_model->zetMelding(std::nullopt); });
    rij->addStretch(1);
    rij->addSpacing(8);

    m_telling = tekstlabel({}, Letters::caption(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    rij->addWidget(m_telling);
    for (QWidget* vast : std::initializer_list<QWidget*>{m_academiefilter, m_vestigingpil})
        vast->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // In a narrow window the two choices for a new hour cut their names off rather than being cut.
    for (QWidget* krimpt : std::initializer_list<QWidget*>{m_plaatspil, m_soortpil}) {
        // Maximum takes the size hint as upper limit and allows shrinking; the minimum width below
        // stops that at `kleinstePil`.
        krimpt->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        krimpt->setMinimumWidth(kleinstePil);
    }
    return balk;
}

QWidget* Weekrooster::bouwRooster() {
    m_rooster = new QWidget;
    auto* lagen = new QVBoxLayout(m_rooster);
    lagen->setContentsMargins({});
    lagen->setSpacing(0);
    m_kop = new Roosterkop(*m_model);
    lagen->addWidget(m_kop);

    m_rol = new QScrollArea;
    m_rol->setObjectName(u"rooster"_s);
    m_rol->setFrameShape(QFrame::NoFrame);
    // The content sets its own size: with SetFixedSize on its layout it follows the columns as
    // `zetMaten` resizes them. A resizable widget would be stretched to the viewport instead.
    m_rol->setWidgetResizable(false);
    m_rol->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* inhoud = new QWidget;
    auto* rij = new QHBoxLayout(inhoud);
    rij->setContentsMargins({});
    rij->setSpacing(0);
    rij->setSizeConstraint(QLayout::SetFixedSize);
    m_tijdkolom = new Tijdkolom;
    rij->addWidget(m_tijdkolom, 0, Qt::AlignTop);
    for (const Weekdag dag : Weekdagen::alle()) {
        auto* kolom = new Dagkolom(*m_model, dag, *m_plaatsing);
        // Appended in the order of `Weekdagen::alle()`; `dagkolom` finds a column by that same
        // index.
        m_dagen.append(kolom);
        rij->addWidget(kolom, 0, Qt::AlignTop);
    }
    m_rol->setWidget(inhoud);
    // The viewport's size matters, not this widget's: it also changes when a scroll bar comes or
    // goes.
    m_rol->viewport()->installEventFilter(this);
    // The header stands outside the scroll area so that it stays in place vertically; it has to be
    // told of sideways scrolling to stay above its columns.
    connect(m_rol->horizontalScrollBar(), &QScrollBar::valueChanged, m_kop, &Roosterkop::zetVerschuiving);
    lagen->addWidget(m_rol, 1);
    return m_rooster;
}

Dagkolom* Weekrooster::dagkolom(Weekdag dag) const {
    const qsizetype i = Weekdagen::alle().indexOf(dag);
    return i >= 0 && i < m_dagen.size() ? m_dagen.at(i) : nullptr;
}

QLabel* Weekrooster::meldinglabel() const {
    return m_melding;
}

void Weekrooster::plaatsMelding() {
    // Asks whether the notice would show if this screen did, so it is also placed while the screen
    // itself is still hidden.
    if (!m_melding->isVisibleTo(this))
        return;
    // Under the day header, over the first hours.
    const int kop = m_midden->currentWidget() == m_rooster ? m_kop->height() : 0;
    const QRect vak = m_midden->geometry().adjusted(0, kop, 0, 0);
    m_melding->plaats(vak, 560, true);
}

Lesuurblad* Weekrooster::blad() const {
    return m_blad;
}

void Weekrooster::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // Runs on each show, not just the first; `verschijnt` leaves a place that still exists alone,
    // so the user's choice survives.
    m_model->verschijnt();
}

bool Weekrooster::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == m_rol->viewport() && gebeurtenis->type() == QEvent::Resize) {
        pasMatenAan();
        plaatsMelding();
    }
    // The resize is only watched, not consumed: the viewport must still handle it.
    return QWidget::eventFilter(object, gebeurtenis);
}

// Derives the measures from the room there is, in at most three rounds, because a scroll bar in
// one direction takes room from the other. Only then are they handed out, and only if they differ
// from the last ones.
void Weekrooster::pasMatenAan() {
    // The header's room counts in: the half-hours fill what is left below it.
    const QSize ruimte = m_rol->maximumViewportSize();
    double breedte = ruimte.width();
    double hoogte = ruimte.height();
    // Captures by reference, so each call works with `breedte` and `hoogte` as reduced so far.
    const auto meet = [&] { return Roostermaten::uitRuimte(breedte, hoogte + Roostermaten::kophoogte); };
    Roostermaten maten = meet();
    // A scroll bar that must come takes its room from the other direction, which then must not
    // need one for the few points it lost.
    const bool omhoog = maten.kolomhoogte() > hoogte + 0.5;
    if (omhoog) {
        breedte -= m_rol->verticalScrollBar()->sizeHint().width();
        maten = meet();
    }
    // Too wide, so a horizontal bar takes height. If the columns fitted before but no longer do, a
    // vertical bar comes after all and its width goes off too; `omhoog` keeps that width from
    // being taken off twice. The half point of slack keeps rounding from calling up a bar.
    if (maten.inhoudsbreedte() > breedte + 0.5) {
        hoogte -= m_rol->horizontalScrollBar()->sizeHint().height();
        maten = meet();
        if (!omhoog && maten.kolomhoogte() > hoogte + 0.5) {
            breedte -= m_rol->verticalScrollBar()->sizeHint().width();
            maten = meet();
        }
    }
    // Bars coming and going cause further resizes; equal measures end that round here.
    if (maten == m_maten)
        return;
    m_maten = maten;
    m_kop->zetMaten(maten);
    m_tijdkolom->zetMaten(maten);
    // Whole points per column, cut where the exact edges fall, so rounding never adds a scroll bar.
    for (int i = 0; i < m_dagen.size(); ++i)
        m_dagen.at(i)->zetMaten(maten, int(std::floor((i + 1) * maten.dagbreedte)) -
                                           int(std::floor(i * maten.dagbreedte)));
}

// Refreshes the whole screen from the model whatever changed, so a new piece of state needs no
// signal of its own.
void Weekrooster::toon() {
    const WeekroosterModel& model = *m_model;
    m_academiefilter->zetAcademieId(model.filter());

    m_vestigingpil->setVisible(model.toontVestigingpil());
    m_vestigingpil->zetKeuzes(model.vestigingkeuzes());
    m_vestigingpil->zetSelectie(alsWaarde(model.vestigingfilter()));
    m_scheiding->setVisible(model.toontScheiding());
    m_plaatspil->setVisible(model.toontPlaatspil());
    m_plaatspil->zetKeuzes(model.plaatskeuzes(), alsWaarde(model.nieuwePlaats()));
    m_soortpil->setVisible(model.toontSoortpil());
    m_soortpil->zetKeuzes(model.soortkeuzes());
    m_soortpil->zetSelectie(model.nieuwVak());

    m_melding->setText(model.melding().value_or(QString()));
    m_melding->setVisible(model.melding().has_value());
    plaatsMelding();
    m_telling->setText(model.telling());

    m_midden->setCurrentWidget(model.heeftAcademies() ? m_rooster : static_cast<QWidget*>(m_leeg));
    for (Dagkolom* kolom : std::as_const(m_dagen))
        kolom->werkBij();
    m_kop->update();

    // Asked only if no question or one with another id is up; otherwise every refresh would ask
    // the same deletion again.
    if (const std::optional<Verwijdering>& v = model.verwijdering();
        v && (!m_vraag->verwijdering() || m_vraag->verwijdering()->id != v->id))
        m_vraag->vraag(*v);
    toonBlad();
}

// Brings the sheet in line with the model's `bewerken`. A sheet of another hour, or one no longer
// wanted, closes first; then a new one opens if an hour is being edited and no sheet is left. With
// the right sheet open nothing happens, so a refresh does not disturb the editing.
void Weekrooster::toonBlad() {
    const std::optional<QString>& bewerken = m_model->bewerken();
    if (m_blad && (!bewerken || m_blad->property("lesuurId").toString() != *bewerken)) {
        // Closed from here: it must not clear an id that is already another hour's.
        Lesuurblad* blad = m_blad;
        m_blad = nullptr;
        blad->disconnect(this);
        blad->close();
        blad->deleteLater();
    }
    if (!bewerken || m_blad)
        return;
    // A copy, because `bewerken` refers to the model's own member, which changes while the closure
    // below lives on.
    const QString id = *bewerken;
    QPointer<Weekrooster> scherm(this);
    // Clears the model only while it still names this hour: if "a" closes when "b" is already
    // being edited, nothing happens. That also makes a second call harmless, as after the first
    // the ids no longer match.
    auto sluit = [scherm, id] {
        if (scherm && scherm->m_model->bewerken() == id)
            scherm->m_model->zetBewerken(std::nullopt);
    };
    auto* blad = new Lesuurblad(m_model->administratie(), id, sluit, this, m_voorkeuren);
    blad->setProperty("lesuurId", id);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // Covers every way the dialog finishes, also when the sheet does not call `sluit` itself.
    connect(blad, &QDialog::finished, this, sluit);
    // Set before `open`, so that a refresh arriving meanwhile finds this sheet and does not make a
    // second.
    m_blad = blad;
    blad->open();
}

/*
 * Shows the lessons of many pupils as one scrolling list grouped by day, under a filter and search
 * bar and above a delete button. Input goes to `LessenoverzichtModel`, and its signals come back:
 * `gewijzigd` leads to `werkBij`, which rebuilds the rows only if needed, and `selectieGewijzigd`
 * recolours the existing rows and scrolls to the chosen one. Deleting runs through the model as
 * well, with `m_vraag` putting the question. `m_rijen` maps lesson ids to the row frames on screen
 * and is refilled at each rebuild.
 */
#include "Tarsendo/Lessen/Lessenoverzicht.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Lessen/Lesrij.h"
#include "Tarsendo/Lessen/LessenoverzichtModel.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

using namespace Qt::StringLiterals;

// A row inside its insets, on the capsule that shows it selected or under the pointer.
class Lessenoverzicht::Rijkader : public QWidget {
public:
    explicit Rijkader(Lesrij* rij) : m_rij(rij) {
        setObjectName(u"rij:"_s + rij->les().id);
        // Makes Qt repaint on enter and leave; without it the capsule would keep the colour of an
        // outdated `underMouse()`.
        setAttribute(Qt::WA_Hover);
        auto* lagen = new QHBoxLayout(this);
        // The button's margin, then the capsule's own padding.
        lagen->setContentsMargins(8 + 5, 1 + 5, 8 + 12, 1 + 5);
        lagen->addWidget(rij);
    }
    Lesrij* rij() const { return m_rij; }
    // The capsule is painted by this frame and not by the row inside it, so the frame needs an
    // `update()` of its own.
    void zetGekozen(bool gekozen) {
        m_rij->zetGekozen(gekozen);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setPen(Qt::NoPen);
        schilder.setBrush(Pilachtergrond::vulling(m_rij->gekozen(), underMouse()));
        // The 8 and 1 are the first terms of the layout margins above; change them together. In a
        // frame of 300 by 40 the capsule is 284 by 38 and the row starts 5 units inside its left
        // edge.
        schilder.drawRoundedRect(QRectF(rect()).adjusted(8, 1, -8, -1), 8, 8);
    }

private:
    Lesrij* m_rij;
};

namespace {

QWidget* dagkop(const LessenoverzichtModel& model, const LessenoverzichtModel::Dag& dag, bool eerste) {
    auto* kop = new QWidget;
    kop->setObjectName(u"dag"_s);
    auto* stapel = new QVBoxLayout(kop);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(0);
    if (!eerste)
        stapel->addWidget(new Balklijn);
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(14, 12, 14, 4);
    rij->setSpacing(6);
    QLabel* weekdag =
        tekstlabel(model.weekdagtitel(dag.dag), Letters::callout(QFont::DemiBold), Palet::primair());
    weekdag->setObjectName(u"weekdag"_s);
    // Weekday, date and count have different fonts; aligning on the baseline puts them on one line
    // of writing.
    rij->addWidget(weekdag, 0, Qt::AlignBaseline);
    QLabel* datum = tekstlabel(model.datumtitel(dag.dag), Letters::caption(), Palet::secundair());
    datum->setObjectName(u"datum"_s);
    rij->addWidget(datum, 0, Qt::AlignBaseline);
    rij->addStretch(1);
    QLabel* aantal =
        tekstlabel(LessenoverzichtModel::aantal(dag.lessen.size()),
                   Letters::stijl(Letters::Stijl::caption, QFont::Normal, true), Palet::tertiair());
    aantal->setObjectName(u"aantal"_s);
    rij->addWidget(aantal, 0, Qt::AlignBaseline);
    stapel->addLayout(rij);
    return kop;
}

// Passing both ends makes `std::equal` return false for lists of unequal length. Lessons are
// compared by value with their order, so an edited or moved lesson counts as a difference.
bool gelijk(const QList<LessenoverzichtModel::Dag>& a, const QList<LessenoverzichtModel::Dag>& b) {
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const auto& x, const auto& y) { return x.dag == y.dag && x.lessen == y.lessen; });
}

} // namespace

Lessenoverzicht::Lessenoverzicht(HoofdSchermModel& hoofd, Kalender kalender, QWidget* ouder)
    : QWidget(ouder) {
    setObjectName(u"lessenoverzicht"_s);
    // Before the model's own connections: a change in the store redraws the rows even when the same
    // lessons stay listed.
    Administratie* a = &hoofd.administratie();
    // The flag draws nothing by itself: `werkBij` reads it at the model's next `gewijzigd`. Qt
    // runs slots in the order they were connected, so these must be made before the model exists.
    // Otherwise `werkBij` could run first, find equal days and leave old names standing.
    for (const auto signaal : {&Administratie::lessenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                               &Administratie::leerlingenGewijzigd, &Administratie::lesurenGewijzigd,
                               &Administratie::academiesGewijzigd})
        connect(a, signaal, this, [this] { m_vers = true; });
    // The callback outlives this constructor, so it holds a guarded pointer and does nothing once
    // the main model is gone.
    QPointer<HoofdSchermModel> h(&hoofd);
    m_model = new LessenoverzichtModel(
        hoofd,
        [h] {
            if (h)
                h->zetKeuze(Zijbalkkeuze::lessentabel);
        },
        std::move(kalender), this);
    m_vraag = new Verwijderingsvraag(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    auto* kop = new QWidget;
    kop->setObjectName(u"kop"_s);
    Palet::legPapier(kop);
    // `bouwKop` and `bouwVoet` read or connect to `m_model`, so the model has to exist by now.
    bouwKop(kop);
    lagen->addWidget(kop);
    lagen->addWidget(new Balklijn);

    m_rol = rolvlak();
    m_rol->setObjectName(u"rijen"_s);
    m_rol->setWidgetResizable(true);
    lagen->addWidget(m_rol, 1);
    lagen->addWidget(new Balklijn);
    lagen->addWidget(bouwVoet());

    connect(m_model, &LessenoverzichtModel::gewijzigd, this, &Lessenoverzicht::werkBij);
    connect(m_model, &LessenoverzichtModel::selectieGewijzigd, this, [this] {
        werkSelectieBij();
        // Once a row that just came into the list has its place.
        QTimer::singleShot(0, this, &Lessenoverzicht::naarSelectie);
    });
    connect(m_model, &LessenoverzichtModel::verwijderingGewijzigd, this, &Lessenoverzicht::volgVerwijdering);
    // The other half of `volgVerwijdering`: once the question holds no deletion any more, the
    // model is told that it closed.
    connect(m_vraag, &Verwijderingsvraag::gewijzigd, this, [this] {
        if (!m_vraag->verwijdering())
            m_model->verwijderingGesloten();
    });
    // Only now do the labels, the button and the scroll area exist that `werkBij` fills.
    werkBij();
    // Waits for the event loop, since the rows have no final position before the first layout.
    // With `this` as context the call lapses if the widget is destroyed earlier.
    QTimer::singleShot(0, this, &Lessenoverzicht::naarSelectie);
}

Lessenoverzicht::~Lessenoverzicht() = default;

void Lessenoverzicht::bouwKop(QWidget* kop) {
    auto* lagen = new QVBoxLayout(kop);
    lagen->setContentsMargins(14, 8, 14, 8);
    lagen->setSpacing(6);
    // A plain QBoxLayout, because `schikFilterregel` changes its direction later on.
    m_filterregel = new QBoxLayout(QBoxLayout::LeftToRight);
    m_filterregel->setSpacing(8);
    m_filter = new Academiefilter(&m_model->administratie(), m_model->filter());
    connect(m_filter, &Academiefilter::academieGekozen, this,
            [this](const std::optional<QString>& id) { m_model->zetFilter(id); });
    m_filterregel->addWidget(m_filter, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_samenvatting = tekstlabel(QString(), Letters::caption(), Palet::secundair());
    m_samenvatting->setObjectName(u"samenvatting"_s);
    m_filterregel->addWidget(m_samenvatting, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_filterregel->addStretch(1);
    lagen->addLayout(m_filterregel);
    m_zoekpil = new Zoekpil(LessenoverzichtModel::zoekprompt, false, false);
    connect(m_zoekpil, &Zoekpil::tekstGewijzigd, m_model, &LessenoverzichtModel::zetZoek);
    lagen->addWidget(m_zoekpil);
}

QWidget* Lessenoverzicht::bouwVoet() {
    auto* voet = new QWidget;
    voet->setObjectName(u"voet"_s);
    // A plain child widget does not paint its own background; without this the palette colour set
    // below would not show.
    voet->setAutoFillBackground(true);
    QPalette palet = voet->palette();
    palet.setColor(QPalette::Window, Palet::achtergrond());
    voet->setPalette(palet);
    auto* rij = new QHBoxLayout(voet);
    rij->setContentsMargins(12, 8, 12, 8);
    rij->addStretch(1);
    m_verwijderen =
        new Pilknop(LessenoverzichtModel::verwijderTitel, u"trash"_s, Pilknop::Stijl{.rood = true});
    m_verwijderen->setObjectName(u"verwijderen"_s);
    connect(m_verwijderen, &QAbstractButton::clicked, m_model, &LessenoverzichtModel::verwijderGekozen);
    rij->addWidget(m_verwijderen);
    return voet;
}

// Gives null for a lesson that is not in the list now. The pointer holds until the next rebuild in
// `werkBij`.
QWidget* Lessenoverzicht::rij(const QString& lesId) const {
    return m_rijen.value(lesId);
}

void Lessenoverzicht::werkBij() {
    // Summary, button and empty text are renewed at each call, before the early return below,
    // because they can change while the list of lessons stays the same.
    zetTekst(m_samenvatting, m_model->samenvatting());
    schikFilterregel();
    m_verwijderen->setEnabled(m_model->verwijderbaar());
    m_verwijderen->setToolTip(platteTip(m_model->verwijderHulp()));
    plaatsLeegtekst();
    QList<LessenoverzichtModel::Dag> dagen = m_model->dagen();
    // A click on a row changes only the selection: the rows stay, and so does the scroll position.
    if (!m_vers && m_inhoud && gelijk(dagen, m_dagen))
        return;
    m_vers = false;
    m_dagen = std::move(dagen);
    // Emptied before the old frames go, so that no lookup can return one that is about to be
    // deleted.
    m_rijen.clear();
    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"inhoud"_s);
    auto* stapel = new QVBoxLayout(inhoud);
    stapel->setContentsMargins(0, 0, 0, 10);
    stapel->setSpacing(0);
    // New rows get their selection at birth; `werkSelectieBij` runs only on a change of selection
    // and would not mark them.
    const std::optional<QString> gekozen = m_model->selectie();
    bool eerste = true;
    for (const LessenoverzichtModel::Dag& dag : std::as_const(m_dagen)) {
        stapel->addWidget(dagkop(*m_model, dag, eerste));
        eerste = false;
        for (const Les& les : dag.lessen) {
            auto* kader = new Rijkader(new Lesrij(m_model->administratie(), les, gekozen == les.id));
            // Clicks are handled in `eventFilter` of this widget, which knows the model; the
            // frames only draw.
            kader->installEventFilter(this);
            m_rijen.insert(les.id, kader);
            stapel->addWidget(kader);
        }
    }
    stapel->addWidget(new Balklijn);
    m_toonAlles = new QPushButton(LessenoverzichtModel::toonAllesTitel);
    m_toonAlles->setObjectName(u"toonAlles"_s);
    m_toonAlles->setFlat(true);
    m_toonAlles->setCursor(Qt::PointingHandCursor);
    m_toonAlles->setFont(Letters::callout());
    m_toonAlles->setStyleSheet(u"QPushButton { border: none; color: %1; }"_s.arg(Palet::accent().name()));
    m_toonAlles->setToolTip(platteTip(m_model->toonAllesHulp()));
    connect(m_toonAlles, &QAbstractButton::clicked, m_model, &LessenoverzichtModel::toonAlles);
    auto* knoprij = new QHBoxLayout;
    knoprij->setContentsMargins(16, 12, 16, 12);
    knoprij->addWidget(m_toonAlles);
    knoprij->addStretch(1);
    stapel->addLayout(knoprij);
    stapel->addStretch(1);
    // Read before the swap, because taking the content out resets the scroll range. `setValue`
    // keeps within the new range: a position of 900 with a maximum of 400 ends at 400.
    const int stand = m_rol->verticalScrollBar()->value();
    // The former rows may be handling the click that changed the list.
    if (QWidget* oud = m_rol->takeWidget())
        oud->deleteLater();
    // `setWidget` deletes at once any widget the area still holds, which is why the old content
    // was taken out first.
    m_rol->setWidget(inhoud);
    // Null until the first build, which makes the first `werkBij` go all the way even if there are
    // no lessons.
    m_inhoud = inhoud;
    m_rol->verticalScrollBar()->setValue(stand);
}

void Lessenoverzicht::werkSelectieBij() {
    const std::optional<QString> gekozen = m_model->selectie();
    // All rows are visited, as the row chosen before is not remembered. Without a selection the
    // comparison is false for every key, so the last mark is cleared.
    for (auto it = m_rijen.cbegin(); it != m_rijen.cend(); ++it)
        it.value()->zetGekozen(gekozen == it.key());
    m_verwijderen->setEnabled(m_model->verwijderbaar());
    m_verwijderen->setToolTip(platteTip(m_model->verwijderHulp()));
}

void Lessenoverzicht::naarSelectie() {
    const std::optional<QString> gekozen = m_model->selectie();
    if (!gekozen)
        return;
    // The chosen lesson can be missing from the list, for instance through the filter; the lookup
    // then gives null and the list stays put. With margins of 0 a row that is fully in view causes
    // no scrolling.
    if (Rijkader* kader = m_rijen.value(*gekozen))
        m_rol->ensureWidgetVisible(kader, 0, 0);
}

void Lessenoverzicht::schikFilterregel() {
    // Side by side while both fit the width, else the summary goes under the filter.
    const int nodig =
        m_filter->sizeHint().width() + m_filterregel->spacing() + m_samenvatting->sizeHint().width();
    // 28 is the left and right margin of 14 in `bouwKop`. With a filter of 180, a spacing of 8 and
    // a summary of 200, 388 is needed: a width of 416 just fits them side by side, while 400
    // leaves 372 and stacks them.
    const int beschikbaar = width() - 28;
    // A filter that is not shown takes no room, so the summary then needs no line of its own.
    const bool naastElkaar = !m_filter->getoond() || nodig <= beschikbaar;
    m_filterregel->setDirection(naastElkaar ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_filterregel->setSpacing(naastElkaar ? 8 : 4);
}

void Lessenoverzicht::plaatsLeegtekst() {
    const std::optional<QString> tekst = m_model->leegtekst();
    Placeholder::legOver(m_leeg, tekst, this);
}

void Lessenoverzicht::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    schikFilterregel();
    // The empty text lies over the whole widget outside the layout, so nothing else makes it
    // follow a new size.
    if (m_leeg)
        m_leeg->setGeometry(rect());
}

void Lessenoverzicht::volgVerwijdering() {
    const std::optional<Verwijdering>& verwijdering = m_model->verwijdering();
    // The id test keeps a repeated signal from asking again about a deletion already on screen; a
    // deletion with another id does replace the question.
    if (verwijdering && (!m_vraag->verwijdering() || m_vraag->verwijdering()->id != verwijdering->id))
        m_vraag->vraag(*verwijdering);
}

QMenu* Lessenoverzicht::maakMenu(const QString& lesId) {
    auto* menu = new QMenu(this);
    menu->setObjectName(u"lesmenu"_s);
    // `popup` returns at once, so the menu must outlive the caller; it deletes itself on closing,
    // or each right click would leave one behind.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* verwijder =
        menu->addAction(Iconen::icoon(u"trash"_s, Palet::rood()), LessenoverzichtModel::menuVerwijderen);
    QPointer<LessenoverzichtModel> m(m_model);
    // The id is captured by value and not through the row, since the list may be rebuilt while the
    // menu is open.
    connect(verwijder, &QAction::triggered, this, [m, lesId] {
        if (m)
            m->verwijder(lesId);
    });
    return menu;
}

bool Lessenoverzicht::eventFilter(QObject* object, QEvent* gebeurtenis) {
    auto* kader = dynamic_cast<Rijkader*>(object);
    if (!kader)
        return QWidget::eventFilter(object, gebeurtenis);
    // A copy, because choosing a lesson can lead to a rebuild that replaces the row it came from.
    const QString id = kader->rij()->les().id;
    switch (gebeurtenis->type()) {
    case QEvent::MouseButtonPress:
        // A press with another button goes on to the normal handling, so a right click opens the
        // menu without changing the selection.
        if (static_cast<QMouseEvent*>(gebeurtenis)->button() != Qt::LeftButton)
            break;
        m_model->kies(id);
        return true;
    case QEvent::ContextMenu:
        maakMenu(id)->popup(static_cast<QContextMenuEvent*>(gebeurtenis)->globalPos());
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(object, gebeurtenis);
}

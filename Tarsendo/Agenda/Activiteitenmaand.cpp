/*
 * Builds the month grid once, in the constructor: the model is made from the activities, anchor
 * and present moment, its rows become day cells, and each cell gets its chips. The header buttons
 * only pass a new anchor to `zetAnker`; the grid and model built here stay as they are, so another
 * month needs a new widget. Cells and "+n" buttons are found back by object name, which is how the
 * popover reaches its day. Dates come from the system calendar throughout, the same one the model
 * uses by default.
 */
#include "Tarsendo/Agenda/Activiteitenmaand.h"

#include "Kern/Activiteiten/Kalenderdagen.h"
#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Agenda/Kalenderchip.h"
#include "Tarsendo/Agenda/Kalenderkop.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Maanddag = ActiviteitenmaandModel::Maanddag;

namespace {

// `maakCel` sets this name and `cel` searches for it, so both must go through here. The ISO form
// does not depend on the locale and differs for every day in the grid.
QString celnaam(QDate dag) {
    return u"dag:"_s + dag.toString(Qt::ISODate);
}

// The day number: on the accent disc for today.
class Dagnummer : public QWidget {
public:
    Dagnummer(QString tekst, bool vandaag, bool binnen)
        : m_tekst(std::move(tekst)), m_vandaag(vandaag), m_binnen(binnen) {
        // A square, so that the ellipse drawn over the whole rectangle comes out as a circle.
        setFixedSize(22, 22);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        // The disc goes first, since the number is painted over it.
        if (m_vandaag) {
            schilder.setPen(Qt::NoPen);
            schilder.setBrush(Palet::accent());
            schilder.drawEllipse(QRectF(rect()));
        }
        schilder.setFont(
            Letters::stijl(Letters::Stijl::caption, m_vandaag ? QFont::Bold : QFont::Medium, true));
        // Today wins over the month: on the disc the number takes the card colour, also when today
        // belongs to a neighbouring month. Other days are told apart by `m_binnen`.
        schilder.setPen(m_vandaag ? Palet::kaartvlak() : m_binnen ? Palet::primair() : Palet::tertiair());
        schilder.drawText(rect(), Qt::AlignCenter, m_tekst);
    }

private:
    QString m_tekst;
    bool m_vandaag;
    bool m_binnen;
};

// A day cell: at least its own height, and never less than its content needs.
class Maandcel : public QWidget {
public:
    // Takes the larger value per dimension: content of 80 high gives 104, content of 130 stays
    // 130. Without a layout the invalid size (-1, -1) becomes 0 by 104.
    QSize minimumSizeHint() const override {
        const QSize inhoud = layout() ? layout()->minimumSize() : QSize();
        return inhoud.expandedTo(QSize(0, Activiteitenmaand::celhoogte));
    }
    // Keeps the preferred size from falling below the minimum, for instance on a day without
    // chips.
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(minimumSizeHint()); }
};

// Makes one day cell; the caller places it in the grid, which takes ownership. `opAlles` runs when
// "+n" is clicked and receives that button.
QWidget* maakCel(const Maanddag& dag, const Kalenderacties& acties, const Kalender& week,
                 const std::function<void(QPushButton*)>& opAlles) {
    auto* cel = new Maandcel;
    const QDate datum = week.dag(dag.dag);
    cel->setObjectName(celnaam(datum));
    Palet::legVlak(cel, dag.binnenDeMaand ? Palet::kaartvlak() : Palet::tweedevlak());
    // Without the fill the line colour that `Raster` paints underneath would show through the
    // whole cell instead of only around it.
    cel->setAutoFillBackground(true);
    cel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* kolom = new QVBoxLayout(cel);
    // Keeps the layout from imposing size limits on the cell, so the size hints of `Maandcel`
    // decide.
    kolom->setSizeConstraint(QLayout::SetNoConstraint);
    kolom->setContentsMargins(5, 5, 5, 5);
    kolom->setSpacing(3);
    kolom->addWidget(new Dagnummer(QString::number(datum.day()), dag.vandaag, dag.binnenDeMaand), 0,
                     Qt::AlignLeft);
    // The full count drives both the chips and the button: with 5 activities the loop makes 3
    // chips and the button reads "+2"; with 3 there is no button.
    const qsizetype n = dag.activiteiten.size();
    for (qsizetype i = 0; i < ActiviteitenmaandModel::zichtbaar(n); ++i)
        kolom->addWidget(new Kalenderchip(KalenderchipModel(dag.activiteiten[i], acties, false)));
    if (const std::optional<QString> meer = ActiviteitenmaandModel::overlooptekst(n)) {
        auto* knop = new QPushButton(*meer);
        // Every full cell uses this same name, so a search for it has to start from the cell and
        // not from the whole calendar.
        knop->setObjectName(u"meer"_s);
        knop->setFlat(true);
        knop->setCursor(Qt::PointingHandCursor);
        knop->setToolTip(u"Alles van deze dag"_s);
        knop->setFont(Letters::caption(QFont::Medium));
        // HexArgb keeps the alpha of the colour, which the plain colour name would drop.
        knop->setStyleSheet(
            u"QPushButton { border: none; background: transparent; padding: 0 5px; color: %1; }"_s.arg(
                Palet::secundair().name(QColor::HexArgb)));
        kolom->addWidget(knop, 0, Qt::AlignLeft);
        QObject::connect(knop, &QPushButton::clicked, knop, [opAlles, knop] { opAlles(knop); });
    }
    // Takes up the spare height, so the number and chips stay at the top when a fuller day makes
    // the row taller.
    kolom->addStretch(1);
    return cel;
}

// The grid's hairlines and border: the line colour shows through the gaps between the cells.
class Raster : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setPen(Qt::NoPen);
        schilder.setBrush(Palet::randlijn());
        schilder.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

} // namespace

// `m_model` is declared before `m_acties` and so is initialised first: the clock is read from
// `acties` before it is moved away. Swapping the two members would read a moved-from object.
// Without an administration the system clock gives the present moment.
Activiteitenmaand::Activiteitenmaand(QList<Activiteit> activiteiten, QDateTime anker, Kalenderacties acties,
                                     std::function<void(const QDateTime&)> zetAnker, QWidget* ouder)
    : QWidget(ouder)
    , m_model(std::move(activiteiten), anker,
              acties.administratie ? acties.administratie->klok().nu() : QDateTime::currentDateTime())
    , m_acties(std::move(acties)) {
    setObjectName(u"activiteitenmaand"_s);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(12);
    m_kop = new Kalenderkop(m_model.titel(), m_model.toontVandaag());
    lagen->addWidget(m_kop);
    // The handlers hold their own copies of the model and of `zetAnker`, so they need nothing from
    // the widget's members while the anchor is being changed.
    const ActiviteitenmaandModel model = m_model;
    connect(m_kop, &Kalenderkop::vorige, this, [zetAnker, model] { zetAnker(model.vorige()); });
    connect(m_kop, &Kalenderkop::volgende, this, [zetAnker, model] { zetAnker(model.volgende()); });
    connect(m_kop, &Kalenderkop::vandaag, this, [zetAnker, model] { zetAnker(model.vandaag()); });

    auto* raster = new Raster;
    raster->setObjectName(u"raster"_s);
    auto* rooster = new QGridLayout(raster);
    // The margin and the spacing of one pixel are the gaps where the painted background appears as
    // border and hairlines.
    rooster->setContentsMargins(1, 1, 1, 1);
    rooster->setSpacing(1);
    const QStringList koppen = Kalenderdagen::weekdagkoppen();
    for (int i = 0; i < koppen.size(); ++i) {
        QLabel* kop = tekstlabel(koppen[i].toUpper(), Letters::caption2(QFont::Medium), Palet::secundair());
        kop->setAlignment(Qt::AlignCenter);
        kop->setContentsMargins(0, 6, 0, 6);
        Palet::legVlak(kop, Palet::tweedevlak());
        kop->setAutoFillBackground(true);
        rooster->addWidget(kop, 0, i);
        // Equal stretch for every column shares out spare width evenly, whatever the chips in a
        // column ask for.
        rooster->setColumnStretch(i, 1);
    }
    const Kalender week = Kalender::vanHetSysteem();
    // Row 0 holds the weekday headings.
    int r = 1;
    for (const QList<Maanddag>& rij : m_model.rijen()) {
        int k = 0;
        for (const Maanddag& dag : rij) {
            // The handler captures the date by value, because the rows being looped over are gone
            // by the time of a click.
            const QDate datum = week.dag(dag.dag);
            rooster->addWidget(
                maakCel(dag, m_acties, week, [this, datum](QPushButton*) { toonAlles(datum); }), r, k++);
        }
        ++r;
    }
    lagen->addWidget(raster);
}

// Null for a day outside the grid. Days of the neighbouring months that fill the first and last
// week do have a cell.
QWidget* Activiteitenmaand::cel(QDate dag) const {
    return findChild<QWidget*>(celnaam(dag));
}

Ballon* Activiteitenmaand::toonAlles(QDate dag) {
    QWidget* c = cel(dag);
    auto* knop = c ? c->findChild<QPushButton*>(u"meer"_s) : nullptr;
    // Covers both a day outside the grid and a day with too few activities for "+n"; there is then
    // no button to attach the popover to.
    if (!knop)
        return nullptr;
    const Kalender week = Kalender::vanHetSysteem();
    // The cell holds no more than its visible chips, so the complete list comes from the model
    // again, matched on the calendar date.
    QList<Activiteit> activiteiten;
    for (const QList<Maanddag>& rij : m_model.rijen())
        for (const Maanddag& d : rij)
            if (week.dag(d.dag) == dag)
                activiteiten = d.activiteiten;
    auto* ballon = new Ballon(window());
    ballon->setObjectName(u"alles"_s);
    // The popover deletes itself on closing, so the returned pointer must not be kept beyond that.
    ballon->setAttribute(Qt::WA_DeleteOnClose);
    auto* lagen = new QVBoxLayout(ballon);
    lagen->setContentsMargins(12, 12, 12, 12);
    lagen->setSpacing(4);
    QLabel* kop = tekstlabel(ActiviteitenmaandModel::dagkop(week.beginVanDag(dag), week),
                             Letters::callout(QFont::DemiBold), Palet::primair());
    kop->setObjectName(u"dagkop"_s);
    kop->setContentsMargins(0, 0, 0, 2);
    lagen->addWidget(kop);
    // Shows all activities of the day, including those already visible in the cell.
    for (const Activiteit& activiteit : activiteiten)
        lagen->addWidget(new Kalenderchip(KalenderchipModel(activiteit, m_acties, false)));
    ballon->setFixedWidth(allesbreedte);
    ballon->toonBij(knop);
    return ballon;
}

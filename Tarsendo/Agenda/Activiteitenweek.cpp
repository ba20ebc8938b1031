/*
 * Builds the week view once, in the constructor: a header above a row of day columns filled from
 * the model. Nothing here moves to another week by itself; the header's buttons only work out a
 * new anchor and hand it to zetAnker. The columns carry their date as object name, which is how
 * kolom() finds them again.
 */
#include "Tarsendo/Agenda/Activiteitenweek.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Agenda/Kalenderchip.h"
#include "Tarsendo/Agenda/Kalenderkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QColor metDekking(QColor kleur, qreal dekking) {
    kleur.setAlphaF(float(kleur.alphaF() * dekking));
    return kleur;
}

// One day's column: paper, or the accent surface for today.
class Dagkolom : public QWidget {
public:
    explicit Dagkolom(bool vandaag) : m_vandaag(vandaag) {}
    bool vandaag() const { return m_vandaag; }
    // At least the column's own height, and never less than its chips need: a scroll area gives the
    // page no more than its minimum.
    QSize minimumSizeHint() const override {
        // expandedTo() takes the larger value per direction: chips needing 300 give 300, chips
        // needing 100 give kolomhoogte, 240. Without a layout the invalid size gives way to 0 by
        // 240.
        const QSize inhoud = layout() ? layout()->minimumSize() : QSize();
        return inhoud.expandedTo(QSize(0, Activiteitenweek::kolomhoogte));
    }
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(minimumSizeHint()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        // Half a pixel inwards, so that the line of width 1 falls wholly inside the widget.
        const QRectF vak = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        schilder.setBrush(m_vandaag ? metDekking(Palet::accentvlak(), 0.55) : Palet::tweedevlak());
        schilder.setPen(QPen(m_vandaag ? metDekking(Palet::accent(), 0.25) : Palet::randlijn(), 1));
        schilder.drawRoundedRect(vak, 14, 14);
    }

private:
    bool m_vandaag;
};

// The day number: on the accent disc for today.
class Weekdagnummer : public QWidget {
public:
    Weekdagnummer(QString tekst, bool vandaag) : m_tekst(std::move(tekst)), m_vandaag(vandaag) {
        setMinimumSize(28, 28);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        // Must be the same font as in paintEvent(), or the measured width does not fit the drawn
        // number.
        QFont letters = Letters::systeem(16, m_vandaag ? QFont::Bold : QFont::DemiBold);
        return QSize(std::max(28, QFontMetrics(letters).horizontalAdvance(m_tekst) + 8), 28);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        if (m_vandaag) {
            schilder.setPen(Qt::NoPen);
            schilder.setBrush(Palet::accent());
            // The disc takes the shorter side and is centred, so it stays round: in 36 by 28 it is
            // 28 wide and starts at x 4.
            const qreal d = std::min(width(), height());
            schilder.drawEllipse(QRectF((width() - d) / 2, (height() - d) / 2, d, d));
        }
        schilder.setFont(Letters::systeem(16, m_vandaag ? QFont::Bold : QFont::DemiBold));
        schilder.setPen(m_vandaag ? Palet::kaartvlak() : Palet::primair());
        schilder.drawText(rect(), Qt::AlignCenter, m_tekst);
    }

private:
    QString m_tekst;
    bool m_vandaag;
};

} // namespace

// "Now" comes from the store's clock when acties has a store, and from the system otherwise.
Activiteitenweek::Activiteitenweek(QList<Activiteit> activiteiten, QDateTime anker, Kalenderacties acties,
                                   std::function<void(const QDateTime&)> zetAnker, QWidget* ouder)
    : QWidget(ouder)
    , m_model(std::move(activiteiten), anker,
              acties.administratie ? acties.administratie->klok().nu() : QDateTime::currentDateTime()) {
    setObjectName(u"activiteitenweek"_s);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(12);
    m_kop = new Kalenderkop(m_model.titel(), m_model.toontVandaag());
    lagen->addWidget(m_kop);
    // The lambdas carry their own copies of the model and the callback, so they read no member of
    // the widget.
    const ActiviteitenweekModel model = m_model;
    connect(m_kop, &Kalenderkop::vorige, this, [zetAnker, model] { zetAnker(model.vorige()); });
    connect(m_kop, &Kalenderkop::volgende, this, [zetAnker, model] { zetAnker(model.volgende()); });
    connect(m_kop, &Kalenderkop::vandaag, this, [zetAnker, model] { zetAnker(model.vandaag()); });

    auto* rij = new QHBoxLayout;
    rij->setSpacing(8);
    // The calendar the model also uses by default, so that the date in the object name is the date
    // the column shows.
    const Kalender week = Kalender::vanHetSysteem();
    for (const ActiviteitenweekModel::Weekdag& dag : m_model.dagen()) {
        auto* kolom = new Dagkolom(dag.vandaag);
        // kolom() builds the same text; the prefix and the date format must change in both places
        // together.
        kolom->setObjectName(u"dag:"_s + week.dag(dag.dag).toString(Qt::ISODate));
        // The width ignores the contents, and with equal stretch the columns come out equally wide
        // however long a title is. In height they may grow with the view.
        kolom->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::MinimumExpanding);
        auto* inhoud = new QVBoxLayout(kolom);
        // The layout sets no size limits on the column; its height comes from minimumSizeHint().
        inhoud->setSizeConstraint(QLayout::SetNoConstraint);
        inhoud->setContentsMargins(8, 8, 8, 8);
        inhoud->setSpacing(6);
        auto* kop = new QVBoxLayout;
        kop->setSpacing(0);
        kop->setContentsMargins(0, 0, 0, 2);
        QLabel* naam = tekstlabel(dag.weekdag, Letters::caption2(QFont::DemiBold),
                                  dag.vandaag ? Palet::accent() : Palet::secundair());
        naam->setObjectName(u"weekdag"_s);
        kop->addWidget(naam);
        kop->addWidget(new Weekdagnummer(dag.nummer, dag.vandaag), 0, Qt::AlignLeft);
        inhoud->addLayout(kop);
        for (const Activiteit& activiteit : dag.activiteiten)
            inhoud->addWidget(new Kalenderchip(KalenderchipModel(activiteit, acties, true)));
        // Takes up the spare height, so that the chips stay at the top.
        inhoud->addStretch(1);
        rij->addWidget(kolom, 1);
    }
    lagen->addLayout(rij);
}

QWidget* Activiteitenweek::kolom(QDate dag) const {
    // Null for a date outside the week shown.
    return findChild<QWidget*>(u"dag:"_s + dag.toString(Qt::ISODate));
}

/*
 * Rebuilds the column of missing lessons from its model: a change notice asks for one rebuild in a
 * later turn of the event loop, which replaces the header and the rows and restores the scroll
 * position. A separate day header lies over the scroll area, and zetVast places it again after a
 * scroll, range change, resize or rebuild. A click on a row goes to the model's kies; the row's
 * new look comes with the rebuild that follows from the changed selection.
 */
#include "Tarsendo/Lessen/Ontbrekendelessen.h"

#include "Tarsendo/Lessen/OntbrekendelessenModel.h"
#include "Tarsendo/Lessen/Ontbrekenderij.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// A day's header: the calendar symbol and the day in full, on a faint bar with a line below.
class Ontbrekendelessen::Dagkop : public QWidget {
public:
    explicit Dagkop(const QString& titel, QWidget* ouder = nullptr) : QWidget(ouder) {
        setObjectName(u"dag"_s);
        auto* rij = new QHBoxLayout(this);
        rij->setContentsMargins(14, 12, 14, 6);
        rij->setSpacing(6);
        auto* symbool = new QLabel;
        const qreal verhouding = devicePixelRatioF();
        QPixmap beeld = Iconen::beeld(u"calendar", Palet::secundair(), 11, verhouding);
        // The ratio makes Qt lay the pixmap out in logical pixels: at ratio 2, one of 22 pixels
        // wide takes up 11.
        beeld.setDevicePixelRatio(verhouding);
        symbool->setPixmap(beeld);
        rij->addWidget(symbool, 0, Qt::AlignVCenter);
        m_titel = tekstlabel(titel, Letters::callout(QFont::DemiBold), Palet::primair());
        rij->addWidget(m_titel, 0, Qt::AlignVCenter);
        rij->addStretch(1);
    }
    QString titel() const { return m_titel->text(); }
    void zetTitel(const QString& titel) { m_titel->setText(titel); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.fillRect(rect(), Palet::tweedevlak());
        QColor vulling = Palet::quaternair();
        // Thins the colour relative to its own alpha, so 0.5 becomes 0.2 and the fill underneath
        // shows through.
        vulling.setAlphaF(vulling.alphaF() * 0.4f);
        schilder.fillRect(rect(), vulling);
        schilder.fillRect(QRect(0, height() - 1, width(), 1), Palet::scheiding());
    }

private:
    QLabel* m_titel;
};

Ontbrekendelessen::Ontbrekendelessen(HoofdSchermModel& hoofd, Kalender kalender, QWidget* ouder)
    : QWidget(ouder) {
    setObjectName(u"ontbrekendelessen"_s);
    m_model = new OntbrekendelessenModel(hoofd, std::move(kalender), this);
    m_lagen = new QVBoxLayout(this);
    m_lagen->setContentsMargins(0, 0, 0, 0);
    m_lagen->setSpacing(0);

    m_rol = rolvlak();
    m_rol->setObjectName(u"rijen"_s);
    m_rol->setWidgetResizable(true);
    m_leeg = new Placeholder(OntbrekendelessenModel::leegtekst);
    m_leeg->setObjectName(u"leeg"_s);
    m_lagen->addWidget(m_rol, 1);
    m_lagen->addWidget(m_leeg, 1);
    // A child of the scroll area and not of its content, so it stays put while the list scrolls
    // and survives the replacement of the content in werkBij.
    m_vast = new Dagkop(QString(), m_rol);
    m_vast->setObjectName(u"vastgezet"_s);
    m_vast->hide();
    connect(m_rol->verticalScrollBar(), &QScrollBar::valueChanged, this, &Ontbrekendelessen::zetVast);
    // The range also changes when the content gets another height while the scroll value stays the
    // same.
    connect(m_rol->verticalScrollBar(), &QScrollBar::rangeChanged, this, &Ontbrekendelessen::zetVast);

    connect(m_model, &OntbrekendelessenModel::gewijzigd, this, &Ontbrekendelessen::vraagWerkBij);
    // The first build runs at once, so the column is filled when the constructor returns.
    werkBij();
}

QString Ontbrekendelessen::telling() const {
    return m_telling;
}

QString Ontbrekendelessen::vastgezetteDag() const {
    // Asks for visibility relative to the scroll area, so the answer also holds while the window
    // itself is not on screen.
    return m_vast->isVisibleTo(m_rol) ? m_vast->titel() : QString();
}

void Ontbrekendelessen::vraagWerkBij() {
    // Once for a burst of changes, and never while a row is still handling the click that caused it.
    if (m_gevraagd)
        return;
    m_gevraagd = true;
    QTimer::singleShot(0, this, &Ontbrekendelessen::werkBij);
}

void Ontbrekendelessen::werkBij() {
    // Cleared first, so a change reported during the rebuild can ask for another one.
    m_gevraagd = false;
    m_telling = m_model->telling();
    auto* kop = new Kolomkop(OntbrekendelessenModel::titel, m_telling);
    kop->setObjectName(u"kop"_s);
    if (m_kop) {
        // replaceWidget hands back the old layout item, which the caller must delete; the old
        // header is a separate object and goes on the next line.
        delete m_lagen->replaceWidget(m_kop, kop);
        delete m_kop;
    } else {
        m_lagen->insertWidget(0, kop);
    }
    m_kop = kop;
    // Shown with the column, also when the column is on screen already.
    kop->show();

    const bool leeg = m_model->leeg();
    m_leeg->setVisible(leeg);
    m_rol->setVisible(!leeg);

    // Read before the content is swapped, as the new content can change the scroll bar's range and
    // with it the value.
    const int positie = m_rol->verticalScrollBar()->value();
    // The hash holds plain pointers, so it is emptied before setWidget deletes the rows they point
    // to.
    m_rijen.clear();
    m_dagkoppen.clear();
    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"inhoud"_s);
    auto* stapel = new QVBoxLayout(inhoud);
    stapel->setContentsMargins(0, 0, 0, 10);
    stapel->setSpacing(0);
    // The model is an earlier child of the column than the scroll area, so on destruction it can
    // go before the rows that hold this callback.
    QPointer<OntbrekendelessenModel> model(m_model);
    for (const OntbrekendelessenModel::Dag& dag : m_model->dagen()) {
        auto* dagkop = new Dagkop(m_model->dagtitel(dag.dag));
        m_dagkoppen.append(dagkop);
        stapel->addWidget(dagkop);
        for (const OntbrekendeLes& les : dag.lessen) {
            Ontbrekenderij::Inhoud rij{les.lesId(), m_model->rijtitel(les), m_model->rijonderschrift(les),
                                       m_model->intussenIngevuld(les)};
            auto* widget = new Ontbrekenderij(rij, m_model->gekozen(les), [model, les] {
                if (model)
                    model->kies(les);
            });
            m_rijen.insert(rij.lesId, widget);
            stapel->addWidget(widget);
        }
    }
    stapel->addStretch(1);
    m_rol->setWidget(inhoud); // deletes the former content
    // Gives the content its full height now. The scroll bar's range follows from it, and setValue
    // would otherwise clamp the old position to a range that is too short.
    inhoud->adjustSize();
    m_rol->verticalScrollBar()->setValue(positie);
    // Called directly because setValue emits nothing when the value stays the same, while the
    // headers are new.
    zetVast();
}

void Ontbrekendelessen::zetVast() {
    const int boven = m_rol->verticalScrollBar()->value();
    Dagkop* huidig = nullptr;
    Dagkop* volgend = nullptr;
    // Relies on the headers being in order from top to bottom: the last one at or above the scroll
    // position is the current day, the first one below it the next.
    for (const QPointer<Dagkop>& kop : std::as_const(m_dagkoppen)) {
        if (!kop)
            continue;
        if (kop->y() <= boven)
            huidig = kop;
        else if (!volgend)
            volgend = kop;
    }
    // At the very top the section's own header shows; further down a copy stays over the list and
    // the next day's header pushes it away.
    if (!huidig || huidig->y() == boven || m_rol->isHidden()) {
        m_vast->hide();
        return;
    }
    m_vast->zetTitel(huidig->titel());
    const QRect vlak = m_rol->viewport()->geometry();
    const int hoogte = huidig->height();
    int y = vlak.top();
    // With the next header at 200, a scroll value of 180 and a height of 35, the copy moves to 15
    // above the viewport's top; at 165 or less it sits exactly at the top.
    if (volgend)
        y = std::min(y, vlak.top() + volgend->y() - boven - hoogte);
    m_vast->setGeometry(vlak.left(), y, vlak.width(), hoogte);
    m_vast->show();
    m_vast->raise();
}

void Ontbrekendelessen::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    zetVast();
}

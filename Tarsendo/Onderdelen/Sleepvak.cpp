/*
 * Lets ids be dragged from one widget of the application to another, with event filters on
 * ordinary widgets instead of subclasses. At the source, Sleepvlak tells a click from a drag by
 * following the left button, and maakSleep packs the row's id with codeer. At the target, Sleepvak
 * accepts or refuses the drag events, reports when a hover starts and ends, and at the drop passes
 * the ids from decodeer to its callback, whose answer decides whether the drop is accepted. Each
 * filter is a child of the widget it watches and goes when that widget goes.
 */
#include "Tarsendo/Onderdelen/Sleepvak.h"

#include <QApplication>
#include <QCborArray>
#include <QCborValue>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QWidget>

namespace Sleepids {

// A CBOR array keeps the ids apart by itself, so an id may hold any character and no separator has
// to be reserved.
QByteArray codeer(const QStringList& ids) {
    return QCborValue(QCborArray::fromStringList(ids)).toCbor();
}

// Unreadable data or a value that is no array gives an empty list, and entries that are not
// strings are skipped, so the caller may get fewer ids than were sent, but no error.
QStringList decodeer(const QByteArray& data) {
    QStringList ids;
    for (const auto& w : QCborValue::fromCbor(data).toArray())
        if (w.isString())
            ids << w.toString();
    return ids;
}

} // namespace Sleepids

namespace {

// Only our own type, and only from a drag that started inside this application.
bool isOnze(const QDropEvent* gebeurtenis) {
    return gebeurtenis->source() != nullptr && gebeurtenis->mimeData()->hasFormat(Sleepids::mimetype);
}

} // namespace

QDrag* maakSleep(QWidget* bron, const QString& id, QPixmap beeld) {
    auto* gegevens = new QMimeData;
    gegevens->setData(Sleepids::mimetype, Sleepids::codeer({id}));
    auto* drag = new QDrag(bron);
    // The drag takes over the mime data, and is itself a child of `bron`.
    drag->setMimeData(gegevens);
    if (beeld.isNull())
        beeld = bron->grab();
    if (beeld.isNull()) {
        // A row that cannot be pictured still drags, under an empty image.
        beeld = QPixmap(1, 1);
        // A new pixmap of a given size has undefined contents until it is filled.
        beeld.fill(Qt::transparent);
    }
    drag->setPixmap(beeld);
    drag->setHotSpot(QPoint(20, 20));
    return drag;
}

Sleepvak::Sleepvak(QWidget* doel, bool actief, Neem neem, Gemikt gemikt)
    : QObject(doel), m_doel(doel), m_actief(actief), m_neem(std::move(neem)), m_gemikt(std::move(gemikt)) {
    // Stays set while the area is switched off; the filter then refuses the drags itself.
    doel->setAcceptDrops(true);
    doel->installEventFilter(this);
}

Sleepvak* Sleepvak::heelVlak(QWidget* doel, std::function<bool(const QStringList&)> neem, bool& gemikt) {
    // The flag is captured by reference and written at each change of hover, so it must live as
    // long as the drop area. The drop point is not passed on.
    return new Sleepvak(
        doel, true, [neem = std::move(neem)](const QStringList& teksten, QPoint) { return neem(teksten); },
        [doel, &gemikt](bool erboven) {
            gemikt = erboven;
            doel->update();
        });
}

void Sleepvak::zetActief(bool actief) {
    m_actief = actief;
    // Switching off in mid-hover ends the hover at once; a DragLeave that follows finds m_erboven
    // false and does not report it again.
    if (!actief && m_erboven) {
        m_erboven = false;
        if (m_gemikt)
            m_gemikt(false);
    }
}

bool Sleepvak::eventFilter(QObject* object, QEvent* gebeurtenis) {
    switch (gebeurtenis->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto* slepen = static_cast<QDragMoveEvent*>(gebeurtenis);
        if (!m_actief || !isOnze(slepen)) {
            slepen->ignore();
            return true;
        }
        slepen->acceptProposedAction();
        // Moves keep coming while the pointer is over the widget; only the first one reports the
        // hover.
        if (!m_erboven) {
            m_erboven = true;
            if (m_gemikt)
                m_gemikt(true);
        }
        return true;
    }
    case QEvent::DragLeave:
        if (m_erboven) {
            m_erboven = false;
            if (m_gemikt)
                m_gemikt(false);
        }
        return true;
    case QEvent::Drop: {
        auto* neer = static_cast<QDropEvent*>(gebeurtenis);
        // A drop is not followed by a DragLeave, so the hover has to end here, and it does so
        // before the ids are handed over.
        const bool was = std::exchange(m_erboven, false);
        if (was && m_gemikt)
            m_gemikt(false);
        if (!m_actief || !isOnze(neer)) {
            neer->ignore();
            return true;
        }
        // Without a callback the drop is refused. The point is in the coordinates of the widget
        // dropped on.
        const bool genomen = m_neem && m_neem(Sleepids::decodeer(neer->mimeData()->data(Sleepids::mimetype)),
                                              neer->position().toPoint());
        if (genomen)
            neer->acceptProposedAction();
        else
            neer->ignore();
        return true;
    }
    default:
        return QObject::eventFilter(object, gebeurtenis);
    }
}

Sleepvlak::Sleepvlak(QWidget* rij, Sleepbron bron) : QObject(rij), m_rij(rij), m_bron(std::move(bron)) {
    rij->installEventFilter(this);
    // exec returns only when the drag is over, while events go on being handled; m_loopt covers
    // exactly that time.
    begin = [](QDrag* drag) { drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction); };
}

void Sleepvlak::zetActief(bool actief) {
    m_actief = actief;
    if (!m_rij)
        return;
    if (actief)
        m_rij->setCursor(Qt::OpenHandCursor);
    else
        m_rij->unsetCursor();
}

void Sleepvlak::laatGaan() {
    m_weg = true;
    if (!m_rij)
        return;
    m_rij->hide();
    // During a drag the deletion is left to the MouseMove branch: the QDrag is a child of the row,
    // and so is this filter, whose code is still waiting for `begin` to return.
    if (!m_loopt)
        m_rij->deleteLater();
}

bool Sleepvlak::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object != m_rij)
        return QObject::eventFilter(object, gebeurtenis);
    switch (gebeurtenis->type()) {
    case QEvent::MouseButtonPress: {
        auto* muis = static_cast<QMouseEvent*>(gebeurtenis);
        if (muis->button() != Qt::LeftButton)
            break;
        m_neer = muis->position();
        m_sleept = false;
        return true;
    }
    case QEvent::MouseMove: {
        auto* muis = static_cast<QMouseEvent*>(gebeurtenis);
        // Without a remembered press, or with an empty id, a move is left to the row.
        if (m_sleept || !m_neer || !m_actief || m_bron.id.isEmpty() || !(muis->buttons() & Qt::LeftButton))
            break;
        // From (10, 10) to (12, 12) is about 2.8 points and still a click; to (13, 12) is about
        // 3.6 and starts the drag.
        if (!isSlepen(*m_neer, muis->position()))
            return true;
        // Set before the drag starts, so that moves handled meanwhile cannot start a second one
        // and a release after it is no click. The next press clears it if no release arrives.
        m_sleept = true;
        if (begin) {
            m_loopt = true;
            begin(maakSleep(m_rij, m_bron.id, m_bron.beeld));
            m_loopt = false;
            // Carries out the deletion that laatGaan put off while the drag ran.
            if (m_weg && m_rij)
                m_rij->deleteLater();
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* muis = static_cast<QMouseEvent*>(gebeurtenis);
        if (muis->button() != Qt::LeftButton)
            break;
        // Worked out before the next two lines wipe the state it depends on. The callback comes
        // last, when this press is fully settled.
        const bool klik = !m_sleept && m_neer && !m_bron.id.isEmpty();
        m_sleept = false;
        m_neer.reset();
        if (klik && m_bron.klik)
            m_bron.klik();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(object, gebeurtenis);
}

Sleepvlak* metSleepvlak(QWidget* rij, Sleepbron bron) {
    // The row takes all the width on offer, so the drag area does too; its vertical policy stays
    // as it was.
    rij->setSizePolicy(QSizePolicy::Expanding, rij->sizePolicy().verticalPolicy());
    return new Sleepvlak(rij, std::move(bron));
}

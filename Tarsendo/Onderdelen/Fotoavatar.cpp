/*
 * Lets a user choose, drop or remove a photo and keeps its key in step with what gets saved. The
 * widget turns clicks, menu choices and drops into calls on a `Fotowissel`, which reads the file,
 * stores the bytes through the functions in `Fotodiensten`, takes the new key at once and then
 * waits for the answer. A refusal brings the earlier key back and removes the photo just stored.
 * This runs in coroutines, during whose waits the objects may disappear, so they are held through
 * QPointer and checked before they are used again.
 */
#include "Tarsendo/Onderdelen/Fotoavatar.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Bestandswissel.h"
#include "Kern/Leerlingen/Leerlingfoto.h"

#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

// A free function, so that the coroutine keeps its parameters in its own frame; the captures of a
// lambda that is itself a coroutine would be gone once the lambda object is.
QCoro::Task<std::optional<QString>> bewaarInStore(QPointer<Administratie> administratie, QString leerlingId,
                                                  QByteArray data) {
    if (!administratie)
        co_return std::nullopt;
    co_return co_await administratie->maakLeerlingfoto(std::move(data), std::move(leerlingId));
}

// The file's bytes, or the sentence that says why it is not read: a file larger than a photo needs is
// refused before it is read into memory.
std::variant<QByteArray, QString> leesFotobestand(const QString& pad) {
    const QString teGroot =
        u"Dit bestand is te groot voor een foto. Kies een bestand van hoogstens %1 MB."_s.arg(
            Leerlingfoto::grootsteBestand / (1024 * 1024));
    if (QFileInfo(pad).size() > Leerlingfoto::grootsteBestand)
        return teGroot;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return u"Dit bestand kon niet gelezen worden."_s;
    // It may have grown since.
    QByteArray data = bestand.read(Leerlingfoto::grootsteBestand + 1);
    if (bestand.error() != QFileDevice::NoError)
        return u"Dit bestand kon niet gelezen worden."_s;
    // One byte more than the limit was asked for, so a file that is too large shows itself here
    // without being read to its end.
    if (data.size() > Leerlingfoto::grootsteBestand)
        return teGroot;
    return data;
}

} // namespace

// The functions made here hold the store weakly and may outlive it: storing then yields no key,
// and reporting or removing does nothing.
Fotodiensten
Fotodiensten::vanStore(Administratie& administratie, const QString& leerlingId,
                       std::function<QCoro::Task<Bevestiging>(std::optional<QString> sleutel)> zetFoto) {
    Fotodiensten diensten;
    diensten.bewaarFoto = [store = QPointer(&administratie), leerlingId](QByteArray data) {
        return bewaarInStore(store, leerlingId, std::move(data));
    };
    diensten.zetFoto = std::move(zetFoto);
    diensten.meldFout = [store = QPointer(&administratie)](const QString& melding) {
        if (store)
            store->zetLaadfout(melding);
    };
    diensten.verwijderFoto = [store = QPointer(&administratie), leerlingId](const QString& sleutel) {
        if (store)
            store->verwijderLeerlingfoto(sleutel, leerlingId);
    };
    return diensten;
}

Fotowissel::Fotowissel(std::optional<QString> foto, Fotodiensten diensten, QObject* ouder)
    : QObject(ouder), m_foto(std::move(foto)), m_diensten(std::move(diensten)) {}

void Fotowissel::zetBezig(bool bezig) {
    if (bezig == m_bezig)
        return;
    m_bezig = bezig;
    emit bezigGewijzigd(bezig);
}

QCoro::Task<bool> Fotowissel::neemFoto(QByteArray data) {
    // One photo at a time: a second one during the storing is turned down without a message.
    if (m_bezig)
        co_return false;
    zetBezig(true);
    QPointer<Fotowissel> zelf(this);
    const std::optional<QString> sleutel = co_await m_diensten.bewaarFoto(data);
    // `this` may have been destroyed during the wait, so no member can be touched before this
    // check.
    if (!zelf)
        co_return false;
    if (!sleutel) {
        zetBezig(false);
        co_return false;
    }
    // Read after the wait, so it is the key that is really being replaced, even if the photo was
    // removed meanwhile.
    const std::optional<QString> vorige = m_foto;
    QCoro::Task<Bevestiging> bewaard = m_diensten.zetFoto(*sleutel);
    // The new key counts before the answer is in, and the busy state ends here too: it covers the
    // storing of the bytes, not the wait for the confirmation.
    m_foto = *sleutel;
    emit fotoGewijzigd();
    zetBezig(false);
    QCoro::Task<bool> afgehandeld = naBewaren(zelf, m_diensten, std::move(bewaard), vorige, sleutel);
    const bool genomen = co_await std::move(afgehandeld);
    co_return genomen;
}

// Settles a change once its answer is in. With old key "a" and new key "b", acceptance offers "a"
// for deletion and refusal deletes "b". All it needs comes in by value, so the cleaning up and the
// error message go on when the `Fotowissel` is gone.
QCoro::Task<bool> Fotowissel::naBewaren(QPointer<Fotowissel> zelf, Fotodiensten diensten,
                                        QCoro::Task<Bevestiging> bewaard, std::optional<QString> oud,
                                        std::optional<QString> nieuw) {
    const Bevestiging antwoord = co_await std::move(bewaard);
    // A pupil never written takes nothing: the new photo belongs to nobody.
    const bool genomen = !antwoord.alGeweigerd() && !antwoord.isLeeg();
    // A missing key becomes an empty string here, which the loop below skips.
    const QStringList weg =
        genomen ? Bestandswissel{QStringList(oud.value_or(QString())), {}, {}}.teWissen(antwoord)
                : QStringList(nieuw.value_or(QString()));
    if (diensten.verwijderFoto)
        for (const QString& sleutel : weg)
            if (!sleutel.isEmpty())
                diensten.verwijderFoto(sleutel);
    // Goes back only if the refused key is still the current one; when a later change has made it
    // "c", that one stays.
    if (!genomen && zelf && zelf->m_foto == nieuw) {
        zelf->m_foto = oud;
        emit zelf->fotoGewijzigd();
    }
    if (const std::optional<QString> melding = Bestandswissel::melding(u"De foto"_s, antwoord);
        melding && diensten.meldFout)
        diensten.meldFout(*melding);
    co_return genomen;
}

QCoro::Task<bool> Fotowissel::neemBestand(QString pad) {
    // The file is read before anything is awaited, so an unreadable or too large file never sets
    // the busy state.
    std::variant<QByteArray, QString> gelezen = leesFotobestand(pad);
    if (const QString* melding = std::get_if<QString>(&gelezen)) {
        if (m_diensten.meldFout)
            m_diensten.meldFout(*melding);
        co_return false;
    }
    QCoro::Task<bool> genomen = neemFoto(std::get<QByteArray>(std::move(gelezen)));
    const bool gelukt = co_await genomen;
    co_return gelukt;
}

QCoro::Task<void> Fotowissel::verwijderFoto() {
    if (!m_foto || m_foto->isEmpty())
        co_return;
    const std::optional<QString> oud = m_foto;
    QPointer<Fotowissel> zelf(this);
    QCoro::Task<Bevestiging> bewaard = m_diensten.zetFoto(std::nullopt);
    // The photo is gone at once; if the answer is a refusal, `naBewaren` puts the old key back.
    m_foto.reset();
    emit fotoGewijzigd();
    QCoro::Task<bool> afgehandeld = naBewaren(zelf, m_diensten, std::move(bewaard), oud, std::nullopt);
    co_await std::move(afgehandeld);
}

Fotoavatar::Fotoavatar(const QString& naam, qreal maat, Fotowissel* wissel, QWidget* ouder)
    : QWidget(ouder), m_avatar(new Avatar(naam, maat)), m_wissel(wissel) {
    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->addWidget(m_avatar);
    // The mouse goes past the inner avatar straight to this widget, which handles the clicks.
    m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAcceptDrops(true);
    setAttribute(Qt::WA_Hover);
    setFixedSize(m_avatar->sizeHint());
    connect(wissel, &Fotowissel::bezigGewijzigd, this, [this] { update(); });
    connect(wissel, &Fotowissel::fotoGewijzigd, this, &Fotoavatar::werkTipBij);
    werkTipBij();
}

void Fotoavatar::werkTipBij() {
    setToolTip(m_wissel->foto() ? u"Kies een andere foto. Rechtsklik om ze weg te halen."_s
                                : u"Kies een foto"_s);
}

void Fotoavatar::kies() {
    // The task that `neemBestand` returns is dropped on purpose of no result being needed: a QCoro
    // task runs on without its owner.
    Bestandsvenster::openFotokeuze(this, m_wissel,
                                   [wissel = m_wissel](const QString& pad) { wissel->neemBestand(pad); });
}

void Fotoavatar::mouseReleaseEvent(QMouseEvent*) {
    if (!m_wissel->bezig())
        kies();
}

void Fotoavatar::contextMenuEvent(QContextMenuEvent* gebeurtenis) {
    QMenu menu(this);
    menu.addAction(u"Foto kiezen…"_s, this, &Fotoavatar::kies);
    if (m_wissel->foto())
        menu.addAction(u"Foto verwijderen"_s, this, [this] { m_wissel->verwijderFoto(); });
    menu.exec(gebeurtenis->globalPos());
}

void Fotoavatar::dragEnterEvent(QDragEnterEvent* gebeurtenis) {
    // Any address is welcome at this point; whether it is a local file is settled at the drop.
    if (gebeurtenis->mimeData()->hasUrls()) {
        m_gemikt = true;
        gebeurtenis->acceptProposedAction();
        update();
    }
}

void Fotoavatar::dragLeaveEvent(QDragLeaveEvent*) {
    m_gemikt = false;
    update();
}

void Fotoavatar::dropEvent(QDropEvent* gebeurtenis) {
    m_gemikt = false;
    update();
    const auto adressen = gebeurtenis->mimeData()->urls();
    // Only the first address counts: of three dropped files the other two are ignored. During the
    // storing of a photo the drop is refused.
    if (adressen.isEmpty() || !adressen.first().isLocalFile() || m_wissel->bezig()) {
        gebeurtenis->ignore();
        return;
    }
    m_wissel->neemBestand(adressen.first().toLocalFile());
    gebeurtenis->acceptProposedAction();
}

bool Fotoavatar::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::HoverEnter || gebeurtenis->type() == QEvent::HoverLeave) {
        m_erboven = gebeurtenis->type() == QEvent::HoverEnter;
        update();
    }
    return QWidget::event(gebeurtenis);
}

void Fotoavatar::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    const QRectF vak = rect();
    if (m_wissel->bezig() || m_erboven || m_gemikt) {
        QPainterPath cirkel;
        cirkel.addEllipse(vak);
        schilder.fillPath(cirkel, QColor(0, 0, 0, 89));
        const qreal s = vak.width() * 0.36;
        const QRectF midden(vak.center() - QPointF(s / 2, s / 2), QSizeF(s, s));
        if (m_wissel->bezig()) {
            schilder.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
            // Qt counts in sixteenths of a degree, anticlockwise from three o'clock: this starts
            // at the top and runs three quarters of a circle clockwise.
            schilder.drawArc(midden, 90 * 16, -270 * 16);
        } else {
            Iconen::teken(schilder, midden, u"camera.fill", Qt::white);
        }
    }
    if (m_gemikt) {
        schilder.setPen(QPen(Palet::systeemaccent(), 2));
        // Moved in by one point, half the pen's width, so the line stays whole within the widget.
        schilder.drawEllipse(vak.adjusted(1, 1, -1, -1));
    }
}

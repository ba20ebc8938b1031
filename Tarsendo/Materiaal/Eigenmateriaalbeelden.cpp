/*
 * Makes and keeps the two pictures of a piece, its thumbnail and its drag label, without blocking
 * the caller. A request answers at once from what is stored and otherwise queues work on the event
 * loop; a coroutine fetches the image, stores it and emits gewijzigd, upon which the caller can
 * ask again. Since a coroutine may outlive this object or the state it started from, each checks a
 * per-piece counter or key before it stores its result.
 */
#include "Tarsendo/Materiaal/Eigenmateriaalbeelden.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Bijlagen/Bijlagebeeld.h"
#include "Tarsendo/Bijlagen/Bijlagekaart.h"
#include "Tarsendo/Onderdelen/Materiaalminiatuur.h"
#include "Tarsendo/Onderdelen/Sleepbeeld.h"
#include "Tarsendo/Onderdelen/Tekeningkaart.h"
#include "Tekenen/MaakTekeningPng.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <QCoro/QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

QString eigenOpslag() {
    return Eigenmateriaal::opslagmap.toString();
}

// The picture of a piece for its drag label: a drawing at scale 2, an image through a 90-pixel
// thumbnail; nothing for other kinds or when it cannot be had.
QCoro::Task<std::optional<QImage>> sleepfoto(QPointer<Administratie> administratie, Materiaalstuk stuk) {
    if (!administratie)
        co_return std::nullopt;
    if (stuk.isTekening()) {
        const std::optional<QByteArray> png =
            co_await maakTekeningPng(*administratie, eigenOpslag(), stuk.id, 2.0);
        QImage beeld;
        if (!png || !beeld.loadFromData(*png))
            co_return std::nullopt;
        co_return beeld;
    }
    if (!stuk.isBeeld())
        co_return std::nullopt;
    const std::optional<QByteArray> data = co_await administratie->haalMateriaalOp(stuk);
    if (!data)
        co_return std::nullopt;
    const QByteArray bytes = *data;
    QImage beeld = co_await Bijlagebeeld::maakMiniatuur(bytes, 90);
    // When no thumbnail comes back the full bytes are decoded instead, so this picture may be
    // larger than 90 pixels.
    if (beeld.isNull() && !beeld.loadFromData(bytes))
        co_return std::nullopt;
    co_return beeld;
}

QCoro::Task<QImage> miniatuurVan(QPointer<Administratie> administratie, Materiaalstuk stuk) {
    if (stuk.isTekening())
        co_return (co_await Tekeningkaart::voorbeeld(administratie, eigenOpslag(), stuk.id)).beeld;
    co_return co_await Bijlagekaart::voorbeeld(administratie, eigenOpslag(), stuk.alsBijlage(),
                                               Eigenmateriaalbeelden::miniatuurmaat);
}

} // namespace

Eigenmateriaalbeelden::Eigenmateriaalbeelden(Administratie* administratie, QObject* ouder)
    : QObject(ouder), m_administratie(administratie) {}

Eigenmateriaalbeelden::Miniatuur Eigenmateriaalbeelden::miniatuur(const Materiaalstuk& stuk) {
    if (Materiaalminiatuur::soortVan(stuk.soort) == Materiaalminiatuur::Soort::symbool)
        return {};
    // A stored null image counts as found: the piece gave no picture, and the answer is "none, not
    // loading".
    if (const auto gevonden = m_miniaturen.constFind(stuk.id); gevonden != m_miniaturen.cend())
        return {*gevonden, false};
    // An id stays in m_ladend from its first request to its answer, so repeated paints queue a
    // single fetch.
    if (!m_ladend.contains(stuk.id)) {
        m_ladend.insert(stuk.id);
        // Asked while a row is drawn: the fetch begins once the drawing is done.
        QTimer::singleShot(0, this, [this, stuk] { laadMiniatuur(stuk); });
    }
    return {QImage(), true};
}

void Eigenmateriaalbeelden::laadMiniatuur(const Materiaalstuk& stuk) {
    const quint64 stand = m_standen.value(stuk.id);
    // The lambda captures nothing: its object is gone after this statement, while the coroutine
    // runs on with its parameters, which live in its own frame.
    [](QPointer<Eigenmateriaalbeelden> zelf, QPointer<Administratie> administratie, Materiaalstuk stuk,
       quint64 stand) -> QCoro::Task<> {
        QImage beeld = co_await miniatuurVan(administratie, stuk);
        // Gone, or the piece changed meanwhile: a newer fetch answers.
        if (!zelf || zelf->m_standen.value(stuk.id) != stand)
            co_return;
        zelf->m_ladend.remove(stuk.id);
        // Null images are stored too, or each repaint would fetch a piece without a picture again.
        zelf->m_miniaturen.insert(stuk.id, std::move(beeld));
        emit zelf->gewijzigd(stuk.id);
    }(this, m_administratie, stuk, stand);
}

void Eigenmateriaalbeelden::vraagSleepbeeld(const Materiaalstuk& stuk, const QString& ondertitel) {
    // Id "a1", name "Kaart" and subtitle "3 mei" give "a1|Kaart|3 mei"; a change in any of them
    // asks for a new render.
    const QString sleutel = stuk.id + u'|' + stuk.weergavenaam() + u'|' + ondertitel;
    if (m_sleepsleutels.value(stuk.id) == sleutel)
        return;
    // Stored before the render starts, so that paints in the meantime return above.
    m_sleepsleutels.insert(stuk.id, sleutel);
    QTimer::singleShot(0, this,
                       [this, stuk, sleutel, ondertitel] { maakSleepbeeld(stuk, sleutel, ondertitel); });
}

void Eigenmateriaalbeelden::maakSleepbeeld(const Materiaalstuk& stuk, const QString& sleutel,
                                           const QString& ondertitel) {
    [](QPointer<Eigenmateriaalbeelden> zelf, QPointer<Administratie> administratie, Materiaalstuk stuk,
       QString sleutel, QString ondertitel) -> QCoro::Task<> {
        const std::optional<QImage> foto = co_await sleepfoto(administratie, stuk);
        // A newer key renders on its own; a list that is gone needs nothing.
        if (!zelf || zelf->m_sleepsleutels.value(stuk.id) != sleutel)
            co_return;
        Sleepbeeld label(stuk, foto, ondertitel);
        label.adjustSize();
        const QScreen* scherm = QGuiApplication::primaryScreen();
        const double schaal = scherm ? scherm->devicePixelRatio() : 2.0;
        // At a ratio of 2 a label of 200 by 40 gets 400 by 80 pixels, and still draws at 200 by
        // 40.
        QPixmap beeld(label.size() * schaal);
        beeld.setDevicePixelRatio(schaal);
        beeld.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, so unpainted parts stay
        // transparent.
        label.render(&beeld, {}, {}, QWidget::DrawChildren);
        zelf->m_sleepbeelden.insert(stuk.id, beeld);
        emit zelf->gewijzigd(stuk.id);
    }(this, m_administratie, stuk, sleutel, ondertitel);
}

void Eigenmateriaalbeelden::vergeet(const QString& id) {
    // A fetch that started at 0 finds 1 here when it returns and drops its answer.
    ++m_standen[id];
    m_miniaturen.remove(id);
    m_ladend.remove(id);
    m_sleepsleutels.remove(id);
    // The old drag picture stays in m_sleepbeelden until a new one replaces it, so a drag in
    // between still has one.
    emit gewijzigd(id);
}

void Eigenmateriaalbeelden::vergeetAlles() {
    // The ids are copied into a set first, because vergeet removes entries from both hashes while
    // the loop runs.
    QSet<QString> ids(m_sleepsleutels.keyBegin(), m_sleepsleutels.keyEnd());
    for (auto it = m_miniaturen.keyBegin(); it != m_miniaturen.keyEnd(); ++it)
        ids.insert(*it);
    for (const QString& id : std::as_const(ids))
        vergeet(id);
}

/*
 * Shows one attached picture in a window-modal sheet with a single closing button. The constructor
 * builds the sheet around a spinner, and showing it starts `laad`, which fetches the data and has
 * a preview made on a worker thread. Once `m_beeld` is set, the event filter paints it in the
 * picture area, fitted anew at each repaint.
 */
#include "Tarsendo/Bijlagen/Bijlageblad.h"

#include "Tarsendo/Bijlagen/Bijlagebeeld.h"
#include "Tarsendo/Bijlagen/Bijlagebladmodel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Venster/Platform.h"

#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include <QCoro/QCoroFuture>

using namespace Qt::StringLiterals;

Bijlageblad::Bijlageblad(Administratie& administratie, QString lesId, Les::Bijlage bijlage, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"bijlageblad"_s);
    setWindowTitle(bijlage.naam.trimmed().isEmpty() ? u"Afbeelding"_s : bijlage.naam.trimmed());
    setWindowModality(Qt::WindowModal);
    Palet::legPapier(this);
    // The attachment is moved away here, so the title must have been taken from its name before
    // this.
    m_model = new Bijlagebladmodel(administratie, std::move(lesId), std::move(bijlage), this);
    Platform::vasteBladmaat(this, Bijlagebladmodel::breedte,
                            Bijlagebladmodel::hoogte(Platform::beschikbareBladhoogte()));

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    // The picture area draws the picture itself, so that it follows the area's size exactly.
    m_vlak = new QWidget;
    m_vlak->setObjectName(u"beeldvlak"_s);
    m_vlak->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_vlak->installEventFilter(this);
    auto* midden = new QVBoxLayout(m_vlak);
    midden->setContentsMargins(marge, marge, marge, marge);
    m_draaiwiel = new Draaiwiel;
    m_draaiwiel->setObjectName(u"bezig"_s);
    midden->addWidget(m_draaiwiel, 0, Qt::AlignCenter);
    lagen->addWidget(m_vlak, 1);

    m_gereed = new Bladknop(Bijlagebladmodel::gereed, true);
    m_gereed->setObjectName(u"gereed"_s);
    connect(m_gereed, &QAbstractButton::clicked, this, &QDialog::accept);
    lagen->addWidget(new Bladvoet({}, {m_gereed}));
    // Qt has separate key codes for the main Return key and the keypad's Enter, so each gets a
    // shortcut. Both click the button and thus close the sheet the same way.
    for (const QKeySequence& toets : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* snel = new QShortcut(toets, this);
        connect(snel, &QShortcut::activated, m_gereed, &QAbstractButton::click);
    }
}

void Bijlageblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // The window system also sends show events, for instance when a minimised window returns;
    // those must not fetch the file again.
    if (!gebeurtenis->spontaneous())
        laad();
}

QCoro::Task<> Bijlageblad::laad() {
    // The sheet can be destroyed while the coroutine is suspended. This guard lives in the
    // coroutine itself, so it must be tested after each wait before a member is touched.
    QPointer<Bijlageblad> zelf(this);
    const std::optional<QByteArray> data = co_await m_model->haalOp();
    // Closed while the file came: the picture has nowhere to go.
    if (!zelf || !data)
        co_return;
    QImage beeld = co_await Bijlagebeeld::maakMiniatuur(*data, grootsteBeeld);
    if (!zelf || beeld.isNull())
        co_return;
    m_beeld = std::move(beeld);
    m_draaiwiel->hide();
    // This only schedules a repaint; the filter paints later and needs `m_beeld` to be set by
    // then.
    m_vlak->update();
    emit beeldGewijzigd();
}

bool Bijlageblad::eventFilter(QObject* ding, QEvent* gebeurtenis) {
    if (ding == m_vlak && gebeurtenis->type() == QEvent::Paint && !m_beeld.isNull()) {
        QPainter schilder(m_vlak);
        schilder.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF ruimte = QRectF(m_vlak->rect()).adjusted(marge, marge, -marge, -marge);
        if (ruimte.isEmpty())
            return true;
        // Whole and centred, never cut; the rest of the area stays empty.
        const QSizeF maat = QSizeF(m_beeld.size()).scaled(ruimte.size(), Qt::KeepAspectRatio);
        // A picture of 800 by 400 in a space of 400 by 400 is drawn at 400 by 200, with 100 free
        // above and below. A picture smaller than the space is enlarged to fit.
        const QRectF doel(ruimte.center() - QPointF(maat.width() / 2, maat.height() / 2), maat);
        schilder.drawImage(doel, m_beeld);
        // Returning true ends the handling here, so the area's own paint handler does not run.
        return true;
    }
    return QDialog::eventFilter(ding, gebeurtenis);
}

#include "Tarsendo/Materiaal/Eigenmateriaallijst.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Bijlagen/Bijlagebeeld.h"
#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Materiaalminiatuur.h"
#include "Tarsendo/Onderdelen/Materiaalrij.h"
#include "Tarsendo/Onderdelen/Materiaalstaart.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Sleepbeeld.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tekenen/MaakTekeningPng.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <QCoro/QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

const char* const stukEigenschap = "stukplaats";

QString css(const QColor& kleur) {
    return u"rgba(%1, %2, %3, %4)"_s.arg(kleur.red()).arg(kleur.green()).arg(kleur.blue()).arg(kleur.alpha());
}

// Plain text in a menu: an "&" stays a character.
QString menutekst(QString tekst) {
    return tekst.replace(u'&', u"&&"_s);
}

// The picture of a piece for its drag label: a drawing at scale 2, an image through a 90-pixel
// thumbnail; nothing for other kinds or when it cannot be had.
QCoro::Task<std::optional<QImage>> sleepfoto(QPointer<Administratie> administratie, Materiaalstuk stuk) {
    if (!administratie)
        co_return std::nullopt;
    if (stuk.isTekening()) {
        const std::optional<QByteArray> png =
            co_await maakTekeningPng(*administratie, Eigenmateriaal::opslagmap.toString(), stuk.id, 2.0);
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
    if (beeld.isNull() && !beeld.loadFromData(bytes))
        co_return std::nullopt;
    co_return beeld;
}

} // namespace

Eigenmateriaallijst::Eigenmateriaallijst(EigenmateriaalschermModel& model,
                                         std::function<void(Verwijdering)> vraag, QWidget* ouder)
    : QWidget(ouder), m_model(model), m_vraag(std::move(vraag)) {
    setObjectName(u"eigenmateriaallijst"_s);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    m_rol = new QScrollArea;
    m_rol->setWidgetResizable(true);
    m_rol->setFrameShape(QFrame::NoFrame);
    m_rol->viewport()->setAutoFillBackground(false);
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(0);
    kolom->addStretch(1);
    m_rol->setWidget(inhoud);
    lagen->addWidget(m_rol);
    connect(&model, &EigenmateriaalschermModel::gewijzigd, this, &Eigenmateriaallijst::volg);
    volg();
}

QStringList Eigenmateriaallijst::namen() const {
    QStringList uit;
    for (const Materiaalrij* rij : m_rijen)
        uit.append(rij->titel()->text());
    return uit;
}

void Eigenmateriaallijst::volg() {
    const QList<Materiaalstuk> stukken = m_model.zichtbaar();
    QStringList sleutels;
    QStringList ondertitels;
    for (const Materiaalstuk& stuk : stukken) {
        ondertitels.append(m_model.ondertitel(stuk));
        sleutels.append(stuk.id + u'|' + stuk.weergavenaam() + u'|' + ondertitels.last());
    }
    // A drag from a row must survive the changes it causes elsewhere on the screen.
    if (sleutels != m_sleutels || m_sleeptErover != m_model.sleeptErover() || !m_kaart) {
        m_sleutels = sleutels;
        m_sleeptErover = m_model.sleeptErover();
        m_getoond = stukken;
        for (Materiaalrij* rij : std::as_const(m_rijen)) {
            rij->hide();
            rij->setParent(nullptr);
            // Its leading part may carry the drag that changed the list: that part goes once the drag
            // is over, and the row with it.
            if (Sleepvlak* vlak = rij->sleepvlak()) {
                connect(rij->voorstuk(), &QObject::destroyed, rij, &QObject::deleteLater);
                vlak->laatGaan();
            } else {
                rij->deleteLater();
            }
        }
        m_rijen.clear();
        m_duren.clear();
        delete m_kaart;
        m_kaart = new QFrame;
        m_kaart->setObjectName(u"kaart"_s);
        m_kaart->setStyleSheet(
            u"#kaart { background: %1; border-radius: 12px; border: %2px solid %3; }"_s.arg(
                css(Palet::kaartvlak()), m_sleeptErover ? u"2"_s : u"1"_s,
                css(m_sleeptErover ? Palet::accent() : Palet::randlijn())));
        auto* kaartlagen = new QVBoxLayout(m_kaart);
        kaartlagen->setContentsMargins(2, 4, 2, 4);
        kaartlagen->setSpacing(0);
        QPointer<EigenmateriaalschermModel> m(&m_model);
        for (qsizetype i = 0; i < stukken.size(); ++i) {
            const Materiaalstuk& stuk = stukken.at(i);
            auto* rechts = new Materiaalstaart([this, stuk](QMenu* menu) { vulMenu(menu, stuk); });
            m_duren.append(rechts->duur());
            auto* rij = new Materiaalrij(
                stuk.weergavenaam(), ondertitels.at(i), i == 0,
                stuk.isTekening() ? u"Open om te bekijken of verder te tekenen"_s : u"Openen"_s,
                Sleepbron{stuk.id, m_sleepbeelden.value(stuk.id),
                          [m, stuk] {
                              if (m)
                                  m->open(stuk);
                          }},
                m_model.administratie()
                    ? new Materiaalminiatuur(*m_model.administratie(), stuk, QSize(30, 30),
                                             Eigenmateriaal::opslagmap.toString())
                    : nullptr,
                rechts);
            rij->setObjectName(u"stuk:"_s + stuk.id);
            rij->setProperty(stukEigenschap, QVariant::fromValue(i));
            rij->setCursor(Qt::PointingHandCursor);
            rij->installEventFilter(this);
            kaartlagen->addWidget(rij);
            m_rijen.append(rij);
            if (m_sleepsleutels.value(stuk.id) != sleutels.at(i))
                maakSleepbeeld(stuk, sleutels.at(i), ondertitels.at(i));
        }
        static_cast<QVBoxLayout*>(m_rol->widget()->layout())->insertWidget(0, m_kaart);
    }
    for (qsizetype i = 0; i < m_duren.size(); ++i) {
        const std::optional<QString> tekst = m_model.duurtekst(m_getoond.at(i));
        m_duren.at(i)->setText(tekst.value_or(QString()));
        m_duren.at(i)->setVisible(tekst.has_value());
    }
}

void Eigenmateriaallijst::maakSleepbeeld(const Materiaalstuk& stuk, const QString& sleutel,
                                         const QString& ondertitel) {
    m_sleepsleutels.insert(stuk.id, sleutel);
    [](QPointer<Eigenmateriaallijst> zelf, QPointer<Administratie> administratie, Materiaalstuk stuk,
       QString sleutel, QString ondertitel) -> QCoro::Task<> {
        const std::optional<QImage> foto = co_await sleepfoto(administratie, stuk);
        // A newer key renders on its own; a list that is gone needs nothing.
        if (!zelf || zelf->m_sleepsleutels.value(stuk.id) != sleutel)
            co_return;
        Sleepbeeld label(stuk, foto, ondertitel);
        label.adjustSize();
        const QScreen* scherm = QGuiApplication::primaryScreen();
        const double schaal = scherm ? scherm->devicePixelRatio() : 2.0;
        QPixmap beeld(label.size() * schaal);
        beeld.setDevicePixelRatio(schaal);
        beeld.fill(Qt::transparent);
        label.render(&beeld, {}, {}, QWidget::DrawChildren);
        zelf->m_sleepbeelden.insert(stuk.id, beeld);
        for (Materiaalrij* rij : std::as_const(zelf->m_rijen))
            if (rij->objectName() == u"stuk:"_s + stuk.id && rij->sleepvlak()) {
                const qsizetype plek = rij->property(stukEigenschap).toLongLong();
                QPointer<EigenmateriaalschermModel> m(&zelf->m_model);
                const Materiaalstuk getoond = zelf->m_getoond.value(plek, stuk);
                rij->sleepvlak()->zetBron(Sleepbron{stuk.id, beeld, [m, getoond] {
                                                        if (m)
                                                            m->open(getoond);
                                                    }});
            }
    }(this, m_model.administratie(), stuk, sleutel, ondertitel);
}

QMenu* Eigenmateriaallijst::maakMenu(const Materiaalstuk& stuk, QWidget* ouder) {
    auto* menu = new QMenu(ouder);
    vulMenu(menu, stuk);
    return menu;
}

void Eigenmateriaallijst::vulMenu(QMenu* menu, const Materiaalstuk& stuk) {
    menu->clear();
    qDeleteAll(menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    menu->setObjectName(u"stukmenu"_s);
    QPointer<EigenmateriaalschermModel> m(&m_model);
    menu->addAction(menutekst(m_model.activeertekst(stuk)), &m_model,
                    [m, stuk] {
                        if (m)
                            m->open(stuk);
                    })
        ->setObjectName(u"open"_s);
    menu->addAction(u"Naam wijzigen\u2026"_s, &m_model,
                    [m, stuk] {
                        if (m)
                            m->vraagNaam(stuk);
                    })
        ->setObjectName(u"hernoem"_s);
    QMenu* mappen = menu->addMenu(u"Naar map"_s);
    mappen->setObjectName(u"naarMap"_s);
    const QList<EigenmateriaalschermModel::Mapkeuze> keuzes = m_model.mapkeuzes(stuk);
    for (qsizetype i = 0; i < keuzes.size(); ++i) {
        if (i == 1)
            mappen->addSeparator();
        const EigenmateriaalschermModel::Mapkeuze& keuze = keuzes.at(i);
        QAction* actie =
            mappen->addAction(menutekst(keuze.titel), &m_model, [m, id = stuk.id, map = keuze.mapId] {
                if (m)
                    m->verplaatsNaarMap({id}, map);
            });
        actie->setEnabled(keuze.aan);
    }
    menu->addSeparator();
    QMenu* lessen = menu->addMenu(u"Toevoegen aan een les van vandaag"_s);
    lessen->setObjectName(u"lessen"_s);
    const QList<Administratie::Lesplaats> plaatsen = m_model.lesplaatsen();
    if (plaatsen.isEmpty())
        lessen->addAction(EigenmateriaalschermModel::geenLessen)->setEnabled(false);
    for (const Administratie::Lesplaats& plaats : plaatsen)
        lessen->addAction(menutekst(EigenmateriaalschermModel::lesplaatstitel(plaats)), &m_model,
                          [m, stuk, plaats] {
                              if (m)
                                  m->voegToeAanLesVanVandaag(stuk, plaats);
                          });
    menu->addAction(u"Downloaden\u2026"_s, this, [this, stuk] { downloaden(stuk); })
        ->setObjectName(u"downloaden"_s);
    menu->addAction(u"Delen\u2026"_s, &m_model,
                    [m, stuk] {
                        if (m)
                            m->deel(stuk);
                    })
        ->setObjectName(u"delen"_s);
    menu->addSeparator();
    menu->addAction(u"Verwijderen\u2026"_s, this, [this, stuk] { m_vraag(m_model.verwijdering(stuk)); })
        ->setObjectName(u"verwijderen"_s);
}

void Eigenmateriaallijst::downloaden(const Materiaalstuk& stuk) {
    Bestandsvenster::openBewaarlocatie(this, m_model.bestandsnaam(stuk), this,
                                       [this, stuk](const std::optional<QString>& pad) {
                                           if (pad)
                                               m_model.downloaden(stuk, *pad);
                                       });
}

bool Eigenmateriaallijst::eventFilter(QObject* ding, QEvent* gebeurtenis) {
    auto* rij = qobject_cast<Materiaalrij*>(ding);
    const QEvent::Type soort = gebeurtenis->type();
    if (!rij || !m_rijen.contains(rij) ||
        (soort != QEvent::ContextMenu && soort != QEvent::MouseButtonRelease))
        return QWidget::eventFilter(ding, gebeurtenis);
    const qsizetype plek = rij->property(stukEigenschap).toLongLong();
    if (plek < 0 || plek >= m_getoond.size())
        return false;
    if (soort == QEvent::MouseButtonRelease) {
        // The whole row opens the piece; its leading part does so through its drag area.
        auto* muis = static_cast<QMouseEvent*>(gebeurtenis);
        if (muis->button() != Qt::LeftButton || !rij->rect().contains(muis->position().toPoint()))
            return false;
        m_model.open(m_getoond.at(plek));
        return true;
    }
    QMenu* menu = maakMenu(m_getoond.at(plek), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<QContextMenuEvent*>(gebeurtenis)->globalPos());
    return true;
}

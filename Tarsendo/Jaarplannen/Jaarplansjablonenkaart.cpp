#include "Tarsendo/Jaarplannen/Jaarplansjablonenkaart.h"

#include "Tarsendo/Jaarplannen/JaarplaninstellingenModel.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;
using Model = JaarplaninstellingenModel;

namespace {

// A row whose whole surface is one click target.
class Klikrij : public QWidget {
public:
    explicit Klikrij(std::function<void()> klik) : m_klik(std::move(klik)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override {
        if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()))
            m_klik();
    }

private:
    std::function<void()> m_klik;
};

// The pale amber plate behind the notice.
class Plaat : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        QPainterPath pad;
        pad.addRoundedRect(QRectF(rect()), 9, 9);
        schilder.fillPath(pad, Palet::accentvlak());
    }
};

// The framed list of the samples.
class Kader : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setPen(QPen(Palet::randlijn(), 1));
        schilder.setBrush(Palet::kaartvlak());
        schilder.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

QLabel* symbool(const QString& naam, const QColor& kleur, int maat, QWidget* ouder) {
    auto* label = new QLabel(ouder);
    label->setPixmap(Iconen::beeld(naam, kleur, maat, ouder ? ouder->devicePixelRatioF() : 1.0));
    label->setFixedSize(maat, maat);
    return label;
}

QFont vastKlein() {
    return Letters::vasteBreedte(Letters::Stijl::caption);
}

void vulMenu(QMenu* menu, const QList<Model::Menuregel>& regels,
             const std::function<void(Model::Actie)>& doe) {
    for (const Model::Menuregel& regel : regels) {
        if (regel.scheidingErvoor)
            menu->addSeparator();
        QAction* actie = menu->addAction(regel.tekst);
        actie->setEnabled(regel.ingeschakeld);
        if (regel.destructief)
            actie->setObjectName(u"destructief"_s);
        QObject::connect(actie, &QAction::triggered, menu, [doe, a = regel.actie] { doe(a); });
    }
}

// A pill that pops up a menu under itself.
void metMenu(Pilknop* knop, QMenu* menu) {
    QPointer<QMenu> m(menu);
    QPointer<Pilknop> k(knop);
    QObject::connect(knop, &QAbstractButton::clicked, knop, [m, k] {
        if (m && k)
            m->popup(k->mapToGlobal(QPoint(0, k->height())));
    });
}

} // namespace

Jaarplansjablonenkaart::Jaarplansjablonenkaart(JaarplaninstellingenModel& model, QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    setObjectName(u"Jaarplansjablonenkaart"_s);
    auto* buiten = new QVBoxLayout(this);
    buiten->setContentsMargins(0, 0, 0, 0);
    Blokkaart* kaart = Blokkaart::metKolom(0);
    m_kaart = kaart;
    m_kolom = kaart->kolom();
    buiten->addWidget(kaart);
    bouw();
    connect(&m_model, &Model::gewijzigd, this, &Jaarplansjablonenkaart::bouw);
}

QWidget* Jaarplansjablonenkaart::rij(const QString& id) const {
    return m_kaart->findChild<QWidget*>(u"sjabloonrij:"_s + id);
}

void Jaarplansjablonenkaart::bouw() {
    // The page's model also changes for its alerts, panels and questions; thousands of rows are not
    // built again for those.
    Getoond nu{m_model.sjablonen(), m_model.selecteert(), m_model.selectie(), m_model.aanvulmelding()};
    if (m_getoond == nu)
        return;
    m_getoond = std::move(nu);
    // A menu may still be running the action that changed the model: the old parts go later.
    while (QLayoutItem* item = m_kolom->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setObjectName({});
            for (QObject* kind : w->findChildren<QObject*>())
                kind->setObjectName({});
            w->deleteLater();
        }
        delete item;
    }
    m_kolom->addWidget(kop());
    const QList<Jaarplansjabloon>& sjablonen = m_model.sjablonen();
    if (sjablonen.isEmpty()) {
        QLabel* leeg = tekstlabel(Model::leegtekst, Letters::callout(), Palet::tertiair(), true);
        leeg->setObjectName(u"leegtekst"_s);
        leeg->setContentsMargins(0, 4 + 10, 0, 4);
        m_kolom->addWidget(leeg);
    } else {
        m_kolom->addSpacing(6);
        if (m_model.selecteert())
            m_kolom->addWidget(selectiebalk());
        // The rows are laid out in a block of their own before it joins the card: added one by one
        // to the shown card, each would lay out the card again.
        auto* rijen = new QWidget;
        auto* lagen = new QVBoxLayout(rijen);
        lagen->setContentsMargins(0, 0, 0, 0);
        lagen->setSpacing(0);
        for (qsizetype i = 0; i < sjablonen.size(); ++i)
            lagen->addWidget(sjabloonrij(sjablonen.at(i), i == 0));
        m_kolom->addWidget(rijen);
        if (const std::optional<QString>& zin = m_getoond->aanvulmelding)
            m_kolom->addWidget(aanvulmelding(*zin));
    }
    if (m_model.toontVoorbeelden()) {
        m_kolom->addSpacing(14);
        m_kolom->addWidget(voorbeelden());
    }
}

QWidget* Jaarplansjablonenkaart::kop() {
    auto* rechts = new QWidget;
    auto* rij = new QHBoxLayout(rechts);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(8);
    if (m_model.toontSelecteer()) {
        auto* selecteer = new Pilknop(u"Selecteer"_s, u"checkmark.circle"_s, {});
        selecteer->setObjectName(u"selecteer"_s);
        selecteer->setToolTip(Model::selecteerhulp);
        connect(selecteer, &QAbstractButton::clicked, &m_model, &Model::beginSelectie);
        rij->addWidget(selecteer);
    }
    auto* rekenblad = new Pilknop(u"Rekenblad"_s, u"tablecells"_s, {});
    rekenblad->setObjectName(u"rekenblad"_s);
    rekenblad->setToolTip(Model::rekenbladhulp);
    m_rekenbladmenu = new QMenu(rekenblad);
    m_rekenbladmenu->setObjectName(u"rekenbladmenu"_s);
    QPointer<Model> model(&m_model);
    vulMenu(m_rekenbladmenu, m_model.rekenbladmenu(), [model](Model::Actie a) {
        if (model)
            model->voerUit(a);
    });
    metMenu(rekenblad, m_rekenbladmenu);
    rij->addWidget(rekenblad);
    return new Kaartkop(u"Sjablonen"_s, u"doc.on.doc"_s, rechts);
}

QWidget* Jaarplansjablonenkaart::selectiebalk() {
    auto* balk = new QWidget;
    balk->setObjectName(u"selectiebalk"_s);
    auto* rij = new QHBoxLayout(balk);
    rij->setContentsMargins(0, 6, 0, 6);
    rij->setSpacing(8);
    QLabel* titel = tekstlabel(m_model.selectietitel(), Letters::callout(QFont::Medium), Palet::primair());
    titel->setObjectName(u"selectietitel"_s);
    rij->addWidget(titel, 0, Qt::AlignTop);
    rij->addStretch(1);
    // On a narrow page the buttons go onto a second line rather than out of view.
    auto* knoppen = new QWidget;
    auto* stroom = new Stroom(8, knoppen);
    rij->addWidget(knoppen, 0, Qt::AlignTop);
    const Model::Knop alles = m_model.allesknop();
    auto* allesknop = new Pilknop(alles.tekst, alles.symbool, {});
    allesknop->setObjectName(u"allesknop"_s);
    connect(allesknop, &QAbstractButton::clicked, &m_model, &Model::allesOfNiets);
    stroom->addWidget(allesknop);
    const bool iets = m_model.heeftGeldigeSelectie();
    auto* bewaar = new Pilknop(u"Als rekenblad…"_s, u"tablecells"_s, {});
    bewaar->setObjectName(u"selectieBewaren"_s);
    bewaar->setToolTip(u"De aangevinkte sjablonen samen in één rekenblad"_s);
    bewaar->setEnabled(iets);
    connect(bewaar, &QAbstractButton::clicked, &m_model, &Model::bewaarSelectie);
    stroom->addWidget(bewaar);
    auto* weg = new Pilknop(u"Verwijder…"_s, u"trash"_s, {.rood = true});
    weg->setObjectName(u"selectieVerwijderen"_s);
    weg->setEnabled(iets);
    connect(weg, &QAbstractButton::clicked, &m_model, &Model::verwijderSelectie);
    stroom->addWidget(weg);
    auto* klaar = new Pilknop(u"Klaar"_s, u"checkmark"_s, {.sterkeRand = true});
    klaar->setObjectName(u"klaar"_s);
    connect(klaar, &QAbstractButton::clicked, &m_model, &Model::klaar);
    stroom->addWidget(klaar);
    // "Klaar" is the window's default action while the bar is there.
    auto* terug = new QShortcut(QKeySequence(Qt::Key_Return), balk);
    terug->setObjectName(u"klaartoets"_s);
    connect(terug, &QShortcut::activated, &m_model, &Model::klaar);
    return balk;
}

QWidget* Jaarplansjablonenkaart::sjabloonrij(const Jaarplansjabloon& sjabloon, bool eerste) {
    const QString& id = sjabloon.id;
    QPointer<Model> model(&m_model);
    auto* rij = new Klikrij([model, id] {
        if (model)
            model->tik(id);
    });
    rij->setObjectName(u"sjabloonrij:"_s + id);
    rij->setToolTip(m_model.rijhulp());
    auto* buiten = new QVBoxLayout(rij);
    buiten->setContentsMargins(0, 0, 0, 0);
    buiten->setSpacing(0);
    if (!eerste) {
        auto* lijn = new QWidget;
        lijn->setFixedHeight(1);
        lijn->setAutoFillBackground(true);
        QPalette p = lijn->palette();
        p.setColor(QPalette::Window, Palet::scheiding());
        lijn->setPalette(p);
        buiten->addWidget(lijn);
    }
    auto* regel = new QHBoxLayout;
    regel->setContentsMargins(0, 8, 0, 8);
    regel->setSpacing(10);
    buiten->addLayout(regel);
    const bool gekozen = m_model.isAangevinkt(id);
    if (m_model.selecteert()) {
        QLabel* vink = symbool(gekozen ? u"checkmark.circle.fill"_s : u"circle"_s,
                               gekozen ? Palet::accent() : Palet::tertiair(), 16, rij);
        vink->setObjectName(gekozen ? u"aangevinkt"_s : u"niet aangevinkt"_s);
        regel->addWidget(vink, 0, Qt::AlignTop);
    }
    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(2);
    QLabel* naam = tekstlabel(sjabloon.naam, Letters::callout(QFont::Medium), Palet::primair());
    naam->setObjectName(u"naam"_s);
    teksten->addWidget(naam);
    QLabel* omschrijving = tekstlabel(sjabloon.omschrijving(), vastKlein(), Palet::secundair(), true);
    omschrijving->setObjectName(u"omschrijving"_s);
    teksten->addWidget(omschrijving);
    regel->addLayout(teksten, 1);
    if (!m_model.selecteert()) {
        auto* menuknop = new QToolButton;
        menuknop->setObjectName(u"sjabloonmenu"_s);
        menuknop->setAutoRaise(true);
        menuknop->setPopupMode(QToolButton::InstantPopup);
        menuknop->setIcon(Iconen::icoon(u"ellipsis.circle", Palet::secundair()));
        menuknop->setAccessibleName(u"Meer"_s);
        menuknop->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0; }"_s);
        auto* menu = new QMenu(menuknop);
        vulMenu(menu, m_model.sjabloonmenu(id), [model, id](Model::Actie a) {
            if (model)
                model->voerUit(a, id);
        });
        menuknop->setMenu(menu);
        regel->addWidget(menuknop, 0, Qt::AlignTop);
        regel->addWidget(symbool(u"chevron.right"_s, Palet::tertiair(), 10, rij), 0, Qt::AlignVCenter);
    }
    return rij;
}

QWidget* Jaarplansjablonenkaart::aanvulmelding(const QString& zin) {
    auto* buiten = new QWidget;
    auto* ruimte = new QVBoxLayout(buiten);
    ruimte->setContentsMargins(0, 6, 0, 8);
    auto* plaat = new Plaat;
    plaat->setObjectName(u"aanvulmelding"_s);
    ruimte->addWidget(plaat);
    auto* rij = new QHBoxLayout(plaat);
    rij->setContentsMargins(10, 10, 10, 10);
    rij->setSpacing(8);
    rij->addWidget(symbool(u"target"_s, Palet::accent(), 16, plaat), 0, Qt::AlignTop);
    QLabel* tekst = tekstlabel(zin, Letters::callout(), Palet::primair(), true);
    tekst->setObjectName(u"aanvultekst"_s);
    rij->addWidget(tekst, 1);
    auto* knop = new Pilknop(u"Nieuwe doelen overnemen…"_s, u"target"_s, {});
    knop->setObjectName(u"overnemen"_s);
    connect(knop, &QAbstractButton::clicked, &m_model, &Model::vraagAanvullen);
    rij->addWidget(knop, 0, Qt::AlignVCenter);
    return buiten;
}

QWidget* Jaarplansjablonenkaart::voorbeelden() {
    auto* blok = new QWidget;
    blok->setObjectName(u"voorbeelden"_s);
    auto* kolom = new QVBoxLayout(blok);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(6);
    kolom->addWidget(tekstlabel(u"VOORBEELD"_s, Letters::kleineKapitalen(0.6), Palet::secundair()));
    kolom->addWidget(tekstlabel(Jaarplansjabloon::voorbeelduitleg, vastKlein(), Palet::secundair(), true));
    auto* kader = new Kader;
    auto* rijen = new QVBoxLayout(kader);
    rijen->setContentsMargins(12, 2, 12, 2);
    rijen->setSpacing(0);
    QPointer<Model> model(&m_model);
    const QList<Jaarplansjabloon>& lijst = Jaarplansjabloon::voorbeelden();
    for (qsizetype i = 0; i < lijst.size(); ++i) {
        const Jaarplansjabloon& s = lijst.at(i);
        auto* knoppen = new QWidget;
        auto* k = new Stroom(8, knoppen);
        auto* bewaar = new Pilknop(u"Als rekenblad…"_s, u"tablecells"_s, {});
        bewaar->setObjectName(u"voorbeeldBewaren"_s);
        bewaar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(bewaar, &QAbstractButton::clicked, &m_model, [model, id = s.id] {
            if (model)
                model->bewaarVoorbeeld(id);
        });
        k->addWidget(bewaar);
        auto* kopie = new Pilknop(u"Maak een kopie"_s, u"plus.square.on.square"_s, {});
        kopie->setObjectName(u"maakKopie"_s);
        kopie->setToolTip(Model::kopiehulp);
        kopie->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(kopie, &QAbstractButton::clicked, &m_model, [model, id = s.id] {
            if (model)
                model->maakKopie(id);
        });
        k->addWidget(kopie);
        auto* rij =
            new Tabelrij(s.naam, s.omschrijving(), Status{u"voorbeeld, niet af"_s, Palet::meldingaccent()},
                         i == 0, knoppen, Qt::AlignTop);
        rij->setObjectName(u"voorbeeld:"_s + s.id);
        // A long sample name wraps instead of pushing the buttons out of a narrow page.
        for (QLabel* tekst : rij->findChildren<QLabel*>())
            tekst->setWordWrap(true);
        rijen->addWidget(rij);
    }
    kolom->addWidget(kader);
    return blok;
}

#include "Tarsendo/Bibliotheek/Bibliotheekkolom.h"

#include "Tarsendo/Onderdelen/Afkaplabel.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolommodel.h"
#include "Tarsendo/Bibliotheek/Deelbladen.h"
#include "Tarsendo/Bibliotheek/Partituurbladen.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Rij = Bibliotheekkolommodel::Rij;

// A grade pill of the header: caption text on a capsule, in the accent colours while chosen.
class Graadpil : public QAbstractButton {
public:
    Graadpil(const QString& tekst, bool gekozen, QWidget* ouder = nullptr)
        : QAbstractButton(ouder), m_gekozen(gekozen) {
        setText(tekst);
        setFont(Letters::caption());
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    bool gekozen() const { return m_gekozen; }
    QSize sizeHint() const override {
        const QFontMetrics maat(font());
        return {maat.horizontalAdvance(text()) + 16, maat.height() + 4};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        const QColor inkt = m_gekozen ? Palet::accent() : Palet::secundair();
        Vorm::capsule(schilder, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5),
                      m_gekozen ? Palet::accentvlak() : Palet::kaartvlak(),
                      m_gekozen ? Vorm::metDekking(Palet::accent(), 0.35) : Palet::randlijn());
        schilder.setPen(inkt);
        schilder.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }

private:
    bool m_gekozen;
};

QToolButton* symboolknop(const QString& symbool, const QString& tip) {
    auto* knop = new QToolButton;
    knop->setAutoRaise(true);
    knop->setIcon(Iconen::icoon(symbool, Palet::secundair()));
    knop->setIconSize(QSize(16, 16));
    knop->setToolTip(platteTip(tip));
    knop->setAccessibleName(tip);
    knop->setCursor(Qt::ArrowCursor);
    return knop;
}

void vulDelenmenu(QMenu& menu, Bibliotheekkolommodel* model, const Rij& rij) {
    const QList<Bibliotheekkolommodel::Menuregel> regels = Bibliotheekkolommodel::delenmenu(rij);
    QPointer<Bibliotheekkolommodel> houder(model);
    const Kastwerk kastwerk = rij.kastwerk;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (i == 1)
            menu.addSeparator();
        const Bibliotheekkolommodel::Menuregel& regel = regels[i];
        QAction* actie = menu.addAction(menutekst(regel.tekst));
        if (regel.gekozen) {
            actie->setIcon(Iconen::icoon(u"checkmark"_s, Palet::secundair()));
            actie->setEnabled(false);
        }
        QObject::connect(actie, &QAction::triggered, &menu, [houder, kastwerk, deel = regel.deel] {
            if (houder)
                houder->zetOpRepertoire(kastwerk, deel);
        });
    }
}

void vulDeelopties(QMenu& menu, Bibliotheekkolommodel* model, const Rij& rij) {
    const QList<Werk::Bestand>& bestanden = rij.werk().bestanden;
    if (bestanden.isEmpty())
        return;
    QPointer<Bibliotheekkolommodel> houder(model);
    const Kastwerk kastwerk = rij.kastwerk;
    const QIcon symbool = Iconen::icoon(u"square.and.arrow.up"_s, Palet::secundair());
    const QString titel = Bibliotheekkolommodel::deeltitel(rij.werk());
    menu.addSeparator();
    auto deel = [houder, kastwerk](const Werk::Bestand& bestand) {
        return [houder, kastwerk, bestand] {
            if (houder)
                houder->deel(kastwerk, bestand);
        };
    };
    if (bestanden.size() == 1) {
        QObject::connect(menu.addAction(symbool, titel), &QAction::triggered, &menu, deel(bestanden.first()));
        return;
    }
    QMenu* sub = menu.addMenu(symbool, titel);
    for (const Werk::Bestand& bestand : bestanden)
        QObject::connect(sub->addAction(menutekst(Bibliotheekkolommodel::bestandslabel(bestand))),
                         &QAction::triggered, &menu, deel(bestand));
}

// One work of the column: its texts, the add control and the file control; dragged by its whole area
// while the work is not on the repertoire.
class Kolomrij : public QWidget {
public:
    Kolomrij(Bibliotheekkolommodel& model, const Bibliotheekkolom& kolom, Rij rij,
             std::optional<QString> delenregel)
        : m_model(&model), m_kolom(&kolom), m_rij(std::move(rij)), m_delenregel(std::move(delenregel)) {
        const Werk& werk = m_rij.werk();
        setObjectName(u"werk-"_s + m_rij.kastwerk.sleutel());
        setAttribute(Qt::WA_Hover);
        setToolTip(platteTip(Bibliotheekkolommodel::rijtip(m_rij)));
        auto* rijlagen = new QHBoxLayout(this);
        rijlagen->setContentsMargins(12, 4, 8, 4);
        rijlagen->setSpacing(8);

        auto* teksten = new QVBoxLayout;
        teksten->setSpacing(1);
        // One line each, cut off with "…": a long title must not widen the column.
        auto* titel = afkaplabel(werk.titel, Letters::callout(), Palet::primair());
        titel->setObjectName(u"titel"_s);
        teksten->addWidget(titel);
        const QFont klein = Letters::vasteBreedte(Letters::Stijl::caption);
        auto regel = [&](const QString& tekst, const QColor& kleur, const QString& naam) {
            if (tekst.isEmpty())
                return;
            QLabel* label = afkaplabel(tekst, klein, kleur);
            label->setObjectName(naam);
            teksten->addWidget(label);
        };
        regel(Bibliotheekkolommodel::herkomstregel(m_rij.kastwerk),
              m_rij.kastwerk.isGeleend() ? Palet::accent() : Palet::secundair(), u"herkomst"_s);
        regel(Bibliotheekkolommodel::graadregel(werk), Palet::tertiair(), u"graad"_s);
        regel(m_delenregel.value_or(QString()), Palet::secundair(), u"delen"_s);
        rijlagen->addLayout(teksten, 1);

        QPointer<Bibliotheekkolommodel> houder(m_model);
        if (model.kanToevoegen()) {
            QToolButton* toevoegen = symboolknop(Bibliotheekkolommodel::toevoegsymbool(m_rij),
                                                 Bibliotheekkolommodel::toevoegtip(m_rij));
            toevoegen->setObjectName(u"toevoegen"_s);
            if (!werk.opsomming.isEmpty()) {
                auto* menu = new QMenu(toevoegen);
                const Rij kopie = m_rij;
                QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, houder, kopie] {
                    menu->clear();
                    vulDelenmenu(*menu, houder, kopie);
                });
                toevoegen->setMenu(menu);
                toevoegen->setPopupMode(QToolButton::InstantPopup);
                toevoegen->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0; }"_s);
            } else {
                toevoegen->setEnabled(!m_rij.opRepertoire());
                QObject::connect(toevoegen, &QToolButton::clicked, this, [houder, k = m_rij.kastwerk] {
                    if (houder)
                        houder->zetOpRepertoire(k, std::nullopt);
                });
            }
            rijlagen->addWidget(toevoegen, 0, Qt::AlignVCenter);
        }

        if (!werk.bestanden.isEmpty()) {
            QToolButton* bestand = symboolknop(Bibliotheekkolommodel::bestandssymbool(werk),
                                               Bibliotheekkolommodel::bestandstip(werk));
            bestand->setObjectName(u"bestand"_s);
            const Kastwerk kastwerk = m_rij.kastwerk;
            if (werk.bestanden.size() == 1) {
                QObject::connect(bestand, &QToolButton::clicked, this, [houder, kastwerk] {
                    if (houder)
                        houder->kijk(kastwerk, kastwerk.werk.bestanden.first());
                });
            } else {
                auto* menu = new QMenu(bestand);
                for (const Werk::Bestand& b : werk.bestanden)
                    QObject::connect(menu->addAction(menutekst(Bibliotheekkolommodel::bestandslabel(b))),
                                     &QAction::triggered, menu, [houder, kastwerk, b] {
                                         if (houder)
                                             houder->kijk(kastwerk, b);
                                     });
                bestand->setMenu(menu);
                bestand->setPopupMode(QToolButton::InstantPopup);
                bestand->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0; }"_s);
            }
            rijlagen->addWidget(bestand, 0, Qt::AlignVCenter);
        }

        const std::optional<QString> sleepId = Bibliotheekkolommodel::sleepId(m_rij);
        m_sleep = metSleepvlak(this, Sleepbron{sleepId.value_or(QString()), {}, {}});
        m_sleep->zetActief(sleepId.has_value());
    }

    const Rij& rij() const { return m_rij; }
    const std::optional<QString>& delenregel() const { return m_delenregel; }
    Sleepvlak* sleepvlak() const { return m_sleep; }

protected:
    void enterEvent(QEnterEvent*) override {
        if (m_model)
            m_model->komBinnen(m_rij.kastwerk.sleutel());
    }
    void leaveEvent(QEvent*) override {
        if (m_model)
            m_model->gaWeg(m_rij.kastwerk.sleutel());
    }
    void paintEvent(QPaintEvent*) override {
        if (!m_model || !m_model->gemarkeerd(m_rij))
            return;
        QPainter schilder(this);
        schilder.fillRect(rect(), Vorm::metDekking(Palet::accent(), 0.10));
    }
    void contextMenuEvent(QContextMenuEvent* gebeurtenis) override {
        if (!m_kolom)
            return;
        QMenu* menu = m_kolom->maakContextmenu(m_rij.kastwerk.sleutel(), this);
        if (!menu)
            return;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(gebeurtenis->globalPos());
    }

private:
    QPointer<Bibliotheekkolommodel> m_model;
    QPointer<const Bibliotheekkolom> m_kolom;
    Rij m_rij;
    std::optional<QString> m_delenregel;
    Sleepvlak* m_sleep = nullptr;
};

} // namespace

Bibliotheekkolom::Bibliotheekkolom(Administratie& administratie, std::optional<Inschrijving> inschrijving,
                                   Lesbladstaat* les, std::optional<Lesuur> groep,
                                   std::function<void()> naarBibliotheek, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new Bibliotheekkolommodel(administratie, std::move(inschrijving), les, std::move(groep),
                                        administratie.voorkeuren(), this))
    , m_naarBibliotheek(std::move(naarBibliotheek)) {
    setObjectName(u"bibliotheek"_s);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    auto* kop = new QWidget;
    kop->setObjectName(u"kop"_s);
    Palet::legVlak(kop, Palet::achtergrond());
    auto* koplagen = new QVBoxLayout(kop);
    koplagen->setContentsMargins(18, 8, 12, 8);
    koplagen->setSpacing(6);

    auto* titelrij = new QHBoxLayout;
    titelrij->addWidget(tekstlabel(u"Bibliotheek"_s, Letters::callout(QFont::DemiBold), Palet::primair()));
    titelrij->addStretch(1);
    auto* beheer = new QToolButton;
    beheer->setObjectName(u"beheer"_s);
    beheer->setText(u"Beheer\u2026"_s);
    beheer->setAutoRaise(true);
    beheer->setFont(Letters::vasteBreedte(Letters::Stijl::caption));
    beheer->setCursor(Qt::PointingHandCursor);
    connect(beheer, &QToolButton::clicked, this, [this] {
        if (m_naarBibliotheek)
            m_naarBibliotheek();
    });
    titelrij->addWidget(beheer);
    koplagen->addLayout(titelrij);

    auto* hint = new QHBoxLayout;
    hint->setSpacing(4);
    auto* pijl = new QLabel;
    pijl->setPixmap(Iconen::beeld(u"arrow.left", Palet::secundair(), 11, devicePixelRatioF()));
    hint->addWidget(pijl);
    hint->addWidget(tekstlabel(u"Sleep een werk naar de les"_s,
                               Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair()));
    hint->addStretch(1);
    koplagen->addLayout(hint);

    auto* zoekrij = new QHBoxLayout;
    zoekrij->setSpacing(8);
    m_zoek = new Zoekpil(u"Zoek in de bibliotheek"_s, false, false);
    m_zoek->setObjectName(u"zoek"_s);
    zoekrij->addWidget(m_zoek, 1);
    m_ster = new Sterpil(m_model->enkelFavorieten());
    m_ster->setObjectName(u"favorieten"_s);
    zoekrij->addWidget(m_ster);
    koplagen->addLayout(zoekrij);

    m_graadrij = new QWidget;
    m_graadrij->setObjectName(u"graden"_s);
    // The pills wrap in a narrow column rather than run off its edge.
    auto* graadlagen = new Stroom(5, m_graadrij);
    graadlagen->setContentsMargins(0, 0, 0, 0);
    koplagen->addWidget(m_graadrij);
    lagen->addWidget(kop);

    m_rol = new QScrollArea;
    m_rol->setObjectName(u"werken"_s);
    m_rol->setFrameShape(QFrame::NoFrame);
    m_rol->setWidgetResizable(true);
    m_rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inhoud = new QWidget;
    Palet::legVlak(inhoud, Palet::kaartvlak());
    m_lijst = new QVBoxLayout(inhoud);
    m_lijst->setContentsMargins(0, 4, 0, 4);
    m_lijst->setSpacing(0);
    m_leeg = tekstlabel(QString(), Letters::callout(), Palet::tertiair(), true);
    m_leeg->setObjectName(u"leeg"_s);
    m_leeg->setContentsMargins(12, 4, 8, 4);
    m_lijst->addWidget(m_leeg);
    m_lijst->addStretch(1);
    m_rol->setWidget(inhoud);
    lagen->addWidget(m_rol, 1);

    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, &Bibliotheekkolommodel::zetZoek);
    connect(m_ster, &Sterpil::aanGewijzigd, m_model, [this](bool aan) {
        if (aan != m_model->enkelFavorieten())
            m_model->wisselFavorieten();
    });
    connect(m_model, &Bibliotheekkolommodel::gewijzigd, this, &Bibliotheekkolom::werkBij);
    connect(m_model, &Bibliotheekkolommodel::zweefGewijzigd, this, [this] {
        for (QWidget* rij : std::as_const(m_rijen))
            rij->update();
    });
    connect(m_model, &Bibliotheekkolommodel::kijkenGewijzigd, this, &Bibliotheekkolom::toonKijken);
    connect(m_model, &Bibliotheekkolommodel::delenGewijzigd, this, &Bibliotheekkolom::toonDelen);
    werkBij();
}

Bibliotheekkolom::~Bibliotheekkolom() {
    // The rows call the model until they go; they go first.
    delete layout();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void Bibliotheekkolom::werkBij() {
    m_ster->zetAan(m_model->enkelFavorieten());

    QLayout* graadlagen = m_graadrij->layout();
    while (QLayoutItem* item = graadlagen->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    for (Werk::Graad graad : m_model->aangebodenGraden()) {
        const bool gekozen = m_model->gekozenGraden().contains(graad);
        auto* pil = new Graadpil(Werk::tekst(graad), gekozen);
        pil->setObjectName(u"graad-"_s + Werk::ruweWaarde(graad));
        pil->setToolTip(platteTip(Bibliotheekkolommodel::graadtip(graad, gekozen)));
        connect(pil, &QAbstractButton::clicked, m_model, [this, graad] { m_model->wisselGraad(graad); });
        graadlagen->addWidget(pil);
    }
    m_graadrij->setVisible(m_model->toontGraden());

    // Rows that did not change stay as they are; the others are made anew (a row being dragged
    // goes once its drag is over).
    QHash<QString, QWidget*> vorige = std::move(m_rijen);
    m_rijen.clear();
    const QList<Rij>& rijen = m_model->rijen();
    for (QWidget* w : std::as_const(vorige))
        m_lijst->removeWidget(w);
    int plaats = 1; // after the empty text
    for (const Rij& rij : rijen) {
        const std::optional<QString> delenregel = m_model->delenregel(rij.werk());
        auto* nieuw = static_cast<Kolomrij*>(vorige.take(rij.kastwerk.sleutel()));
        if (nieuw && (nieuw->rij() != rij || nieuw->delenregel() != delenregel)) {
            nieuw->sleepvlak()->laatGaan();
            nieuw = nullptr;
        }
        if (!nieuw)
            nieuw = new Kolomrij(*m_model, *this, rij, delenregel);
        m_lijst->insertWidget(plaats++, nieuw);
        m_rijen.insert(rij.kastwerk.sleutel(), nieuw);
    }
    for (QWidget* weg : std::as_const(vorige))
        static_cast<Kolomrij*>(weg)->sleepvlak()->laatGaan();
    m_leeg->setVisible(rijen.isEmpty());
    m_leeg->setText(rijen.isEmpty() ? m_model->leegtekst() : QString());
}

QMenu* Bibliotheekkolom::maakContextmenu(const QString& sleutel, QWidget* ouder) const {
    const std::optional<Rij> rij = m_model->rij(sleutel);
    if (!rij)
        return nullptr;
    auto* menu = new QMenu(ouder);
    if (m_model->kanToevoegen()) {
        const QString tekst = Bibliotheekkolommodel::toevoegtekst(rij->kastwerk);
        if (!rij->werk().opsomming.isEmpty()) {
            vulDelenmenu(*menu->addMenu(menutekst(tekst)), m_model, *rij);
        } else if (rij->opRepertoire()) {
            menu->addAction(u"Staat al op het repertoire"_s)->setEnabled(false);
        } else {
            QPointer<Bibliotheekkolommodel> houder(m_model);
            connect(menu->addAction(tekst), &QAction::triggered, menu, [houder, k = rij->kastwerk] {
                if (houder)
                    houder->zetOpRepertoire(k, std::nullopt);
            });
        }
    }
    vulDeelopties(*menu, m_model, *rij);
    if (menu->actions().isEmpty()) {
        delete menu;
        return nullptr;
    }
    return menu;
}

void Bibliotheekkolom::toonKijken() {
    const std::optional<Partituurkeuze>& keuze = m_model->kijken();
    if (!keuze)
        return;
    // A new choice replaces the sheet of the one before.
    if (m_kijkblad) {
        m_kijkblad->disconnect(this);
        m_kijkblad->close();
    }
    m_kijkblad = Partituurbladen::open(m_model->administratie(), *keuze, this);
    if (m_kijkblad)
        connect(m_kijkblad, &QDialog::finished, this, [this] { m_model->sluitKijken(); });
}

void Bibliotheekkolom::toonDelen() {
    const std::optional<Deelstuk> stuk = m_model->deelstuk();
    if (!stuk)
        return;
    if (m_deelblad) {
        m_deelblad->disconnect(this);
        m_deelblad->close();
    }
    m_deelblad = Deelbladen::open(m_model->administratie(), *stuk, m_model->deelleerling(), this);
    if (m_deelblad)
        connect(m_deelblad, &QDialog::finished, this, [this] { m_model->sluitDelen(); });
}

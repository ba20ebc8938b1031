#include "Tarsendo/Toonmomenten/Programmabijlagen.h"

#include "Kern/Materiaal/Bijlagesoort.h"
#include "Tarsendo/Bijlagen/Bijlagebeeld.h"
#include "Tarsendo/Bijlagen/Bijlageleegvak.h"
#include "Tarsendo/Bijlagen/Bijlagelijst.h"
#include "Tarsendo/Bijlagen/Bijlagevensters.h"
#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Bestandsval.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// One attachment: its symbol, name and kind with date, a spinner while it is fetched and its menu.
// A click opens it.
class Bijlagerij : public QWidget {
public:
    Bijlagerij(const Les::Bijlage& bijlage, bool eerste, std::function<void()> open,
               std::function<QMenu*(QWidget*)> menu)
        : m_eerste(eerste), m_open(std::move(open)), m_menu(std::move(menu)) {
        setObjectName(u"bijlage"_s);
        setCursor(Qt::PointingHandCursor);
        setToolTip(u"Openen"_s);
        auto* rij = new QHBoxLayout(this);
        rij->setContentsMargins(0, 8, 0, 8);
        rij->setSpacing(10);
        rij->addWidget(new Symbooltegel(Bijlagesoort::symbool(bijlage.soort), {30, 14, 7}));
        auto* tekst = new QVBoxLayout;
        tekst->setSpacing(1);
        m_titel = afkaplabel(ProgrammabijlagenModel::titel(bijlage), Letters::body(), Palet::primair());
        m_titel->setObjectName(u"titel"_s);
        tekst->addWidget(m_titel);
        m_ondertitel =
            tekstlabel(ProgrammabijlagenModel::ondertitel(bijlage), Letters::caption(), Palet::secundair());
        m_ondertitel->setObjectName(u"ondertitel"_s);
        tekst->addWidget(m_ondertitel);
        rij->addLayout(tekst, 1);
        m_wiel = new Draaiwiel;
        m_wiel->setObjectName(u"haaltOp"_s);
        m_wiel->setFixedSize(16, 16);
        m_wiel->hide();
        rij->addWidget(m_wiel);
        m_knop = new QToolButton;
        m_knop->setObjectName(u"bijlagemenu"_s);
        m_knop->setAutoRaise(true);
        m_knop->setFixedSize(24, 24);
        m_knop->setIcon(
            QIcon(Iconen::beeld(u"ellipsis.circle", Palet::secundair(), 16, devicePixelRatioF())));
        m_knop->setAccessibleName(u"Meer voor "_s + ProgrammabijlagenModel::titel(bijlage));
        m_knop->setPopupMode(QToolButton::InstantPopup);
        m_knop->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0; }"_s);
        m_knop->setMenu(m_menu(m_knop));
        rij->addWidget(m_knop);
    }

    QLabel* titel() const { return m_titel; }
    QWidget* wiel() const { return m_wiel; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_eerste)
            return;
        QPainter p(this);
        p.setPen(QPen(Palet::scheiding(), 1));
        p.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
    }
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override {
        if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()))
            m_open();
    }
    void contextMenuEvent(QContextMenuEvent* gebeurtenis) override {
        QMenu* menu = m_menu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(gebeurtenis->globalPos());
    }

private:
    bool m_eerste;
    std::function<void()> m_open;
    std::function<QMenu*(QWidget*)> m_menu;
    QLabel* m_titel;
    QLabel* m_ondertitel;
    QWidget* m_wiel;
    QToolButton* m_knop;
};

ProgrammabijlagenModel::Bestanden echteBestanden() {
    ProgrammabijlagenModel::Bestanden bestanden = ProgrammabijlagenModel::Bestanden::schijf();
    bestanden.herschrijf = &Bijlagebeeld::herschrijf;
    return bestanden;
}

} // namespace

Programmabijlagen::Programmabijlagen(Administratie& administratie, Toonprogramma programma, QWidget* ouder)
    : Programmabijlagen(administratie, std::move(programma), echteBestanden(), ouder) {}

Programmabijlagen::Programmabijlagen(Administratie& administratie, Toonprogramma programma,
                                     ProgrammabijlagenModel::Bestanden bestanden, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new ProgrammabijlagenModel(administratie, std::move(programma), std::move(bestanden), this)) {
    setObjectName(u"kaart:Bijlagen"_s);
    setAcceptDrops(true);
    m_vraag = new Verwijderingsvraag(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    Blokkaart* kaart = Blokkaart::metKolom(6);
    lagen->addWidget(kaart);
    QVBoxLayout* kolom = kaart->kolom();

    auto* rechts = new QWidget;
    auto* kop = new QHBoxLayout(rechts);
    kop->setContentsMargins(0, 0, 0, 0);
    kop->setSpacing(8);
    m_aantal = tekstlabel(QString(), Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair());
    m_aantal->setObjectName(u"aantal"_s);
    kop->addWidget(m_aantal);
    m_bezig = new Draaiwiel;
    m_bezig->setObjectName(u"bezig"_s);
    m_bezig->setFixedSize(16, 16);
    kop->addWidget(m_bezig);
    m_voegToe = new Pilknop(u"Voeg toe…"_s, u"plus"_s, {.gevuld = true});
    m_voegToe->setObjectName(u"voegToe"_s);
    connect(m_voegToe, &QAbstractButton::clicked, this, &Programmabijlagen::kiesBestanden);
    kop->addWidget(m_voegToe);
    kolom->addWidget(new Kaartkop(u"Bijlagen"_s, u"paperclip"_s, rechts));

    m_lijst = new Bijlagelijst;
    m_lijst->setObjectName(u"lijst"_s);
    m_rijen = new QVBoxLayout(m_lijst);
    m_rijen->setContentsMargins(0, 0, 0, 0);
    m_rijen->setSpacing(0);
    kolom->addWidget(m_lijst);
    m_leeg = new Bijlageleegvak;
    kolom->addWidget(m_leeg);

    connect(m_model, &ProgrammabijlagenModel::gewijzigd, this, &Programmabijlagen::werkBij);
    werkBij();
}

QList<QWidget*> Programmabijlagen::rijen() const {
    QList<QWidget*> uit;
    for (int i = 0; i < m_rijen->count(); ++i)
        if (QWidget* w = m_rijen->itemAt(i)->widget())
            uit.append(w);
    return uit;
}

QStringList Programmabijlagen::filters() {
    return Bijlagevensters::filters();
}

void Programmabijlagen::werkBij() {
    const ProgrammabijlagenModel& m = *m_model;
    const std::optional<QString> aantal = m.aantal();
    m_aantal->setText(aantal.value_or(QString()));
    m_aantal->setVisible(aantal.has_value());
    m_bezig->setVisible(m.bezig());
    m_voegToe->setEnabled(!m.bezig());
    bouwRijen();
    m_lijst->setVisible(!m.rijen().isEmpty());
    m_leeg->setVisible(m.rijen().isEmpty());
    static_cast<Bijlagelijst*>(m_lijst)->zetGemikt(m.sleeptErover());
    static_cast<Bijlageleegvak*>(m_leeg)->zetGemikt(m.sleeptErover());
    for (QWidget* rij : rijen())
        static_cast<Bijlagerij*>(rij)->wiel()->setVisible(m.haaltOp() ==
                                                          rij->property("bijlageId").toString());
    if (m.verwijdering() && !m_vraag->verwijdering()) {
        Verwijdering vraag = *m.verwijdering();
        m_model->zetVerwijdering(std::nullopt);
        m_vraag->vraag(std::move(vraag));
    }
    toonNaamvraag();
    toonMelding();
    toonVoorbeeld();
}

void Programmabijlagen::bouwRijen() {
    const QList<Les::Bijlage>& bijlagen = m_model->rijen();
    QStringList stukken;
    for (const Les::Bijlage& b : bijlagen)
        stukken.append(b.id + u'|' + b.naam + u'|' + b.soort + u'|' + ProgrammabijlagenModel::ondertitel(b));
    const QString sleutel = stukken.join(u'\n');
    if (sleutel == m_sleutel)
        return;
    m_sleutel = sleutel;
    while (QLayoutItem* ding = m_rijen->takeAt(0)) {
        if (QWidget* w = ding->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete ding;
    }
    QPointer<Programmabijlagen> zelf(this);
    for (qsizetype i = 0; i < bijlagen.size(); ++i) {
        const Les::Bijlage bijlage = bijlagen[i];
        auto* rij = new Bijlagerij(
            bijlage, i == 0,
            [zelf, bijlage] {
                if (zelf)
                    zelf->m_model->openBijlage(bijlage);
            },
            [zelf, bijlage](QWidget* ouder) {
                return zelf ? zelf->maakMenu(bijlage, ouder) : new QMenu(ouder);
            });
        rij->setProperty("bijlageId", bijlage.id);
        m_rijen->addWidget(rij);
    }
}

QMenu* Programmabijlagen::maakMenu(const Les::Bijlage& bijlage, QWidget* ouder) {
    auto* menu = new QMenu(ouder);
    QPointer<Programmabijlagen> zelf(this);
    QAction* open = menu->addAction(u"Openen"_s);
    open->setObjectName(u"Openen"_s);
    connect(open, &QAction::triggered, this, [zelf, bijlage] {
        if (zelf)
            zelf->m_model->openBijlage(bijlage);
    });
    QAction* naam = menu->addAction(u"Naam wijzigen…"_s);
    naam->setObjectName(u"Naam wijzigen…"_s);
    connect(naam, &QAction::triggered, this, [zelf, bijlage] {
        if (zelf)
            zelf->m_model->hernoem(bijlage);
    });
    menu->addSeparator();
    QAction* weg = menu->addAction(u"Bijlage verwijderen…"_s);
    weg->setObjectName(u"Bijlage verwijderen…"_s);
    connect(weg, &QAction::triggered, this, [zelf, bijlage] {
        if (zelf)
            zelf->m_model->vraagVerwijdering(bijlage);
    });
    return menu;
}

void Programmabijlagen::kiesBestanden() {
    auto* kiezer = new QFileDialog(window(), u"Bijlagen toevoegen"_s,
                                   Bestandsvenster::beginmap(QStandardPaths::DocumentsLocation));
    kiezer->setObjectName(u"bijlagekiezer"_s);
    kiezer->setNameFilters(filters());
    kiezer->setFileMode(QFileDialog::ExistingFiles);
    kiezer->setOption(QFileDialog::DontUseNativeDialog);
    kiezer->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<Programmabijlagen> zelf(this);
    connect(kiezer, &QFileDialog::urlsSelected, this, [zelf](const QList<QUrl>& urls) {
        if (zelf && !urls.isEmpty())
            zelf->m_model->voegBestandenToe(urls);
    });
    kiezer->open();
}

void Programmabijlagen::toonNaamvraag() {
    const std::optional<Les::Bijlage>& hernoemt = m_model->hernoemt();
    if (!hernoemt) {
        if (m_naamvraag)
            m_naamvraag->close();
        return;
    }
    if (m_naamvraag)
        return;
    QPointer<Programmabijlagen> zelf(this);
    const Bijlagevensters::Naamvraag vraag = Bijlagevensters::naamvraag(
        this, m_model->nieuweNaam(), ProgrammabijlagenModel::naamprompt,
        [zelf](const QString& tekst) {
            if (zelf)
                zelf->m_model->zetNieuweNaam(tekst);
        },
        [zelf](bool bewaard) {
            if (!zelf)
                return;
            if (bewaard)
                zelf->m_model->bewaarNaam();
            else
                zelf->m_model->annuleerNaam();
        });
    m_naamvraag = vraag.venster;
    m_naamveld = vraag.veld;
}

void Programmabijlagen::toonMelding() {
    QPointer<Programmabijlagen> zelf(this);
    Bijlagevensters::toonMelding(this, m_meldingvenster, m_model->melding(), [zelf] {
        if (zelf)
            zelf->m_model->sluitMelding();
    });
}

void Programmabijlagen::toonVoorbeeld() {
    const std::optional<ProgrammabijlagenModel::Bekijken>& bekijken = m_model->bekijken();
    QPointer<Programmabijlagen> zelf(this);
    Bijlagevensters::toonVoorbeeld(this, m_voorbeeld,
                                   bekijken ? std::optional<QString>(bekijken->pad) : std::nullopt,
                                   bekijken ? bekijken->bijlage : Les::Bijlage{}, [zelf] {
                                       if (zelf)
                                           zelf->m_model->sluitBekijken();
                                   });
}

void Programmabijlagen::dragEnterEvent(QDragEnterEvent* gebeurtenis) {
    if (Bestandsval::lokaleBestanden(gebeurtenis->mimeData()).isEmpty())
        return gebeurtenis->ignore();
    m_model->zetSleeptErover(true);
    gebeurtenis->acceptProposedAction();
}

void Programmabijlagen::dragLeaveEvent(QDragLeaveEvent* gebeurtenis) {
    m_model->zetSleeptErover(false);
    QWidget::dragLeaveEvent(gebeurtenis);
}

void Programmabijlagen::dropEvent(QDropEvent* gebeurtenis) {
    m_model->zetSleeptErover(false);
    const QList<QUrl> urls = Bestandsval::lokaleBestanden(gebeurtenis->mimeData());
    if (urls.isEmpty())
        return gebeurtenis->ignore();
    // Taken at once; the run reports what it could not add.
    gebeurtenis->acceptProposedAction();
    m_model->voegBestandenToe(urls);
}

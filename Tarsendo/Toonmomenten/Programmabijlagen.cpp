#include "Tarsendo/Toonmomenten/Programmabijlagen.h"

#include "Kern/Materiaal/Bijlagesoort.h"
#include "Tarsendo/Bijlagen/Bijlagebeeld.h"
#include "Tarsendo/Bijlagen/Bijlageleegvak.h"
#include "Tarsendo/Bijlagen/Bijlagelijst.h"
#include "Tarsendo/Bijlagen/Bijlagerij.h"
#include "Tarsendo/Bijlagen/Bijlagevensters.h"
#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"
#include "Tarsendo/Onderdelen/Bestandsval.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QDialog>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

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
            {.bijlage = bijlage, .eerste = i == 0, .uitleg = u"Openen"_s},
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

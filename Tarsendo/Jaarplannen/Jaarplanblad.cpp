#include "Tarsendo/Jaarplannen/Jaarplanblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Onderwijsdoelen.h"
#include "Tarsendo/Jaarplannen/Doelenkolom.h"
#include "Tarsendo/Jaarplannen/Itembewerker.h"
#include "Tarsendo/Jaarplannen/Itemkolom.h"
#include "Tarsendo/Jaarplannen/ItemkolomModel.h"
#include "Tarsendo/Jaarplannen/Itemlijst.h"
#include "Tarsendo/Jaarplannen/Jaarplanbijlagen.h"
#include "Tarsendo/Jaarplannen/Jaarplanbladkop.h"
#include "Tarsendo/Jaarplannen/Jaarplankiezer.h"
#include "Tarsendo/Jaarplannen/JaarplankopModel.h"
#include "Tarsendo/Jaarplannen/Jaarplanrepertoire.h"
#include "Tarsendo/Jaarplannen/Sjabloonbewaren.h"
#include "Tarsendo/Jaarplannen/Sjabloonimport.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Repertoire/Repertoirekiesblad.h"

#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QScrollArea* rolvlak(QWidget* inhoud) {
    auto* rol = new QScrollArea;
    rol->setWidgetResizable(true);
    rol->setFrameShape(QFrame::NoFrame);
    rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rol->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rol->setWidget(inhoud);
    return rol;
}

// The line between the tabs and the goals column.
QWidget* deler() {
    auto* lijn = new QFrame;
    lijn->setFixedWidth(1);
    lijn->setAutoFillBackground(true);
    Palet::legVlak(lijn, Palet::scheiding());
    return lijn;
}

constexpr int notitieMinRegels = 8;
constexpr int notitieMaxRegels = 40;

} // namespace

Jaarplanblad::Jaarplanblad(JaarplanbladModel* model, QWidget* ouder) : QWidget(ouder), m_model(model) {
    m_model->setParent(this);
    setObjectName(u"Jaarplanblad"_s);
    // The least size of the year-plan window, at which the four tab titles still fit.
    setMinimumSize(960, 560);
    Administratie& a = m_model->administratie();
    const QPalette papier = Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    auto* koprij = new QWidget;
    auto* kopLagen = new QHBoxLayout(koprij);
    kopLagen->setContentsMargins(20, 18, 20, 12);
    kopLagen->setSpacing(10);
    m_kopmodel = new JaarplankopModel(*m_model, this);
    m_kop = new Jaarplanbladkop(*m_kopmodel);
    kopLagen->addWidget(m_kop, 1);
    if (m_model->kies()) {
        // The picker's action finishes the open item before the host moves on.
        auto* kiezer = new JaarplankiezerModel(m_kopmodel->keuzes(), m_model->inschrijving().id,
                                               [m = m_model](const QString& id) { m->kiesNaAfwerken(id); });
        m_kiezer = new Jaarplankiezer(a, kiezer);
        kopLagen->addWidget(m_kiezer);
    }
    lagen->addWidget(koprij);

    auto* midden = new QHBoxLayout;
    midden->setSpacing(0);
    auto* tabvlak = new QWidget;
    m_tabkolom = new QVBoxLayout(tabvlak);
    m_tabkolom->setContentsMargins(0, 0, 0, 0);
    m_tabkolom->setSpacing(0);
    m_tabinhoud = new QStackedWidget;
    m_tabkolom->addWidget(m_tabinhoud, 1);

    m_itemmodel =
        new ItemkolomModel(m_model->bewerking(), m_model->bron(), u"jaarplan"_s, a.voorkeuren(), this);
    m_itemmodel->zetWerkzoeker([&a](const QString& id) { return a.werkMetId(id); });
    m_itemmodel->zetSjabloonOvernemen([m = m_model] { m->sjabloonOvernemen(); });
    m_itemkolom = new Itemkolom(*m_itemmodel, a.doelenbron() ? *a.doelenbron() : Doelenbron::gedeeld(),
                                Wekker::systeem());
    m_tabinhoud->addWidget(m_itemkolom);
    m_repertoire = new Jaarplanrepertoire(*m_model);
    m_tabinhoud->addWidget(rolvlak(m_repertoire));
    m_bijlagenvlak = new QWidget;
    m_bijlagenlagen = new QVBoxLayout(m_bijlagenvlak);
    m_bijlagenlagen->setContentsMargins(20, 0, 20, 20);
    m_bijlagenlagen->addStretch(1);
    m_tabinhoud->addWidget(rolvlak(m_bijlagenvlak));
    m_tabinhoud->addWidget(rolvlak(bouwNotitie()));
    midden->addWidget(tabvlak, 1);
    midden->addWidget(deler());

    m_doelenmodel = new DoelenkolomModel(m_model->doelenkolomInvoer(), Onderwijsdoelen::criteriumVan, this);
    m_doelenkolom = new Doelenkolom(*m_doelenmodel);
    Palet::legVlak(m_doelenkolom, Palet::tweedevlak());
    midden->addWidget(m_doelenkolom, 1);
    lagen->addLayout(midden, 1);

    auto* vanzelf =
        tekstlabel(u"Bewaart vanzelf"_s, Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair());
    vanzelf->setObjectName(u"bewaartVanzelf"_s);
    auto* voet = new Bladvoet({}, {vanzelf});
    voet->setAutoFillBackground(true);
    voet->setPalette(papier);
    lagen->addWidget(voet);

    m_verwijdervraag = new Verwijderingsvraag(this);
    connect(m_verwijdervraag, &Verwijderingsvraag::gewijzigd, this, [this] {
        if (!m_verwijdervraag->verwijdering())
            m_model->zetVerwijdering(std::nullopt);
    });

    connect(m_model, &JaarplanbladModel::gewijzigd, this, &Jaarplanblad::werkBij);
    connect(m_model, &JaarplanbladModel::planGewijzigd, this,
            [this] { m_itemmodel->zetBron(m_model->bron()); });
    connect(m_model, &JaarplanbladModel::presentatieGewijzigd, this, &Jaarplanblad::toonPresentaties);
    connect(m_model, &JaarplanbladModel::notitieGewijzigd, this, [this] {
        if (m_notitie->toPlainText() == m_model->notitie())
            return;
        const QSignalBlocker stil(m_notitie);
        m_notitie->setPlainText(m_model->notitie());
        pasNotitiehoogteAan();
    });
    m_model->volg(this);
    werkBij();
}

Jaarplanblad::~Jaarplanblad() {
    m_model->verdwijn();
    // The views go before the models they draw, which are children of this sheet too.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* Jaarplanblad::bouwNotitie() {
    auto* vlak = new QWidget;
    auto* kolom = new QVBoxLayout(vlak);
    kolom->setContentsMargins(20, 0, 20, 20);
    kolom->setSpacing(10);
    kolom->addWidget(new Kaartkop(u"Notitie"_s, u"text.alignleft"_s));
    m_notitie = new QPlainTextEdit;
    m_notitie->setObjectName(u"notitie"_s);
    m_notitie->setPlaceholderText(u"Wat niet in een lijstje past"_s);
    m_notitie->setFrameShape(QFrame::NoFrame);
    m_notitie->setPlainText(m_model->notitie());
    connect(m_notitie, &QPlainTextEdit::textChanged, this, [this] {
        m_model->zetNotitie(m_notitie->toPlainText());
        pasNotitiehoogteAan();
    });
    kolom->addWidget(m_notitie);
    kolom->addStretch(1);
    pasNotitiehoogteAan();
    return vlak;
}

void Jaarplanblad::pasNotitiehoogteAan() {
    // Grows with its text from 8 to 40 lines; beyond that the field scrolls.
    const QFontMetrics maat(m_notitie->font());
    const int regels =
        std::clamp(int(m_notitie->document()->size().height()), notitieMinRegels, notitieMaxRegels);
    const int rand = int(m_notitie->document()->documentMargin() * 2) + m_notitie->frameWidth() * 2;
    m_notitie->setFixedHeight(regels * maat.lineSpacing() + rand);
}

void Jaarplanblad::bouwTabbalk() {
    QStringList labels;
    QList<Keuze> keuzes;
    for (const Jaarplantab tab : Jaarplantabs::alle()) {
        labels.append(m_model->tablabel(tab));
        keuzes.append({labels.last(), int(tab)});
    }
    if (m_tabbalk && labels == m_tablabels) {
        m_tabbalk->zetSelectie(int(m_model->tab()));
        return;
    }
    m_tablabels = labels;
    if (m_tabbalk) {
        // Its click may be what brought us here, so it goes later; hidden now, it takes no room.
        QWidget* oud = m_tabbalk->parentWidget();
        m_tabkolom->removeWidget(oud);
        oud->hide();
        oud->deleteLater();
    }
    auto* rand = new QWidget;
    auto* randLagen = new QVBoxLayout(rand);
    randLagen->setContentsMargins(20, 0, 20, 12);
    m_tabbalk = new Pilsegmenten(int(m_model->tab()), keuzes, true);
    m_tabbalk->setObjectName(u"tabs"_s);
    randLagen->addWidget(m_tabbalk);
    connect(m_tabbalk, &Pilsegmenten::selectieGekozen, this,
            [this](const QVariant& waarde) { m_model->zetTab(Jaarplantab(waarde.toInt())); });
    m_tabkolom->insertWidget(0, rand);
}

void Jaarplanblad::bouwBijlagen() {
    // An attachment can be chosen for the goals column only while there are goals to link.
    const bool kiezen = m_model->heeftDoelen();
    if (m_bijlagen && m_bijlagenKiezen == kiezen)
        return;
    m_bijlagenKiezen = kiezen;
    if (m_bijlagen) {
        m_bijlagenlagen->removeWidget(m_bijlagen);
        m_bijlagen->hide();
        m_bijlagen->deleteLater();
    }
    std::optional<JaarplanbijlagenModel::Keuze> keuze;
    if (kiezen)
        keuze = JaarplanbijlagenModel::Keuze{
            [m = m_model] { return m->gekozenBijlage(); },
            [m = m_model](std::optional<QString> id) { m->zetGekozenBijlage(std::move(id)); }};
    Administratie& a = m_model->administratie();
    m_bijlagen = new Jaarplanbijlagen(
        a, [m = m_model] { return m->bijlagehouder(); }, keuze);
    m_bijlagenlagen->insertWidget(0, m_bijlagen);
    m_getoondeBijlage = m_model->gekozenBijlage();
}

void Jaarplanblad::werkBij() {
    if (m_kiezer)
        m_kiezer->model().zetKeuzes(m_kopmodel->keuzes());
    bouwTabbalk();
    bouwBijlagen();
    if (m_getoondeBijlage != m_model->gekozenBijlage()) {
        // The choice changed outside the tab (a tab change clears it): its rows are tinted anew.
        m_getoondeBijlage = m_model->gekozenBijlage();
        emit m_bijlagen->model()->gewijzigd();
    }
    m_tabinhoud->setCurrentIndex(int(m_model->tab()));
    m_itemmodel->zetHeeftDoelen(m_model->heeftDoelen());
    m_doelenmodel->zetInvoer(m_model->doelenkolomInvoer());
}

void Jaarplanblad::toonPresentaties() {
    Administratie& a = m_model->administratie();
    // Whoever asked for a template sheet, what is typed in the open item goes into the plan first.
    if (!m_sjabloonblad && (m_model->sjabloonImporteren() || m_model->sjabloonBewaren()))
        m_model->rondBewerkingAf();
    // The sheets find the plan by its owner's id: the enrolment's, or the group hour's.
    if (!m_sjabloonblad && m_model->sjabloonImporteren()) {
        m_sjabloonblad = Sjabloonkader::open<Sjabloonimport>(a, m_model->actueleInschrijving().id, this);
        connect(m_sjabloonblad, &QDialog::finished, this, [this] { m_model->zetSjabloonImporteren(false); });
    } else if (!m_sjabloonblad && m_model->sjabloonBewaren()) {
        m_sjabloonblad = Sjabloonkader::open<Sjabloonbewaren>(a, m_model->actueleInschrijving().id, this);
        connect(m_sjabloonblad, &QDialog::finished, this, [this] { m_model->zetSjabloonBewaren(false); });
    }
    if (!m_werkblad && m_model->werkKiezen()) {
        // A pupil's plan chooses for its own enrolment, a group's for the hour.
        const std::optional<Inschrijving> inschrijving =
            m_model->groep() ? std::nullopt : std::optional(m_model->inschrijving());
        m_werkblad =
            Repertoirekiesblad::open(a, inschrijving, m_model->groep(), std::nullopt, &a.voorkeuren(), this);
        connect(m_werkblad, &QDialog::finished, this, [this] { m_model->zetWerkKiezen(false); });
    }
    if (!m_melding && m_model->melding()) {
        m_melding = new QMessageBox(QMessageBox::NoIcon, ingekort(*m_model->melding()), {},
                                    QMessageBox::NoButton, this);
        m_melding->setTextFormat(Qt::PlainText);
        m_melding->setText(ingekort(*m_model->melding()));
        m_melding->addButton(u"OK"_s, QMessageBox::RejectRole);
        m_melding->setAttribute(Qt::WA_DeleteOnClose);
        m_melding->setWindowModality(Qt::WindowModal);
        connect(m_melding, &QDialog::finished, this, [this] { m_model->zetMelding(std::nullopt); });
        m_melding->open();
    }
    if (!m_bewaarpaneel && m_model->afdruk()) {
        const Uitvoerbestand bestand = *m_model->afdruk();
        const bool csv = bestand.soort == Uitvoerbestand::csv;
        // Cleared whatever the outcome; the export reports its own failures.
        m_bewaarpaneel = Bestandsvenster::openBewaarvraag(
            this, u"Bewaren"_s, m_model->afdruknaam() + (csv ? u".csv"_s : u".pdf"_s),
            csv ? u"CSV"_s : u"PDF"_s, csv ? u"csv"_s : u"pdf"_s, this,
            [this, bestand](const std::optional<QString>& pad) {
                if (pad)
                    bestand.schrijf(*pad);
                m_model->zetAfdruk(std::nullopt);
            });
    }
    if (!m_overnamevraag && m_model->vorigJaar()) {
        const Inschrijving vorig = *m_model->vorigJaar();
        m_overnamevraag = Vraagvenster::maak(this, JaarplankopModel::overnametitel(vorig),
                                             JaarplankopModel::overnameuitleg(vorig));
        m_overnamevraag->setObjectName(u"overnamevraag"_s);
        QPushButton* neem = Vraagvenster::knop(m_overnamevraag, u"Neem over"_s, QMessageBox::AcceptRole);
        Vraagvenster::knop(m_overnamevraag, u"Annuleer"_s, QMessageBox::RejectRole);
        connect(m_overnamevraag, &QDialog::finished, this, [this, neem, vorig] {
            const bool over = m_overnamevraag && m_overnamevraag->clickedButton() == neem;
            // Cleared however it closes; the teacher can look again.
            m_model->zetVorigJaar(std::nullopt);
            if (over)
                m_kopmodel->neemVorigJaarOver(vorig);
        });
        m_overnamevraag->open();
    }
    if (m_model->verwijdering() && !m_verwijdervraag->verwijdering())
        m_verwijdervraag->vraag(*m_model->verwijdering());
}

void Jaarplanblad::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    if (!m_gevolgd && window() != this) {
        m_gevolgd = true;
        m_model->volg(window());
    }
    m_model->toon();
}

void Jaarplanblad::hideEvent(QHideEvent* gebeurtenis) {
    QWidget::hideEvent(gebeurtenis);
    m_model->verdwijn();
}

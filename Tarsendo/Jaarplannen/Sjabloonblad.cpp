#include "Tarsendo/Jaarplannen/Sjabloonblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Onderwijsdoelen.h"
#include "Tarsendo/Bibliotheek/Werkkiezer.h"
#include "Tarsendo/Jaarplannen/Doelenkolom.h"
#include "Tarsendo/Jaarplannen/Itembewerker.h"
#include "Tarsendo/Jaarplannen/Itemkolom.h"
#include "Tarsendo/Jaarplannen/ItemkolomModel.h"
#include "Tarsendo/Jaarplannen/Itemlijst.h"
#include "Tarsendo/Jaarplannen/Jaarplanbijlagen.h"
#include "Tarsendo/Jaarplannen/Werkenlijst.h"
#include "Tarsendo/Jaarplannen/WerkenlijstModel.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QScrollArea* sjabloonrolvlak(QWidget* inhoud) {
    auto* rol = new QScrollArea;
    rol->setWidgetResizable(true);
    rol->setFrameShape(QFrame::NoFrame);
    rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rol->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rol->setWidget(inhoud);
    return rol;
}

Pilknop* uitvoerknop(const QString& tekst, const QString& symbool, const QString& hulp, const QString& naam) {
    auto* k = new Pilknop(tekst, symbool, {.gevuld = true});
    k->setObjectName(naam);
    k->setToolTip(hulp);
    k->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return k;
}

WerkenlijstModel::Invoer werkeninvoer(SjabloonbladModel& m) {
    WerkenlijstModel::Invoer invoer;
    invoer.titel = u"Werken"_s;
    invoer.symbool = u"music.note.list"_s;
    invoer.werken = m.werken();
    invoer.heeftDoelen = m.heeftDoelen();
    invoer.leegtekst = SjabloonbladModel::werkenleeg;
    invoer.gekozen = [&m] { return m.gekozenWerk(); };
    invoer.zetGekozen = [&m](std::optional<QString> id) { m.zetGekozenWerk(std::move(id)); };
    invoer.toevoegen = [&m] { m.kiesWerk(); };
    invoer.verwijder = [&m](const Jaarplanwerk& werk) { m.vraagWerkWeg(werk); };
    return invoer;
}

constexpr int notitieMinRegels = 8;
constexpr int notitieMaxRegels = 40;

} // namespace

Sjabloonblad::Sjabloonblad(SjabloonbladModel* model, QWidget* ouder) : QWidget(ouder), m_model(model) {
    m_model->setParent(this);
    setObjectName(u"Sjabloonblad"_s);
    // The least size of the template window, at which the four tab titles still fit.
    setMinimumSize(960, 560);
    Administratie& a = m_model->administratie();
    const QPalette papier = Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(bouwKop());

    auto* midden = new QHBoxLayout;
    midden->setSpacing(0);
    auto* tabvlak = new QWidget;
    m_tabkolom = new QVBoxLayout(tabvlak);
    m_tabkolom->setContentsMargins(0, 0, 0, 0);
    m_tabkolom->setSpacing(0);
    m_tabinhoud = new QStackedWidget;
    m_tabkolom->addWidget(m_tabinhoud, 1);

    m_itemmodel =
        new ItemkolomModel(m_model->bewerking(), m_model->bron(), u"sjabloon"_s, a.voorkeuren(), this);
    m_itemmodel->zetWerkzoeker([&a](const QString& id) { return a.werkMetId(id); });
    m_itemkolom = new Itemkolom(*m_itemmodel, a.doelenbron() ? *a.doelenbron() : Doelenbron::gedeeld(),
                                Wekker::systeem());
    m_tabinhoud->addWidget(m_itemkolom);

    const Doelenbron* doelen = a.doelenbron() ? a.doelenbron() : &Doelenbron::gedeeld();
    m_werkenmodel = new WerkenlijstModel(
        werkeninvoer(*m_model), [doelen](const QString& id) { return doelen->doelMetId(id); }, this);
    m_werkenlijst = new Werkenlijst(a, *m_werkenmodel);
    auto* werkenvlak = new QWidget;
    auto* werkenlagen = new QVBoxLayout(werkenvlak);
    werkenlagen->setContentsMargins(20, 0, 20, 20);
    werkenlagen->addWidget(m_werkenlijst);
    werkenlagen->addStretch(1);
    m_getoondWerk = m_model->gekozenWerk();
    m_tabinhoud->addWidget(sjabloonrolvlak(werkenvlak));

    auto* bijlagenvlak = new QWidget;
    m_bijlagenlagen = new QVBoxLayout(bijlagenvlak);
    m_bijlagenlagen->setContentsMargins(20, 0, 20, 20);
    m_bijlagenlagen->addStretch(1);
    m_tabinhoud->addWidget(sjabloonrolvlak(bijlagenvlak));
    m_tabinhoud->addWidget(sjabloonrolvlak(bouwNotitie()));
    midden->addWidget(tabvlak, 1);

    auto* lijn = new QFrame;
    lijn->setFixedWidth(1);
    lijn->setAutoFillBackground(true);
    Palet::legVlak(lijn, Palet::scheiding());
    midden->addWidget(lijn);

    m_doelenmodel = new DoelenkolomModel(m_model->doelenkolomInvoer(), Onderwijsdoelen::criteriumVan, this);
    m_doelenkolom = new Doelenkolom(*m_doelenmodel);
    Palet::legVlak(m_doelenkolom, Palet::tweedevlak());
    midden->addWidget(m_doelenkolom, 1);
    lagen->addLayout(midden, 1);

    auto* voet = tekstlabel(SjabloonbladModel::voettekst, Letters::vasteBreedte(Letters::Stijl::caption),
                            Palet::tertiair());
    voet->setObjectName(u"bewaartVanzelf"_s);
    voet->setAlignment(Qt::AlignCenter);
    auto* voetvlak = new QWidget;
    auto* voetlagen = new QVBoxLayout(voetvlak);
    voetlagen->setContentsMargins(20, 8, 20, 8);
    voetlagen->addWidget(voet);
    voetvlak->setAutoFillBackground(true);
    voetvlak->setPalette(papier);
    lagen->addWidget(voetvlak);

    m_verwijdervraag = new Verwijderingsvraag(this);
    connect(m_verwijdervraag, &Verwijderingsvraag::gewijzigd, this, [this] {
        if (!m_verwijdervraag->verwijdering())
            m_model->zetVerwijdering(std::nullopt);
    });

    connect(m_model, &SjabloonbladModel::gewijzigd, this, &Sjabloonblad::werkBij);
    connect(m_model, &SjabloonbladModel::sjabloonGewijzigd, this,
            [this] { m_itemmodel->zetBron(m_model->bron()); });
    connect(m_model, &SjabloonbladModel::presentatieGewijzigd, this, &Sjabloonblad::toonPresentaties);
    connect(m_model, &SjabloonbladModel::notitieGewijzigd, this, [this] {
        if (m_notitie->toPlainText() == m_model->notitie())
            return;
        const QSignalBlocker stil(m_notitie);
        m_notitie->setPlainText(m_model->notitie());
        pasNotitiehoogteAan();
    });
    m_model->volg(this);
    werkBij();
}

Sjabloonblad::~Sjabloonblad() {
    m_model->verdwijn();
    // The views go before the models they draw, which are children of this sheet too.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* Sjabloonblad::bouwKop() {
    auto* kop = new QWidget;
    auto* rij = new QHBoxLayout(kop);
    rij->setContentsMargins(20, 18, 20, 12);
    rij->setSpacing(10);
    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(2);
    m_titel = tekstlabel({}, Letters::systeem(19), Palet::primair());
    m_titel->setObjectName(u"titel"_s);
    m_omschrijving = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_omschrijving->setObjectName(u"omschrijving"_s);
    for (QLabel* label : {m_titel, m_omschrijving}) {
        // One line each; a long name gives way to the buttons.
        label->setWordWrap(false);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        teksten->addWidget(label);
    }
    rij->addLayout(teksten, 1);
    rij->addSpacing(8);
    m_rekenblad = uitvoerknop(SjabloonbladModel::rekenbladlabel, u"tablecells"_s,
                              SjabloonbladModel::rekenbladhulp, u"alsRekenblad"_s);
    m_pdf =
        uitvoerknop(SjabloonbladModel::pdflabel, u"doc.richtext"_s, SjabloonbladModel::pdfhulp, u"alsPdf"_s);
    connect(m_rekenblad, &QAbstractButton::clicked, m_model, &SjabloonbladModel::bewaarAlsRekenblad);
    connect(m_pdf, &QAbstractButton::clicked, m_model, &SjabloonbladModel::bewaarAlsPdf);
    rij->addWidget(m_rekenblad);
    rij->addWidget(m_pdf);
    return kop;
}

QWidget* Sjabloonblad::bouwNotitie() {
    auto* vlak = new QWidget;
    auto* kolom = new QVBoxLayout(vlak);
    kolom->setContentsMargins(20, 0, 20, 20);
    kolom->setSpacing(10);
    kolom->addWidget(new Kaartkop(u"Notitie"_s, u"text.alignleft"_s));
    m_notitie = new QPlainTextEdit;
    m_notitie->setObjectName(u"notitie"_s);
    m_notitie->setPlaceholderText(SjabloonbladModel::notitiehint);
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

void Sjabloonblad::pasNotitiehoogteAan() {
    // Grows with its text from 8 to 40 lines; beyond that the field scrolls.
    const QFontMetrics maat(m_notitie->font());
    const int regels =
        std::clamp(int(m_notitie->document()->size().height()), notitieMinRegels, notitieMaxRegels);
    const int rand = int(m_notitie->document()->documentMargin() * 2) + m_notitie->frameWidth() * 2;
    m_notitie->setFixedHeight(regels * maat.lineSpacing() + rand);
}

void Sjabloonblad::bouwTabbalk() {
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

void Sjabloonblad::bouwBijlagen() {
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
    m_bijlagen = new Jaarplanbijlagen(
        m_model->administratie(), [m = m_model] { return m->bijlagehouder(); }, keuze);
    // The list draws its own card.
    m_bijlagenlagen->insertWidget(0, m_bijlagen);
    m_getoondeBijlage = m_model->gekozenBijlage();
}

void Sjabloonblad::werkWerkenBij() {
    WerkenlijstModel::Invoer invoer = werkeninvoer(*m_model);
    const WerkenlijstModel::Invoer& oud = m_werkenmodel->invoer();
    // Only a change the rows show redraws them (a redraw under a click would drop it).
    if (invoer.werken == oud.werken && invoer.heeftDoelen == oud.heeftDoelen &&
        m_getoondWerk == m_model->gekozenWerk())
        return;
    m_getoondWerk = m_model->gekozenWerk();
    m_werkenmodel->zetInvoer(std::move(invoer));
}

void Sjabloonblad::werkBij() {
    m_titel->setText(m_model->titel());
    m_omschrijving->setText(m_model->omschrijving());
    bouwTabbalk();
    bouwBijlagen();
    werkWerkenBij();
    if (m_getoondeBijlage != m_model->gekozenBijlage()) {
        // The choice changed outside the tab (a tab change clears it): its rows are tinted anew.
        m_getoondeBijlage = m_model->gekozenBijlage();
        emit m_bijlagen->model()->gewijzigd();
    }
    m_tabinhoud->setCurrentIndex(int(m_model->tab()));
    m_itemmodel->zetHeeftDoelen(m_model->heeftDoelen());
    m_doelenmodel->zetInvoer(m_model->doelenkolomInvoer());
}

void Sjabloonblad::toonPresentaties() {
    Administratie& a = m_model->administratie();
    if (!m_werkblad && m_model->werkKiezen()) {
        // The teacher's own library: a borrowed work cannot travel with a template.
        m_werkblad = Werkkiezer::open(
            this, a, std::nullopt, SjabloonbladModel::werkvraag, false,
            [m = m_model](const Werkkiezermodel::Keuze& keuze) { m->voegWerkToe(keuze.werk.id); });
        connect(m_werkblad, &QDialog::finished, this, [this] { m_model->zetWerkKiezen(false); });
    }
    if (!m_melding && m_model->melding()) {
        m_melding =
            new QMessageBox(QMessageBox::NoIcon, *m_model->melding(), {}, QMessageBox::NoButton, this);
        m_melding->setTextFormat(Qt::PlainText);
        m_melding->setText(*m_model->melding());
        m_melding->addButton(u"OK"_s, QMessageBox::RejectRole);
        m_melding->setAttribute(Qt::WA_DeleteOnClose);
        m_melding->setWindowModality(Qt::WindowModal);
        connect(m_melding, &QDialog::finished, this, [this] { m_model->zetMelding(std::nullopt); });
        m_melding->open();
    }
    if (!m_bewaarpaneel && m_model->afdruk()) {
        const Uitvoerbestand bestand = *m_model->afdruk();
        const bool csv = bestand.soort == Uitvoerbestand::csv;
        // Cleared whatever the outcome, as on the plan's sheet.
        m_bewaarpaneel = Bestandsvenster::openBewaarvraag(
            this, u"Bewaren"_s, m_model->afdruknaam(), csv ? u"CSV"_s : u"PDF"_s, csv ? u"csv"_s : u"pdf"_s,
            this, [this, bestand](const std::optional<QString>& pad) {
                if (pad)
                    bestand.schrijf(*pad);
                m_model->zetAfdruk(std::nullopt);
            });
    }
    if (m_model->verwijdering() && !m_verwijdervraag->verwijdering())
        m_verwijdervraag->vraag(*m_model->verwijdering());
}

void Sjabloonblad::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    if (!m_gevolgd && window() != this) {
        m_gevolgd = true;
        m_model->volg(window());
    }
}

void Sjabloonblad::hideEvent(QHideEvent* gebeurtenis) {
    QWidget::hideEvent(gebeurtenis);
    m_model->verdwijn();
}

#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Lessen/Bibliotheekschuif.h"

#include "Geluid/Opnemer.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolom.h"
#include "Tarsendo/Leerlingen/Leerlingkaart.h"
#include "Tarsendo/Lesmail/Lesmailblad.h"
#include "Tarsendo/Lessen/Lesbladbalk.h"
#include "Tarsendo/Lessen/Lesbladkop.h"
#include "Tarsendo/Lessen/Lesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Lesbladtekst.h"
#include "Tarsendo/Lessen/Lessenlijst.h"
#include "Tarsendo/Lessen/MaakTekeningPng.h"
#include "Tarsendo/Onderdelen/EigenReden.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<std::optional<QByteArray>> geenBeeld() {
    co_return std::nullopt;
}

} // namespace

Lesblad::Lesblad(Administratie& administratie, Inschrijving inschrijving, QDateTime datum, Les les,
                 Acties acties, Voorkeuren& voorkeuren, Opnamebalie* balie, QWidget* ouder, Wekker& wekker,
                 const Klok& klok, Kalender kalender)
    : QWidget(ouder)
    , m_administratie(administratie)
    , m_inschrijving(std::move(inschrijving))
    , m_acties(std::move(acties))
    , m_voorkeuren(voorkeuren)
    , m_staat(std::make_unique<Lesbladstaat>(administratie, m_inschrijving.id, datum, std::move(les), balie,
                                             nullptr, wekker))
    , m_model(std::make_unique<Lesbladmodel>(*m_staat, m_inschrijving, klok, std::move(kalender))) {
    setObjectName(u"lesblad"_s);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);

    // The content column on the sheet colour: header, scrolling content, and the bar at the foot.
    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"lesbladinhoud"_s);
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);

    m_kop = new Lesbladkop(*m_model);
    m_kop->setMaximumWidth(grootsteInhoud);
    // At most 1100 wide, at the leading edge: the frame takes the room up to its cap, the rest stays empty.
    auto* koprij = new QHBoxLayout;
    koprij->setSpacing(0);
    koprij->addWidget(m_kop, 1);
    koprij->addStretch(0);
    kolom->addLayout(koprij);
    connect(m_kop, &Lesbladkop::ficheGevraagd, this, &Lesblad::toonFiche);
    connect(m_kop, &Lesbladkop::alleLessenGevraagd, this, &Lesblad::toonAlleLessen);
    connect(m_kop, &Lesbladkop::dagGevraagd, this, [this](const QDateTime& dag) {
        if (m_acties.naarDag)
            m_acties.naarDag(dag);
    });

    m_rolvlak = new QScrollArea;
    m_rolvlak->setObjectName(u"lesbladrol"_s);
    m_rolvlak->setFrameShape(QFrame::NoFrame);
    m_rolvlak->setWidgetResizable(true);
    m_rolvlak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rolvlak->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_rolvlak->viewport()->setAutoFillBackground(false);
    auto* houder = new QWidget;
    houder->setAutoFillBackground(false);
    auto* houderrij = new QHBoxLayout(houder);
    houderrij->setContentsMargins(0, 0, 0, 0);
    houderrij->setSpacing(0);
    m_inhoudsvak = new QWidget;
    m_inhoudsvak->setObjectName(u"inhoudsvak"_s);
    m_inhoudsvak->setMaximumWidth(grootsteInhoud);
    auto* vaklagen = new QVBoxLayout(m_inhoudsvak);
    vaklagen->setContentsMargins(26, 8, 26, 26);
    vaklagen->setSpacing(0);
    m_tekst = new Lesbladtekst(*m_model, voorkeuren);
    vaklagen->addWidget(m_tekst);
    vaklagen->addStretch(1);
    houderrij->addWidget(m_inhoudsvak, 1);
    houderrij->addStretch(0);
    m_rolvlak->setWidget(houder);
    m_inhoudsvak->installEventFilter(this);
    kolom->addWidget(m_rolvlak, 1);
    connect(m_tekst, &Lesbladtekst::andereRedenGevraagd, this, &Lesblad::vraagEigenReden);
    connect(m_tekst, &Lesbladtekst::toonBibliotheekGevraagd, this,
            [this] { zetToonBibliotheek(m_voorkeuren, true); });

    m_balk = new Lesbladbalk(*m_model);
    m_balk->zetJaarplan(m_acties.jaarplan);
    m_balk->zetHulp(m_acties.hulp, m_acties.ruimteVoorHulpknop);
    kolom->addWidget(m_balk);
    connect(m_balk, &Lesbladbalk::andereRedenGevraagd, this, &Lesblad::vraagEigenReden);
    connect(m_balk, &Lesbladbalk::mailGevraagd, this, &Lesblad::toonMail);
    rij->addWidget(inhoud, 1);

    // The library column on the trailing side, its width dragged by its leading edge.
    auto* bibliotheek =
        new Bibliotheekkolom(administratie, m_inschrijving, m_staat.get(), std::nullopt, [this] {
            if (m_acties.naarBibliotheek)
                m_acties.naarBibliotheek();
        });
    m_bibliotheek = new VersleepbareKolom(bibliotheek, bibliotheekbreedte(voorkeuren), kleinsteBibliotheek,
                                          grootsteBibliotheek, VersleepbareKolom::Rand::leading);
    m_bibliotheek->setObjectName(u"bibliotheekkolom"_s);
    new Bibliotheekschuif(*m_bibliotheek, voorkeuren, *this,
                          [this](bool getoond) { m_tekst->zetBibliotheekGetoond(getoond); });
    rij->addWidget(m_bibliotheek);
}

Lesblad::~Lesblad() {
    m_staat->verdwijnt();
    // The blocks read the model until they go; they go first.
    if (m_blad)
        delete m_blad;
    delete layout();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void Lesblad::zetHulp(std::function<void()> hulp, int ruimteVoorHulpknop) {
    m_acties.hulp = hulp;
    m_acties.ruimteVoorHulpknop = ruimteVoorHulpknop;
    m_balk->zetHulp(std::move(hulp), ruimteVoorHulpknop);
}

bool Lesblad::toontBibliotheek(const Voorkeuren& voorkeuren) {
    return voorkeuren.waarheid(toonBibliotheekSleutel).value_or(false);
}

void Lesblad::zetToonBibliotheek(Voorkeuren& voorkeuren, bool aan) {
    voorkeuren.zet(toonBibliotheekSleutel, aan);
}

double Lesblad::bibliotheekbreedte(const Voorkeuren& voorkeuren) {
    return std::clamp(voorkeuren.getal(bibliotheekbreedteSleutel).value_or(standaardBibliotheekbreedte),
                      kleinsteBibliotheek, grootsteBibliotheek);
}

QString Lesblad::bibliotheekhulp(bool getoond) {
    return getoond ? u"Verberg de bibliotheek"_s : u"Toon de bibliotheek om een werk naar de les te slepen"_s;
}

void Lesblad::presenteer(QDialog* blad) {
    if (m_blad && m_blad != blad)
        m_blad->close();
    m_blad = blad;
}

void Lesblad::toonAlleLessen() {
    presenteer(Lessenlijst::open(m_administratie, m_inschrijving.leerlingId, this));
}

void Lesblad::toonFiche() {
    const std::optional<Leerling> leerling = m_model->leerling();
    if (!leerling) {
        // A pupil that no longer exists: the card sheet has nothing to show.
        auto* leeg = new QDialog(this);
        leeg->setObjectName(u"legeLeerlingkaart"_s);
        leeg->setAttribute(Qt::WA_DeleteOnClose);
        leeg->setWindowModality(Qt::WindowModal);
        leeg->resize(420, 200);
        leeg->show();
        presenteer(leeg);
        return;
    }
    std::function<void()> naarFiche;
    if (m_acties.naarFiche) {
        auto kaart = std::make_shared<QPointer<QDialog>>();
        naarFiche = [kaart, naar = m_acties.naarFiche, id = leerling->id] {
            if (*kaart)
                (*kaart)->close();
            naar(id);
        };
        presenteer(Leerlingkaart::open(m_administratie, *leerling, naarFiche, this));
        *kaart = m_blad;
        return;
    }
    presenteer(Leerlingkaart::open(m_administratie, *leerling, {}, this));
}

void Lesblad::vraagEigenReden() {
    QPointer<Lesbladmodel> model(m_model.get());
    presenteer(EigenReden::open(
        this,
        [model](const QString& tekst) {
            if (model)
                model->zetEigenReden(tekst);
        },
        m_model->eigenReden()));
}

void Lesblad::toonMail() {
    QPointer<Administratie> administratie(&m_administratie);
    QPointer<Lesbladstaat> staat(m_staat.get());
    QPointer<Lesbladmodel> model(m_model.get());
    Lesmailblad::Tekeningbeeld beeld = [administratie, staat](QString tekeningId) {
        if (!administratie || !staat)
            return geenBeeld();
        return maakTekeningPng(*administratie, staat->les().id, std::move(tekeningId), 2.0);
    };
    Lesmailblad::BewaarBericht bewaar = [model](const QString& tekst) {
        if (model)
            model->zetMailbericht(tekst);
    };
    presenteer(Lesmailblad::open(m_administratie, m_inschrijving, *m_staat, std::move(beeld),
                                 std::move(bewaar), this));
}

void Lesblad::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    if (m_begonnen)
        return;
    m_begonnen = true;
    m_staat->begin();
    // Saves at once when the sheet or its window hides, closes or stops being active.
    m_staat->volg(this);
    if (window() != this)
        m_staat->volg(window());
}

bool Lesblad::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // The content frame's width, margins included, lays out the pairs of blocks.
    if (object == m_inhoudsvak && gebeurtenis->type() == QEvent::Resize)
        m_tekst->zetBladbreedte(static_cast<QResizeEvent*>(gebeurtenis)->size().width());
    return QWidget::eventFilter(object, gebeurtenis);
}

#include "Tarsendo/Lessen/Lesbladbasis.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolom.h"
#include "Tarsendo/Leerlingen/Leerlingkaart.h"
#include "Tarsendo/Lessen/Bibliotheekschuif.h"
#include "Tarsendo/Lessen/Lesbladbalk.h"
#include "Tarsendo/Lessen/Lesbladbasismodel.h"
#include "Tarsendo/Lessen/Lesbladkopbasis.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/EigenReden.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tekenen/MaakTekeningPng.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<std::optional<QByteArray>> geenBeeld() {
    co_return std::nullopt;
}

} // namespace

Lesbladbasis::Lesbladbasis(Administratie& administratie, const QString& inschrijvingId,
                           const QDateTime& datum, Les les, Acties acties, Voorkeuren& voorkeuren,
                           Opnamebalie* balie, QWidget* ouder, Wekker& wekker,
                           const std::function<std::unique_ptr<Lesbladbasismodel>(Lesbladstaat&)>& maakModel)
    : QWidget(ouder)
    , m_administratie(administratie)
    , m_acties(std::move(acties))
    , m_voorkeuren(voorkeuren)
    , m_staat(std::make_unique<Lesbladstaat>(administratie, inschrijvingId, datum, std::move(les), balie,
                                             nullptr, wekker))
    , m_model(maakModel(*m_staat)) {}

Lesbladbasis::~Lesbladbasis() {
    // The sheet's own reactions end here; its blocks follow the last save while they are there.
    disconnect(m_model.get(), nullptr, this, nullptr);
    m_staat->verdwijnt();
    // Nothing is measured on the way out: the scroll area is half gone while its content still goes.
    if (m_rolvlak) {
        m_inhoudsvak->removeEventFilter(this);
        if (QWidget* houder = m_rolvlak->widget())
            houder->removeEventFilter(this);
    }
    // The blocks read the model until they go; they go first.
    if (m_blad)
        delete m_blad;
    delete layout();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void Lesbladbasis::bouw(Delen delen) {
    setObjectName(delen.naam);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);

    // The content column on the sheet colour: header, scrolling content, and the bar at the foot.
    auto* inhoud = new QWidget;
    inhoud->setObjectName(delen.naam + u"inhoud"_s);
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);

    delen.kop->setMaximumWidth(grootsteInhoud);
    // At most 1100 wide, at the leading edge: the frame takes the room up to its cap, the rest stays empty.
    auto* koprij = new QHBoxLayout;
    koprij->setSpacing(0);
    koprij->addWidget(delen.kop, 1);
    koprij->addStretch(0);
    kolom->addLayout(koprij);
    connect(delen.kop, &Lesbladkopbasis::dagGevraagd, this, [this](const QDateTime& dag) {
        if (m_acties.naarDag)
            m_acties.naarDag(dag);
    });

    m_rolvlak = new QScrollArea;
    m_rolvlak->setObjectName(delen.naam + u"rol"_s);
    m_rolvlak->setFrameShape(QFrame::NoFrame);
    m_rolvlak->setWidgetResizable(true);
    m_rolvlak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rolvlak->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab stops at the fields and buttons in it, which it scrolls into view; the area itself shows no
    // focus.
    m_rolvlak->setFocusPolicy(Qt::NoFocus);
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
    vaklagen->addWidget(delen.inhoud);
    vaklagen->addStretch(1);
    houderrij->addWidget(m_inhoudsvak, 1);
    houderrij->addStretch(0);
    m_rolvlak->setWidget(houder);
    m_inhoudsvak->installEventFilter(this);
    houder->installEventFilter(this);
    kolom->addWidget(m_rolvlak, 1);

    m_balk = delen.balk;
    m_balk->zetJaarplan([this] {
        if (m_acties.jaarplan)
            m_acties.jaarplan();
    });
    m_balk->zetHulp(m_acties.hulp, m_acties.ruimteVoorHulpknop);
    kolom->addWidget(m_balk);
    connect(m_balk, &Lesbladbalk::andereRedenGevraagd, this, &Lesbladbasis::vraagEigenReden);
    rij->addWidget(inhoud, 1);
    m_inhoudkolom = inhoud;

    // The library column on the trailing side, its width dragged by its leading edge; works dropped
    // from it go to this lesson.
    auto* bibliotheek = new Bibliotheekkolom(m_administratie, std::move(delen.inschrijving), m_staat.get(),
                                             std::move(delen.groep), [this] {
                                                 if (m_acties.naarBibliotheek)
                                                     m_acties.naarBibliotheek();
                                             });
    m_bibliotheek = new VersleepbareKolom(bibliotheek, bibliotheekbreedte(m_voorkeuren), kleinsteBibliotheek,
                                          grootsteBibliotheek, VersleepbareKolom::Rand::leading);
    m_bibliotheek->setObjectName(u"bibliotheekkolom"_s);
    new Bibliotheekschuif(*m_bibliotheek, m_voorkeuren, *this, std::move(delen.bibliotheekGetoond));
    rij->addWidget(m_bibliotheek);
    // Folded until the sheet knows its width: it never widens the window it is shown in.
    m_bibliotheek->zetRuimte(0);
}

void Lesbladbasis::geefBibliotheekRuimte() {
    // The content keeps what it needs; the library column has the rest, up to the width it was given.
    if (!m_bibliotheek || !m_inhoudkolom)
        return;
    const bool gevouwen = bibliotheekGevouwen();
    m_gemeten = true;
    m_bibliotheek->zetRuimte(qMax(0, width() - m_inhoudkolom->minimumSizeHint().width()));
    if (bibliotheekGevouwen() != gevouwen)
        emit bibliotheekGevouwenGewijzigd();
}

bool Lesbladbasis::bibliotheekGevouwen() const {
    // Before its first layout the sheet does not know its width yet: that is no lack of room.
    return m_gemeten && m_bibliotheek && m_bibliotheek->beslag() == 0;
}

void Lesbladbasis::zetHulp(std::function<void()> hulp, int ruimteVoorHulpknop) {
    m_acties.hulp = hulp;
    m_acties.ruimteVoorHulpknop = ruimteVoorHulpknop;
    m_balk->zetHulp(std::move(hulp), ruimteVoorHulpknop);
}

bool Lesbladbasis::toontBibliotheek(const Voorkeuren& voorkeuren) {
    return voorkeuren.waarheid(toonBibliotheekSleutel).value_or(false);
}

void Lesbladbasis::zetToonBibliotheek(Voorkeuren& voorkeuren, bool aan) {
    voorkeuren.zet(toonBibliotheekSleutel, aan);
}

double Lesbladbasis::bibliotheekbreedte(const Voorkeuren& voorkeuren) {
    return std::clamp(voorkeuren.getal(bibliotheekbreedteSleutel).value_or(standaardBibliotheekbreedte),
                      kleinsteBibliotheek, grootsteBibliotheek);
}

void Lesbladbasis::presenteer(QDialog* blad) {
    if (m_blad && m_blad != blad)
        m_blad->close();
    m_blad = blad;
}

void Lesbladbasis::vraagEigenReden() {
    QPointer<Lesbladbasismodel> model(m_model.get());
    presenteer(EigenReden::open(
        this,
        [model](const QString& tekst) {
            if (model)
                model->zetEigenReden(tekst);
        },
        m_model->eigenReden()));
}

void Lesbladbasis::toonKaart(const Leerling& leerling) {
    if (!m_acties.naarFiche) {
        presenteer(Leerlingkaart::open(m_administratie, leerling, {}, this));
        return;
    }
    auto kaart = std::make_shared<QPointer<QDialog>>();
    std::function<void()> naarFiche = [kaart, naar = m_acties.naarFiche, id = leerling.id] {
        if (*kaart)
            (*kaart)->close();
        naar(id);
    };
    presenteer(Leerlingkaart::open(m_administratie, leerling, naarFiche, this));
    *kaart = m_blad;
}

std::function<QCoro::Task<std::optional<QByteArray>>(QString)> Lesbladbasis::tekeningbeeld() const {
    QPointer<Administratie> administratie(&m_administratie);
    QPointer<Lesbladstaat> staat(m_staat.get());
    return [administratie, staat](QString tekeningId) {
        if (!administratie || !staat)
            return geenBeeld();
        return maakTekeningPng(*administratie, staat->les().id, std::move(tekeningId), 2.0);
    };
}

std::function<void(const QString&)> Lesbladbasis::bewaarBericht() const {
    QPointer<Lesbladbasismodel> model(m_model.get());
    return [model](const QString& tekst) {
        if (model)
            model->zetMailbericht(tekst);
    };
}

void Lesbladbasis::zetBladbreedte(double) {}

void Lesbladbasis::showEvent(QShowEvent* gebeurtenis) {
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

void Lesbladbasis::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    geefBibliotheekRuimte();
}

bool Lesbladbasis::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == m_inhoudsvak && gebeurtenis->type() == QEvent::Resize)
        zetBladbreedte(static_cast<QResizeEvent*>(gebeurtenis)->size().width());
    // The sheet is as narrow as its content lets it be, not narrower: the columns beside it give way
    // first, and nothing of the content is cut off at the edge of the scroll area.
    if (object == m_rolvlak->widget() && gebeurtenis->type() == QEvent::LayoutRequest)
        QTimer::singleShot(0, this, [this] {
            if (QWidget* houder = m_rolvlak->widget()) {
                m_rolvlak->setMinimumWidth(houder->minimumSizeHint().width() +
                                           m_rolvlak->verticalScrollBar()->sizeHint().width());
                geefBibliotheekRuimte();
            }
        });
    return QWidget::eventFilter(object, gebeurtenis);
}

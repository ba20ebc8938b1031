#include "Tarsendo/Jaarplannen/Jaarplankiezer.h"

#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Kiespil.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int breedte = 320;
constexpr int hoogstens = 360;

} // namespace

Jaarplankiezer::Jaarplankiezer(Administratie& administratie, JaarplankiezerModel* model, QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    m_model->setParent(this);
    setObjectName(u"jaarplankiezer"_s);
    auto* lagen = new QHBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    m_knop = new Pilknop(JaarplankiezerModel::knoplabel, u"person.crop.circle.badge.questionmark"_s, {});
    m_knop->setObjectName(u"kiesLeerling"_s);
    m_knop->setToolTip(JaarplankiezerModel::knophulp);
    m_knop->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lagen->addWidget(m_knop);

    m_popover = new QFrame(this, Qt::Popup);
    m_popover->setObjectName(u"kiezerpopover"_s);
    // A click on the button while the popover is open only closes it.
    m_popover->setAttribute(Qt::WA_NoMouseReplay);
    m_popover->setFrameShape(QFrame::StyledPanel);
    Palet::legPapier(m_popover);
    auto* stapel = new QVBoxLayout(m_popover);
    stapel->setContentsMargins(10, 10, 10, 10);
    stapel->setSpacing(8);
    m_zoek = new Zoekpil(JaarplankiezerModel::zoekprompt, false, true);
    stapel->addWidget(m_zoek);
    m_academie = new Academiefilter(&administratie, m_model->academie());
    stapel->addWidget(m_academie, 0, Qt::AlignLeft);
    auto* pilvlak = new QWidget;
    auto* stroom = new Stroom(6, pilvlak);
    stroom->setContentsMargins(0, 0, 0, 0);
    for (const JaarplankiezerModel::Graadpil& pil : JaarplankiezerModel::graadpillen()) {
        auto* knop = new Kiespil(pil.label);
        knop->setObjectName(u"graad:"_s + QString::number(pil.graad));
        knop->setCheckable(true);
        knop->setToolTip(pil.hulp);
        connect(knop, &QAbstractButton::clicked, this, [this, g = pil.graad] { m_model->schakelGraad(g); });
        stroom->addWidget(knop);
        m_pillen.append(knop);
    }
    stapel->addWidget(pilvlak);
    auto* lijn = new QFrame;
    lijn->setFixedHeight(1);
    lijn->setAutoFillBackground(true);
    Palet::legVlak(lijn, Palet::scheiding());
    stapel->addWidget(lijn);
    // However many pupils: one list view, its rows drawn only where they show.
    m_lijst = new Keuzerijlijst(Keuzerijlijst::Soort::keuzes);
    m_lijst->setObjectName(u"kiezerlijst"_s);
    // The keys stay in the search; the list follows them.
    m_lijst->setFocusPolicy(Qt::NoFocus);
    // The open plan's check mark keeps its column, so that the names line up.
    m_lijst->zetMetVink(true);
    m_lijst->zetHoogstens(hoogstens);
    Palet::legPapier(m_lijst->viewport());
    stapel->addWidget(m_lijst);
    m_niemand = tekstlabel(JaarplankiezerModel::niemand, Letters::body(), Palet::secundair());
    m_niemand->setObjectName(u"niemand"_s);
    m_niemand->setContentsMargins(10, 5, 10, 5);
    stapel->addWidget(m_niemand);
    m_popover->installEventFilter(this);
    m_zoek->veld()->installEventFilter(this);
    connect(m_lijst, &Keuzerijlijst::gekozen, this, [this](const QString& id) { m_model->kies(id); });

    connect(m_knop, &QAbstractButton::clicked, this, [this] { m_model->zetOpen(!m_model->open()); });
    connect(m_zoek, &Zoekpil::tekstGewijzigd, this,
            [this](const QString& tekst) { m_model->zetZoek(tekst); });
    connect(m_academie, &Academiefilter::academieGekozen, this,
            [this](const std::optional<QString>& id) { m_model->zetAcademie(id); });
    connect(m_model, &JaarplankiezerModel::gewijzigd, this, &Jaarplankiezer::werkBij);
    werkBij();
}

Jaarplankiezer::~Jaarplankiezer() {
    m_popover->removeEventFilter(this);
    m_zoek->veld()->removeEventFilter(this);
}

bool Jaarplankiezer::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // However the popover goes (a choice, a click outside, Escape), the model hears it.
    if (object == m_popover && gebeurtenis->type() == QEvent::Hide)
        m_model->zetOpen(false);
    // The arrows, the page keys and Enter in the search are the list's, not the sheet's.
    if (object == m_zoek->veld() &&
        (gebeurtenis->type() == QEvent::KeyPress || gebeurtenis->type() == QEvent::ShortcutOverride) &&
        m_lijst->stuur(static_cast<QKeyEvent*>(gebeurtenis)))
        return gebeurtenis->type() == QEvent::KeyPress;
    return QWidget::eventFilter(object, gebeurtenis);
}

void Jaarplankiezer::werkBij() {
    if (m_zoek->tekst() != m_model->zoek())
        m_zoek->zetTekst(m_model->zoek());
    if (m_academie->academieId() != m_model->academie())
        m_academie->zetAcademieId(m_model->academie());
    for (Kiespil* pil : std::as_const(m_pillen))
        pil->setChecked(m_model->graadAan(pil->objectName().mid(6).toLongLong()));
    // The rows are made while the popover is open: closed it holds none.
    const bool opent = m_model->open() && !m_popover->isVisible();
    if (m_model->open()) {
        const QList<JaarplankiezerModel::Keuze> zichtbaar = m_model->zichtbaar();
        if (m_eerste || zichtbaar != m_getoond) {
            m_eerste = false;
            m_getoond = zichtbaar;
            toonRijen();
        }
    } else if (!m_getoond.isEmpty()) {
        m_eerste = true;
        m_getoond.clear();
        m_lijst->zet({});
    }
    if (opent) {
        // On the open plan while it is listed, else on the first: Enter takes what she sees lit.
        m_lijst->zetHuidige(m_model->huidig());
        pasMaatAan();
        // Under the button, its right edge on the button's: the button stands at the row's end.
        const QPoint plek = m_knop->mapToGlobal(QPoint(m_knop->width() - breedte, m_knop->height() + 4));
        Schermruimte::plaatsBij(m_popover, QRect(plek, m_popover->size()), m_knop);
        m_popover->show();
        m_zoek->veld()->setFocus();
        m_lijst->scrollTo(m_lijst->currentIndex(), QAbstractItemView::PositionAtCenter);
    } else if (!m_model->open() && m_popover->isVisible()) {
        m_popover->hide();
    }
}

void Jaarplankiezer::toonRijen() {
    QList<Keuzerij> rijen;
    rijen.reserve(m_getoond.size());
    for (const JaarplankiezerModel::Keuze& keuze : std::as_const(m_getoond)) {
        Keuzerij rij;
        rij.id = keuze.id;
        rij.naam = keuze.naam;
        rij.bij = keuze.leerjaar;
        rij.huidig = keuze.id == m_model->huidig();
        rijen.append(std::move(rij));
    }
    const QString huidig = m_lijst->huidige();
    m_lijst->zet(std::move(rijen));
    // The lit entry stays while it is listed, else the open plan's or the first is lit.
    if (m_lijst->huidige().isEmpty() || m_lijst->huidige() != huidig)
        m_lijst->zetHuidige(m_lijst->rijen()->plaatsVan(huidig) >= 0 ? huidig : m_model->huidig());
    m_lijst->setVisible(!m_getoond.isEmpty());
    m_niemand->setVisible(m_getoond.isEmpty());
    pasMaatAan();
}

void Jaarplankiezer::pasMaatAan() {
    // The pills wrap: the height follows the fixed width.
    QLayout* lagen = m_popover->layout();
    lagen->activate();
    const int hoogte =
        lagen->hasHeightForWidth() ? lagen->totalHeightForWidth(breedte) : lagen->totalSizeHint().height();
    m_popover->setFixedSize(breedte, hoogte);
}

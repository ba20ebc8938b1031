#include "Tarsendo/Jaarplannen/Jaarplankiezer.h"

#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Keuzeregelbeeld.h"
#include "Tarsendo/Onderdelen/Kiespil.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int breedte = 320;
constexpr int hoogstens = 360;

// One entry: the tick (clear on every entry but the open plan's, so the names line up), the name
// and the study year in the secondary ink.
class Kiezerregel : public Getekendeknop {
public:
    Kiezerregel(const JaarplankiezerModel::Keuze& keuze, bool huidig)
        : Getekendeknop(keuze.naam), m_leerjaar(keuze.leerjaar), m_huidig(huidig) {
        setObjectName(u"keuze:"_s + keuze.id);
        setFont(Letters::body());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    bool huidig() const { return m_huidig; }

    QSize sizeHint() const override {
        const QFontMetricsF maten(font());
        qreal w = vinkmaat() + 6 + maten.horizontalAdvance(ingekort(text()));
        if (!m_leerjaar.isEmpty())
            w += 6 + QFontMetricsF(jaarletters()).horizontalAdvance(m_leerjaar);
        return QSizeF(w + 2 * Keuzeregelbeeld::zijruimte, maten.height() + 2 * Keuzeregelbeeld::hoogteruimte)
            .toSize()
            .grownBy({0, 0, 1, 0});
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        Keuzeregelbeeld::teken(
            schilder, rect(), erboven() && isEnabled(), ingedrukt(),
            [this](QPainter& p, const QRectF& vak, const QColor& inkt) {
                const qreal s = vinkmaat();
                qreal x = vak.left();
                if (m_huidig)
                    Iconen::teken(p, QRectF(x, vak.center().y() - s / 2, s, s), u"checkmark"_s, inkt);
                x += s + 6;
                const QFontMetricsF maten(font());
                qreal jaarbreedte = 0;
                if (!m_leerjaar.isEmpty())
                    jaarbreedte = QFontMetricsF(jaarletters()).horizontalAdvance(m_leerjaar) + 6;
                const qreal naambreedte =
                    std::min(maten.horizontalAdvance(ingekort(text())), vak.right() - x - jaarbreedte);
                p.setFont(font());
                p.setPen(inkt);
                p.drawText(QRectF(x, vak.top(), naambreedte, vak.height()),
                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                           maten.elidedText(ingekort(text()), Qt::ElideRight, naambreedte));
                if (m_leerjaar.isEmpty())
                    return;
                p.setFont(jaarletters());
                p.setPen(erboven() ? inkt : Palet::secundair());
                p.drawText(QRectF(x + naambreedte + 6, vak.top(), jaarbreedte, vak.height()),
                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_leerjaar);
            });
    }

private:
    qreal vinkmaat() const { return QFontMetricsF(Letters::caption(QFont::Bold)).height(); }
    static QFont jaarletters() { return Letters::vasteBreedte(Letters::Stijl::callout); }

    QString m_leerjaar;
    bool m_huidig;
};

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
    m_lijst = new QWidget;
    m_lijstlagen = new QVBoxLayout(m_lijst);
    m_lijstlagen->setContentsMargins(0, 0, 0, 0);
    m_lijstlagen->setSpacing(2);
    m_rol = new QScrollArea;
    m_rol->setObjectName(u"kiezerlijst"_s);
    m_rol->setWidgetResizable(true);
    m_rol->setFrameShape(QFrame::NoFrame);
    m_rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rol->setWidget(m_lijst);
    stapel->addWidget(m_rol);
    m_popover->installEventFilter(this);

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
}

QList<QWidget*> Jaarplankiezer::rijen() const {
    QList<QWidget*> uit;
    for (int i = 0; i < m_lijstlagen->count(); ++i)
        if (QWidget* w = m_lijstlagen->itemAt(i)->widget(); w && w->objectName().startsWith(u"keuze:"_s))
            uit.append(w);
    return uit;
}

bool Jaarplankiezer::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // However the popover goes (a choice, a click outside, Escape), the model hears it.
    if (object == m_popover && gebeurtenis->type() == QEvent::Hide)
        m_model->zetOpen(false);
    return QWidget::eventFilter(object, gebeurtenis);
}

void Jaarplankiezer::werkBij() {
    if (m_zoek->tekst() != m_model->zoek())
        m_zoek->zetTekst(m_model->zoek());
    if (m_academie->academieId() != m_model->academie())
        m_academie->zetAcademieId(m_model->academie());
    for (Kiespil* pil : std::as_const(m_pillen))
        pil->setChecked(m_model->graadAan(pil->objectName().mid(6).toLongLong()));
    // The entries are made while the popover is open: closed it holds none, however many pupils.
    if (m_model->open()) {
        const QList<JaarplankiezerModel::Keuze> zichtbaar = m_model->zichtbaar();
        if (m_eerste || zichtbaar != m_getoond) {
            m_eerste = false;
            m_getoond = zichtbaar;
            bouwRijen();
        }
    }
    if (m_model->open() && !m_popover->isVisible()) {
        pasMaatAan();
        // Under the button, its right edge on the button's: the button stands at the row's end.
        const QPoint plek = m_knop->mapToGlobal(QPoint(m_knop->width() - breedte, m_knop->height() + 4));
        Schermruimte::plaatsBij(m_popover, QRect(plek, m_popover->size()), m_knop);
        m_popover->show();
        m_zoek->veld()->setFocus();
    } else if (!m_model->open() && m_popover->isVisible()) {
        m_popover->hide();
    }
}

void Jaarplankiezer::bouwRijen() {
    while (QLayoutItem* item = m_lijstlagen->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // A row's click may be what brought us here.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    if (m_getoond.isEmpty()) {
        QLabel* leeg = tekstlabel(JaarplankiezerModel::niemand, Letters::body(), Palet::secundair());
        leeg->setObjectName(u"niemand"_s);
        leeg->setContentsMargins(10, 5, 10, 5);
        m_lijstlagen->addWidget(leeg);
        // Shown now, not on the next turn, so that the height counts it.
        leeg->show();
    }
    for (const JaarplankiezerModel::Keuze& keuze : std::as_const(m_getoond)) {
        auto* rij = new Kiezerregel(keuze, keuze.id == m_model->huidig());
        connect(rij, &QAbstractButton::clicked, this, [this, id = keuze.id] { m_model->kies(id); });
        m_lijstlagen->addWidget(rij);
        rij->show();
    }
    m_lijstlagen->addStretch(1);
    // Never higher than its content, at most 360.
    m_lijst->adjustSize();
    m_rol->setFixedHeight(std::min(hoogstens, m_lijstlagen->sizeHint().height()));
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

/*
 * Builds the card's widgets once and from then on lets the model decide what they show. The
 * constructor connects the model's change signal to toon(), fills the card, and then starts the
 * check of last year. toon() copies the model's whole state into the widgets and ends by arranging
 * the buttons. Clicks go back to the model by way of the event loop.
 */
#include "Tarsendo/Planner/Roosteroverneming.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Caps the card in the layout and the room that schikKnoppen() counts on, so both have to use this
// one value.
constexpr int kaartbreedte = 360;
constexpr Palet::Kleurpaar icoonkleur{0x6B4C15, 0xE4C083};
constexpr Palet::Kleurpaar cirkelkleur{0xF1E8D6, 0x3A3122};

// Plain text keeps characters such as < or & in an explanation or error from being read as markup.
QLabel* gecentreerd(const QString& tekst, const QFont& letters, const QColor& kleur) {
    QLabel* label = tekstlabel(tekst, letters, kleur, true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

// The calendar symbol on its filled circle of 48 points.
class Roosteroverneming::Icoon : public QWidget {
public:
    Icoon() { setFixedSize(48, 48); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        const bool donker = Palet::donker(palette());
        schilder.setPen(Qt::NoPen);
        schilder.setBrush(Palet::paletkleur(donker, cirkelkleur));
        schilder.drawEllipse(rect());
        // Centred on the circle: (48 - 24) / 2 = 12 on each side.
        const QRectF symbool(12, 12, 24, 24);
        Iconen::teken(schilder, symbool, u"calendar.badge.plus", Palet::paletkleur(donker, icoonkleur));
    }
};

Roosteroverneming::Roosteroverneming(Administratie& administratie, Schooljaar jaar, QString uitleg,
                                     std::optional<QString> weekroosterknop,
                                     RoosterovernemingModel::Actie naarWeekrooster,
                                     RoosterovernemingModel::Actie klaar, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new RoosterovernemingModel(administratie, jaar, std::move(uitleg), std::move(weekroosterknop),
                                         std::move(naarWeekrooster), std::move(klaar), this)) {
    setObjectName(u"roosteroverneming"_s);
    auto* buiten = new QHBoxLayout(this);
    buiten->setContentsMargins(0, 16, 0, 16);
    buiten->addStretch(1);
    m_kaart = new QWidget;
    m_kaart->setMaximumWidth(kaartbreedte);
    // With 100 parts against 1 and 1 the card takes nearly the whole width until it reaches its
    // maximum; what is left then goes to both sides. In a width of 600 that leaves about 120 on
    // either side.
    buiten->addWidget(m_kaart, 100);
    buiten->addStretch(1);

    auto* kolom = new QVBoxLayout(m_kaart);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(12);
    kolom->addWidget(new Icoon, 0, Qt::AlignHCenter);
    m_titel = gecentreerd(m_model->titel(), Letters::callout(QFont::DemiBold), Palet::primair());
    m_titel->setObjectName(u"titel"_s);
    kolom->addWidget(m_titel);

    auto* voortgang = new QProgressBar;
    // An empty range makes the bar run as a busy sign without a percentage, as the length of the
    // check is not known.
    voortgang->setRange(0, 0);
    voortgang->setTextVisible(false);
    voortgang->setFixedSize(60, 6);
    m_voortgang = voortgang;
    m_voortgang->setObjectName(u"voortgang"_s);
    kolom->addWidget(m_voortgang, 0, Qt::AlignHCenter);

    m_tekst = gecentreerd({}, Letters::caption(), Palet::secundair());
    m_tekst->setObjectName(u"tekst"_s);
    kolom->addWidget(m_tekst);

    m_fout = gecentreerd({}, Letters::caption(), Palet::rood());
    m_fout->setObjectName(u"fout"_s);
    kolom->addWidget(m_fout);

    m_knoprij = new QWidget;
    // The row follows the card's width, not the other way round: it stacks when the buttons do not fit.
    m_knoprij->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A plain QBoxLayout, because schikKnoppen() turns its direction.
    m_knoppen = new QBoxLayout(QBoxLayout::LeftToRight, m_knoprij);
    m_knoppen->setContentsMargins(0, 2, 0, 0);
    m_knoppen->setSpacing(8);
    m_overnemen = new Pilknop(m_model->overneemtitel(), u"arrow.down.doc"_s,
                              Pilknop::Stijl{.gevuld = true, .sterkeRand = true});
    m_overnemen->setObjectName(u"overnemen"_s);
    m_weekrooster = new Pilknop({}, u"calendar"_s, Pilknop::Stijl{.gevuld = true});
    m_weekrooster->setObjectName(u"naarWeekrooster"_s);
    m_knoppen->addStretch(1);
    m_knoppen->addWidget(m_overnemen, 0, Qt::AlignCenter);
    m_knoppen->addWidget(m_weekrooster, 0, Qt::AlignCenter);
    m_knoppen->addStretch(1);
    kolom->addWidget(m_knoprij);

    // The click runs its work a turn of the event loop later, when the model may be gone with the
    // card; the guarded pointer is then null.
    QPointer<RoosterovernemingModel> model(m_model);
    // Not from inside the click: what follows may replace this card.
    connect(m_overnemen, &QAbstractButton::clicked, this, [model] {
        QTimer::singleShot(0, model, [model] {
            if (model)
                model->neemOver();
        });
    });
    connect(m_weekrooster, &QAbstractButton::clicked, this, [model] {
        QTimer::singleShot(0, model, [model] {
            if (model)
                model->naarWeekrooster();
        });
    });
    // Connected before the check starts: controleer() emits the signal before it first waits.
    connect(m_model, &RoosterovernemingModel::gewijzigd, this, &Roosteroverneming::toon);
    toon();
    // The task is not awaited here. The check goes on by itself and reports through the signal.
    m_model->controleer();
}

void Roosteroverneming::toon() {
    zetTekst(m_titel, m_model->titel());
    const std::optional<QString> tekst = m_model->tekst();
    // No text means that the check still runs: the bar shows, and the text and the button row stay
    // away.
    m_voortgang->setVisible(!tekst);
    m_tekst->setVisible(tekst.has_value());
    m_tekst->setText(tekst.value_or(QString()));
    m_fout->setVisible(m_model->fout().has_value());
    m_fout->setText(m_model->fout().value_or(QString()));
    m_overnemen->setText(m_model->overneemtitel());
    m_overnemen->setVisible(m_model->toontOverneemknop());
    const std::optional<QString> week = m_model->weekroosterknop();
    m_weekrooster->setVisible(week.has_value());
    m_weekrooster->setText(week.value_or(QString()));
    // While a take-over or the way to the week timetable runs, neither button can start a second
    // action.
    m_overnemen->setEnabled(!m_model->bezig());
    m_weekrooster->setEnabled(!m_model->bezig());
    m_knoprij->setVisible(tekst.has_value());
    // Comes last, since the captions and the visibility set above decide how much width is needed.
    schikKnoppen();
}

void Roosteroverneming::schikKnoppen() {
    int nodig = 0;
    int aantal = 0;
    // isHidden() looks at the button's own state. isVisible() would be false for both until the
    // card itself is on screen, and the first arrangement would count nothing.
    for (Pilknop* knop : {m_overnemen, m_weekrooster})
        if (!knop->isHidden()) {
            nodig += knop->sizeHint().width();
            ++aantal;
        }
    // Buttons of 170 and 180 need 358 with the gap of 8 and stand side by side in 360; 175 and 180
    // need 363 and are stacked. The maximum keeps the gap from turning negative without buttons.
    nodig += std::max(0, aantal - 1) * m_knoppen->spacing();
    const int ruimte = std::min(width(), kaartbreedte);
    m_knoppen->setDirection(nodig <= ruimte ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void Roosteroverneming::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    schikKnoppen();
}

#include "Tarsendo/Hulp/Hulpblad.h"

#include "Tarsendo/Hulp/Hulpuitleg.h"

#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vouwvak.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Scrolling settles as unfolding does.
constexpr int bewegingsduur = Vouwvak::duur;

QLabel* symboollabel(const QString& symbool, const QColor& kleur, int maat) {
    auto* label = new QLabel;
    label->setPixmap(Iconen::beeld(symbool, kleur, maat, label->devicePixelRatioF()));
    label->setFixedSize(maat, maat);
    return label;
}

// A card's row: the title (and, among the results, its topic) with the chevron; it reacts to a click
// anywhere on it.
class Ficheknop : public QAbstractButton {
public:
    Ficheknop(const Hulpfiche& fiche, bool metOnderwerp, bool open) {
        setText(fiche.titel);
        setAccessibleName(fiche.titel);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        auto* rij = new QHBoxLayout(this);
        rij->setContentsMargins(0, 7, 0, 7);
        rij->setSpacing(10);
        auto* kolom = new QVBoxLayout;
        kolom->setSpacing(1);
        auto* titel = new QLabel(fiche.titel);
        titel->setObjectName(u"titel"_s);
        titel->setFont(Letters::body(open ? QFont::DemiBold : QFont::Normal));
        titel->setWordWrap(true);
        if (!open) // two lines at most while folded
            titel->setMaximumHeight(2 * titel->fontMetrics().lineSpacing() + 2);
        kolom->addWidget(titel);
        if (metOnderwerp) {
            auto* onderwerp = new QHBoxLayout;
            onderwerp->setSpacing(4);
            onderwerp->addWidget(
                symboollabel(Hulponderwerpen::symbool(fiche.onderwerp), Palet::secundair(), 11));
            QLabel* naam =
                tekstlabel(Hulponderwerpen::titel(fiche.onderwerp), Letters::caption(), Palet::secundair());
            naam->setObjectName(u"onderwerp"_s);
            onderwerp->addWidget(naam);
            onderwerp->addStretch(1);
            kolom->addLayout(onderwerp);
        }
        rij->addLayout(kolom, 1);
        rij->addSpacing(8);
        rij->addWidget(symboollabel(open ? u"chevron.up"_s : u"chevron.down"_s, Palet::secundair(), 12), 0,
                       Qt::AlignVCenter);
        for (QWidget* kind : findChildren<QWidget*>())
            kind->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus())
            return;
        QPainter p(this);
        p.setPen(QPen(Palet::accent(), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

Hulpblad::Hulpblad(HulpbladModel* model, QWidget* ouder) : QWidget(ouder), m_model(model) {
    m_model->setParent(this);
    setMinimumSize(620, 520);
    setAutoFillBackground(true);
    QPalette palet = palette();
    palet.setColor(QPalette::Window, Palet::achtergrond());
    setPalette(palet);

    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);

    auto* kop = new QWidget;
    auto* kopkolom = new QVBoxLayout(kop);
    kopkolom->setContentsMargins(22, 18, 22, 10);
    kopkolom->setSpacing(12);
    auto* titels = new QVBoxLayout;
    titels->setSpacing(2);
    auto* titel = new QLabel(u"Help"_s);
    titel->setFont(Letters::systeem(19));
    titels->addWidget(titel);
    titels->addWidget(tekstlabel(u"Stel je vraag, of blader door de onderwerpen"_s, Letters::callout(),
                                 Palet::secundair()));
    kopkolom->addLayout(titels);

    auto* kader = new QFrame;
    kader->setObjectName(u"vraagkader"_s);
    kader->setStyleSheet(
        u"QFrame#vraagkader { background: %1; border: 1px solid %2; border-radius: 8px; }"_s.arg(
            Palet::kaartvlak().name(QColor::HexArgb), Palet::randlijn().name(QColor::HexArgb)));
    auto* veldrij = new QHBoxLayout(kader);
    veldrij->setContentsMargins(10, 7, 10, 7);
    veldrij->setSpacing(6);
    veldrij->addWidget(symboollabel(u"magnifyingglass"_s, Palet::secundair(), 14));
    m_vraagveld = new QLineEdit;
    m_vraagveld->setPlaceholderText(u"Bv. hoe deel ik mijn bibliotheek?"_s);
    m_vraagveld->setFrame(false);
    m_vraagveld->setStyleSheet(u"QLineEdit { background: transparent; border: none; }"_s);
    m_wis = new QToolButton;
    m_wis->setIcon(Iconen::icoon(u"xmark.circle.fill", Palet::tertiair()));
    m_wis->setToolTip(u"Wis je vraag"_s);
    m_wis->setAccessibleName(u"Wis je vraag"_s);
    m_wis->setAutoRaise(true);
    m_wis->setCursor(Qt::ArrowCursor);
    m_wis->hide();
    veldrij->addWidget(m_vraagveld, 1);
    veldrij->addWidget(m_wis);
    kopkolom->addWidget(kader);
    kolom->addWidget(kop);

    m_lijst = new QScrollArea;
    m_lijst->setWidgetResizable(true);
    m_lijst->setFrameShape(QFrame::NoFrame);
    m_lijst->setAutoFillBackground(false);
    m_lijst->viewport()->setAutoFillBackground(false);
    kolom->addWidget(m_lijst, 1);

    QLabel* voet = tekstlabel(m_model->voettekst(), Letters::callout(), Palet::tertiair());
    voet->setObjectName(u"voettekst"_s);
    kolom->addWidget(new Bladvoet({voet}, {}));

    connect(m_vraagveld, &QLineEdit::textChanged, m_model, &HulpbladModel::zetVraag);
    connect(m_wis, &QToolButton::clicked, this, [this] {
        m_vraagveld->clear();
        m_vraagveld->setFocus();
    });
    connect(m_model, &HulpbladModel::vraagGewijzigd, this, [this] {
        if (m_vraagveld->text() != m_model->vraag())
            m_vraagveld->setText(m_model->vraag());
        m_wis->setVisible(!m_model->vraag().isEmpty());
        bouwLijst();
    });
    connect(m_model, &HulpbladModel::gekozenGewijzigd, this, &Hulpblad::bouwLijst);
    connect(m_model, &HulpbladModel::naarGekozenScrollen, this, [this](const QString& id) {
        // Once the topic blocks that replace the results are laid out.
        QTimer::singleShot(0, this, [this, id] { scrolNaar(id); });
    });
    // Return takes the teacher to the unfolded card's place: its "Toon me" is the default button.
    for (const auto toets : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(toets), this), &QShortcut::activated, this,
                &Hulpblad::toonGekozen);
    bouwLijst();
}

QAbstractButton* Hulpblad::rijknop(const QString& ficheId) const {
    QWidget* rij = m_rijen.value(ficheId);
    return rij ? rij->findChild<QAbstractButton*>(u"rijknop"_s) : nullptr;
}

void Hulpblad::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_vraagveld->setFocus();
}

void Hulpblad::toonGekozen() {
    const auto& gekozen = m_model->gekozen();
    if (!gekozen)
        return;
    for (const Hulpfiche& fiche : m_model->zoeker().fiches())
        if (fiche.id == *gekozen && fiche.bestemming)
            m_model->toonBestemming(*fiche.bestemming);
}

void Hulpblad::scrolNaar(const QString& ficheId) {
    QWidget* rij = m_rijen.value(ficheId);
    if (!rij || !m_lijst->widget())
        return;
    if (QLayout* lagen = m_lijst->widget()->layout())
        lagen->activate();
    QScrollBar* balk = m_lijst->verticalScrollBar();
    const int doel = qBound(balk->minimum(), rij->mapTo(m_lijst->widget(), QPoint()).y(), balk->maximum());
    if (m_scrollen)
        m_scrollen->stop();
    auto* scrollen = new QPropertyAnimation(balk, "value", this);
    scrollen->setDuration(bewegingsduur);
    scrollen->setEasingCurve(QEasingCurve::OutCubic);
    scrollen->setStartValue(balk->value());
    scrollen->setEndValue(doel);
    m_scrollen = scrollen;
    scrollen->start(QAbstractAnimation::DeleteWhenStopped);
}

void Hulpblad::bouwLijst() {
    const std::optional<std::optional<QString>> voorDeKlik = std::exchange(m_voorDeKlik, std::nullopt);
    const int positie = m_lijst->verticalScrollBar()->value();
    m_rijen.clear();
    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"hulplijst"_s);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(22, 6, 22, 22);
    kolom->setSpacing(14);
    if (m_model->toontOnderwerpen()) {
        for (const auto& blok : m_model->onderwerpblokken()) {
            QLabel* aantal =
                tekstlabel(QString::number(blok.fiches.size()), Letters::callout(), Palet::secundair());
            auto* kaart = Blokkaart::metKolom(6);
            kaart->setObjectName(u"onderwerp:"_s + Hulponderwerpen::ruw(blok.onderwerp));
            kaart->kolom()->addWidget(new Kaartkop(Hulponderwerpen::titel(blok.onderwerp),
                                                   Hulponderwerpen::symbool(blok.onderwerp), aantal));
            auto* rijen = new QVBoxLayout;
            rijen->setSpacing(0);
            for (qsizetype i = 0; i < blok.fiches.size(); ++i)
                rijen->addWidget(maakRij(blok.fiches[i], false, i == 0, voorDeKlik));
            kaart->kolom()->addLayout(rijen);
            kolom->addWidget(kaart);
        }
    } else {
        auto* kaart = Blokkaart::metKolom(6);
        kaart->setObjectName(u"resultaten"_s);
        kaart->kolom()->addWidget(new Kaartkop(u"Past bij je vraag"_s, u"magnifyingglass"_s));
        const QList<Hulpfiche> gevonden = m_model->resultaten();
        if (gevonden.isEmpty()) {
            QLabel* niets =
                tekstlabel(HulpbladModel::geenResultaat(), Letters::callout(), Palet::secundair());
            niets->setObjectName(u"geenResultaat"_s);
            niets->setWordWrap(true);
            niets->setContentsMargins(0, 6, 0, 6);
            kaart->kolom()->addWidget(niets);
        }
        auto* rijen = new QVBoxLayout;
        rijen->setSpacing(0);
        for (qsizetype i = 0; i < gevonden.size(); ++i)
            rijen->addWidget(maakRij(gevonden[i], true, i == 0, voorDeKlik));
        kaart->kolom()->addLayout(rijen);
        kolom->addWidget(kaart);
    }
    kolom->addStretch(1);
    inhoud->setMaximumWidth(720);
    // Laid out before the area measures it, so its scroll bar fits the new list at once.
    kolom->activate();
    m_lijst->setWidget(inhoud);
    m_lijst->verticalScrollBar()->setValue(positie);
}

QWidget* Hulpblad::maakRij(const Hulpfiche& fiche, bool metOnderwerp, bool eerste,
                           const std::optional<std::optional<QString>>& voorDeKlik) {
    const bool open = m_model->isOpengevouwen(fiche.id);
    auto* rij = new QWidget;
    rij->setObjectName(u"kaartrij:"_s + fiche.id);
    auto* kolom = new QVBoxLayout(rij);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    if (!eerste)
        kolom->addWidget(new Balklijn);
    auto* knop = new Ficheknop(fiche, metOnderwerp, open);
    knop->setObjectName(u"rijknop"_s);
    const QString id = fiche.id;
    connect(knop, &QAbstractButton::clicked, this, [this, id] {
        m_voorDeKlik = m_model->gekozen();
        m_model->kies(id);
    });
    kolom->addWidget(knop);
    // A click unfolds the card with a movement, and folds the one that was open the same way.
    const bool dichtGeklikt = !open && voorDeKlik && *voorDeKlik == fiche.id;
    if (open || dichtGeklikt) {
        QWidget* deel =
            new Hulpuitleg(fiche, [this](const Hulpbestemming& b) { m_model->toonBestemming(b); });
        deel->setObjectName(open ? u"uitleg"_s : u"dichtgaand"_s);
        deel->setContentsMargins(2, 0, 0, 12);
        if (voorDeKlik)
            kolom->addWidget(new Vouwvak(deel, open));
        else
            kolom->addWidget(deel);
    }
    m_rijen.insert(fiche.id, rij);
    return rij;
}

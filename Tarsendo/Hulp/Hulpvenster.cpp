#include "Tarsendo/Hulp/Hulpvenster.h"

#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Markdown as a step reads it; text that is not Markdown stays plain.
QLabel* markdownlabel(const QString& tekst) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::MarkdownText);
    label->setText(tekst);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget* genummerdeStappen(const QStringList& stappen) {
    auto* kolom = new QWidget;
    auto* lijst = new QVBoxLayout(kolom);
    lijst->setContentsMargins(0, 0, 0, 0);
    lijst->setSpacing(6);
    for (qsizetype i = 0; i < stappen.size(); ++i) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(10);
        auto* nummer = new QLabel(QString::number(i + 1));
        nummer->setFixedWidth(16);
        nummer->setAlignment(Qt::AlignRight | Qt::AlignTop);
        rij->addWidget(nummer, 0, Qt::AlignTop);
        rij->addWidget(markdownlabel(stappen[i]), 1);
        lijst->addLayout(rij);
    }
    return kolom;
}

} // namespace

Hulpvenster::Hulpvenster(HulpbladModel* model, QWidget* ouder) : QWidget(ouder), m_model(model) {
    m_model->setParent(this);
    setWindowTitle(u"Help"_s);
    setMinimumSize(620, 520);
    resize(700, 680);
    setAutoFillBackground(true);
    QPalette palet = palette();
    palet.setColor(QPalette::Window, Palet::achtergrond());
    setPalette(palet);
    // Closes like every other window.
    for (const QKeySequence& toets : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)})
        connect(new QShortcut(toets, this), &QShortcut::activated, this, &QWidget::close);

    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);

    auto* kop = new QWidget;
    auto* kopkolom = new QVBoxLayout(kop);
    kopkolom->setContentsMargins(22, 18, 22, 10);
    kopkolom->setSpacing(12);
    auto* titel = new QLabel(u"Help"_s);
    QFont groot = titel->font();
    groot.setPointSize(19);
    titel->setFont(groot);
    kopkolom->addWidget(titel);
    kopkolom->addWidget(new QLabel(u"Stel je vraag, of blader door de onderwerpen"_s));
    auto* veldrij = new QHBoxLayout;
    m_vraagveld = new QLineEdit;
    m_vraagveld->setPlaceholderText(u"Bv. hoe deel ik mijn bibliotheek?"_s);
    m_wis = new QToolButton;
    m_wis->setText(u"×"_s);
    m_wis->setToolTip(u"Wis je vraag"_s);
    m_wis->setAccessibleName(u"Wis je vraag"_s);
    m_wis->setAutoRaise(true);
    m_wis->hide();
    veldrij->addWidget(m_vraagveld, 1);
    veldrij->addWidget(m_wis);
    kopkolom->addLayout(veldrij);
    kolom->addWidget(kop);

    m_lijst = new QScrollArea;
    m_lijst->setWidgetResizable(true);
    m_lijst->setFrameShape(QFrame::NoFrame);
    kolom->addWidget(m_lijst, 1);

    auto* voet = new QLabel(m_model->voettekst());
    voet->setContentsMargins(22, 8, 22, 8);
    kolom->addWidget(voet);

    connect(m_vraagveld, &QLineEdit::textEdited, m_model, &HulpbladModel::zetVraag);
    connect(m_wis, &QToolButton::clicked, this, [this] {
        m_vraagveld->clear();
        m_model->zetVraag({});
    });
    connect(m_model, &HulpbladModel::vraagGewijzigd, this, [this] {
        if (m_vraagveld->text() != m_model->vraag())
            m_vraagveld->setText(m_model->vraag());
        m_wis->setVisible(!m_model->vraag().isEmpty());
        bouwLijst();
    });
    connect(m_model, &HulpbladModel::gekozenGewijzigd, this, &Hulpvenster::bouwLijst);
    connect(m_model, &HulpbladModel::naarGekozenScrollen, this, [this](const QString& id) {
        // After the topic blocks are laid out.
        QTimer::singleShot(0, this, [this, id] {
            if (QWidget* rij = m_rijen.value(id))
                m_lijst->verticalScrollBar()->setValue(rij->mapTo(m_lijst->widget(), QPoint()).y());
        });
    });
    // Return takes the teacher to the unfolded card's place, as its default button.
    auto* terug = new QShortcut(QKeySequence(Qt::Key_Return), this);
    connect(terug, &QShortcut::activated, this, &Hulpvenster::toonGekozen);
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    connect(enter, &QShortcut::activated, this, &Hulpvenster::toonGekozen);
    bouwLijst();
}

void Hulpvenster::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_vraagveld->setFocus();
}

void Hulpvenster::toonGekozen() {
    const auto& gekozen = m_model->gekozen();
    if (!gekozen)
        return;
    for (const Hulpfiche& fiche : m_model->zoeker().fiches())
        if (fiche.id == *gekozen && fiche.bestemming)
            m_model->toonBestemming(*fiche.bestemming);
}

void Hulpvenster::bouwLijst() {
    const int positie = m_lijst->verticalScrollBar()->value();
    m_rijen.clear();
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(22, 6, 22, 22);
    kolom->setSpacing(14);
    if (m_model->toontOnderwerpen()) {
        for (const auto& blok : m_model->onderwerpblokken()) {
            auto* aantal = new QLabel(QString::number(blok.fiches.size()));
            auto* kaart = Blokkaart::metKolom(6);
            kaart->kolom()->addWidget(new Kaartkop(Hulponderwerpen::titel(blok.onderwerp),
                                                   Hulponderwerpen::symbool(blok.onderwerp), aantal));
            for (qsizetype i = 0; i < blok.fiches.size(); ++i)
                kaart->kolom()->addWidget(kaartrij(blok.fiches[i], false, i == 0));
            kolom->addWidget(kaart);
        }
    } else {
        auto* kaart = Blokkaart::metKolom(6);
        kaart->kolom()->addWidget(new Kaartkop(u"Past bij je vraag"_s, u"magnifyingglass"_s));
        const QList<Hulpfiche> gevonden = m_model->resultaten();
        if (gevonden.isEmpty()) {
            auto* niets = new QLabel(HulpbladModel::geenResultaat());
            niets->setWordWrap(true);
            niets->setContentsMargins(0, 6, 0, 6);
            kaart->kolom()->addWidget(niets);
        }
        for (qsizetype i = 0; i < gevonden.size(); ++i)
            kaart->kolom()->addWidget(kaartrij(gevonden[i], true, i == 0));
        kolom->addWidget(kaart);
    }
    kolom->addStretch(1);
    inhoud->setMaximumWidth(720);
    m_lijst->setWidget(inhoud);
    m_lijst->verticalScrollBar()->setValue(positie);
}

QWidget* Hulpvenster::kaartrij(const Hulpfiche& fiche, bool metOnderwerp, bool eerste) {
    const bool open = m_model->isOpengevouwen(fiche.id);
    auto* rij = new QWidget;
    auto* kolom = new QVBoxLayout(rij);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    if (!eerste) {
        auto* lijn = new QFrame;
        lijn->setFrameShape(QFrame::HLine);
        lijn->setFrameShadow(QFrame::Plain);
        kolom->addWidget(lijn);
    }
    QString label = fiche.titel;
    if (metOnderwerp)
        label += u'\n' + Hulponderwerpen::titel(fiche.onderwerp);
    auto* knop = new QPushButton(label + (open ? u"  ▴"_s : u"  ▾"_s));
    knop->setFlat(true);
    knop->setAccessibleName(fiche.titel);
    knop->setStyleSheet(u"text-align: left; padding: 7px 0px;"_s);
    if (open) {
        QFont vet = knop->font();
        vet.setWeight(QFont::DemiBold);
        knop->setFont(vet);
    }
    const QString id = fiche.id;
    connect(knop, &QPushButton::clicked, this, [this, id] { m_model->kies(id); });
    kolom->addWidget(knop);
    if (open) {
        QWidget* deel = uitleg(fiche);
        deel->setContentsMargins(2, 0, 0, 12);
        kolom->addWidget(deel);
    }
    m_rijen.insert(fiche.id, rij);
    return rij;
}

QWidget* Hulpvenster::uitleg(const Hulpfiche& fiche) {
    auto* deel = new QWidget;
    auto* kolom = new QVBoxLayout(deel);
    kolom->setSpacing(12);
    kolom->addWidget(markdownlabel(fiche.uitleg));
    if (!fiche.stappen.isEmpty())
        kolom->addWidget(genummerdeStappen(fiche.stappen));
    if (fiche.ipadStappen && *fiche.ipadStappen != fiche.stappen) {
        auto* kop = new QLabel(u"Op de iPad"_s);
        QFont vet = kop->font();
        vet.setWeight(QFont::DemiBold);
        kop->setFont(vet);
        kolom->addWidget(kop);
        kolom->addWidget(genummerdeStappen(*fiche.ipadStappen));
    }
    if (fiche.bestemming) {
        const Hulpbestemming bestemming = *fiche.bestemming;
        auto* toon = new Balkknop(u"Toon me: "_s + bestemming.titel(), u"arrow.forward.circle"_s);
        connect(toon, &Balkknop::clicked, this, [this, bestemming] { m_model->toonBestemming(bestemming); });
        kolom->addWidget(toon, 0, Qt::AlignLeft);
    }
    return deel;
}

#include "Tarsendo/Jaarplannen/Itemlijst.h"

#include "Tarsendo/Jaarplannen/ItemkolomModel.h"
#include "Tarsendo/Jaarplannen/ItemlijstModel.h"
#include "Tarsendo/Jaarplannen/Itemrij.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The strip under the last row: a drop there moves the items to the end.
class Eindzone : public QWidget {
public:
    Eindzone(ItemlijstModel& model, QWidget* ouder = nullptr) : QWidget(ouder), m_model(model) {
        setObjectName(u"eindzone"_s);
        setAcceptDrops(true);
        setFixedHeight(14);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override {
        if (!gebeurtenis->mimeData()->hasText())
            return;
        gebeurtenis->acceptProposedAction();
        m_model.richtOpEinde(true);
    }
    void dragLeaveEvent(QDragLeaveEvent*) override { m_model.richtOpEinde(false); }
    void dropEvent(QDropEvent* gebeurtenis) override {
        if (m_model.landt({gebeurtenis->mimeData()->text()}, std::nullopt))
            gebeurtenis->acceptProposedAction();
        else
            gebeurtenis->ignore();
    }
    void paintEvent(QPaintEvent*) override {
        if (m_model.landing() != ItemlijstModel::einde)
            return;
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        QPainterPath streep;
        streep.addRoundedRect(QRectF(0, 0, width(), 2), 1, 1);
        schilder.fillPath(streep, Palet::accent());
    }

private:
    ItemlijstModel& m_model;
};

Pilknop* balkknop(const QString& tekst, const QString& symbool, Pilknop::Stijl stijl, const QString& naam) {
    stijl.gevuld = true;
    auto* knop = new Pilknop(tekst, symbool, stijl);
    knop->setObjectName(naam);
    return knop;
}

} // namespace

Itemlijst::Itemlijst(ItemkolomModel& kolom, const Doelenbron* doelen, QWidget* ouder)
    : QWidget(ouder)
    , m_kolom(kolom)
    , m_model(new ItemlijstModel(kolom, doelen, this))
    , m_balk(new QWidget)
    , m_balklaag(new QHBoxLayout(m_balk))
    , m_schuif(new QScrollArea)
    , m_klaar(new QShortcut(QKeySequence(Qt::Key_Return), this)) {
    setObjectName(u"itemlijst"_s);
    auto* stapel = new QVBoxLayout(this);
    stapel->setContentsMargins(0, 12, 0, 0);
    stapel->setSpacing(10);
    m_balk->setObjectName(u"itembalk"_s);
    m_balklaag->setContentsMargins(20, 0, 20, 0);
    m_balklaag->setSpacing(8);
    stapel->addWidget(m_balk);
    m_schuif->setFrameShape(QFrame::NoFrame);
    m_schuif->setWidgetResizable(true);
    m_schuif->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_schuif->viewport()->setAutoFillBackground(false);
    stapel->addWidget(m_schuif, 1);

    m_klaar->setContext(Qt::WidgetWithChildrenShortcut);
    connect(m_klaar, &QShortcut::activated, m_model, &ItemlijstModel::klaar);
    connect(m_model, &ItemlijstModel::gewijzigd, this, &Itemlijst::werkBij);
    connect(m_model, &ItemlijstModel::landingGewijzigd, this, &Itemlijst::toonLanding);
    connect(m_model, &ItemlijstModel::opAlfabetGewijzigd, this, &Itemlijst::toonAlfabetvraag);
    werkBij();
}

QList<Itemrij*> Itemlijst::rijen() const {
    QList<Itemrij*> rijen;
    if (QWidget* inhoud = m_schuif->widget())
        for (Itemrij* rij : inhoud->findChildren<Itemrij*>(Qt::FindDirectChildrenOnly))
            if (m_rijen.value(rij->id()) == rij)
                rijen.append(rij);
    return rijen;
}

void Itemlijst::werkBij() {
    m_klaar->setEnabled(m_model->selecteert());
    bouwBalk();
    bouwInhoud();
}

void Itemlijst::bouwBalk() {
    while (QLayoutItem* oud = m_balklaag->takeAt(0)) {
        if (QWidget* w = oud->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete oud;
    }
    if (!m_model->selecteert()) {
        Pilknop* nieuw =
            balkknop(ItemlijstModel::nieuwItemTekst, u"plus"_s, {.sterkeRand = true}, u"nieuwItem"_s);
        connect(nieuw, &QAbstractButton::clicked, m_model, &ItemlijstModel::nieuwItem);
        m_balklaag->addWidget(nieuw);
        m_balklaag->addStretch(1);
        if (m_model->toontOrdenen()) {
            Pilknop* alfabet =
                balkknop(ItemlijstModel::alfabetTekst, u"arrow.up.arrow.down"_s, {}, u"opAlfabet"_s);
            alfabet->setToolTip(ItemlijstModel::alfabetTip);
            connect(alfabet, &QAbstractButton::clicked, m_model, &ItemlijstModel::vraagOpAlfabet);
            Pilknop* selecteer =
                balkknop(ItemlijstModel::selecteerTekst, u"checkmark.circle"_s, {}, u"selecteer"_s);
            selecteer->setToolTip(ItemlijstModel::selecteerTip);
            connect(selecteer, &QAbstractButton::clicked, m_model, &ItemlijstModel::beginSelecteren);
            m_balklaag->addWidget(alfabet);
            m_balklaag->addWidget(selecteer);
        }
        return;
    }
    QLabel* stand = tekstlabel(m_model->selectietekst(), Letters::callout(QFont::Medium), Palet::primair());
    stand->setObjectName(u"selectietekst"_s);
    m_balklaag->addWidget(stand);
    m_balklaag->addStretch(1);
    Pilknop* alles =
        balkknop(m_model->allesOfNietsTekst(), m_model->allesOfNietsSymbool(), {}, u"allesOfNiets"_s);
    connect(alles, &QAbstractButton::clicked, m_model, &ItemlijstModel::selecteerAllesOfNiets);
    Pilknop* weg = balkknop(ItemlijstModel::haalWegTekst, u"trash"_s, {.rood = true}, u"haalSelectieWeg"_s);
    weg->setEnabled(m_model->kanSelectieWeghalen());
    connect(weg, &QAbstractButton::clicked, m_model, &ItemlijstModel::haalSelectieWeg);
    Pilknop* klaar = balkknop(ItemlijstModel::klaarTekst, u"checkmark"_s, {.sterkeRand = true}, u"klaar"_s);
    connect(klaar, &QAbstractButton::clicked, m_model, &ItemlijstModel::klaar);
    for (QWidget* knop :
         {static_cast<QWidget*>(alles), static_cast<QWidget*>(weg), static_cast<QWidget*>(klaar)})
        m_balklaag->addWidget(knop);
}

void Itemlijst::bouwInhoud() {
    // The old content goes later: a drop or a click on one of its rows may be what brought us here.
    const int schuifstand = m_schuif->verticalScrollBar() ? m_schuif->verticalScrollBar()->value() : 0;
    if (QWidget* oud = m_schuif->takeWidget()) {
        oud->hide();
        oud->deleteLater();
    }
    m_rijen.clear();
    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"iteminhoud"_s);
    inhoud->setAutoFillBackground(false);
    auto* stapel = new QVBoxLayout(inhoud);
    stapel->setSpacing(0);
    const QList<ItemrijModel> rijen = m_model->rijen();
    if (rijen.isEmpty()) {
        stapel->setContentsMargins(20, 0, 20, 20);
        stapel->setSpacing(10);
        QLabel* uitleg = tekstlabel(m_model->leegtekst(), Letters::callout(), Palet::secundair(), true);
        uitleg->setObjectName(u"leegtekst"_s);
        stapel->addWidget(uitleg);
        if (m_model->biedtSjabloon()) {
            Pilknop* sjabloon = balkknop(ItemlijstModel::sjabloonTekst, {}, {}, u"sjabloonOvernemen"_s);
            connect(sjabloon, &QAbstractButton::clicked, m_model, &ItemlijstModel::neemSjabloonOver);
            stapel->addWidget(sjabloon, 0, Qt::AlignLeft);
        }
    } else {
        // The rows' highlight reaches 6 beyond the text column, which lines up with the bar.
        stapel->setContentsMargins(14, 0, 14, 20);
        for (const ItemrijModel& model : rijen) {
            const QString id = model.id();
            Itemrij::Acties acties{
                .open = [this, id] { m_model->open(id); },
                .verplaats = [this, id](int stap) { m_model->verplaats(id, stap); },
                .verwijder = [this, id] { m_model->verwijder(id); },
                .sleep = [this, id] { sleep(id); },
                .richtOp = [this, id](bool erop) { m_model->richtOp(id, erop); },
                .landt = [this, id](const QStringList& teksten) { return m_model->landt(teksten, id); },
            };
            auto* rij = new Itemrij(model, std::move(acties), inhoud);
            m_rijen.insert(id, rij);
            stapel->addWidget(rij);
        }
        m_eindzone = new Eindzone(*m_model, inhoud);
        stapel->addWidget(m_eindzone);
    }
    stapel->addStretch(1);
    m_schuif->setWidget(inhoud);
    m_schuif->verticalScrollBar()->setValue(schuifstand);
    toonLanding();
}

void Itemlijst::toonLanding() {
    const std::optional<QString>& landing = m_model->landing();
    for (auto it = m_rijen.cbegin(); it != m_rijen.cend(); ++it)
        it.value()->zetLanding(landing == it.key());
    if (m_eindzone)
        m_eindzone->update();
}

QMimeData* Itemlijst::sleepgegevens(const QString& id) const {
    auto* gegevens = new QMimeData;
    gegevens->setText(m_model->sleepinhoud(id));
    return gegevens;
}

QPixmap Itemlijst::sleepbeeld(const QString& id) const {
    const QFont letters = Letters::callout(QFont::Medium);
    const QFontMetrics maten(letters);
    const QString tekst = maten.elidedText(ingekort(m_model->sleepvoorbeeld(id)), Qt::ElideRight, 360);
    const QSize maat(maten.horizontalAdvance(tekst) + 20, maten.height() + 10);
    const qreal verhouding = devicePixelRatioF();
    QPixmap beeld(maat * verhouding);
    beeld.setDevicePixelRatio(verhouding);
    beeld.fill(Qt::transparent);
    QPainter schilder(&beeld);
    schilder.setRenderHint(QPainter::Antialiasing);
    QPainterPath plaat;
    plaat.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(maat)), 7, 7);
    schilder.fillPath(plaat, Palet::kaartvlak());
    schilder.setFont(letters);
    schilder.setPen(Palet::primair());
    schilder.drawText(QRect(QPoint(10, 5), maat - QSize(20, 10)), Qt::AlignCenter | Qt::TextSingleLine,
                      tekst);
    return beeld;
}

void Itemlijst::sleep(const QString& id) {
    Itemrij* bron = m_rijen.value(id);
    if (!bron)
        return;
    auto* sleep = new QDrag(bron);
    sleep->setMimeData(sleepgegevens(id));
    const QPixmap beeld = sleepbeeld(id);
    sleep->setPixmap(beeld);
    sleep->setHotSpot(QPoint(20, int(beeld.deviceIndependentSize().height() / 2)));
    QPointer<Itemlijst> zelf(this);
    sleep->exec(Qt::MoveAction);
    // A drag that ends outside every row leaves no marker behind.
    if (zelf)
        m_model->richtOp(m_model->landing().value_or(QString()), false);
}

void Itemlijst::toonAlfabetvraag() {
    if (!m_model->opAlfabet() || m_vraag)
        return;
    m_vraag = Vraagvenster::maak(this, ItemlijstModel::alfabetVraag, ItemlijstModel::alfabetUitleg);
    m_vraag->setObjectName(u"opAlfabetVraag"_s);
    QPushButton* zet = Vraagvenster::knop(m_vraag, ItemlijstModel::alfabetKnop, QMessageBox::AcceptRole);
    Vraagvenster::knop(m_vraag, u"Annuleer"_s, QMessageBox::RejectRole);
    m_vraag->setDefaultButton(zet);
    QPointer<QMessageBox> vraag(m_vraag);
    connect(m_vraag, &QDialog::finished, this, [this, vraag, zet] {
        if (vraag)
            m_model->beantwoordOpAlfabet(vraag->clickedButton() == zet);
    });
    m_vraag->open();
}

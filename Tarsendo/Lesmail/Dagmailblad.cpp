#include "Tarsendo/Lesmail/Dagmailblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Dagmail.h"
#include "Tarsendo/Lesmail/Mailvoorbeeldknop.h"
#include "Tarsendo/Materiaal/Materiaalkiezer.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"
#include "Tekenen/MaakTekeningPng.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A card's height before one was measured: a pupil's lesson with two addresses.
constexpr int geschatteHoogte = 260;
// The room around the cards and between them.
constexpr int kantlijn = 20;
constexpr int tussenruimte = 14;

QWidget* draaier() {
    return new Draaiwiel;
}

// The state is set before the caller connects to toggled, so building a card never writes a tick
// back into the daily mail.
QCheckBox* vinkje(bool aan, bool kan, const QString& toegankelijk) {
    auto* vink = new QCheckBox;
    vink->setChecked(aan);
    vink->setEnabled(kan);
    vink->setAccessibleName(toegankelijk);
    return vink;
}

// A line with a small symbol in front, wrapping.
QWidget* symboolregel(const QString& symbool, const QString& tekst, const QColor& kleur) {
    auto* regel = new QWidget;
    auto* rij = new QHBoxLayout(regel);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    auto* teken = new QLabel;
    teken->setPixmap(Iconen::beeld(symbool, kleur, 12, regel->devicePixelRatioF()));
    rij->addWidget(teken, 0, Qt::AlignTop);
    QLabel* label = tekstlabel({}, Letters::caption(), kleur, true);
    zetTekst(label, tekst, alineagrens);
    rij->addWidget(label, 1);
    return regel;
}

// A row whose title and subtitle wrap, so a long name or address never widens the sheet.
Tabelrij* rekbaar(Tabelrij* rij) {
    // Only direct children are taken: labels deeper inside, such as those of a widget placed in
    // the row, keep their own wrapping.
    for (QLabel* label : rij->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->setWordWrap(true);
    return rij;
}

// A coroutine without any waiting, so that the drawing callback returns the same task type whether
// or not there is a store to draw from.
QCoro::Task<std::optional<QByteArray>> geenBeeld() {
    co_return std::nullopt;
}

// The drawings the mails link to, drawn from the daily mail's store at twice their size.
Dagmail::Tekeningbeeld tekeningbeeld(const std::shared_ptr<Dagmail>& dag) {
    // The callback travels with a sending run that may outlast the sheet, so it holds the store by
    // QPointer: once the store is destroyed, a drawing comes back as nullopt instead of being read
    // through a dangling pointer.
    QPointer<Administratie> store(dag->administratie());
    return [store](QString lesId, QString tekeningId) {
        return store ? maakTekeningPng(*store, std::move(lesId), std::move(tekeningId), 2.0) : geenBeeld();
    };
}

} // namespace

// Sets up the fixed frame: header, scrolling column and footer. Only the cards and notes in
// m_kaarten are replaced later, while the spinner and the send button stay the same widgets and
// are updated in place.
Dagmailblad::Dagmailblad(std::shared_ptr<Dagmail> dag, QWidget* ouder) : QDialog(ouder) {
    setObjectName(u"dagmailblad"_s);
    setWindowTitle(DagmailbladModel::titel);
    Platform::vasteBladmaat(this, breedte, std::nullopt);
    Platform::vastHoogtebereik(this, vloer, dak(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);
    // Made in a statement of its own, before dag is moved from: as two arguments of one call the
    // order would be open, and tekeningbeeld could be handed an empty pointer.
    Dagmail::Tekeningbeeld beeld = tekeningbeeld(dag);
    m_model = new DagmailbladModel(std::move(dag), std::move(beeld), this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(Sluitkruis::metKop(new Bladkop(DagmailbladModel::titel, m_model->ondertitel()),
                                        [this] { reject(); }));

    QScrollArea* schuif = rolvlak(Qt::ScrollBarAlwaysOn);
    m_schuif = schuif;
    auto* inhoud = new QWidget;
    // eventFilter compares with m_schuif->widget(), so m_schuif has to be set before this filter
    // can receive its first event.
    inhoud->installEventFilter(this);
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(kantlijn, kantlijn, kantlijn, kantlijn);
    kolom->setSpacing(tussenruimte);
    // The cards have a layout of their own inside the column, so emptying it leaves the stretch
    // below alone; that stretch keeps a short day's cards at the top.
    m_kaarten = new QVBoxLayout;
    m_kaarten->setContentsMargins(0, 0, 0, 0);
    m_kaarten->setSpacing(tussenruimte);
    kolom->addLayout(m_kaarten);
    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    // The scroll area keeps the first size it is asked for: the empty column's, so the sheet opens at
    // its floor whatever the cards measure.
    schuif->sizeHint();
    lagen->addWidget(schuif, 1);
    connect(schuif->verticalScrollBar(), &QScrollBar::valueChanged, this, &Dagmailblad::bouwInBeeld);
    connect(schuif->verticalScrollBar(), &QScrollBar::rangeChanged, this, &Dagmailblad::bouwInBeeld);

    m_bezig = draaier();
    m_bezig->setObjectName(u"bezig"_s);
    m_verstuur = new Bladknop({}, true);
    m_verstuur->setObjectName(u"verstuur"_s);
    DagmailbladModel* model = m_model;
    connect(m_verstuur, &QAbstractButton::clicked, model, &DagmailbladModel::verstuur);
    lagen->addWidget(new Bladvoet({m_bezig}, {m_verstuur}));

    connect(model, &DagmailbladModel::gewijzigd, this, &Dagmailblad::planBijwerken);
    // The first filling is direct rather than queued, so that there are cards to measure when
    // showEvent comes. It needs the scroll area, spinner and button made above.
    werkBij();
}

int Dagmailblad::dak(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar.value_or(680), 360, 760);
}

void Dagmailblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // The fitting happens at the first showing only; a later showing keeps the height the sheet
    // has by then.
    if (m_gemeten)
        return;
    m_gemeten = true;
    // Once the cards are shown they count: the sheet takes the height the first cards and the notes
    // under them need, within its range, so a short day opens whole and no note is cut off at the foot
    // of the view.
    QWidget* inhoud = m_schuif->widget();
    inhoud->layout()->activate();
    const int breed = m_schuif->viewport()->width();
    const int inhoudhoogte =
        inhoud->hasHeightForWidth() ? inhoud->heightForWidth(breed) : inhoud->sizeHint().height();
    // bottom() is the last row inside the rectangle, hence the + 1 below. A window from 100 with
    // height 800 has bottom 899, so its foot is at 900, and a sheet whose top is at 200 may grow
    // to 700.
    int dak = maximumHeight();
    // Placed over its window already: it grows no further than that window's foot.
    if (QWidget* venster = parentWidget() ? parentWidget()->window() : nullptr)
        dak = std::min(dak, venster->geometry().bottom() + 1 - geometry().top());
    // What surrounds the view, plus the whole content. A sheet of 460 with a view of 340 has 120
    // around it; with 500 of content it needs 620.
    const int nodig = height() - m_schuif->viewport()->height() + inhoudhoogte;
    // The ceiling may come out below the floor on a low window, and std::clamp requires its lower
    // bound not to exceed its upper one; the floor wins then.
    resize(width(), std::clamp(nodig, minimumHeight(), std::max(dak, minimumHeight())));
}

void Dagmailblad::hideEvent(QHideEvent* gebeurtenis) {
    // What was typed for a lesson that did not go stays with that lesson.
    m_model->dag()->bewaarBerichten();
    QDialog::hideEvent(gebeurtenis);
}

// Enter sends, but only while the button is enabled. It stops here even when nothing can be sent,
// as QDialog would otherwise look for a default button to press. In the message field Enter makes
// a new line and does not get here.
void Dagmailblad::keyPressEvent(QKeyEvent* gebeurtenis) {
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        if (m_verstuur->isEnabled())
            m_verstuur->click();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}

// A tick changes the daily mail from inside the checkbox's own signal: the cards follow afterwards.
void Dagmailblad::planBijwerken() {
    // One action can raise several signals; those that come before the queued call runs share a
    // single rebuild. werkBij lowers the flag first, so a change during the rebuild plans a new
    // one.
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Dagmailblad::werkBij, Qt::QueuedConnection);
}

void Dagmailblad::werkBij() {
    m_gepland = false;
    const Dagmail& dag = *m_model->dag();
    // A line's card most likely keeps its height: its stand-in takes that until it is built again.
    if (isVisible())
        for (qsizetype i = 0; i < m_gebouwd; ++i)
            m_hoogten.insert(m_regels[i].id(), m_plekken[i]->height());
    Lagen::leeg(m_kaarten);
    m_regels = dag.regels();
    m_plekken.clear();
    m_gebouwd = 0;
    if (dag.regels().isEmpty()) {
        QLabel* leeg = tekstlabel(m_model->leegzin(), Letters::callout(), Palet::secundair(), true);
        leeg->setObjectName(u"leeg"_s);
        m_kaarten->addWidget(leeg);
    } else {
        for (const Dagmail::Regel& regel : std::as_const(m_regels)) {
            auto* plek = new QWidget;
            plek->setFixedHeight(m_hoogten.value(regel.id(), geschatteHoogte));
            m_plekken.append(plek);
            m_kaarten->addWidget(plek);
        }
        QLabel* voetnoot = tekstlabel(m_model->voetnoottekst(), Letters::caption(), Palet::tertiair(), true);
        voetnoot->setObjectName(u"voetnoot"_s);
        m_kaarten->addWidget(voetnoot);
        QWidget* sluitnoot = symboolregel(u"info.circle"_s, m_model->sluitnoot(), Palet::secundair());
        sluitnoot->setObjectName(u"sluitnoot"_s);
        m_kaarten->addWidget(sluitnoot);
    }
    // Shown at once, not after the next round of events, so they count where the cards are placed.
    if (isVisible())
        for (int i = 0; i < m_kaarten->count(); ++i)
            if (QWidget* w = m_kaarten->itemAt(i)->widget())
                w->show();
    m_bezig->setVisible(dag.isBezig());
    m_verstuur->setText(dag.knoptekst());
    m_verstuur->setEnabled(m_model->kanVersturen());
    bouwInBeeld();
}

void Dagmailblad::bouwInBeeld() {
    // The resize, setRange and setValue below lead back here through eventFilter and the scroll
    // bar's signals. The flag keeps such a call from building in the middle of this one.
    if (m_inBeeldBezig || m_gebouwd >= m_plekken.size())
        return;
    m_inBeeldBezig = true;
    QScrollBar* balk = m_schuif->verticalScrollBar();
    // The places are counted rather than read from the layout, which may not have caught up with
    // the sheet yet: a card as high as it is at the sheet's width, a stand-in as high as it is set.
    const int breed = breedte - 2 * kantlijn - balk->sizeHint().width();
    const auto hoogte = [breed](QWidget* w) {
        return w->hasHeightForWidth() ? w->heightForWidth(breed) : w->sizeHint().height();
    };
    QList<int> plekken;
    int plek = kantlijn;
    for (qsizetype i = 0; i < m_plekken.size(); ++i) {
        plekken.append(plek);
        plek += (i < m_gebouwd ? hoogte(m_plekken[i]) : m_plekken[i]->minimumHeight()) + tussenruimte;
    }
    // Not shown yet, the view is taken as high as the sheet may grow.
    const int beeld = isVisible() ? m_schuif->viewport()->height() : dak(Platform::beschikbareBladhoogte());
    // The bottom of the view is one view height past the scroll value; the second is built ahead.
    // Scrolled to 300 with a view of 400, cards whose top is at 1100 or higher up are built.
    const int tot = balk->value() + 2 * beeld;
    // The first card or stand-in in view keeps its place on screen.
    qsizetype anker = 0;
    while (anker + 1 < plekken.size() && plekken[anker + 1] <= balk->value())
        ++anker;
    // How much the column grew above the anchor. The scroll bar moves by it only at the end, so
    // until then the limit in the loop shifts along with the places.
    int verschoven = 0;
    const qsizetype eerder = m_gebouwd;
    while (m_gebouwd < m_plekken.size() && plekken[m_gebouwd] <= tot + verschoven) {
        const qsizetype i = m_gebouwd;
        const int was = m_plekken[i]->minimumHeight();
        bouwKaart();
        const int verschil = hoogte(m_plekken[i]) - was;
        for (qsizetype k = i + 1; k < plekken.size(); ++k)
            plekken[k] += verschil;
        if (i < anker)
            verschoven += verschil;
    }
    // Below all that is built, the stand-ins of cards never measured take the height the cards
    // built have on average.
    if (m_gebouwd != eerder && m_gebouwd < m_plekken.size()) {
        // At least one card was built here, so the division below has no zero. Cards of 200, 300
        // and 310 give 270. The places changed lie beyond the limit just built to, so nothing in
        // view moves.
        int som = 0;
        for (qsizetype i = 0; i < m_gebouwd; ++i)
            som += hoogte(m_plekken[i]);
        const int gemiddeld = som / int(m_gebouwd);
        for (qsizetype i = m_gebouwd; i < m_plekken.size(); ++i)
            if (!m_hoogten.contains(m_regels[i].id()))
                m_plekken[i]->setFixedHeight(gemiddeld);
    }
    // The cards take their places before anything is drawn.
    if (m_gebouwd != eerder && isVisible()) {
        // As the scroll area itself will once the new cards' layout request reaches it.
        QWidget* inhoud = m_schuif->widget();
        const int hoog = std::max(m_schuif->viewport()->height(),
                                  inhoud->hasHeightForWidth() ? inhoud->heightForWidth(inhoud->width())
                                                              : inhoud->sizeHint().height());
        inhoud->resize(inhoud->width(), hoog);
        // The range comes before the value, because a scroll bar holds its value within its range:
        // a shift past the old maximum would be cut short. Content of 1000 in a view of 400
        // scrolls from 0 to 600.
        balk->setRange(0, hoog - m_schuif->viewport()->height());
        inhoud->layout()->activate();
        if (verschoven != 0)
            balk->setValue(balk->value() + verschoven);
    }
    m_inBeeldBezig = false;
}

void Dagmailblad::bouwKaart() {
    QWidget* plek = m_plekken[m_gebouwd];
    QWidget* nieuw = kaart(m_regels[m_gebouwd]);
    // replaceWidget hands back the old layout item, which is the caller's to delete, and leaves
    // the old widget alive; hence two deletes. The card takes over the same position in the
    // layout.
    delete m_kaarten->replaceWidget(plek, nieuw);
    delete plek;
    m_plekken[m_gebouwd] = nieuw;
    ++m_gebouwd;
    // Added to a sheet on screen, the card would only show after the next round of events.
    if (isVisible())
        nieuw->show();
}

bool Dagmailblad::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::Resize && object == m_schuif->widget())
        bouwInBeeld();
    return QDialog::eventFilter(object, gebeurtenis);
}

// One card is enough, as the focus moves on by one step. Going back needs nothing, since the cards
// above are there already.
bool Dagmailblad::focusNextPrevChild(bool volgende) {
    // Tab from the last card built goes on into the next one, as through cards all built.
    if (QWidget* focus = QApplication::focusWidget(); volgende && focus && m_gebouwd > 0 &&
                                                      m_gebouwd < m_plekken.size() &&
                                                      m_plekken[m_gebouwd - 1]->isAncestorOf(focus))
        bouwKaart();
    return QDialog::focusNextPrevChild(volgende);
}

// Makes a card from the state of this moment. It is not updated afterwards: a later change
// replaces it by a new one, so each value is read here once.
QWidget* Dagmailblad::kaart(const Dagmail::Regel& regel) {
    Dagmail& dag = *m_model->dag();
    DagmailbladModel* model = m_model;
    Blokkaart* kaart = Blokkaart::metKolom(6);
    kaart->setObjectName(u"regel-"_s + regel.id());
    const QString titel = dag.titel(regel);

    auto* kop = new QHBoxLayout;
    kop->setContentsMargins(0, 0, 0, 0);
    kop->setSpacing(10);
    QCheckBox* mee =
        vinkje(dag.gaatMee(regel), model->kanGaatMeeWijzigen(regel), u"De les van "_s + titel + u" mailen"_s);
    mee->setObjectName(u"mee"_s);
    // The handler keeps a copy of the line, because the reference given to this method need not
    // last until the tick. With the model as context, the connection ends when the model does.
    connect(mee, &QCheckBox::toggled, model,
            [model, regel](bool aan) { model->dag()->zetGaatMee(regel, aan); });
    kop->addWidget(mee, 0, Qt::AlignVCenter);
    auto* namen = new QVBoxLayout;
    namen->setSpacing(1);
    QLabel* titellabel = tekstlabel({}, Letters::callout(QFont::DemiBold), Palet::primair(), true);
    zetTekst(titellabel, titel);
    titellabel->setObjectName(u"titel"_s);
    namen->addWidget(titellabel);
    if (const QString onder = dag.ondertitel(regel); !onder.isEmpty()) {
        QLabel* onderlabel =
            tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair(), true);
        zetTekst(onderlabel, onder);
        namen->addWidget(onderlabel);
    }
    kop->addLayout(namen, 1);
    kop->addSpacing(8);
    // A lesson that goes along gets no pill; its tick already tells.
    switch (model->status(regel)) {
    case DagmailbladModel::Status::bezig:
        kop->addWidget(draaier(), 0, Qt::AlignVCenter);
        break;
    case DagmailbladModel::Status::klaargezet:
        kop->addWidget(new Statuspil(u"Klaargezet"_s, Palet::oranje()), 0, Qt::AlignVCenter);
        break;
    case DagmailbladModel::Status::verstuurd:
        kop->addWidget(new Statuspil(u"Verstuurd"_s, Palet::groen()), 0, Qt::AlignVCenter);
        break;
    case DagmailbladModel::Status::mee:
        break;
    case DagmailbladModel::Status::nietMee:
        kop->addWidget(new Statuspil(u"Niet mee"_s, Palet::secundair()), 0, Qt::AlignVCenter);
        break;
    }
    kaart->kolom()->addLayout(kop);

    // A mailed lesson shows where it went, one that goes along shows what can be chosen, and one
    // left out shows its header only. An error below appears in all three cases.
    if (model->isVerstuurd(regel)) {
        QLabel* adres = tekstlabel({}, Letters::caption(), Palet::secundair(), true);
        zetTekst(adres, model->adresregel(regel), alineagrens);
        adres->setObjectName(u"adresregel"_s);
        kaart->kolom()->addWidget(adres);
    } else if (dag.gaatMee(regel)) {
        kaart->kolom()->addWidget(bewerkblok(regel));
    }
    if (const auto fout = dag.fouten().constFind(regel.id()); fout != dag.fouten().cend()) {
        QLabel* label = tekstlabel({}, Letters::caption(), Palet::rood(), true);
        zetTekst(label, *fout, alineagrens);
        label->setObjectName(u"fout"_s);
        kaart->kolom()->addWidget(label);
    }
    return kaart;
}

QWidget* Dagmailblad::bewerkblok(const Dagmail::Regel& regel) {
    Dagmail& dag = *m_model->dag();
    DagmailbladModel* model = m_model;
    auto* blok = new QWidget;
    blok->setObjectName(u"bewerkblok"_s);
    auto* kolom = new QVBoxLayout(blok);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(6);

    // Pieces, recipients and notes, as wide as the card.
    auto* lijst = new QWidget;
    lijst->setObjectName(u"lijst"_s);
    // Disabling the list disables the boxes in it, so the boxes for pieces and recipients need not
    // look at a running send themselves.
    lijst->setEnabled(model->lijstAan());
    auto* rijen = new QVBoxLayout(lijst);
    rijen->setContentsMargins(-11, 0, -11, 0);
    rijen->setSpacing(0);
    for (const Lesmailstuk& stuk : dag.stukken(regel)) {
        QCheckBox* vink = vinkje(dag.stukGaatMee(stuk.id, regel), true, stuk.titel + u" meesturen"_s);
        vink->setObjectName(u"stuk-"_s + stuk.id);
        // The handler runs long after this loop, so it takes copies of the id and the line and not
        // the loop's reference.
        const QString id = stuk.id;
        connect(vink, &QCheckBox::toggled, model,
                [model, id, regel](bool aan) { model->dag()->zetStukGaatMee(id, regel, aan); });
        auto* rij = rekbaar(
            new Tabelrij(ingekort(stuk.titel), ingekort(stuk.omschrijving), std::nullopt, false, vink));
        rij->setToolTip(platteTip(ingekort(model->stuktip(stuk, regel), alineagrens)));
        rijen->addWidget(rij);
    }
    for (const Dagmail::Ontvanger& ontvanger : dag.ontvangers(regel)) {
        QCheckBox* vink = vinkje(dag.ontvangerGaatMee(ontvanger.id, regel), ontvanger.kan,
                                 u"Mailen naar "_s + ontvanger.titel);
        vink->setObjectName(u"naar-"_s + ontvanger.id);
        const QString id = ontvanger.id;
        connect(vink, &QCheckBox::toggled, model,
                [model, id, regel](bool aan) { model->dag()->zetOntvangerGaatMee(id, regel, aan); });
        rijen->addWidget(rekbaar(new Tabelrij(
            ingekort(ontvanger.titel),
            ontvanger.ondertitel.isEmpty() ? std::nullopt : std::optional(ingekort(ontvanger.ondertitel)),
            std::nullopt, false, vink)));
        if (ontvanger.notitie.isEmpty())
            continue;
        // A note can only be ticked while its recipient is: unticking the recipient leads to a
        // rebuild in which this box is disabled.
        QCheckBox* notitie =
            vinkje(dag.notitieGaatMee(ontvanger.id, regel), model->kanNotitie(ontvanger, regel),
                   u"Notitie van "_s + ontvanger.titel + u" meesturen"_s);
        notitie->setObjectName(u"notitie-"_s + ontvanger.id);
        connect(notitie, &QCheckBox::toggled, model,
                [model, id, regel](bool aan) { model->dag()->zetNotitieGaatMee(id, regel, aan); });
        auto* notitierij = rekbaar(new Tabelrij(u"Met de notitie, in een eigen mail"_s,
                                                ingekort(ontvanger.notitie), std::nullopt, false, notitie));
        notitierij->setToolTip(platteTip(ingekort(ontvanger.notitie, alineagrens)));
        notitierij->setContentsMargins(20, 0, 0, 0);
        rijen->addWidget(notitierij);
    }
    kolom->addWidget(lijst);

    auto* materiaalrij = new QHBoxLayout;
    materiaalrij->setSpacing(8);
    auto* materiaal = new Pilknop(u"Materiaal toevoegen…"_s, u"folder"_s, {});
    materiaal->setObjectName(u"materiaalToevoegen"_s);
    materiaal->setEnabled(model->kanMateriaalToevoegen());
    connect(materiaal, &QAbstractButton::clicked, this, [this, regel] { kiesMateriaal(regel); });
    materiaalrij->addWidget(materiaal);
    // The spinner shows on the card the material is for, while the button is disabled on every
    // card until it is in.
    if (model->haaltMateriaal() == regel.id())
        materiaalrij->addWidget(draaier());
    materiaalrij->addStretch(1);
    kolom->addLayout(materiaalrij);

    auto* bericht = new QPlainTextEdit;
    bericht->setObjectName(u"bericht"_s);
    bericht->setPlaceholderText(u"Bijvoorbeeld: goed gewerkt vandaag — optioneel"_s);
    bericht->setFont(Letters::body());
    // Tab leaves the field instead of typing a tab, so the keyboard gets on to the next control
    // and, from the last card built, to the next card.
    bericht->setTabChangesFocus(true);
    // Filled before textChanged is connected, so that showing the stored text does not store it
    // again.
    bericht->setPlainText(model->bericht(regel));
    bericht->setEnabled(model->berichtAan());
    const int regelhoogte = bericht->fontMetrics().lineSpacing();
    const auto pasAan = [bericht, regelhoogte] {
        // For a plain text edit the document's height is counted in lines, not pixels. The field
        // grows from one line to four and scrolls beyond that: six lines of 18 high give 4 * 18 +
        // 12 = 84.
        const int lijnen = std::clamp(int(bericht->document()->size().height()), 1, 4);
        bericht->setFixedHeight(lijnen * regelhoogte + 12);
    };
    pasAan();
    // Stored at every keystroke, because a rebuild makes a new field and fills it from what the
    // daily mail holds.
    connect(bericht, &QPlainTextEdit::textChanged, model, [model, regel, bericht, pasAan] {
        model->zetBericht(regel, bericht->toPlainText());
        pasAan();
    });
    kolom->addWidget(new Formregel(u"Een woordje erbij"_s, bericht));

    if (const std::optional<QString> waarschuwing = dag.waarschuwing(regel)) {
        QWidget* regelWaarschuwing =
            symboolregel(u"exclamationmark.triangle"_s, *waarschuwing, Palet::oranje());
        regelWaarschuwing->setObjectName(u"waarschuwing"_s);
        kolom->addWidget(regelWaarschuwing);
    }

    auto* voorbeeldrij = new QHBoxLayout;
    voorbeeldrij->addStretch(1);
    // The preview is put together when the button asks for it, so it follows the words typed since
    // the card was built. The weak pointer keeps the button from holding the daily mail alive;
    // without it the preview is empty.
    const std::weak_ptr<Dagmail> zwak = m_model->dag();
    voorbeeldrij->addWidget(new Mailvoorbeeldknop([zwak, regel] {
        const std::shared_ptr<Dagmail> d = zwak.lock();
        return d ? d->voorbeeld(regel) : Mailvoorbeeld{};
    }));
    kolom->addLayout(voorbeeldrij);
    return blok;
}

void Dagmailblad::kiesMateriaal(const Dagmail::Regel& regel) {
    Administratie* administratie = m_model->dag()->administratie();
    if (!administratie)
        return;
    // Set before the picker opens, as materiaalGekozen takes the line from the model: the picker
    // itself passes only the piece.
    m_model->zetMateriaalVoor(regel);
    QPointer<DagmailbladModel> model(m_model);
    Materiaalkiezer* kiezer = Materiaalkiezer::open(this, *administratie, DagmailbladModel::materiaalvraag,
                                                    [model](const Materiaalstuk& stuk) {
                                                        if (model)
                                                            model->materiaalGekozen(stuk);
                                                    });
    // Closing the picker without a pick closes the question too.
    connect(kiezer, &QDialog::finished, m_model, [model] {
        if (model)
            model->zetMateriaalVoor(std::nullopt);
    });
}

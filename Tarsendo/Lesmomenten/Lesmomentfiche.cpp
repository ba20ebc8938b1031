/*
 * Builds the sheet widget of one lesson hour and keeps it equal to what is stored. The constructor
 * lays out the parts once through the maak methods, which leave most fields empty; toon fills them
 * from the model and runs again on its gewijzigd signal and on four signals of the administration.
 * An edit goes from a field to a setter of the model and comes back through toon, so a refused
 * value gives way to the stored one. The cards, the list and the bar must exist before the first
 * toon, which uses them without a null test.
 */
#include "Tarsendo/Lesmomenten/Lesmomentfiche.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Weergave.h"
#include "Tarsendo/Lesmomenten/LesmomentficheModel.h"
#include "Tarsendo/Lesmomenten/Lesmomentfichelijst.h"
#include "Tarsendo/Lesmomenten/Lesmomentrondje.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumeditor.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/Lesmomentbalk.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Wisknop.h"
#include "Tarsendo/Weekrooster/Vakvraag.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor teal(0x30, 0xB0, 0xC7);

// Counts from midnight: 570 becomes 09:30. QTime wraps at the end of the day, so 1440 becomes
// 00:00 again.
QTime tijdVan(qint64 minuut) {
    return QTime(0, 0).addSecs(int(minuut * 60));
}

// The seconds drop out in the whole division: 09:30:45 is 34245000 ms and gives 570. An invalid
// time gives 0.
qint64 minuutVan(const QTime& tijd) {
    return tijd.msecsSinceStartOfDay() / 60000;
}

Datumeditor* tijdveld() {
    auto* veld = new Datumeditor(true);
    // With tracking off, a typed time is reported once the entry is finished. Otherwise each digit
    // would go to the model and a half-typed hour would be stored.
    veld->setKeyboardTracking(false);
    return veld;
}

QWidget* scheidingslijn() {
    auto* lijn = new QWidget;
    lijn->setFixedHeight(1);
    lijn->setAutoFillBackground(true);
    QPalette p = lijn->palette();
    p.setColor(QPalette::Window, Palet::scheiding());
    lijn->setPalette(p);
    return lijn;
}

// A column at most 640 wide, kept at the leading edge.
QWidget* smal(QWidget* inhoud) {
    inhoud->setMaximumWidth(640);
    auto* vak = new QWidget;
    auto* lagen = new QHBoxLayout(vak);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(inhoud, 1);
    lagen->addStretch(0);
    return vak;
}

} // namespace

// The model comes first in the initialiser list, because the maak methods read the hour from it
// while they build. Model and question have the sheet as parent and are deleted with it. Whether
// there is a header is settled here for the whole life of the sheet.
Lesmomentfiche::Lesmomentfiche(Administratie& administratie, const QString& lesuurId, Voorkeuren* voorkeuren,
                               bool ingebed, std::function<void(const Lesuur&)> jaarplan, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new LesmomentficheModel(administratie, lesuurId, voorkeuren, belgischeKalender(), this))
    , m_vraag(new Verwijderingsvraag(this))
    , m_ingebed(ingebed) {
    setObjectName(u"lesmomentfiche"_s);
    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(0, 0, 0, 0);
    geheel->setSpacing(0);
    auto* boven = new QHBoxLayout;
    boven->setSpacing(0);
    geheel->addLayout(boven, 1);

    auto* links = new QWidget;
    QPalette papier = Palet::legPapier(links);
    auto* linkslagen = new QVBoxLayout(links);
    linkslagen->setContentsMargins(0, 0, 0, 0);
    linkslagen->setSpacing(0);
    // Without a header m_titel, m_lossePil and m_plaats stay null; toon tests m_titel on behalf of
    // all three.
    if (!ingebed)
        linkslagen->addWidget(maakKop());
    auto* rol = new QScrollArea;
    rol->setFrameShape(QFrame::NoFrame);
    rol->setWidgetResizable(true);
    auto* kaarten = new QWidget;
    kaarten->setPalette(papier);
    auto* kaartlagen = new QVBoxLayout(kaarten);
    kaartlagen->setContentsMargins(20, ingebed ? 20 : 4, 20, 20);
    kaartlagen->setSpacing(14);
    kaartlagen->addWidget(smal(maakWanneerKaart()));
    kaartlagen->addWidget(smal(maakWieKaart()));
    kaartlagen->addStretch(1);
    rol->setWidget(kaarten);
    rol->viewport()->setPalette(papier);
    linkslagen->addWidget(rol, 1);
    boven->addWidget(links, 1);

    m_lijst = new Lesmomentfichelijst(*m_model);
    m_kolom = new VersleepbareKolom(m_lijst, m_model->sleepbreedte(), LesmomentficheModel::kleinsteBreedte,
                                    LesmomentficheModel::grootsteBreedte, VersleepbareKolom::Rand::leading);
    connect(m_kolom, &VersleepbareKolom::breedteGewijzigd, m_model, &LesmomentficheModel::zetSleepbreedte);
    boven->addWidget(m_kolom);
    m_kaartrol = rol;
    // Folded until the record knows its width: it never widens the window it is shown in.
    m_kolom->zetRuimte(0);

    // The bar: the year plan of a weekly group hour, the note, deleting the hour, help.
    auto* balklinks = new QWidget;
    auto* balkrij = new QHBoxLayout(balklinks);
    balkrij->setContentsMargins(0, 0, 0, 0);
    m_jaarplanknop = new Balkknop(u"Jaarplan"_s, u"book"_s);
    m_jaarplanknop->setToolTip(u"Wat je dit jaar met deze groep doet"_s);
    balkrij->addWidget(m_jaarplanknop);
    QPointer<LesmomentficheModel> model(m_model);
    connect(m_jaarplanknop, &QAbstractButton::clicked, this, [model, jaarplan = std::move(jaarplan)] {
        // Calling an empty std::function throws, so a sheet made without `jaarplan` stops here.
        if (!model || !jaarplan)
            return;
        if (const std::optional<Lesuur> uur = model->uur())
            jaarplan(*uur);
    });
    auto* balk = new Lesmomentbalk(balklinks, true);
    m_verwijderknop = new Balkknop(u"Lesmoment verwijderen"_s, {}, Balkknop::Stijl{.rood = true});
    balk->voegRechtsToe(m_verwijderknop);
    connect(m_verwijderknop, &QAbstractButton::clicked, this,
            [this] { m_vraag->vraag(m_model->verwijdering({})); });
    geheel->addWidget(balk);

    // This serves the same placing object that the model's plaats hands its open questions to. A
    // message that comes back goes into the model, whose signal brings it into m_melding through
    // toon.
    m_vakvraag = new Vakvraag(m_model->plaatsing(), this, [model](const std::optional<QString>& melding) {
        if (model)
            model->zetMelding(melding);
    });

    connect(m_model, &LesmomentficheModel::gewijzigd, this, &Lesmomentfiche::toon);
    // The four signals need one common signature to stand in one initialiser list. They bring in
    // changes that were made outside this sheet, to the pupils or the academies for instance.
    for (auto signaal : {&Administratie::lesurenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                         &Administratie::leerlingenGewijzigd, &Administratie::academiesGewijzigd})
        connect(&administratie, signaal, this, &Lesmomentfiche::toon);
    toon();
}

QWidget* Lesmomentfiche::maakKop() {
    m_kop = new QWidget;
    m_kop->setObjectName(u"lesmomentkop"_s);
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(12);
    const std::optional<Lesuur> uur = m_model->uur();
    if (uur)
        rij->addWidget(new Lesmomentrondje(m_model->administratie(), *uur, 44), 0, Qt::AlignTop);
    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(2);
    auto* titelrij = new QHBoxLayout;
    titelrij->setSpacing(8);
    // A narrow record cuts its heading off rather than widening the window.
    m_titel = afkaplabel({}, Letters::systeem(19), Palet::primair());
    m_titel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    titelrij->addWidget(m_titel);
    m_lossePil = new Statuspil(u"losse les"_s, teal);
    titelrij->addWidget(m_lossePil, 0, Qt::AlignVCenter);
    titelrij->addStretch(1);
    kolom->addLayout(titelrij);
    m_plaats = afkaplabel({}, Letters::callout(), Palet::secundair());
    kolom->addWidget(m_plaats);
    rij->addLayout(kolom, 1);
    auto* binnen = new QWidget;
    binnen->setLayout(rij);
    auto* lagen = new QVBoxLayout(m_kop);
    lagen->setContentsMargins(20, 16, 20, 10);
    lagen->addWidget(smal(binnen));
    return m_kop;
}

// Whether the hour is a one-off is settled once, here: either m_datum or m_dag is made and the
// other stays null, which is why toon tests both. When the id finds no hour, the weekday field is
// made.
QWidget* Lesmomentfiche::maakWanneerKaart() {
    const std::optional<Lesuur> uur = m_model->uur();
    Blokkaart* kaart = Blokkaart::metKolom(6);
    QVBoxLayout* kolom = kaart->kolom();
    auto* waarschuwing = new QWidget;
    auto* waarschuwingrij = new QHBoxLayout(waarschuwing);
    waarschuwingrij->setContentsMargins(0, 0, 0, 0);
    waarschuwingrij->setSpacing(4);
    auto* driehoek = new QLabel;
    driehoek->setPixmap(Iconen::beeld(u"exclamationmark.triangle", Palet::oranje(), 12, devicePixelRatioF()));
    waarschuwingrij->addWidget(driehoek, 0, Qt::AlignTop);
    m_botsing = tekstlabel({}, Letters::caption(), Palet::oranje(), true);
    m_botsing->setObjectName(u"botsing"_s);
    waarschuwingrij->addWidget(m_botsing, 1);
    kolom->addWidget(new Kaartkop(u"Wanneer en waar"_s, u"clock"_s, waarschuwing));
    // The text of the label is set by toon; this handler only shows or hides the row around it,
    // icon included. With the row itself as context, the connection ends when the row is deleted.
    connect(m_model, &LesmomentficheModel::gewijzigd, waarschuwing,
            [this, waarschuwing] { waarschuwing->setVisible(m_model->botsing().has_value()); });
    waarschuwing->setVisible(false);

    if (uur && uur->isEenmalig()) {
        m_datum = new Datumveld(*uur->eenmaligOp, false);
        kolom->addWidget(new Formregel(u"Datum"_s, m_datum, false, true));
        connect(m_datum, &Datumveld::waardeGewijzigd, m_model, &LesmomentficheModel::zetDatum);
    } else {
        QList<Keuze> dagen;
        for (Weekdag dag : Weekdagen::alle())
            dagen.append({Weergave::metHoofdletter(Weekdagen::naam(dag)), Weekdagen::nummer(dag)});
        m_dag = new Kiesveld(u"Dag"_s, dagen, {}, false, false, true);
        kolom->addWidget(m_dag);
        connect(m_dag, &Kiesveld::gekozen, m_model, [this](const QVariant& waarde) {
            if (const std::optional<Weekdag> dag = Weekdagen::uitNummer(waarde.toLongLong()))
                m_model->zetWeekdag(*dag);
        });
    }

    auto* uurvak = new QWidget;
    auto* uurrij = new QHBoxLayout(uurvak);
    uurrij->setContentsMargins(0, 0, 0, 0);
    uurrij->setSpacing(8);
    m_begin = tijdveld();
    m_einde = tijdveld();
    m_duur = tekstlabel({}, Letters::callout(), Palet::secundair());
    uurrij->addWidget(m_begin);
    uurrij->addWidget(tekstlabel(u"tot"_s, Letters::body(), Palet::secundair()));
    uurrij->addWidget(m_einde);
    uurrij->addWidget(m_duur);
    uurrij->addStretch(1);
    kolom->addWidget(new Formregel(u"Uur"_s, uurvak));
    connect(m_begin, &QDateTimeEdit::timeChanged, m_model,
            [this](const QTime& tijd) { m_model->zetBegin(minuutVan(tijd)); });
    // zetEinde drops an end at or before the begin without a signal. With a begin of 540 and a
    // typed 530, only the call of toon in this handler puts the old end back.
    connect(m_einde, &QDateTimeEdit::timeChanged, m_model, [this](const QTime& tijd) {
        m_model->zetEinde(minuutVan(tijd));
        // An ignored end shows the stored one again.
        toon();
    });

    m_vestiging = new Kiesveld(u"Vestiging"_s, {}, {});
    kolom->addWidget(m_vestiging);
    connect(m_vestiging, &Kiesveld::gekozen, m_model,
            [this](const QVariant& waarde) { m_model->zetVestiging(waarde.toString()); });

    m_lokaal = new QLineEdit;
    m_lokaal->setPlaceholderText(u"Mag leeg blijven"_s);
    kolom->addWidget(new Formregel(u"Lokaal"_s, m_lokaal));
    // textEdited comes from typing and not from setText, so toon can fill the field without
    // storing it again. Each keystroke is a save.
    connect(m_lokaal, &QLineEdit::textEdited, m_model, &LesmomentficheModel::zetLokaal);

    m_vak = new Kiesveld(u"Vak"_s, {}, {});
    kolom->addWidget(m_vak);
    connect(m_vak, &Kiesveld::gekozen, m_model,
            [this](const QVariant& waarde) { m_model->zetVak(waarde.toString()); });
    return kaart;
}

QWidget* Lesmomentfiche::maakWieKaart() {
    Blokkaart* kaart = Blokkaart::metKolom(6);
    m_wieKaart = kaart;
    kaart->setObjectName(u"wieErinZit"_s);
    QVBoxLayout* kolom = kaart->kolom();
    m_bezetting =
        tekstlabel({}, Letters::stijl(Letters::Stijl::caption, QFont::Normal, true), Palet::secundair());
    kolom->addWidget(new Kaartkop(u"Wie erin zit"_s, u"person.2"_s, m_bezetting));
    m_deelnemers = new QVBoxLayout;
    m_deelnemers->setSpacing(0);
    kolom->addLayout(m_deelnemers);
    m_melding = tekstlabel({}, Letters::caption(), Palet::oranje(), true);
    m_melding->setObjectName(u"melding"_s);
    kolom->addWidget(m_melding);

    // The tinted rim over the card while pupils are dragged over it.
    m_mikrand = new QWidget(kaart);
    // The rim lies over the whole card; if it took mouse events, the remove buttons in the rows
    // could not be clicked.
    m_mikrand->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The rim is in no layout and has no class of its own: eventFilter sizes it after the card and
    // paints it.
    m_mikrand->installEventFilter(this);
    kaart->installEventFilter(this);
    new Sleepvak(
        kaart, true, [this](const QStringList& ids, QPoint) { return laatVallen(ids); },
        [this](bool erboven) {
            m_gemikt = erboven;
            m_mikrand->update();
        });
    return kaart;
}

bool Lesmomentfiche::laatVallen(const QStringList& ids) {
    return m_model->plaats(ids);
}

void Lesmomentfiche::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    geefKolomRuimte();
}

// Runs on each resize and, once the sheet is visible, at the end of toon. Before that the width is
// not final, and the resize that comes with showing does the work.
void Lesmomentfiche::geefKolomRuimte() {
    // The cards keep the width they need, their scroll bar included, so that nothing of them scrolls
    // sideways; the pupils column has the rest, up to the width it was given, and folds short of its
    // least.
    const int kaarten =
        m_kaartrol->widget()->minimumSizeHint().width() + m_kaartrol->verticalScrollBar()->sizeHint().width();
    // With cards of 545 and a scroll bar of 15, a sheet of 1000 leaves 440 for the column; one of
    // 500 would leave -60, which becomes 0 and folds it.
    m_kolom->zetRuimte(qMax(0, width() - kaarten));
    zegLeeg();
}

void Lesmomentfiche::zegLeeg() {
    if (!m_leeg)
        return;
    // A folded column leaves no list to drag from: say how to get it back.
    m_leeg->setText(
        m_kolom->beslag() > 0
            ? u"Nog niemand. Sleep leerlingen uit de lijst rechts hierin."_s
            : u"Nog niemand. Maak het venster breder om leerlingen uit de lijst hierin te slepen."_s);
}

bool Lesmomentfiche::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // The resize is only watched: it falls through to the base call, so the card still handles it.
    // raise puts the rim above the card's other children.
    if (object == m_wieKaart && gebeurtenis->type() == QEvent::Resize) {
        m_mikrand->setGeometry(m_wieKaart->rect());
        m_mikrand->raise();
    } else if (object == m_mikrand && gebeurtenis->type() == QEvent::Paint) {
        if (m_gemikt) {
            QPainter schilder(m_mikrand);
            schilder.setRenderHint(QPainter::Antialiasing);
            schilder.setPen(QPen(Palet::accent(), 2));
            // A pen of 2 reaches 1 to either side of its path, so an inset of 1 keeps the stroke
            // inside the widget.
            schilder.drawRoundedRect(QRectF(m_mikrand->rect()).adjusted(1, 1, -1, -1), 13, 13);
        }
        // The paint event stops here, with or without a hover; the card below shows through where
        // nothing is drawn.
        return true;
    }
    return QWidget::eventFilter(object, gebeurtenis);
}

// Copies the stored hour into the fields and stores nothing itself. When the hour is gone, the
// sheet keeps its last contents.
void Lesmomentfiche::toon() {
    const std::optional<Lesuur> uur = m_model->uur();
    if (!uur)
        return;
    setWindowTitle(m_model->titel());
    if (m_titel) {
        zetTekst(m_titel, m_model->titel());
        m_lossePil->setVisible(uur->isEenmalig());
        zetTekst(m_plaats, m_model->plaatsregel());
        m_plaats->setVisible(!m_plaats->text().isEmpty());
    }
    m_botsing->setText(m_model->botsing().value_or(QString()));
    if (m_dag)
        m_dag->zetSelectie(Weekdagen::nummer(uur->weekdag));
    if (m_datum)
        m_datum->zetWaarde(*uur->eenmaligOp);
    {
        // setTime emits timeChanged, which would send these values to zetBegin and zetEinde as if
        // they were typed, and the handler of the end calls toon again.
        const QSignalBlocker b(m_begin), e(m_einde);
        m_begin->setTime(tijdVan(uur->beginMinuut));
        // The end is not stored but follows from the length: 570 with 50 minutes gives 620, shown
        // as 10:20.
        m_einde->setTime(tijdVan(uur->beginMinuut + uur->duurMinuten));
    }
    m_duur->setText(QString::number(uur->duurMinuten) + u" min"_s);
    m_vestiging->zetKeuzes(m_model->vestigingkeuzes());
    m_vestiging->zetSelectie(uur->vestiging.value_or(QString()));
    // The room field keeps what is being typed; it only follows changes made elsewhere.
    if (!m_lokaal->hasFocus() && m_lokaal->text() != uur->lokaal.value_or(QString()))
        m_lokaal->setText(uur->lokaal.value_or(QString()));
    m_vak->zetKeuzes(m_model->vakkeuzes());
    m_vak->zetSelectie(uur->vak.value_or(QString()));
    m_bezetting->setText(m_model->bezetting());
    m_melding->setText(m_model->melding().value_or(QString()));
    m_melding->setVisible(m_model->melding().has_value());
    m_jaarplanknop->setVisible(m_model->toontJaarplan());
    toonDeelnemers();
    m_lijst->toon();
    // What the cards need may have changed with what they show.
    if (isVisible())
        geefKolomRuimte();
}

void Lesmomentfiche::toonDeelnemers() {
    // takeAt gives null on an empty layout, which ends the loop. It hands over the layout item but
    // not the widget in it, so the two are cleared away separately.
    while (QLayoutItem* item = m_deelnemers->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // The rebuild can start from a button in one of these rows, so the widget is deleted
            // later, back in the event loop, and hidden until then.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const QList<LesmomentficheModel::Deelnemer> deelnemers = m_model->deelnemers();
    if (deelnemers.isEmpty()) {
        m_leeg = tekstlabel(QString(), Letters::body(), Palet::tertiair(), true);
        zegLeeg();
        m_deelnemers->addWidget(new Kader(m_leeg, Kaderstijl{.kaal = true}));
        return;
    }
    bool eerste = true;
    for (const LesmomentficheModel::Deelnemer& d : deelnemers) {
        // exchange gives true for the first row only, so three pupils get two lines, none above
        // the first or below the last.
        if (!std::exchange(eerste, false))
            m_deelnemers->addWidget(scheidingslijn());
        auto* rij = new QWidget;
        rij->setObjectName(u"deelnemer:"_s + d.inschrijving.id);
        auto* lagen = new QHBoxLayout(rij);
        lagen->setContentsMargins(0, 6, 0, 6);
        lagen->setSpacing(10);
        lagen->addWidget(new LeerlingAvatar(&m_model->administratie(), d.leerling, 28), 0, Qt::AlignVCenter);
        auto* tekst = new QVBoxLayout;
        tekst->setSpacing(1);
        tekst->addWidget(afkaplabel(d.naam, Letters::body(), Palet::primair()));
        if (!d.detail.isEmpty()) {
            QLabel* detail = afkaplabel(d.detail, Letters::caption(), Palet::secundair());
            tekst->addWidget(detail);
        }
        lagen->addLayout(tekst, 1);
        // The click comes when `d` and its list are long gone, so the handler keeps its own copy
        // of the id.
        const QString id = d.inschrijving.id;
        lagen->addWidget(
            new Wisknop(u"Haal uit dit lesmoment"_s, [this, id] { m_vraag->vraag(m_model->uithaling(id)); }));
        m_deelnemers->addWidget(rij);
    }
}

/*
 * Builds a fixed-size dialog whose state lives in its model: the ticked parts, the search text and
 * the entries to show. Widgets pass each tick or search change to the model and are then set from
 * what it answers, the ticks by toonDelen and the list by toonLijst. The list is thrown away and
 * rebuilt whenever the model reports a change. A click on an entry hands its id and kind to the
 * model and accepts the dialog, while the cancel button rejects it without passing on a choice.
 */
#include "Tarsendo/Repertoire/Repertoirekiezer.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A rounded box in the field colour with a thin border, round a scroll area.
class Vak : public QWidget {
public:
    explicit Vak(QWidget* inhoud) {
        auto* lagen = new QVBoxLayout(this);
        // Leaves one pixel free on each side, so that the content does not cover the painted
        // border.
        lagen->setContentsMargins(1, 1, 1, 1);
        lagen->addWidget(inhoud);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Palet::randlijn(), 1));
        p.setBrush(Palet::kaartvlak());
        // A one pixel pen is centred on its path, so the half pixel inset makes the line fill
        // whole pixels. At a width of 100 the path runs from 0.5 to 99.5 and the border covers 0
        // to 1 and 99 to 100.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 11, 11);
    }
};

// Wraps the content in a scroll area that paints no background of its own, so the box drawn by Vak
// shows through.
QScrollArea* vakrol(QWidget* inhoud) {
    QScrollArea* rol = rolvlak(Qt::ScrollBarAsNeeded);
    rol->setWidget(inhoud);
    rol->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which switches this property on for the widget it takes.
    inhoud->setAutoFillBackground(false);
    return rol;
}

} // namespace

Repertoirekiezer::Repertoirekiezer(Repertoirekiezerinvoer invoer, QWidget* ouder)
    : QDialog(ouder), m_model(new Repertoirekiezermodel(std::move(invoer), this)) {
    setObjectName(u"repertoirekiezer"_s);
    setWindowTitle(u"Op het repertoire zetten"_s);
    setWindowModality(Qt::WindowModal);
    setFixedSize(480, m_model->hoogte());
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(m_model->titel()));

    auto* inhoud = new QVBoxLayout;
    inhoud->setContentsMargins(20, 20, 20, 20);
    inhoud->setSpacing(10);
    // When no parts are asked for, m_heelWerk stays null and m_delen stays empty; toonDelen and
    // users of heelWerk() must allow for that.
    if (m_model->vraagtDelen()) {
        auto* vraag = new QVBoxLayout;
        vraag->setSpacing(6);
        vraag->addWidget(tekstlabel(u"Welke delen?"_s, Letters::callout(QFont::Medium), Palet::primair()));
        auto* keuzes = new QWidget;
        auto* kolom = new QVBoxLayout(keuzes);
        kolom->setContentsMargins(10, 10, 10, 10);
        kolom->setSpacing(5);
        m_heelWerk = new QCheckBox(Repertoirekiezermodel::heelWerktekst);
        m_heelWerk->setObjectName(u"heelwerk"_s);
        // `clicked` fires for the user's clicks but not for setChecked, so the update in toonDelen
        // does not come back here as a new choice.
        connect(m_heelWerk, &QCheckBox::clicked, m_model, [this](bool aan) {
            m_model->zetHeelWerk(aan);
            toonDelen();
        });
        kolom->addWidget(m_heelWerk);
        for (const Repertoirekiezerinvoer::Deel& deel : m_model->invoer().delen) {
            auto* vink = new QCheckBox(deel.naam);
            vink->setObjectName(u"deel:"_s + deel.deel);
            // The part name is copied into the handler, which runs long after the loop variable
            // has gone.
            connect(vink, &QCheckBox::clicked, m_model, [this, d = deel.deel](bool aan) {
                m_model->zetDeel(d, aan);
                toonDelen();
            });
            kolom->addWidget(vink);
            // Appended in the order of the input's parts; toonDelen pairs box and part by index.
            m_delen.append(vink);
        }
        kolom->addStretch(1);
        QScrollArea* rol = vakrol(keuzes);
        // Replaces the as-needed policy set in vakrol, so the bar shows even when the few parts
        // fit the fixed height.
        rol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        auto* vak = new Vak(rol);
        vak->setObjectName(u"delen"_s);
        vak->setFixedHeight(130);
        vraag->addWidget(vak);
        inhoud->addLayout(vraag);
        toonDelen();
    }
    m_zoek = new Zoekpil(Repertoirekiezermodel::zoekprompt, false, false);
    m_zoek->setObjectName(u"zoek"_s);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, &Repertoirekiezermodel::zetZoek);
    inhoud->addWidget(m_zoek);

    auto* lijst = new QWidget;
    lijst->setObjectName(u"lijst"_s);
    m_lijst = new QVBoxLayout(lijst);
    m_lijst->setContentsMargins(8, 8, 8, 8);
    m_lijst->setSpacing(0);
    inhoud->addWidget(new Vak(vakrol(lijst)), 1);
    lagen->addLayout(inhoud, 1);

    auto* annuleer = new Bladknop(u"Annuleer"_s);
    annuleer->setObjectName(u"annuleer"_s);
    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    lagen->addWidget(new Bladvoet({annuleer}, {}));

    // Connected once m_lijst exists, because toonLijst uses it unchecked. The call that follows
    // gives the first filling, without waiting for a change.
    connect(m_model, &Repertoirekiezermodel::gewijzigd, this, &Repertoirekiezer::toonLijst);
    toonLijst();
}

// Sets every box from the model, including the one just clicked. Ticking one box may change what
// the model says of the others, and a tick it did not take over is undone here.
void Repertoirekiezer::toonDelen() {
    if (m_heelWerk)
        m_heelWerk->setChecked(m_model->heelWerk());
    for (qsizetype i = 0; i < m_delen.size(); ++i)
        m_delen[i]->setChecked(m_model->isGekozen(m_model->invoer().delen[i].deel));
}

void Repertoirekiezer::toonLijst() {
    // Runs until the layout is empty, so the closing stretch goes too; that item has no widget.
    // Deleting a layout item does not delete its widget, hence the separate handling.
    while (QLayoutItem* item = m_lijst->takeAt(0)) {
        // Out of the tree at once, so that the old rows are gone before the event loop deletes them.
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    // A message does not end the method: any entries the model still gives are listed below it.
    if (const std::optional<QString> melding = m_model->melding()) {
        QLabel* label = tekstlabel(*melding, Letters::body(), Palet::secundair(), true);
        label->setObjectName(u"melding"_s);
        label->setContentsMargins(8, 6, 8, 6);
        m_lijst->addWidget(label);
    }
    const auto sectie = [this](const QString& kop, const QList<Repertoirekiezermodel::Doel>& doelen,
                               bool groep) {
        // An empty group gets no heading either.
        if (doelen.isEmpty())
            return;
        QLabel* label = tekstlabel(kop, Letters::caption(QFont::DemiBold), Palet::secundair());
        label->setObjectName(u"sectie:"_s + kop);
        label->setContentsMargins(8, 8, 8, 4);
        m_lijst->addWidget(label);
        const QIcon icoon = Iconen::icoon(groep ? u"person.3" : u"person", Palet::accent());
        for (const Repertoirekiezermodel::Doel& doel : doelen) {
            auto* knop = new QPushButton(icoon, doel.naam);
            // The prefix keeps the names apart should a pupil and a group lesson share an id.
            knop->setObjectName((groep ? u"groep:"_s : u"leerling:"_s) + doel.id);
            knop->setFlat(true);
            knop->setCursor(Qt::PointingHandCursor);
            knop->setStyleSheet(
                u"QPushButton { text-align: left; padding: 3px 8px; border: none; }"
                u"QPushButton:hover { background: palette(midlight); border-radius: 6px; }"_s);
            connect(knop, &QPushButton::clicked, this, [this, id = doel.id, groep] {
                // The model receives the choice before the dialog is accepted, so whoever reacts
                // to the acceptance finds it already passed on.
                m_model->kies(id, groep);
                accept();
            });
            m_lijst->addWidget(knop);
        }
    };
    sectie(u"Leerlingen"_s, m_model->leerlingen(), false);
    sectie(u"Groepslessen"_s, m_model->groepen(), true);
    // Takes up the spare height, so that a short list stays at the top instead of spreading out.
    m_lijst->addStretch(1);
}

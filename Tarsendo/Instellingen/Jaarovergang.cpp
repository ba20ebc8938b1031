/*
 * Draws the transition sheet in two states: the groups with their ticks while choosing, and a
 * result card once the model is done. Ticks and presses go straight to the model, whose change
 * signal queues one refresh that reads everything back from it. That refresh rebuilds the rows
 * when pupils or texts differ and otherwise updates ticks, counts and buttons in place. The lookup
 * of checkboxes, the first group's title and its pill belong to the rows last built, so a rebuild
 * empties them before filling them again.
 */
#include "Tarsendo/Instellingen/Jaarovergang.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

void achtergrond(QWidget* w) {
    // A child widget does not paint its own Window colour unless it fills its background, so the
    // palette alone would change nothing.
    w->setAutoFillBackground(true);
    QPalette palet = w->palette();
    palet.setColor(QPalette::Window, Palet::achtergrond());
    w->setPalette(palet);
}

// The groups as they were built: ticks do not count.
QList<JaarovergangModel::Groep> zonderVinkjes(QList<JaarovergangModel::Groep> groepen) {
    for (JaarovergangModel::Groep& groep : groepen) {
        // The title of this group holds the number of ticks, as in "3 van 5", so it has to go as
        // well or one tick would look like a new group. The other titles count rows and stay in
        // the comparison.
        if (groep.soort == JaarovergangModel::Soort::gaanMee)
            groep.titel.clear();
        for (JaarovergangModel::Rij& rij : groep.rijen)
            rij.aangevinkt = false;
    }
    return groepen;
}

// A symbol before a text that wraps.
QWidget* symboolregel(const QString& symbool, const QString& tekst, const QFont& letters, const QColor& kleur,
                      qreal pixelverhouding) {
    auto* regel = new QWidget;
    auto* lagen = new QHBoxLayout(regel);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(6);
    auto* beeld = new QLabel;
    // The symbol is as high as one line of text, so aligned to the top it sits beside the first
    // line when the text wraps.
    const int maat = QFontMetrics(letters).height();
    beeld->setPixmap(Iconen::beeld(symbool, kleur, maat, pixelverhouding));
    beeld->setFixedSize(maat, maat);
    lagen->addWidget(beeld, 0, Qt::AlignTop);
    lagen->addWidget(tekstlabel(tekst, letters, kleur, true), 1);
    return regel;
}

} // namespace

Jaarovergang::Jaarovergang(Administratie& administratie, QWidget* ouder)
    : QDialog(ouder), m_model(new JaarovergangModel(administratie, this)) {
    setObjectName(u"jaarovergang"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_model->titel());
    achtergrond(this);
    Platform::vasteBladmaat(this, 540, hoogte(Platform::beschikbareBladhoogte()));

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    // The header.
    auto* kop = new QVBoxLayout;
    kop->setContentsMargins(22, 18, 22, 10);
    kop->setSpacing(5);
    m_titel = tekstlabel(m_model->titel(), Letters::systeem(19), Palet::primair());
    m_titel->setObjectName(u"titel"_s);
    kop->addWidget(m_titel);
    kop->addWidget(tekstlabel(JaarovergangModel::uitleg, Letters::callout(), Palet::secundair(), true));
    lagen->addLayout(kop);

    // The groups, while choosing.
    m_schuif = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    achtergrond(inhoud);
    m_groepslagen = new QVBoxLayout(inhoud);
    m_groepslagen->setContentsMargins(22, 6, 22, 22);
    m_groepslagen->setSpacing(0);
    // The stretch pushes the groups to the top. `bouwGroepen` inserts them at index 0, which keeps
    // the stretch last.
    m_groepslagen->addStretch(1);
    m_schuif->setWidget(inhoud);
    lagen->addWidget(m_schuif, 1);

    // The result, once enrolled.
    m_resultaatvlak = new QWidget;
    // It takes the same place and stretch as the scroll area. One of the two is visible at a time,
    // and `toonResultaat` swaps them for good.
    m_resultaatvlak->hide();
    auto* resultaatlagen = new QVBoxLayout(m_resultaatvlak);
    resultaatlagen->setContentsMargins(22, 6, 22, 22);
    resultaatlagen->setSpacing(0);
    lagen->addWidget(m_resultaatvlak, 1);

    // The footer.
    m_sluitknop = new Bladknop(m_model->sluittekst());
    m_sluitknop->setObjectName(u"sluit"_s);
    m_inschrijfknop = new Bladknop(m_model->knoptekst(), true);
    m_inschrijfknop->setObjectName(u"schrijfIn"_s);
    lagen->addWidget(new Bladvoet({m_sluitknop}, {m_inschrijfknop}));
    // Return enrols, only while the button is enabled and shown.
    Vraagkaart::standaardknop(this, m_inschrijfknop);

    // The same button cancels before enrolling and finishes after it, so the dialog's result tells
    // whoever opened it whether pupils were enrolled.
    connect(m_sluitknop, &QAbstractButton::clicked, this, [this] {
        if (m_model->klaar())
            accept();
        else
            reject();
    });
    connect(m_inschrijfknop, &QAbstractButton::clicked, m_model, &JaarovergangModel::schrijfIn);
    connect(m_model, &JaarovergangModel::gewijzigd, this, &Jaarovergang::planBijwerken);
    // The first fill is called directly, not queued, so the sheet has its rows before it is shown.
    werkBij();
}

int Jaarovergang::hoogte(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar, 400, 760);
}

// A tick changes the model from inside the checkbox's own signal: the sheet follows afterwards.
void Jaarovergang::planBijwerken() {
    // Several changes before the event loop runs again share one refresh.
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Jaarovergang::werkBij, Qt::QueuedConnection);
}

void Jaarovergang::werkBij() {
    // Cleared before the work starts, so a change reported during the refresh queues another one
    // and is not lost.
    m_gepland = false;
    const JaarovergangModel& m = *m_model;
    m_titel->setText(m.titel());
    setWindowTitle(m.titel());
    m_sluitknop->setText(m.sluittekst());
    // From here on the groups are left alone: they are hidden, and enrolling has moved the pupils
    // to another group.
    if (m.klaar()) {
        toonResultaat();
        return;
    }

    const QList<JaarovergangModel::Groep> groepen = m.groepen();
    // Names, transition texts, order and groups all count as shape. The check on `m_groepen` is
    // for a first call without any groups: the empty shape then equals the still empty
    // `m_gebouwd`, yet the container has to be made.
    if (const QList<JaarovergangModel::Groep> vorm = zonderVinkjes(groepen);
        !m_groepen || vorm != m_gebouwd) {
        bouwGroepen(groepen);
        m_gebouwd = vorm;
    }
    for (const JaarovergangModel::Groep& groep : groepen) {
        if (groep.soort != JaarovergangModel::Soort::gaanMee)
            continue;
        // The label exists here: the kind of a group is part of the compared shape, so a group
        // that goes along was built by `groep` before this line is reached.
        m_gaanMeeTitel->setText(groep.titel);
        for (const JaarovergangModel::Rij& rij : groep.rijen)
            if (QCheckBox* vink = m_vinkjes.value(rij.id); vink && vink->isChecked() != rij.aangevinkt) {
                // Without the blocker, setting the tick would fire `toggled` and send the model's
                // own state back to it as if the user had clicked.
                const QSignalBlocker stil(vink);
                vink->setChecked(rij.aangevinkt);
            }
    }
    // Without pupils that go along there is no first group, and so no pill.
    if (m_pil)
        m_pil->setText(m.piltekst());
    m_inschrijfknop->setText(m.knoptekst());
    m_inschrijfknop->setEnabled(m.kanInschrijven());
}

void Jaarovergang::bouwGroepen(const QList<JaarovergangModel::Groep>& groepen) {
    // The list keeps its place when a pupil moves group while the teacher scrolls.
    const int positie = m_schuif->verticalScrollBar()->value();
    // These point into the rows about to be replaced. `groep` and `rij` fill them again below, and
    // whatever has no new counterpart stays empty.
    m_vinkjes.clear();
    m_gaanMeeTitel = nullptr;
    m_pil = nullptr;

    auto* lijst = new QWidget;
    lijst->setObjectName(u"groepen"_s);
    auto* kolom = new QVBoxLayout(lijst);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(14);
    for (const JaarovergangModel::Groep& g : groepen)
        kolom->addWidget(groep(g));
    if (m_groepen) {
        m_groepslagen->removeWidget(m_groepen);
        // Deletion waits for the event loop, so the old list is hidden now to keep it from showing
        // beside the new one.
        m_groepen->hide();
        m_groepen->deleteLater();
    }
    m_groepen = lijst;
    m_groepslagen->insertWidget(0, lijst);
    // The layout is worked out at once and not at the next event, so the old scroll position is
    // set against the new rows.
    m_groepslagen->parentWidget()->layout()->activate();
    m_schuif->verticalScrollBar()->setValue(positie);
}

QWidget* Jaarovergang::groep(const JaarovergangModel::Groep& g) {
    auto* geheel = new QWidget;
    geheel->setObjectName(u"groep:"_s + QString::number(static_cast<int>(g.soort)));
    auto* kolom = new QVBoxLayout(geheel);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(6);
    Pilknop* pil = nullptr;
    // The group that goes along is the one with a pill and a title that changes. Both are
    // remembered, so that `werkBij` can update them without a rebuild.
    if (g.soort == JaarovergangModel::Soort::gaanMee) {
        pil = new Pilknop(m_model->piltekst(), {}, {.gevuld = true});
        pil->setObjectName(u"vinkAlles"_s);
        connect(pil, &QAbstractButton::clicked, m_model, &JaarovergangModel::wisselAlles);
        m_pil = pil;
    }
    auto* kop = new Kaartkop(g.titel, g.symbool, pil);
    if (pil)
        m_gaanMeeTitel = kop->titel();
    kolom->addWidget(kop);

    auto* rijen = new QVBoxLayout;
    rijen->setContentsMargins(0, 0, 0, 0);
    rijen->setSpacing(0);
    for (qsizetype i = 0; i < g.rijen.size(); ++i) {
        // Lines go between rows and not above the first: three rows get two lines.
        if (i > 0)
            rijen->addWidget(new Balklijn);
        rijen->addWidget(rij(g, g.rijen.at(i)));
    }
    kolom->addLayout(rijen);
    return geheel;
}

QWidget* Jaarovergang::rij(const JaarovergangModel::Groep& g, const JaarovergangModel::Rij& r) {
    const bool gaatMee = g.soort == JaarovergangModel::Soort::gaanMee;
    auto* geheel = new QWidget;
    geheel->setObjectName(u"rij:"_s + r.id);
    auto* lagen = new QHBoxLayout(geheel);
    lagen->setContentsMargins(0, 7, 0, 7);
    lagen->setSpacing(12);
    if (gaatMee) {
        // A name is shown as typed: an "&" is no shortcut.
        auto* vink = new QCheckBox(QString(r.naam).replace(u'&', u"&&"_s));
        // Set before the signal is connected, so building a row does not report a tick to the
        // model.
        vink->setChecked(r.aangevinkt);
        // The id is captured by value because `r` refers to a list that is gone after the refresh,
        // while the checkbox lives on.
        connect(vink, &QCheckBox::toggled, m_model, [this, id = r.id](bool aan) { m_model->vink(id, aan); });
        m_vinkjes.insert(r.id, vink);
        lagen->addWidget(vink);
    } else {
        QLabel* naam = tekstlabel(r.naam, Letters::body(), Palet::primair());
        // Plain text keeps a name that contains something like "<b>" from being read as markup.
        naam->setTextFormat(Qt::PlainText);
        lagen->addWidget(naam);
    }
    lagen->addSpacing(8);
    lagen->addStretch(1);
    // A pupil with many subjects gets its text over several lines, not a wider sheet.
    const QFont letters = Letters::stijl(Letters::Stijl::caption, QFont::Normal, true);
    // Wrapping depends on the width of the text in this font: 240 pixels stays on one line, 420
    // wraps.
    QLabel* rechts = tekstlabel(r.rechts, letters, gaatMee ? Palet::secundair() : Palet::tertiair(),
                                QFontMetrics(letters).horizontalAdvance(r.rechts) > 300);
    rechts->setObjectName(u"overgang"_s);
    rechts->setTextFormat(Qt::PlainText);
    rechts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lagen->addWidget(rechts);
    return geheel;
}

void Jaarovergang::toonResultaat() {
    // The administration can still report changes after enrolling, and each one leads back here.
    // The card is built once and keeps the texts it got then.
    if (m_resultaat)
        return;
    m_schuif->hide();
    // Hiding the button also takes the enrolling action away from the Return key.
    m_inschrijfknop->hide();

    auto* kaart = Blokkaart::metKolom(8);
    kaart->setObjectName(u"resultaat"_s);
    kaart->kolom()->addWidget(symboolregel(u"checkmark.circle"_s, m_model->resultaattitel(), Letters::body(),
                                           Palet::groen(), devicePixelRatioF()));
    kaart->kolom()->addWidget(
        tekstlabel(m_model->resultaattekst(), Letters::callout(), Palet::secundair(), true));
    kaart->kolom()->addWidget(symboolregel(u"sparkles"_s, JaarovergangModel::lesmomententip,
                                           Letters::callout(), Palet::secundair(), devicePixelRatioF()));
    m_resultaat = kaart;
    m_resultaatvlak->layout()->addWidget(kaart);
    // The cast holds because the constructor gave this widget a `QVBoxLayout`. The stretch keeps
    // the card at the top.
    static_cast<QVBoxLayout*>(m_resultaatvlak->layout())->addStretch(1);
    m_resultaatvlak->show();
}

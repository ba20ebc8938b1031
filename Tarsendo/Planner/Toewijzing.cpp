/*
 * Lays out the planning sheet as a header, a step bar, two stacked pages and a footer, and keeps
 * it in step with one ToewijzingModel. Clicks, typing and drags go to the model; its change signal
 * plans a queued werkBij(), which reads the model back into the widgets. The sheets over this one
 * follow the model too: state set there opens them, clearing it closes them, and a sheet closed by
 * the user resets that state. The model must exist before the build methods run, because they read
 * it.
 */
#include "Tarsendo/Planner/Toewijzing.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Leerlingen/Lesmomentbladen.h"
#include "Tarsendo/Lesmomenten/Lesmomentkiezer.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Planner/Leerlingmomentrij.h"
#include "Tarsendo/Planner/Urenpaletbeeld.h"
#include "Tarsendo/Planner/Voorstelstap.h"

#include <QEnterEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using Stap = ToewijzingModel::Stap;
using Leerlingfilter = ToewijzingModel::Leerlingfilter;

namespace {

// Ends the object name of a step button, as in "stap:voorstel".
QString stapnaam(Stap stap) {
    return stap == Stap::lesmomenten ? u"lesmomenten"_s : u"voorstel"_s;
}

// Closes a sheet the model no longer wants, without telling the model of it.
void sluitStil(QPointer<QDialog>& blad, QObject* ontvanger) {
    if (!blad)
        return;
    QDialog* weg = blad;
    blad = nullptr;
    // The pointer is cleared and the connection cut before close(), because closing emits
    // finished, and its handler would reset state in the model that may already belong to the next
    // sheet.
    QObject::disconnect(weg, nullptr, ontvanger, nullptr);
    weg->close();
}

} // namespace

// A step of the step bar: its number in a circle and its title; the current step on a capsule.
class Toewijzing::Stapknop : public QWidget {
public:
    Stapknop(ToewijzingModel& model, Stap stap) : m_model(model), m_stap(stap) {
        setObjectName(u"stap:"_s + stapnaam(stap));
        setCursor(Qt::PointingHandCursor);
        // Has Qt repaint the button when the pointer enters or leaves.
        setAttribute(Qt::WA_Hover);
    }

    bool huidig() const { return m_model.stap() == m_stap; }

    QSize sizeHint() const override {
        const QFontMetrics maten(Letters::callout(QFont::DemiBold));
        // The sum follows paintEvent(): 12 before the circle, 20 for it, 7 to the title and 14
        // behind. A title of 90 gives 143. It is measured in the heavier letters of the current
        // step, so the button keeps its width when the step changes.
        return {12 + 20 + 7 + maten.horizontalAdvance(ToewijzingModel::staptitel(m_stap)) + 14, 30};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        // Half a point inwards, so that the line of 1 falls within the widget instead of being cut
        // off at its edge. At a height of 30 the capsule is 29 high with a radius of 14.5.
        const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal straal = capsule.height() / 2;
        if (huidig()) {
            schilder.setPen(QPen(Palet::randlijn(), 1));
            schilder.setBrush(Palet::kaartvlak());
            schilder.drawRoundedRect(capsule, straal, straal);
        } else if (m_model.aangewezenStap() == m_stap) {
            // The pointer's tint is for a step that is not the current one; that one already has
            // its capsule.
            QColor zweem = Palet::primair();
            zweem.setAlphaF(0.05f);
            schilder.setPen(Qt::NoPen);
            schilder.setBrush(zweem);
            schilder.drawRoundedRect(capsule, straal, straal);
        }
        // Centred in the height: (30 - 20) / 2 = 5 from the top.
        const QRectF cirkel(12, (height() - 20) / 2.0, 20, 20);
        schilder.setPen(Qt::NoPen);
        schilder.setBrush(huidig() ? Palet::accent() : Palet::randlijn());
        schilder.drawEllipse(cirkel);
        schilder.setFont(Letters::caption(QFont::Bold));
        schilder.setPen(huidig() ? QColor(Qt::white) : Palet::secundair());
        schilder.drawText(cirkel, Qt::AlignCenter, QString::number(ToewijzingModel::stapnummer(m_stap)));
        schilder.setFont(Letters::callout(huidig() ? QFont::DemiBold : QFont::Normal));
        schilder.setPen(huidig() ? Palet::primair() : Palet::secundair());
        schilder.drawText(QRectF(cirkel.right() + 7, 0, width() - cirkel.right() - 7, height()),
                          Qt::AlignVCenter | Qt::AlignLeft, ToewijzingModel::staptitel(m_stap));
    }
    // The pointed step is kept in the model, which paintEvent() asks for it, and not in the
    // button.
    void enterEvent(QEnterEvent*) override { m_model.wijsAan(m_stap); }
    void leaveEvent(QEvent*) override { m_model.verlaat(m_stap); }
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override {
        // A press that is dragged off the button and released elsewhere does not change the step.
        if (rect().contains(gebeurtenis->position().toPoint()))
            m_model.zetStap(m_stap);
    }

private:
    ToewijzingModel& m_model;
    Stap m_stap;
};

Toewijzing::Toewijzing(Administratie& administratie, Voorkeuren* voorkeuren,
                       std::function<void()> weekrooster, const Klok& klok, QWidget* ouder)
    : QDialog(ouder), m_administratie(administratie) {
    setObjectName(u"toewijzing"_s);
    setWindowModality(Qt::WindowModal);
    // Without given preferences the sheet works on a store in memory. It is held by a member, as
    // the model gets a reference to it.
    if (!voorkeuren) {
        m_eigenVoorkeuren = std::make_unique<Geheugenvoorkeuren>();
        voorkeuren = m_eigenVoorkeuren.get();
    }
    // The model closes the sheet through this callback, so that way also ends in finished.
    m_model = new ToewijzingModel(
        administratie, *voorkeuren, [this] { reject(); }, std::move(weekrooster), klok, this);
    setMinimumSize(980, 620);
    resize(1180, 760);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(bouwKop());
    lagen->addWidget(bouwStappen());
    lagen->addWidget(new Balklijn);
    m_inhoud = new QStackedWidget;
    // The order of the pages counts: werkBij() picks 0 for the lesson hours and 1 for the
    // proposal.
    m_inhoud->addWidget(bouwLeerlingen());
    m_voorstel = new Voorstelstap(m_administratie, *m_model);
    m_inhoud->addWidget(m_voorstel);
    lagen->addWidget(m_inhoud, 1);
    lagen->addWidget(new Balklijn);
    lagen->addWidget(bouwVoet());

    // Return presses the default button of the step.
    for (int toets : {Qt::Key_Return, Qt::Key_Enter}) {
        // Qt tells the main Return key from the Enter key of the keypad, so both get a shortcut.
        auto* sneltoets = new QShortcut(QKeySequence(toets), this);
        sneltoets->setContext(Qt::WidgetWithChildrenShortcut);
        connect(sneltoets, &QShortcut::activated, this, [this] {
            // Chosen when the key is pressed, as the step can have changed since the shortcut was
            // made.
            Bladknop* knop = m_model->stap() == Stap::lesmomenten ? m_verder : m_doorvoer;
            // The buttons follow the model a turn later. Return pressed right after a change of
            // step finds the new button still hidden and does nothing, so nothing is started that
            // is not yet on screen.
            if (knop->isEnabled() && knop->isVisible())
                knop->click();
        });
    }
    // However the sheet closes, the store goes back to the year it is to stay on.
    connect(this, &QDialog::finished, m_model, [m = m_model] { m->verdwijn(); });
    connect(m_model, &ToewijzingModel::gewijzigd, this, &Toewijzing::planBijwerken);
    // The first fill is direct; several widgets were built with empty texts, and no change has
    // been signalled for them.
    werkBij();
}

Toewijzing::~Toewijzing() {
    // The sheets over this one go with it, and tell its model nothing more.
    for (QPointer<QDialog>* blad : {&m_kiezer, &m_vraagblad, &m_mailblad, &m_antwoordblad})
        if (*blad)
            disconnect(*blad, nullptr, this, nullptr);
    // The question is kept in a pointer of another type than the sheets, hence apart from the
    // loop.
    if (m_doorvoervraag)
        disconnect(m_doorvoervraag, nullptr, this, nullptr);
    // A sheet deleted with its window never finished: the store still goes back, after the teardown.
    m_model->verdwijnNaAfbraak();
}

QWidget* Toewijzing::bouwKop() {
    auto* kop = new QWidget;
    kop->setObjectName(u"kop"_s);
    Palet::legVlak(kop, Palet::kaartvlak());
    auto* rooster = new QGridLayout(kop);
    rooster->setContentsMargins(0, 0, 0, 0);
    m_kop = new Bladkop(m_model->titel(), m_model->ondertitel());
    // Header and buttons share one grid cell, so the buttons take no width from the title; the one
    // added last lies on top.
    rooster->addWidget(m_kop, 0, 0);
    // The buttons stand over the trailing end of the header.
    auto* knoppen = new QWidget;
    auto* rij = new QHBoxLayout(knoppen);
    rij->setContentsMargins(0, 16, 18, 0);
    rij->setSpacing(8);
    m_vraagknop = new Pilknop(m_model->vraagknop(), u"paperplane"_s, {.gevuld = true});
    m_vraagknop->setObjectName(u"vraagknop"_s);
    rij->addWidget(m_vraagknop);
    m_mailknop = new Pilknop(ToewijzingModel::mailknop, u"envelope"_s, {.gevuld = true});
    m_mailknop->setObjectName(u"mailknop"_s);
    m_mailknop->setToolTip(ToewijzingModel::mailhulp);
    rij->addWidget(m_mailknop);
    rij->addWidget(new Sluitkruis([this] { reject(); }));
    rooster->addWidget(knoppen, 0, 0, Qt::AlignRight | Qt::AlignTop);
    // The click only sets state in the model. werkBladenBij() reads it and opens the sheet.
    connect(m_vraagknop, &QAbstractButton::clicked, m_model, [m = m_model] { m->zetOpvragen(true); });
    connect(m_mailknop, &QAbstractButton::clicked, m_model, [m = m_model] { m->zetRoostermailen(true); });
    return kop;
}

QWidget* Toewijzing::bouwStappen() {
    auto* balk = new QWidget;
    balk->setObjectName(u"stappen"_s);
    Palet::legVlak(balk, Palet::kaartvlak());
    auto* rooster = new QGridLayout(balk);
    rooster->setContentsMargins(18, 8, 18, 8);
    auto* midden = new QHBoxLayout;
    midden->setSpacing(6);
    midden->addStretch(1);
    // The order fills m_stappen as well: stapknop() and werkBij() count on the lesson hours at 0
    // and the proposal at 1.
    for (Stap stap : {Stap::lesmomenten, Stap::voorstel}) {
        if (stap == Stap::voorstel) {
            auto* pijl = new QLabel;
            pijl->setPixmap(Iconen::beeld(u"chevron.right"_s, Palet::tertiair(),
                                          QFontMetrics(Letters::caption()).ascent(), devicePixelRatioF()));
            midden->addWidget(pijl);
        }
        auto* knop = new Stapknop(*m_model, stap);
        m_stappen.append(knop);
        midden->addWidget(knop);
    }
    midden->addStretch(1);
    rooster->addLayout(midden, 0, 0);
    // In the same cell as the steps, so that the width of the filter does not push them off the
    // centre of the bar.
    m_academies = new Academiefilter(&m_administratie, m_model->academieId());
    rooster->addWidget(m_academies, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_academies, &Academiefilter::academieGekozen, m_model,
            [m = m_model](const std::optional<QString>& id) { m->zetAcademieId(id); });
    return balk;
}

QWidget* Toewijzing::bouwLeerlingen() {
    auto* stap = new QWidget;
    stap->setObjectName(u"lesmomenten"_s);
    auto* naast = new QHBoxLayout(stap);
    naast->setContentsMargins(0, 0, 0, 0);
    naast->setSpacing(0);

    // The pupils: search and filter above the rows.
    auto* kolom = new QWidget;
    kolom->setObjectName(u"leerlingen"_s);
    Palet::legVlak(kolom, Palet::kaartvlak());
    auto* stapel = new QVBoxLayout(kolom);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(0);
    auto* zoekrij = new QHBoxLayout;
    zoekrij->setContentsMargins(16, 10, 16, 10);
    zoekrij->setSpacing(8);
    m_zoek = new Zoekpil(ToewijzingModel::zoekprompt, false, false);
    m_zoek->setMaximumWidth(240);
    zoekrij->addWidget(m_zoek, 1);
    // The pill works with plain numbers: the enum goes in as int and is cast back when a choice is
    // made. Its choices are still empty here and come from werkBij().
    m_filter = new Filterpil(ToewijzingModel::filtertitel, int(m_model->leerlingfilter()),
                             int(Leerlingfilter::iedereen), {});
    zoekrij->addWidget(m_filter);
    zoekrij->addStretch(1);
    stapel->addLayout(zoekrij);
    stapel->addWidget(new Balklijn);
    m_lijstvlak = rolvlak();
    m_lijstvlak->setObjectName(u"lijst"_s);
    auto* rijen = new QWidget;
    Palet::legVlak(rijen, Palet::kaartvlak());
    m_rijen = new QVBoxLayout(rijen);
    m_rijen->setContentsMargins(0, 0, 0, 0);
    m_rijen->setSpacing(0);
    // Keeps a short list at the top; werkLijstBij() removes it with the rows and puts it back at
    // the end.
    m_rijen->addStretch(1);
    m_lijstvlak->setWidget(rijen);
    // eventFilter() needs the resizes of this area to lay the empty text over it again.
    m_lijstvlak->installEventFilter(this);
    stapel->addWidget(m_lijstvlak, 1);
    naast->addWidget(kolom, 1);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, [m = m_model](const QString& t) { m->zetZoek(t); });
    connect(m_filter, &Filterpil::selectieGekozen, m_model,
            [m = m_model](const QVariant& v) { m->zetLeerlingfilter(Leerlingfilter(v.toInt())); });

    // The palette, as wide as the teacher dragged it.
    auto* rol = rolvlak();
    m_palet = new Urenpaletbeeld(m_administratie, *m_model);
    Palet::legVlak(m_palet, Palet::tweedevlak());
    rol->setWidget(m_palet);
    Palet::legVlak(rol, Palet::tweedevlak());
    // The palette stands after the list, so its leading edge, between the two, is the one to drag.
    m_paletkolom =
        new VersleepbareKolom(rol, m_model->paletbreedte(), ToewijzingModel::kleinstePaletbreedte,
                              ToewijzingModel::grootstePaletbreedte, VersleepbareKolom::Rand::leading);
    m_paletkolom->setObjectName(u"paletkolom"_s);
    Palet::legVlak(m_paletkolom, Palet::tweedevlak());
    naast->addWidget(m_paletkolom);
    // The dragged width goes into the model, and werkBij() sets the column from there, so the two
    // stay equal.
    connect(m_paletkolom, &VersleepbareKolom::breedteGewijzigd, m_model,
            [m = m_model](double b) { m->zetPaletbreedte(b); });
    return stap;
}

QWidget* Toewijzing::bouwVoet() {
    auto* voet = new QWidget;
    voet->setObjectName(u"voet"_s);
    auto* rij = new QHBoxLayout(voet);
    rij->setContentsMargins(20, 10, 20, 10);
    rij->setSpacing(10);
    // Text, symbol and hint follow from the model's jaarknop() in werkBij().
    m_jaarknop = new Pilknop({}, {}, {.gevuld = true});
    m_jaarknop->setObjectName(u"jaarknop"_s);
    rij->addWidget(m_jaarknop);
    m_wiel = new Draaiwiel;
    m_wiel->setObjectName(u"laadt"_s);
    rij->addWidget(m_wiel);
    m_melding = tekstlabel({}, Letters::caption(), Palet::secundair());
    m_melding->setObjectName(u"melding"_s);
    rij->addWidget(m_melding);
    rij->addStretch(1);
    auto* bewaart = tekstlabel(ToewijzingModel::bewaartVanzelf,
                               Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair());
    bewaart->setObjectName(u"bewaartVanzelf"_s);
    rij->addWidget(bewaart);
    // The buttons of both steps are made here together. werkBij() shows back and carry out on the
    // proposal, and the way on at the lesson hours.
    m_terug = new Bladknop(ToewijzingModel::terugknop);
    m_terug->zetSymbool(u"chevron.left"_s);
    m_terug->setObjectName(u"terug"_s);
    m_terug->setToolTip(ToewijzingModel::terughulp);
    rij->addWidget(m_terug);
    m_doorvoer = new Bladknop(ToewijzingModel::doorvoerknop, true);
    m_doorvoer->setObjectName(u"doorvoeren"_s);
    rij->addWidget(m_doorvoer);
    m_verder = new Bladknop(ToewijzingModel::verderknop, true);
    m_verder->zetSymbool(u"chevron.right"_s);
    m_verder->zetSymboolAchter(true);
    m_verder->setObjectName(u"verder"_s);
    rij->addWidget(m_verder);
    connect(m_jaarknop, &QAbstractButton::clicked, m_model, [m = m_model] { m->wisselJaar(); });
    connect(m_terug, &QAbstractButton::clicked, m_model, [m = m_model] { m->zetStap(Stap::lesmomenten); });
    connect(m_verder, &QAbstractButton::clicked, m_model, [m = m_model] { m->zetStap(Stap::voorstel); });
    // Writes nothing yet: this raises the question, and its answer calls voerDoor().
    connect(m_doorvoer, &QAbstractButton::clicked, m_model, [m = m_model] { m->zetDoorvoeren(true); });
    return voet;
}

QWidget* Toewijzing::stapknop(Stap stap) const {
    // value() gives a null pointer while the step bar has not been built.
    return m_stappen.value(stap == Stap::lesmomenten ? 0 : 1);
}

QList<Leerlingmomentrij*> Toewijzing::rijen() const {
    QList<Leerlingmomentrij*> uit;
    // Walks the layout, so the rows come in the order shown. The stretch at the end has no widget
    // and falls out at the cast.
    for (int i = 0; i < m_rijen->count(); ++i)
        if (auto* rij = qobject_cast<Leerlingmomentrij*>(m_rijen->itemAt(i)->widget()))
            uit.append(rij);
    return uit;
}

Leerlingmomentrij* Toewijzing::rij(const QString& inschrijvingId) const {
    // Null for an enrolment without a row.
    return m_rijPerId.value(inschrijvingId);
}

void Toewijzing::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // A dialog gets this event again when it is hidden and shown once more; the model is started
    // the first time only.
    if (!m_getoond) {
        m_getoond = true;
        m_model->toon();
    }
}

bool Toewijzing::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == m_lijstvlak && gebeurtenis->type() == QEvent::Resize)
        Placeholder::legOver(m_leeg, m_model->lijsttekst(), m_lijstvlak);
    // The resize is passed on, so the area still lays itself out.
    return QDialog::eventFilter(object, gebeurtenis);
}

// A change may come from inside a drop or a click on this sheet: it follows afterwards, once.
void Toewijzing::planBijwerken() {
    // Three changes during one drop give one update: the first plans it, the other two return
    // here.
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Toewijzing::werkBij, Qt::QueuedConnection);
}

void Toewijzing::werkBij() {
    // Cleared before the work, so a change signalled during the update plans a new one instead of
    // being lost.
    m_gepland = false;
    const ToewijzingModel& m = *m_model;
    setWindowTitle(ingekort(m.titel()));
    zetTekst(m_kop->titel(), m.titel());
    if (m_kop->ondertitel())
        m_kop->ondertitel()->setText(m.ondertitel());
    m_vraagknop->setText(m.vraagknop());
    m_vraagknop->setToolTip(m.vraaghulp());
    m_vraagknop->setEnabled(m.kanOpvragen());
    m_vraagknop->updateGeometry();
    m_academies->zetAcademieId(m.academieId());
    for (Stapknop* knop : std::as_const(m_stappen)) {
        const Stap stap = knop == m_stappen.first() ? Stap::lesmomenten : Stap::voorstel;
        knop->setToolTip(m.staphulp(stap));
        knop->updateGeometry();
        knop->update();
    }
    m_inhoud->setCurrentIndex(m.stap() == Stap::lesmomenten ? 0 : 1);

    // Text typed by the user is in the model already and equals the field, which is then left
    // alone during typing.
    if (m_zoek->tekst() != m.zoek())
        m_zoek->zetTekst(m.zoek());
    QList<Keuze> keuzes;
    for (Leerlingfilter filter :
         {Leerlingfilter::iedereen, Leerlingfilter::zonderLesmomenten, Leerlingfilter::nakijken})
        keuzes.append({m.filtertekst(filter), int(filter)});
    // The captions come from the model and can change; equal ones are not set again.
    if (keuzes != m_filter->keuzes())
        m_filter->zetKeuzes(keuzes);
    m_filter->zetSelectie(int(m.leerlingfilter()));
    // The rows are left as they are while the proposal is shown. Returning to the first step
    // brings them up to date here.
    if (m.stap() == Stap::lesmomenten)
        werkLijstBij();
    m_paletkolom->zetBreedte(m.paletbreedte());

    const ToewijzingModel::Jaarknop jaar = m.jaarknop();
    m_jaarknop->setText(jaar.tekst);
    m_jaarknop->zetSymbool(jaar.symbool);
    m_jaarknop->setToolTip(jaar.hulp);
    m_jaarknop->setEnabled(jaar.aan);
    m_jaarknop->updateGeometry();
    m_wiel->setVisible(m.laadtJaar());
    // Without a message the label is emptied and also hidden, so it leaves no gap in the footer.
    zetTekst(m_melding, m.melding().value_or(QString()));
    m_melding->setVisible(m.melding().has_value());
    const bool voorstel = m.stap() == Stap::voorstel;
    m_terug->setVisible(voorstel);
    m_doorvoer->setVisible(voorstel);
    m_doorvoer->setEnabled(m.kanDoorvoeren());
    m_verder->setVisible(!voorstel);

    // Comes last, so a sheet opens over widgets that already show the new state.
    werkBladenBij();
}

void Toewijzing::werkLijstBij() {
    // Rows stay while their enrolment is listed; each gets the enrolment as it is stored now.
    const QList<Inschrijving> lijst = m_model->leerlingenlijst();
    const QList<Leerlingmomentrij*> getoond = rijen();
    // Compared by id and position. The same pupils in another order count as different and go
    // through the rebuild below.
    const bool zelfdeVolgorde =
        getoond.size() == lijst.size() &&
        std::ranges::equal(
            getoond, lijst, {}, [](const Leerlingmomentrij* r) { return r->model().inschrijving().id; },
            &Inschrijving::id);
    if (zelfdeVolgorde) {
        // The rows stay in place and get a new model, which spares the layout a rebuild for a
        // change in one pupil.
        for (qsizetype i = 0; i < lijst.size(); ++i)
            getoond.at(i)->zetModel(m_model->rij(lijst.at(i)));
        Placeholder::legOver(m_leeg, m_model->lijsttekst(), m_lijstvlak);
        return;
    }
    // The old rows move to `oud` and are taken out again when reused. From A, B, C to C, A, D the
    // rows of C and A are kept, D is made, and B remains in `oud` to be removed.
    QHash<QString, Leerlingmomentrij*> oud = std::exchange(m_rijPerId, {});
    // Deleting a layout item leaves its widget alive, so the rows can be added again in the new
    // order.
    while (QLayoutItem* item = m_rijen->takeAt(0))
        delete item;
    for (const Inschrijving& inschrijving : lijst) {
        Leerlingmomentrij* rij = oud.take(inschrijving.id);
        if (rij)
            rij->zetModel(m_model->rij(inschrijving));
        else
            rij = new Leerlingmomentrij(m_model->rij(inschrijving));
        m_rijen->addWidget(rij);
        m_rijPerId.insert(inschrijving.id, rij);
    }
    m_rijen->addStretch(1);
    for (Leerlingmomentrij* weg : std::as_const(oud)) {
        // Hidden at once, as the row is out of the layout but still a child of the list. Deletion
        // waits for the event loop, since the row may still be handling an event.
        weg->hide();
        weg->deleteLater();
    }
    Placeholder::legOver(m_leeg, m_model->lijsttekst(), m_lijstvlak);
}

void Toewijzing::werkBladenBij() {
    const ToewijzingModel& m = *m_model;
    // Guarded for the picker's callback below, which may outlive the model.
    QPointer<ToewijzingModel> model(m_model);

    // The availability picker of one pupil; its way to the week timetable is this sheet's.
    if (m_kiezer && m.kiezerVoor() != m_kiezerVoor)
        sluitStil(m_kiezer, this);
    // Going from pupil A to B does both in one pass: the picker of A was closed silently above,
    // and that of B opens here. Had A's finished been heard, it would have cleared the request for
    // B.
    if (m.kiezerVoor() && !m_kiezer) {
        m_kiezerVoor = *m.kiezerVoor();
        auto* kiezer = new Lesmomentkiezer(
            m_administratie, {m_kiezerVoor},
            [model] {
                if (model)
                    model->naarWeekrooster();
            },
            this);
        kiezer->setAttribute(Qt::WA_DeleteOnClose);
        m_kiezer = kiezer;
        connect(kiezer, &QDialog::finished, this, [this, kiezer] {
            // The pointer is cleared only if it still holds the picker that finished, not a later
            // one.
            if (m_kiezer == kiezer)
                m_kiezer = nullptr;
            m_model->zetKiezerVoor(std::nullopt);
        });
        kiezer->open();
    }

    // Keeps one sheet equal to one flag of the model: closes it silently when the flag is off,
    // leaves an open one alone, and otherwise makes it. `sluit` is the setter that turns the flag
    // off when the user closes the sheet.
    const auto volg = [this](QPointer<QDialog>& blad, bool open, const std::function<QDialog*()>& maak,
                             void (ToewijzingModel::*sluit)(bool)) {
        if (!open) {
            sluitStil(blad, this);
            return;
        }
        if (blad)
            return;
        blad = maak();
        // `blad` is captured by reference and must therefore be a member of this dialog, not a
        // local pointer. `geopend` remembers which sheet this connection belongs to.
        connect(blad, &QDialog::finished, this, [this, &blad, sluit, geopend = blad.data()] {
            if (blad == geopend)
                blad = nullptr;
            (m_model->*sluit)(false);
        });
    };
    // The request sheet starts on the store's own academy and year, not the planner's.
    volg(
        m_vraagblad, m.opvragen(),
        [this] { return Lesmomentbladen::vraagblad(m_administratie, {}, std::nullopt, this); },
        &ToewijzingModel::zetOpvragen);
    volg(
        m_mailblad, m.roostermailen(),
        [this] { return Lesmomentbladen::roostermailblad(m_administratie, this); },
        &ToewijzingModel::zetRoostermailen);

    // The review of one answer; another request replaces it.
    if (m_antwoordblad && m.nakijken() != m_antwoordVoor)
        sluitStil(m_antwoordblad, this);
    if (m.nakijken() && !m_antwoordblad) {
        // Remembered so that the next update can tell whether the model asks for another answer
        // than the open one.
        m_antwoordVoor = m.nakijken();
        QDialog* blad = Lesmomentbladen::antwoordblad(m_administratie, *m.nakijken(), this);
        m_antwoordblad = blad;
        connect(blad, &QDialog::finished, this, [this, blad] {
            if (m_antwoordblad == blad)
                m_antwoordblad = nullptr;
            m_model->zetNakijken(std::nullopt);
        });
    }

    // The question before the proposal is written into the enrolments.
    if (!m.doorvoeren() && m_doorvoervraag) {
        QMessageBox* weg = m_doorvoervraag;
        // Detached before closing, because its finished handler would otherwise take the closing
        // for an answer.
        m_doorvoervraag = nullptr;
        disconnect(weg, nullptr, this, nullptr);
        weg->close();
    }
    if (m.doorvoeren() && !m_doorvoervraag) {
        QMessageBox* vraag = Vraagvenster::maak(this, ToewijzingModel::doorvoertitel, m.doorvoertekst());
        vraag->setObjectName(u"doorvoervraag"_s);
        QPushButton* voerDoor =
            Vraagvenster::knop(vraag, ToewijzingModel::voerDoorKnop, QMessageBox::AcceptRole);
        QPushButton* annuleer =
            Vraagvenster::knop(vraag, ToewijzingModel::annuleerknop, QMessageBox::RejectRole);
        // Escape counts as the cancel button, so it ends in the branch that writes nothing.
        vraag->setEscapeButton(annuleer);
        m_doorvoervraag = vraag;
        connect(vraag, &QDialog::finished, this, [this, vraag, voerDoor] {
            if (m_doorvoervraag == vraag)
                m_doorvoervraag = nullptr;
            // The proposal is carried out for this one button; other ways of closing only withdraw
            // the question.
            if (vraag->clickedButton() == voerDoor)
                m_model->voerDoor();
            else
                m_model->zetDoorvoeren(false);
        });
        // open() returns at once and blocks the window only, so the answer comes through finished.
        vraag->open();
    }
}

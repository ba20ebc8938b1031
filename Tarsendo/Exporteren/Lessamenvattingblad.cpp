/*
 * Lays out the sheet once in the constructor and from then on only redraws it from its model. A
 * choice in a field goes to the model, the model emits gewijzigd, and werkBij copies the model's
 * state back into the widgets; no slot here changes a widget directly. Showing the sheet is what
 * starts the first choice and fetch. The sheet itself remembers the summary it last drew and which
 * message or save panel is open, so that repeated updates neither rebuild the cards nor open a
 * second window.
 */
#include "Tarsendo/Exporteren/Lessamenvattingblad.h"

#include "Tarsendo/Exporteren/Lessamenvattinginhoud.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Zoekkeuzelijst.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The model is made in the initializer list because the date fields below take their first values
// from it. As a child of the dialog it is deleted together with it.
Lessamenvattingblad::Lessamenvattingblad(Administratie& administratie, std::optional<QString> leerlingId,
                                         LessamenvattingbladModel::Opvrager opvrager, QWidget* ouder)
    : QDialog(ouder)
    , m_model(new LessamenvattingbladModel(administratie, std::move(leerlingId), std::move(opvrager), this)) {
    setObjectName(u"samenvattingblad"_s);
    setWindowTitle(u"Samenvatting"_s);
    Platform::vasteBladmaat(this, 640, std::nullopt);
    Platform::vastHoogtebereik(this, 520, bladhoogte(Platform::beschikbareBladhoogte(), 360, 860));
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(
        Sluitkruis::metKop(new Bladkop(u"Samenvatting"_s, u"Een leidraad om een evaluatie te schrijven"_s),
                           [this] { reject(); }));

    QScrollArea* schuif = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    Blokkaart* wie = Blokkaart::metKolom(6);
    wie->setObjectName(u"wieEnWanneer"_s);
    wie->kolom()->addWidget(new Kaartkop(u"Wie en wanneer"_s, u"person.text.rectangle"_s));
    // The picker starts without choices; werkBij fills it, also when the store changes while the
    // sheet is open.
    m_leerling = new Kiesveld(u"Leerling"_s, {}, {}, false, false, true);
    // A school can have thousands of pupils: more than a menu holds on the screen.
    m_leerling->zetZoekbaar(Zoekkeuzelijst::zoekLeerling, Zoekkeuzelijst::niemand);
    m_van = new Datumveld(m_model->van(), false);
    m_tot = new Datumveld(m_model->tot(), false);
    auto* rijen = new QVBoxLayout;
    rijen->setSpacing(0);
    rijen->addWidget(m_leerling);
    rijen->addWidget(new Formregel(u"Van"_s, m_van));
    rijen->addWidget(new Formregel(u"Tot en met"_s, m_tot));
    wie->kolom()->addLayout(rijen);
    m_zin = tekstlabel({}, Letters::callout(), Palet::secundair(), true);
    m_zin->setObjectName(u"lessenzin"_s);
    wie->kolom()->addWidget(m_zin);
    m_onvolledig =
        tekstlabel(LessamenvattingbladModel::onvolledig, Letters::caption(), Palet::oranje(), true);
    m_onvolledig->setObjectName(u"onvolledig"_s);
    wie->kolom()->addWidget(m_onvolledig);
    kolom->addWidget(wie);

    m_wacht = new QWidget;
    auto* wachtrij = new QVBoxLayout(m_wacht);
    wachtrij->setContentsMargins(30, 30, 30, 30);
    auto* balk = new QProgressBar;
    // A range of 0 to 0 turns the bar into a busy indicator, since the fetch reports no progress.
    balk->setRange(0, 0);
    balk->setTextVisible(false);
    balk->setMaximumWidth(160);
    wachtrij->addWidget(balk, 0, Qt::AlignHCenter);
    kolom->addWidget(m_wacht);
    // An empty slot between the waiting bar and the stretch. werkBij places the summary's cards
    // here; the stretch below it takes up the spare height, so short content stays at the top.
    m_plaats = new QVBoxLayout;
    m_plaats->setContentsMargins(0, 0, 0, 0);
    kolom->addLayout(m_plaats);
    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif, 1);

    QLabel* niets = tekstlabel(u"Niets hiervan wordt bewaard."_s,
                               Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
    m_exporteer = new Bladknop(u"Exporteer als PDF…"_s, true);
    m_exporteer->setObjectName(u"exporteer"_s);
    lagen->addWidget(new Bladvoet({niets}, {m_exporteer}));
    Vraagkaart::standaardknop(this, m_exporteer);

    connect(m_leerling, &Kiesveld::gekozen, m_model,
            [this](const QVariant& w) { m_model->zetGekozen(w.toString()); });
    connect(m_van, &Datumveld::waardeGewijzigd, m_model, &LessamenvattingbladModel::zetVan);
    connect(m_tot, &Datumveld::waardeGewijzigd, m_model, &LessamenvattingbladModel::zetTot);
    connect(m_exporteer, &QAbstractButton::clicked, m_model, &LessamenvattingbladModel::exporteer);
    connect(m_model, &LessamenvattingbladModel::gewijzigd, this, &Lessamenvattingblad::werkBij);
    // The model has not signalled anything yet, so the first fill is called by hand. Without a
    // summary it shows the bar, hides both sentences and disables the export button.
    werkBij();
}

// Runs on every show, not just the first. The model's verschijn returns early once a pupil is
// chosen, so hiding and showing the sheet keeps the choice and the period.
void Lessamenvattingblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    m_model->verschijn();
}

// Runs after every change in the model and must therefore be repeatable. If a field reports a
// value that is written here, the model's setter finds it equal to its own and returns, which
// stops the update from going round in circles.
void Lessamenvattingblad::werkBij() {
    const LessamenvattingbladModel& m = *m_model;
    QList<Keuze> keuzes;
    for (const Leerling& leerling : m.aangebodenLeerlingen())
        keuzes.append({leerling.weergavenaam(), leerling.id});
    m_leerling->zetKeuzes(keuzes);
    m_leerling->zetSelectie(m.gekozen());
    m_van->zetWaarde(m.van());
    m_tot->zetWaarde(m.tot());
    m_zin->setText(m.lessenzin());
    m_zin->setVisible(m.samenvatting().has_value());
    m_onvolledig->setVisible(m.samenvatting() && !m.volledig());
    // The model is busy only until its first summary. During a later fetch the bar stays hidden
    // and the previous cards remain in view.
    m_wacht->setVisible(m.bezig());
    m_exporteer->setEnabled(!m.bezig());
    // A new card list only for a new summary, so that a scroll position survives other changes.
    if (m.samenvatting() != m_inhoudVan) {
        // The copy is kept for the comparison on the next update. Deleting the old widget also
        // takes it out of the layout, and on the first round the pointer is null, which delete
        // accepts.
        m_inhoudVan = m.samenvatting();
        delete m_inhoud;
        m_inhoud = m_inhoudVan ? new Lessamenvattinginhoud(*m_inhoudVan) : nullptr;
        if (m_inhoud)
            m_plaats->addWidget(m_inhoud);
    }

    // The message box deletes itself on closing, which resets the QPointer; until then further
    // updates leave it alone. On finished the model's message is wiped, otherwise the next update
    // would open the box again.
    if (!m_melding && m.melding()) {
        m_melding = new QMessageBox(QMessageBox::NoIcon, *m.melding(), {}, QMessageBox::NoButton, this);
        // The format is set before the text is given once more, so that characters such as < in a
        // message are shown as they are.
        m_melding->setTextFormat(Qt::PlainText);
        m_melding->setText(*m.melding());
        m_melding->addButton(u"Oké"_s, QMessageBox::RejectRole);
        m_melding->setAttribute(Qt::WA_DeleteOnClose);
        m_melding->setWindowModality(Qt::WindowModal);
        connect(m_melding, &QDialog::finished, m_model, &LessamenvattingbladModel::wisMelding);
        // Unlike exec, open returns at once, so the rest of the update still runs.
        m_melding->open();
    }
    // Both conditions are needed: the printout stays in the model while the panel is open, and any
    // update in between would otherwise open another. The answer, with or without a path, goes to
    // bewaarAfdruk, which clears the printout.
    if (!m_bewaarpaneel && m.afdruk()) {
        m_bewaarpaneel = Bestandsvenster::openBewaarvraag(
            this, u"Bewaren"_s, m.afdruknaam(), u"PDF"_s, u"pdf"_s, m_model,
            [this](const std::optional<QString>& pad) { m_model->bewaarAfdruk(pad); });
    }
}

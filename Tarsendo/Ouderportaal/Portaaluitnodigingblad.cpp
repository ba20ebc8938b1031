/*
 * Shows the invitation mail with a tick per address and starts the sending through a
 * PortaaluitnodigingbladModel. The two static functions choose the recipients, one pupil or an
 * academy, and share a single constructor. Showing the sheet calls the model's begin; ticks and
 * the toggle go to the model, whose gewijzigd signal queues werkBij to refresh rows, count,
 * preview and button. The sheet does not close itself on sending: the model was given a callback
 * for that, which accepts the dialog.
 */
#include "Tarsendo/Ouderportaal/Portaaluitnodigingblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lesmail/Mailvoorbeeldvak.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

// Sets up the model first, since the heading, footnote, button text and warning below are read
// from it while the layout is built. What changes later is filled in by werkBij.
Portaaluitnodigingblad::Portaaluitnodigingblad(Administratie& administratie, std::optional<Leerling> leerling,
                                               std::optional<QString> academieId,
                                               PortaaluitnodigingbladModel::Uitgenodigd uitgenodigd,
                                               bool boven, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"portaaluitnodigingblad"_s);
    setWindowTitle(PortaaluitnodigingbladModel::titel);
    Platform::vasteBladmaat(this, breedte(boven), std::nullopt);
    Platform::vastHoogtebereik(this, vloer(boven), dak(Platform::beschikbareBladhoogte(), boven));
    Palet::legPapier(this);
    // The callback captures this without a guard. The model is a child of the dialog and is
    // destroyed along with it, so it must not be given a parent that outlives the sheet.
    m_model = new PortaaluitnodigingbladModel(
        administratie, std::move(leerling), std::move(academieId), std::move(uitgenodigd),
        [this] { accept(); }, this);
    PortaaluitnodigingbladModel* model = m_model;

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    m_kop = new Bladkop(PortaaluitnodigingbladModel::titel, model->ondertitel());
    lagen->addWidget(Sluitkruis::metKop(m_kop, [this] { reject(); }));

    QScrollArea* schuif = rolvlak(Qt::ScrollBarAsNeeded);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    // To whom.
    Blokkaart* naar = Blokkaart::metKolom(8);
    naar->setObjectName(u"naar"_s);
    auto* kopzijde = new QWidget;
    auto* koprij = new QHBoxLayout(kopzijde);
    koprij->setContentsMargins(0, 0, 0, 0);
    koprij->setSpacing(10);
    m_alles = new Pilknop(u"Iedereen"_s, {}, {true, false, false});
    m_alles->setObjectName(u"alles"_s);
    connect(m_alles, &QAbstractButton::clicked, model, &PortaaluitnodigingbladModel::allesknop);
    koprij->addWidget(m_alles);
    m_telling = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    koprij->addWidget(m_telling);
    naar->kolom()->addWidget(new Kaartkop(u"Naar"_s, u"person.2"_s, kopzijde));
    // One row per address, however many a school's pupils have; the list scrolls within the column.
    m_lijst = new Keuzerijlijst(Keuzerijlijst::Soort::tabel);
    m_lijst->setObjectName(u"adressen"_s);
    m_lijst->setFocusPolicy(Qt::StrongFocus);
    m_lijst->zetHoogstens(lijsthoogte);
    Palet::legVlak(m_lijst->viewport(), Palet::kaartvlak());
    // Each row has one tick and the row's id is the address itself, so the first argument is
    // enough and the contact id is ignored.
    connect(m_lijst, &Keuzerijlijst::omgezet, model,
            [model](const QString& adres, const QString&, bool aan) { model->zetGekozen(adres, aan); });
    // Widened into the card's margin, as the rows of a simple list are.
    auto* rand = new QHBoxLayout;
    rand->setContentsMargins(-11, 0, -11, 0);
    rand->addWidget(m_lijst);
    naar->kolom()->addLayout(rand);
    // The footnote's text is set once here; afterwards only its visibility changes, depending on
    // whether there are addresses.
    m_voetnoot = tekstlabel(model->voetnoot(), Letters::caption(), Palet::tertiair(), true);
    m_voetnoot->setObjectName(u"voetnoot"_s);
    naar->kolom()->addWidget(m_voetnoot);
    m_leeg = tekstlabel(PortaaluitnodigingbladModel::geenAdres, Letters::callout(), Palet::tertiair(), true);
    m_leeg->setObjectName(u"geenAdres"_s);
    naar->kolom()->addWidget(m_leeg);
    kolom->addWidget(naar);

    // How it leaves.
    Blokkaart* deur = Blokkaart::metKolom(10);
    deur->setObjectName(u"deur"_s);
    deur->kolom()->addWidget(new Kaartkop(u"Zo gaat ze de deur uit"_s, u"paperplane"_s));
    auto* vak = new Mailvoorbeeldvak(Mailvoorbeeldvak::Hoeken::rond, true);
    // The preview box supplies these two labels. They are kept so that werkBij can rewrite the
    // subject and body without rebuilding the box.
    m_onderwerp = vak->onderwerp();
    m_tekst = vak->tekst();
    deur->kolom()->addWidget(vak);
    kolom->addWidget(deur);
    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif, 1);

    m_verstuur = new Pilknop(model->knoptekst(), u"paperplane"_s, {true, false, true});
    m_verstuur->setObjectName(u"verstuur"_s);
    connect(m_verstuur, &QAbstractButton::clicked, model, [model] { model->verstuur(); });
    // Beside the button, in view however far the body scrolls.
    QList<QWidget*> links;
    // Without a warning the list stays empty and the footer holds just the button.
    if (const std::optional<QString> waarschuwing = model->linkregel()) {
        QLabel* regel = tekstlabel(*waarschuwing, Letters::caption(), Palet::oranje(), true);
        regel->setObjectName(u"linkregel"_s);
        links.append(regel);
    }
    lagen->addWidget(new Bladvoet(links, {m_verstuur}));

    // Connected before the direct werkBij call, which gives the sheet its content before it is
    // first shown.
    connect(model, &PortaaluitnodigingbladModel::gewijzigd, this, &Portaaluitnodigingblad::planBijwerken);
    werkBij();
}

// Passes the pupil and no academy. The callback is moved on to the model by way of the
// constructor.
QDialog* Portaaluitnodigingblad::open(Administratie& administratie, const Leerling& leerling,
                                      PortaaluitnodigingbladModel::Uitgenodigd uitgenodigd, QWidget* ouder) {
    auto* blad = new Portaaluitnodigingblad(administratie, leerling, std::nullopt, std::move(uitgenodigd),
                                            false, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->QDialog::open();
    return blad;
}

// Passes no pupil and an empty callback, so nobody is told here which addresses were invited.
QDialog* Portaaluitnodigingblad::openVoorAcademie(Administratie& administratie,
                                                  std::optional<QString> academieId, bool boven,
                                                  QWidget* ouder) {
    auto* blad =
        new Portaaluitnodigingblad(administratie, std::nullopt, std::move(academieId), {}, boven, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // Named in full because this class has a static open of its own, which hides the one from
    // QDialog.
    blad->QDialog::open();
    return blad;
}

// Worked through: 900 available gives 760, or 800 over another sheet; 200 gives 360 and no value
// gives 680, both ways.
int Portaaluitnodigingblad::dak(std::optional<int> beschikbaar, bool boven) {
    return std::clamp(beschikbaar.value_or(680), 360, boven ? 800 : 760);
}

void Portaaluitnodigingblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // Called on showing and not from the constructor, so a sheet that is built but never shown
    // does not begin. Every show event passes through here.
    m_model->begin();
}

void Portaaluitnodigingblad::keyPressEvent(QKeyEvent* gebeurtenis) {
    // "Verstuur" ("Zet in het postvak") is the sheet's default action.
    if ((gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) &&
        gebeurtenis->modifiers() == Qt::NoModifier) {
        // Goes through the button, so Return does just what a mouse click does and respects the
        // same enabled state that werkBij sets.
        if (m_verstuur->isEnabled())
            m_verstuur->click();
        // Also reached when the button is disabled: the key is then swallowed and does not go on
        // to QDialog.
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}

// A tick changes the model from inside the checkbox's own signal: the rows follow afterwards.
void Portaaluitnodigingblad::planBijwerken() {
    // One refresh is enough for a burst of signals: if a toggle reports ten changes in a row, the
    // first queues werkBij and nine stop here.
    if (m_gepland)
        return;
    m_gepland = true;
    // Qt drops the queued call if the sheet has been deleted by then, for instance because it
    // closed after sending.
    QMetaObject::invokeMethod(this, &Portaaluitnodigingblad::werkBij, Qt::QueuedConnection);
}

// Reads everything from the model again and keeps no state of its own between calls, so it can run
// at any time after the constructor has made the widgets.
void Portaaluitnodigingblad::werkBij() {
    // Reset first, so that a signal raised while refreshing schedules another round.
    m_gepland = false;
    PortaaluitnodigingbladModel* model = m_model;
    // The heading can be without a subtitle label, hence the check before writing to it.
    if (QLabel* onder = m_kop->ondertitel())
        zetTekst(onder, model->ondertitel());
    const QList<PortaaluitnodigingbladModel::Adresregel> regels = model->adresregels();
    m_alles->setVisible(model->toontAllesknop());
    m_alles->setText(model->allesknoptekst());
    m_telling->setText(model->telling());

    QList<Keuzerij> rijen;
    rijen.reserve(regels.size());
    for (const PortaaluitnodigingbladModel::Adresregel& regel : regels) {
        Keuzerij rij;
        // The address serves as id and as name. The id returns in omgezet and goes to zetGekozen,
        // so it has to stay the same text that isGekozen is asked about below.
        rij.id = regel.adres;
        rij.naam = regel.adres;
        rij.onder = model->regeltekst(regel);
        rij.vinkjes = {Keuzerij::Vinkje::van(regel.adres, {}, model->isGekozen(regel.adres), regel.adres)};
        rijen.append(std::move(rij));
    }
    // Only the rows that changed are drawn again.
    m_lijst->zet(std::move(rijen));
    // Either the list with its footnote is visible or the line saying there is no address, decided
    // by the same regels as the rows.
    m_lijst->setVisible(!regels.isEmpty());
    m_voetnoot->setVisible(!regels.isEmpty());
    m_leeg->setVisible(regels.isEmpty());

    // Made anew from the model at each refresh, so the preview follows a change instead of keeping
    // the mail as it was on opening.
    const Portaaluitnodiging uitnodiging = model->uitnodiging();
    zetTekst(m_onderwerp, uitnodiging.onderwerp());
    // Passes the largest possible value where the access sheet passes alineagrens for its empty
    // text, so in practice the mail's body meets no limit here.
    zetTekst(m_tekst, uitnodiging.tekst(), std::numeric_limits<qsizetype>::max());
    m_verstuur->setEnabled(model->kanVersturen());
}

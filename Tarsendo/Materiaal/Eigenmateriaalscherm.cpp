/*
 * Builds the own-material screen and keeps it in line with its model. Clicks, typing and drops
 * only call the model; its `gewijzigd` comes back to `volg`, which refreshes the header and
 * content and opens or closes each window to match the model's state. `opnemerGewijzigd` takes the
 * shorter way through `volgOpnemer`. The windows report their end to the model through `finished`,
 * and QPointers tell whether one is still there, so `volg` can run at any time without opening a
 * second copy.
 */
#include "Tarsendo/Materiaal/Eigenmateriaalscherm.h"

#include "Geluid/Geluidsopnemer.h"
#include "Geluid/Opnemer.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Bibliotheek/Deelbladen.h"
#include "Tarsendo/Bijlagen/Bijlageblad.h"
#include "Tarsendo/Bijlagen/Bijlagevensters.h"
#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"
#include "Tarsendo/Materiaal/Eigenmateriaallijst.h"
#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"
#include "Tarsendo/Materiaal/Eigenopnamebalk.h"
#include "Tarsendo/Materiaal/Materiaalmappenkolom.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Bestandsval.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Glasknop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Vraagknop.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Tekenen/Tekenblad.h"

#include <QDialog>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The frame over the content while files hover over the screen: 2 points of ink, 12 points in.
class Sleepkader : public QWidget {
public:
    explicit Sleepkader(QWidget* ouder) : QWidget(ouder) {
        // The frame lies over the list, so mouse events must pass through it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(u"sleepkader"_s);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Palet::accent(), 2));
        p.setBrush(Qt::NoBrush);
        // The pen is centred on its path: 13 points in, less half of the 2-point line, puts the
        // outer edge at 12.
        p.drawRoundedRect(QRectF(rect()).adjusted(13, 13, -13, -13), 12, 12);
    }
};

// The least width of the search field. `pasKopAan` counts with it too, so the header's sum stays
// right when it changes.
constexpr int zoekbreedte = 120;

// Images, PDF files and sound, with their subtypes.
QStringList keuzefilters() {
    // Several types can share a pattern, so each is added once. The result is one filter with the
    // sorted patterns between brackets, separated by spaces as QFileDialog expects, and one for
    // all files.
    QStringList patronen;
    for (const QMimeType& soort : QMimeDatabase().allMimeTypes()) {
        const QString naam = soort.name();
        if (naam.startsWith(u"image/"_s) || naam.startsWith(u"audio/"_s) ||
            soort.inherits(u"application/pdf"_s))
            for (const QString& patroon : soort.globPatterns())
                if (!patronen.contains(patroon))
                    patronen.append(patroon);
    }
    patronen.sort();
    return {u"Afbeeldingen, pdf's en geluid ("_s + patronen.join(u' ') + u')', u"Alle bestanden (*)"_s};
}

} // namespace

// The model comes first, because the folder column, recording bar and list take it by reference.
// The first `volg` comes last, because it touches nearly every widget made here.
Eigenmateriaalscherm::Eigenmateriaalscherm(Administratie& administratie, Opnamebalie* balie,
                                           Voorkeuren* voorkeuren, std::unique_ptr<Opnemer> opnemer,
                                           std::unique_ptr<Speler> speler, QWidget* ouder)
    : QWidget(ouder) {
    setObjectName(u"eigenmateriaalscherm"_s);
    if (!voorkeuren) {
        // Held by a member, so the preferences handed to the model live on after the constructor.
        m_eigenVoorkeuren = std::make_unique<Geheugenvoorkeuren>();
        voorkeuren = m_eigenVoorkeuren.get();
    }
    m_model = new EigenmateriaalschermModel(administratie,
                                            opnemer ? std::move(opnemer) : Geluidsopnemer::vanMicrofoon(),
                                            balie, *voorkeuren, std::move(speler), this);
    m_verwijdering = new Verwijderingsvraag(this);
    setAcceptDrops(true);
    Palet::legPapier(this);

    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);

    // The folder column and the list below both pass their deletions to the one `m_verwijdering`,
    // so the question is asked in one place.
    m_mappen =
        new Materiaalmappenkolom(*m_model, [this](Verwijdering v) { m_verwijdering->vraag(std::move(v)); });
    m_kolom =
        new VersleepbareKolom(m_mappen, m_model->mappenbreedte(), EigenmateriaalschermModel::kleinstebreedte,
                              EigenmateriaalschermModel::grootstebreedte, VersleepbareKolom::Rand::trailing);
    // A dragged width goes to the model, which also supplied the starting width above.
    connect(m_kolom, &VersleepbareKolom::breedteGewijzigd, m_model,
            &EigenmateriaalschermModel::zetMappenbreedte);
    rij->addWidget(m_kolom);

    auto* lijstkolom = new QWidget;
    auto* kolom = new QVBoxLayout(lijstkolom);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    rij->addWidget(lijstkolom, 1);

    auto* kop = new QWidget;
    kop->setObjectName(u"kop"_s);
    auto* koprij = new QHBoxLayout(kop);
    koprij->setContentsMargins(20, 12, 20, 12);
    koprij->setSpacing(10);
    // A folder's name can be long: it gives way before the buttons do.
    m_titel = new Afkaplabel;
    m_titel->setFont(Letters::stijl(Letters::Stijl::title3, QFont::DemiBold));
    m_titel->setTextFormat(Qt::PlainText);
    m_titel->setObjectName(u"titel"_s);
    koprij->addWidget(m_titel, 0);
    m_bezig = new Draaiwiel;
    m_bezig->setObjectName(u"bezig"_s);
    m_bezig->zetDoorsnede(14);
    koprij->addWidget(m_bezig);
    m_opnamebalk = new Eigenopnamebalk(*m_model);
    koprij->addWidget(m_opnamebalk);
    koprij->addStretch(1);
    m_zoek = new Zoekpil(u"Zoek op naam"_s, false, false);
    m_zoek->setObjectName(u"zoek"_s);
    m_zoek->setMaximumWidth(220);
    m_zoek->setMinimumWidth(zoekbreedte);
    // The field can grow from 120 to 220 points; width beyond that goes to the stretch before it.
    koprij->addWidget(m_zoek, 1);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, &EigenmateriaalschermModel::zetZoek);

    m_teken = new Glasknop(u"Teken…"_s, u"pencil.and.scribble"_s);
    m_teken->setObjectName(u"teken"_s);
    m_teken->setToolTip(u"Teken iets op een notenbalk of een wit blad"_s);
    connect(m_teken, &QAbstractButton::clicked, m_model, [this] { m_model->teken(); });
    m_voegToe = new Glasknop(u"Voeg toe…"_s, u"plus"_s);
    m_voegToe->setObjectName(u"voegToe"_s);
    m_voegToe->setToolTip(u"Kies een afbeelding, een pdf of een geluidsbestand. Slepen kan ook."_s);
    // Only sets the wish in the model; `toonBestandskeuze` opens the dialog when `volg` next runs.
    // The model is the context object, so the connection ends with it.
    connect(m_voegToe, &QAbstractButton::clicked, m_model, [this] { m_model->zetKiezen(true); });
    m_opname = new Glasknop(u"Neem op"_s, u"mic"_s);
    m_opname->setObjectName(u"opname"_s);
    // One button starts and stops: what a click does is asked of the model at that moment, not
    // taken from the label.
    connect(m_opname, &QAbstractButton::clicked, m_model, [this] {
        if (m_model->neemtOp())
            m_model->bewaarOpname();
        else
            m_model->neemOp();
    });
    koprij->addSpacing(6);
    koprij->addWidget(m_teken);
    koprij->addWidget(m_voegToe);
    koprij->addWidget(m_opname);
    kolom->addWidget(kop);
    kolom->addWidget(new Balklijn);

    // Ctrl+. stops only an own recording.
    m_stop = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Period), this);
    m_stop->setContext(Qt::WindowShortcut);
    connect(m_stop, &QShortcut::activated, m_model, [this] {
        if (m_model->neemtOp())
            m_model->bewaarOpname();
    });

    m_inhoud = new QStackedWidget;
    m_lijst =
        new Eigenmateriaallijst(*m_model, [this](Verwijdering v) { m_verwijdering->vraag(std::move(v)); });
    m_inhoud->addWidget(m_lijst);
    // A fixed page of the stack that holds the placeholder, so `toonInhoud` can replace the
    // placeholder without touching the pages.
    m_leegvlak = new QWidget;
    m_leegvlak->setObjectName(u"leegvlak"_s);
    new QVBoxLayout(m_leegvlak);
    m_leegvlak->layout()->setContentsMargins(0, 0, 0, 0);
    m_inhoud->addWidget(m_leegvlak);
    kolom->addWidget(m_inhoud, 1);
    // A child of the stack but not one of its pages: it floats over the current page. No layout
    // places it, so `toonInhoud` and `resizeEvent` set its geometry.
    m_kader = new Sleepkader(m_inhoud);
    m_kader->hide();

    connect(m_model, &EigenmateriaalschermModel::gewijzigd, this, &Eigenmateriaalscherm::volg);
    connect(m_model, &EigenmateriaalschermModel::opnemerGewijzigd, this, &Eigenmateriaalscherm::volgOpnemer);
    volg();
}

Eigenmateriaalscherm::~Eigenmateriaalscherm() {
    // The model saves a running recording as it goes; nothing here listens any more.
    m_model->disconnect(this);
}

// Every step compares the model with what is on screen, so calling this again without a change
// opens nothing twice.
void Eigenmateriaalscherm::volg() {
    m_titel->setText(m_model->titel());
    m_bezig->setVisible(m_model->bezig());
    m_voegToe->setEnabled(!m_model->bezig());
    // What the user types reaches the model through `zetZoek` and comes back here; only a text
    // that differs is written into the field.
    if (m_zoek->tekst() != m_model->zoek())
        m_zoek->zetTekst(m_model->zoek());
    toonInhoud();
    volgOpnemer();
    toonMapnaamvraag();
    toonMelding();
    toonNaamvraag();
    toonStukvensters();
    toonTekenblad();
    toonBestandskeuze();
}

void Eigenmateriaalscherm::volgOpnemer() {
    const bool neemtOp = m_model->neemtOp();
    m_opname->setText(neemtOp ? u"Stoppen"_s : u"Neem op"_s);
    m_opname->zetSymbool(neemtOp ? u"stop.fill"_s : u"mic"_s);
    m_opname->setToolTip(m_model->opnameknopuitleg());
    // While recording the button must stay usable whatever `kanOpnemen` says, or the recording
    // could not be stopped with it.
    m_opname->setEnabled(neemtOp || m_model->kanOpnemen());
    m_stop->setEnabled(neemtOp);
    // Text and symbol change the button's size, so the layout has to ask again, and the header is
    // measured only after that.
    m_opname->updateGeometry();
    pasKopAan();
}

// Chooses between full and short buttons by adding up what the header needs with full ones. With a
// title text of 80 points and buttons of 100, that is 186 fixed + 80 + 3 × 110 = 596: at 600
// points the texts stay, at 560 they go. A recording bar of 150 adds 160, so then 600 is too
// narrow as well.
void Eigenmateriaalscherm::pasKopAan() {
    // A narrow window, or one with the recording bar, shows the buttons by their symbols alone.
    const int ruimte = width() - m_kolom->width();
    const auto nodig = [this](bool kort) {
        // 40 for the side margins, 10 for each gap, 6 for the extra space before the buttons. The
        // title counts as wide as "Zonder map", not as its real text, since a longer one is cut
        // off.
        int breedte =
            40 + 10 + m_titel->fontMetrics().horizontalAdvance(u"Zonder map"_s) + 10 + zoekbreedte + 6;
        if (m_model->bezig())
            breedte += m_bezig->sizeHint().width() + 10;
        if (m_model->neemtOp())
            breedte += m_opnamebalk->sizeHint().width() + 10;
        for (Glasknop* knop : {m_teken, m_voegToe, m_opname})
            breedte += knop->maatIn(kort).width() + 10;
        return breedte;
    };
    // Measured in the full form, whichever form is showing. Measuring the current form would let
    // the buttons flip back as soon as they had become short.
    const bool kort = nodig(false) > ruimte;
    for (Glasknop* knop : {m_teken, m_voegToe, m_opname})
        knop->zetKort(kort);
}

void Eigenmateriaalscherm::toonInhoud() {
    const std::optional<QString> tekst = m_model->leegtekst();
    if (!tekst) {
        m_inhoud->setCurrentWidget(m_lijst);
    } else {
        // Made anew only when the text differs, so a repeated `volg` leaves it alone. It also
        // stays while the list is shown and serves again for the same text.
        if (!m_leeg || m_leeg->tekst() != *tekst) {
            // Deleting the widget also takes it out of the layout; the first time the pointer is
            // null and nothing happens.
            delete m_leeg;
            m_leeg = new Placeholder(*tekst, u"folder"_s);
            m_leegvlak->layout()->addWidget(m_leeg);
        }
        m_inhoud->setCurrentWidget(m_leegvlak);
    }
    m_kader->setGeometry(m_inhoud->rect());
    m_kader->setVisible(m_model->sleeptErover());
    // Changing the page can bring that page to the front, so the frame is raised afterwards.
    m_kader->raise();
}

// Opens the question when the model starts renaming and closes it when the model stops. Closing
// one that is still open counts as a rejection and so ends in `annuleerNaam`.
void Eigenmateriaalscherm::toonNaamvraag() {
    if (!m_model->hernoemt()) {
        if (m_naamvraag)
            m_naamvraag->close();
        return;
    }
    // An open question stays as it is, so a `volg` during typing does not disturb the field.
    if (m_naamvraag)
        return;
    auto* vraag = new QDialog(window());
    vraag->setObjectName(u"naamvraag"_s);
    // The dialog deletes itself after closing, which empties the QPointers to it and its field;
    // that is what allows a next question.
    vraag->setAttribute(Qt::WA_DeleteOnClose);
    vraag->setWindowModality(Qt::WindowModal);
    vraag->setWindowTitle(u"Naam"_s);
    auto* kolom = new QVBoxLayout(vraag);
    kolom->setContentsMargins(20, 18, 20, 16);
    kolom->setSpacing(12);
    kolom->addWidget(tekstlabel(u"Naam"_s, Letters::body(QFont::DemiBold), Palet::primair()));
    auto* veld = new QLineEdit(m_model->nieuwenaam());
    veld->setObjectName(u"naam"_s);
    veld->setPlaceholderText(EigenmateriaalschermModel::naamvoorbeeld);
    veld->setMinimumWidth(300);
    kolom->addWidget(veld);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    auto* annuleer = new Vraagknop(u"Annuleer"_s, QMessageBox::RejectRole);
    annuleer->setObjectName(u"annuleer"_s);
    auto* bewaar = new Vraagknop(u"Bewaar"_s, QMessageBox::AcceptRole);
    bewaar->setObjectName(u"bewaar"_s);
    bewaar->setDefault(true);
    knoppen->addWidget(annuleer);
    knoppen->addWidget(bewaar);
    kolom->addLayout(knoppen);
    // Each edit goes to the model at once, which is why `bewaarNaam` needs no text when the dialog
    // is accepted.
    connect(veld, &QLineEdit::textEdited, m_model, &EigenmateriaalschermModel::zetNieuwenaam);
    connect(annuleer, &QAbstractButton::clicked, vraag, &QDialog::reject);
    connect(bewaar, &QAbstractButton::clicked, vraag, &QDialog::accept);
    // Escape and the close button arrive here as a rejection too, so any way out other than
    // "Bewaar" cancels.
    connect(vraag, &QDialog::finished, m_model, [this](int uitkomst) {
        if (uitkomst == QDialog::Accepted)
            m_model->bewaarNaam();
        else
            m_model->annuleerNaam();
    });
    m_naamvraag = vraag;
    m_naamveld = veld;
    // Returns at once; the answer comes later through `finished`.
    vraag->open();
}

// Handles three windows that do not depend on each other: the preview, the enlargement and the
// sharing sheet. Each opens when the model names a piece for it and closes when it no longer does.
void Eigenmateriaalscherm::toonStukvensters() {
    // The preview's close callback may run when the model is gone, so it holds a pointer that
    // turns null by itself.
    QPointer<EigenmateriaalschermModel> m(m_model);
    const auto& bekijken = m_model->bekijken();
    Bijlagevensters::toonVoorbeeld(this, m_voorbeeld, bekijken ? std::optional(bekijken->pad) : std::nullopt,
                                   bekijken ? bekijken->vorm : Les::Bijlage{}, [m] {
                                       if (m)
                                           m->sluitBekijken();
                                   });
    Administratie* administratie = m_model->administratie();
    const std::optional<Materiaalstuk>& vergroot = m_model->vergroot();
    if (!vergroot) {
        if (m_vergroot)
            m_vergroot->close();
    } else if (!m_vergroot && administratie) {
        auto* blad = new Bijlageblad(*administratie, Eigenmateriaal::opslagmap.toString(),
                                     vergroot->alsBijlage(), window());
        blad->setAttribute(Qt::WA_DeleteOnClose);
        blad->setWindowModality(Qt::WindowModal);
        m_vergroot = blad;
        connect(blad, &QDialog::finished, m_model, &EigenmateriaalschermModel::sluitVergroot);
        blad->open();
    }
    const std::optional<Deelstuk>& delen = m_model->delen();
    if (!delen) {
        if (m_deelblad)
            m_deelblad->close();
    } else if (!m_deelblad && administratie) {
        // This call also shows the sheet, so only its end has to be connected here.
        QDialog* blad = Deelbladen::open(*administratie, *delen, std::nullopt, window());
        m_deelblad = blad;
        connect(blad, &QDialog::finished, m_model, &EigenmateriaalschermModel::sluitDelen);
    }
}

// Works like `toonNaamvraag`, and its field fills the same `nieuwenaam` in the model. What sets
// the two apart is the ending: `bewaarMapnaam` or `annuleerMapnaam`.
void Eigenmateriaalscherm::toonMapnaamvraag() {
    if (!m_model->vraagtMapnaam()) {
        if (m_mapnaamvraag)
            m_mapnaamvraag->close();
        return;
    }
    if (m_mapnaamvraag)
        return;
    auto* vraag = new QDialog(window());
    vraag->setObjectName(u"mapnaamvraag"_s);
    vraag->setAttribute(Qt::WA_DeleteOnClose);
    vraag->setWindowModality(Qt::WindowModal);
    // Read once on opening; the window keeps this title until it closes.
    vraag->setWindowTitle(m_model->mapnaamtitel());
    auto* kolom = new QVBoxLayout(vraag);
    kolom->setContentsMargins(20, 18, 20, 16);
    kolom->setSpacing(12);
    kolom->addWidget(tekstlabel(m_model->mapnaamtitel(), Letters::body(QFont::DemiBold), Palet::primair()));
    auto* veld = new QLineEdit(m_model->nieuwenaam());
    veld->setObjectName(u"mapnaam"_s);
    veld->setPlaceholderText(u"Bijvoorbeeld: Toonladders"_s);
    veld->setMinimumWidth(300);
    kolom->addWidget(veld);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    auto* annuleer = new Vraagknop(u"Annuleer"_s, QMessageBox::RejectRole);
    annuleer->setObjectName(u"annuleer"_s);
    auto* bewaar = new Vraagknop(u"Bewaar"_s, QMessageBox::AcceptRole);
    bewaar->setObjectName(u"bewaar"_s);
    bewaar->setDefault(true);
    knoppen->addWidget(annuleer);
    knoppen->addWidget(bewaar);
    kolom->addLayout(knoppen);
    connect(veld, &QLineEdit::textEdited, m_model, &EigenmateriaalschermModel::zetNieuwenaam);
    connect(annuleer, &QAbstractButton::clicked, vraag, &QDialog::reject);
    connect(bewaar, &QAbstractButton::clicked, vraag, &QDialog::accept);
    connect(vraag, &QDialog::finished, m_model, [this](int uitkomst) {
        if (uitkomst == QDialog::Accepted)
            m_model->bewaarMapnaam();
        else
            m_model->annuleerMapnaam();
    });
    m_mapnaamvraag = vraag;
    m_mapnaamveld = veld;
    vraag->open();
}

void Eigenmateriaalscherm::toonMelding() {
    const std::optional<QString>& melding = m_model->melding();
    if (!melding) {
        if (m_meldingvenster)
            m_meldingvenster->close();
        return;
    }
    // A new message replaces the text of the open box instead of stacking a second one on it.
    if (m_meldingvenster) {
        m_meldingvenster->setText(*melding);
        return;
    }
    auto* venster = new QMessageBox(window());
    venster->setObjectName(u"melding"_s);
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->setWindowModality(Qt::WindowModal);
    venster->setIcon(QMessageBox::Warning);
    // A name in the message may hold characters such as < and must not be read as markup.
    venster->setTextFormat(Qt::PlainText);
    venster->setText(*melding);
    venster->addButton(new Vraagknop(u"OK"_s, QMessageBox::RejectRole), QMessageBox::RejectRole);
    // However the box is closed, the message is wiped from the model; otherwise the next `volg`
    // would show it again.
    connect(venster, &QDialog::finished, m_model, &EigenmateriaalschermModel::wisMelding);
    m_meldingvenster = venster;
    venster->open();
}

// Follows the model's drawing request by its id. The same id with the sheet still there changes
// nothing, another id closes the old sheet before a new one opens, and no request closes it.
void Eigenmateriaalscherm::toonTekenblad() {
    const auto& opdracht = m_model->tekenen();
    if (!opdracht) {
        if (m_tekenblad)
            m_tekenblad->close();
        return;
    }
    if (m_tekenblad && m_tekenopdracht == opdracht->id)
        return;
    if (m_tekenblad)
        m_tekenblad->close();
    Administratie* administratie = m_model->administratie();
    if (!administratie)
        return;
    // A copy, because `opdracht` refers to the model's own state, which may have changed or been
    // cleared by the time the callbacks run.
    const EigenmateriaalschermModel::Tekenopdracht dit = *opdracht;
    QPointer<EigenmateriaalschermModel> model(m_model);
    // The sheet may store after it closed: the request it was opened for goes with it.
    auto* blad = Tekenblad::open(this, *administratie, Eigenmateriaal::opslagmap.toString(),
                                 dit.stuk ? std::optional<QString>(dit.stuk->id) : std::nullopt,
                                 dit.stuk ? dit.stuk->naam : QString(),
                                 [model, dit](const QString& id, const QString& naam) {
                                     if (model)
                                         model->tekeningBewaard(dit, id, naam);
                                 });
    const QString id = dit.id;
    // Ends only the request this sheet belongs to. When the model goes from request a to b,
    // closing sheet a fires this with id a while the model already holds b, so b is not ended.
    connect(blad, &QDialog::finished, m_model, [this, id] {
        if (m_model->tekenen() && m_model->tekenen()->id == id)
            m_model->sluitTekenen();
    });
    m_tekenblad = blad;
    // Only means something together with `m_tekenblad`; after the sheet is gone the old id may
    // stay here.
    m_tekenopdracht = id;
}

// Only opens the dialog, and not a second time while one is open. Its end sets the wish back
// through `finished`, so the next click on "Voeg toe…" can open it again.
void Eigenmateriaalscherm::toonBestandskeuze() {
    if (!m_model->kiezen() || Bestandsvenster::open(m_bestandskeuze))
        return;
    // The callbacks below capture the model itself and do not need the screen.
    EigenmateriaalschermModel* model = m_model;
    // Chosen paths are turned into addresses, so they enter by the same `voegBestandenToe` as
    // dropped files.
    m_bestandskeuze = Bestandsvenster::openKeuze(
        this, u"Voeg toe"_s, Bestandsvenster::beginmap(QStandardPaths::DocumentsLocation), keuzefilters(),
        Bestandsvenster::Keuze::bestanden, m_model,
        [model](const QStringList& paden) { model->voegBestandenToe(Bestandsvenster::adressen(paden)); });
    connect(m_bestandskeuze, &QDialog::finished, m_model, [model] { model->zetKiezen(false); });
}

void Eigenmateriaalscherm::dragEnterEvent(QDragEnterEvent* gebeurtenis) {
    // Only files on this computer; addresses elsewhere are not taken.
    if (Bestandsval::lokaleBestanden(gebeurtenis->mimeData()).isEmpty()) {
        gebeurtenis->ignore();
        return;
    }
    gebeurtenis->acceptProposedAction();
    // Through the model this makes `toonInhoud` show the frame.
    m_model->zetSleeptErover(true);
}

void Eigenmateriaalscherm::dragMoveEvent(QDragMoveEvent* gebeurtenis) {
    // The same test as on entering, answered anew for each move.
    if (Bestandsval::lokaleBestanden(gebeurtenis->mimeData()).isEmpty())
        gebeurtenis->ignore();
    else
        gebeurtenis->acceptProposedAction();
}

void Eigenmateriaalscherm::dragLeaveEvent(QDragLeaveEvent*) {
    m_model->zetSleeptErover(false);
}

void Eigenmateriaalscherm::dropEvent(QDropEvent* gebeurtenis) {
    // Qt sends no leave event after a drop, so the frame must be taken away here, and before the
    // test, so that it also goes when the drop is refused.
    m_model->zetSleeptErover(false);
    const QList<QUrl> bestanden = Bestandsval::lokaleBestanden(gebeurtenis->mimeData());
    if (bestanden.isEmpty()) {
        gebeurtenis->ignore();
        return;
    }
    gebeurtenis->acceptProposedAction();
    m_model->voegBestandenToe(bestanden);
}

void Eigenmateriaalscherm::hideEvent(QHideEvent* gebeurtenis) {
    // Leaving the screen keeps what was recorded; a minimised window records on.
    if (!gebeurtenis->spontaneous() && m_model->neemtOp())
        m_model->bewaarOpname();
    QWidget::hideEvent(gebeurtenis);
}

void Eigenmateriaalscherm::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    // The frame has no layout to follow the new size, and the new width may call for the other
    // form of the buttons.
    m_kader->setGeometry(m_inhoud->rect());
    pasKopAan();
}

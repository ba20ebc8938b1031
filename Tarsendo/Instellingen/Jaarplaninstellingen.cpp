/*
 * Lays out the settings page for year plans and keeps its dialogs in step with the model. Most
 * dialogs follow state: when the model changes, `volg` compares what it holds with what is open,
 * then opens, replaces or closes accordingly. The goal editor and the restore question are opened
 * by signals of their own. Answers return to the model, and the pointer to a dialog is emptied
 * before that happens or before the page closes it, so a closing the page caused is not mistaken
 * for an answer.
 */
#include "Tarsendo/Instellingen/Jaarplaninstellingen.h"

#include "Kern/Basis/Uitvoerbestand.h"
#include "Tarsendo/Instellingen/Instellingsanker.h"
#include "Tarsendo/Instellingen/Paginakolom.h"
#include "Tarsendo/Jaarplannen/Doelbewerker.h"
#include "Tarsendo/Jaarplannen/Jaarplansjablonenkaart.h"
#include "Tarsendo/Jaarplannen/Leerplandoelbeheer.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kaartsectie.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Model = JaarplaninstellingenModel;
using Doelmodel = LeerplandoelbeheerModel;

namespace {

// Room under a card for its shadow: the outline follows the card itself.
constexpr QMargins schaduwrand{0, 0, 0, 4};

// The card is returned as it came, so marking it fits inside the call that adds it to the page.
QWidget* gemarkeerd(QWidget* kaart, const QString& anker) {
    new Instellingsanker(kaart, anker, 13, schaduwrand);
    return kaart;
}

// A step's number in a pale amber circle.
class Stapnummer : public QWidget {
public:
    explicit Stapnummer(int nummer) : m_nummer(nummer) { setFixedSize(20, 20); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        // The circle is drawn without a pen so it gets no outline. The pen is set again
        // afterwards, since the number would not show without one.
        schilder.setPen(Qt::NoPen);
        schilder.setBrush(Palet::accentvlak());
        schilder.drawEllipse(QRectF(rect()));
        schilder.setPen(Palet::accent());
        schilder.setFont(Letters::caption(QFont::DemiBold));
        schilder.drawText(rect(), Qt::AlignCenter, QString::number(m_nummer));
    }

private:
    int m_nummer;
};

QWidget* uitlegkaart() {
    Blokkaart* kaart = Blokkaart::metKolom(10);
    QVBoxLayout* kolom = kaart->kolom();
    kolom->addWidget(new Kaartkop(u"Zo werkt het"_s, u"lightbulb"_s));
    const QStringList stappen{
        u"Maak een sjabloon per vak en leerjaar: vul het jaarplan van één leerling in en kies bovenaan "
        "Sjabloon bewaren…. Of lees een rekenblad in. Een sjabloon pas je hieronder aan met een klik."_s,
        u"Bij elke andere leerling kies je Sjabloon importeren…, en pas je aan wat voor die leerling anders "
        "is."_s};
    for (qsizetype i = 0; i < stappen.size(); ++i) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(10);
        // Steps count from 1 while the list starts at 0. The number stays at the top when its text
        // wraps.
        rij->addWidget(new Stapnummer(int(i) + 1), 0, Qt::AlignTop);
        rij->addWidget(tekstlabel(stappen.at(i), Letters::callout(), Palet::primair(), true), 1);
        kolom->addLayout(rij);
    }
    kolom->addWidget(
        tekstlabel(u"Je sjablonen zijn van jou alleen: collega's en andere academies zien ze niet."_s,
                   Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair(), true));
    return kaart;
}

} // namespace

Jaarplaninstellingen::Jaarplaninstellingen(Administratie& administratie, Model::Opener opener, QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(administratie)
    , m_model(new Model(administratie, std::move(opener), this))
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"Jaarplaninstellingen"_s);
    QVBoxLayout* kolom = paginakolom(this, 680);
    auto* kop = new QVBoxLayout;
    kop->setSpacing(6);
    kop->setContentsMargins(0, 0, 0, 0);
    kop->addWidget(tekstlabel(u"Jaarplannen"_s, Letters::systeem(19), Palet::primair()));
    kop->addWidget(tekstlabel(Model::kopuitleg, Letters::callout(), Palet::secundair(), true));
    kolom->addLayout(kop);

    kolom->addWidget(gemarkeerd(uitlegkaart(), u"jaarplannen.uitleg"_s));
    m_sjablonen = new Jaarplansjablonenkaart(*m_model);
    // The outline goes on the card inside the widget and not on the whole widget, so it follows
    // the visible edge.
    new Instellingsanker(m_sjablonen->kaart(), u"jaarplannen.sjablonen"_s, 13, schaduwrand);
    kolom->addWidget(m_sjablonen);

    m_kaart = new Leerplandoelbeheer(m_model->doelmodel());
    new Instellingsanker(m_kaart->kaart(), u"jaarplannen.doelen"_s, 13, schaduwrand);
    kolom->addWidget(m_kaart);
    kolom->addStretch(1);

    Doelmodel* doelen = &m_model->doelmodel();
    // These two are requests and not state, so they bypass `volg`, and the functions they open
    // guard against a second dialog themselves.
    connect(doelen, &Doelmodel::bewerkingGevraagd, this, &Jaarplaninstellingen::openBewerker);
    connect(doelen, &Doelmodel::herstelvraagGevraagd, this, &Jaarplaninstellingen::openHerstelvraag);
    connect(m_model, &Model::gewijzigd, this, &Jaarplaninstellingen::volg);
    // Whatever closes the question empties the page's pending deletion.
    connect(m_vraag, &Verwijderingsvraag::gewijzigd, this, [this] {
        // Both sides are checked because the signal also comes when a question opens. The model's
        // deletion is dropped when the question is empty and the model still holds one.
        if (!m_vraag->verwijdering() && m_model->verwijdering())
            m_model->zetVerwijdering(std::nullopt);
    });
}

void Jaarplaninstellingen::zetGezochteKaart(const std::optional<QString>& anker) {
    Instellingsanker::zetGezocht(this, anker);
}

// Runs at every change of the model, so each step first looks at what is already open. Calling it
// again with the same state opens nothing twice.
void Jaarplaninstellingen::volg() {
    // Reading in and saving share `m_kiezer`, so one file window is open at a time, and reading in
    // goes first.
    if (m_model->inlezen() && !m_kiezer)
        openInlezen();
    if (m_model->bestand() && !m_kiezer)
        openBewaren();
    const std::optional<Verwijdering>& verwijdering = m_model->verwijdering();
    // A question already open for the same id is left alone. Another id replaces it.
    if (verwijdering && (!m_vraag->verwijdering() || m_vraag->verwijdering()->id != verwijdering->id))
        m_vraag->vraag(*verwijdering);
    // When the model drops the rename, the pointer is emptied before the dialog closes. Its
    // `finished` handler then finds another value and does not report a cancel to a model that has
    // already moved on.
    if (m_model->hernoemt() && !m_naamvraag)
        openNaamvraag();
    else if (!m_model->hernoemt() && m_naamvraag)
        std::exchange(m_naamvraag, nullptr)->close();
    if (m_model->allesAanvullen() && !m_aanvulvraag)
        openAanvulvraag();
    else if (!m_model->allesAanvullen() && m_aanvulvraag)
        std::exchange(m_aanvulvraag, nullptr)->close();
    // `m_melding` can also hold the failure notice of `bewaar`. The object name tells them apart,
    // so that notice is not closed just because the model has no message.
    const bool vanModel = m_melding && m_melding->objectName() == u"inleesmelding"_s;
    if (const std::optional<QString>& melding = m_model->melding()) {
        // The open box is compared with the model's texts, so an unrelated change does not make
        // the alert close and come back.
        if (!vanModel || m_melding->text() != *melding ||
            m_melding->informativeText() != m_model->meldingsdetail().value_or(QString()))
            openMelding();
    } else if (vanModel) {
        std::exchange(m_melding, nullptr)->close();
    }
}

void Jaarplaninstellingen::openBewerker(const Doelbewerking& bewerking) {
    // While an editor is open a further request is ignored and does not replace the goal being
    // edited.
    if (m_bewerker)
        return;
    m_bewerker = new Doelbewerker(m_administratie, bewerking, window());
    m_bewerker->setWindowModality(Qt::WindowModal);
    m_bewerker->open();
}

void Jaarplaninstellingen::openInlezen() {
    // The callback takes the first path, so it counts on a list that is not empty. This window
    // picks a single file.
    m_kiezer = Bestandsvenster::openKeuze(
        this, u"Rekenblad inlezen"_s, Bestandsvenster::beginmap(QStandardPaths::DocumentsLocation),
        {u"Rekenbladen (*.csv *.tsv *.txt)"_s}, Bestandsvenster::Keuze::bestand, this,
        [this](const QStringList& paden) { leesIn(paden.constFirst()); });
    // Closing the window ends the reading state however it was closed. Otherwise the next change
    // would let `volg` open it again.
    connect(m_kiezer, &QDialog::finished, m_model, &Model::sluitInlezen);
}

void Jaarplaninstellingen::leesIn(const QString& pad) {
    m_model->leesBestand(pad);
}

void Jaarplaninstellingen::openMelding() {
    if (m_melding) {
        // The old box is disconnected before it closes. Its `finished` handler would otherwise
        // call `sluitMelding` and clear the very message that is about to be shown.
        m_melding->disconnect(this);
        m_melding->close();
    }
    // Names and warnings come from files and records: the alert shows them as plain text.
    m_melding = Vraagvenster::maak(this, *m_model->melding(), m_model->meldingsdetail().value_or(QString()));
    // `volg` recognises the model's alert by this name, so the two have to stay equal.
    m_melding->setObjectName(u"inleesmelding"_s);
    Vraagvenster::knop(m_melding, u"OK"_s, QMessageBox::AcceptRole);
    connect(m_melding, &QDialog::finished, this, [this, box = m_melding.data()] {
        if (m_melding == box) {
            // Emptied before the model is told: when `sluitMelding` leads back to `volg`, there is
            // no box left to close a second time.
            m_melding = nullptr;
            m_model->sluitMelding();
        }
    });
    m_melding->open();
}

void Jaarplaninstellingen::openBewaren() {
    // A copy, because the window stays open for a while and the model's file may change in the
    // meantime. What is written is what the question was opened for.
    const Csvbestand bestand = *m_model->bestand();
    Model* model = m_model;
    m_kiezer = Bestandsvenster::openBewaarvraag(this, u"Rekenblad bewaren"_s, m_model->bestandsnaam(),
                                                u"CSV"_s, u"csv"_s, this,
                                                [this, model, bestand](const std::optional<QString>& pad) {
                                                    // Cancelling gives no path and writes nothing.
                                                    if (pad)
                                                        bewaar(bestand, *pad);
                                                    // The request ends in both cases, also after a
                                                    // failed write. If it stayed, `volg` would open the
                                                    // save window again at the next change.
                                                    model->sluitBestand();
                                                });
}

bool Jaarplaninstellingen::bewaar(const Csvbestand& bestand, const QString& pad) {
    // The result tells whether the file was written. On failure the path is shown in the
    // platform's own notation.
    if (bestand.alsUitvoerbestand().schrijf(pad))
        return true;
    // Nothing may look saved that was not: the failure is said.
    m_melding =
        Vraagvenster::meldFout(this,
                               u"Het rekenblad kon niet bewaard worden in \u201C"_s +
                                   QDir::toNativeSeparators(pad) + u"\u201D. Kies een andere map of naam."_s,
                               {});
    // A name other than "inleesmelding" keeps `volg` from treating this notice as the model's.
    m_melding->setObjectName(u"bewaarfout"_s);
    return false;
}

void Jaarplaninstellingen::openNaamvraag() {
    m_naamvraag = new QInputDialog(this);
    m_naamvraag->setObjectName(u"naamvraag"_s);
    m_naamvraag->setAttribute(Qt::WA_DeleteOnClose);
    m_naamvraag->setWindowModality(Qt::WindowModal);
    m_naamvraag->setWindowTitle(u"Naam van het sjabloon"_s);
    m_naamvraag->setLabelText(u"Naam van het sjabloon"_s);
    m_naamvraag->setInputMode(QInputDialog::TextInput);
    m_naamvraag->setTextValue(m_model->nieuwenaam());
    m_naamvraag->setOkButtonText(u"Bewaar"_s);
    m_naamvraag->setCancelButtonText(u"Annuleer"_s);
    // The text field is made by the dialog itself, so it is looked up among its children and
    // skipped if there is none. The placeholder shows while the field is empty.
    if (auto* veld = m_naamvraag->findChild<QLineEdit*>())
        veld->setPlaceholderText(u"Trompet 2.3"_s);
    // Connected after the starting text is set, so filling in the current name is not reported as
    // typing.
    connect(m_naamvraag, &QInputDialog::textValueChanged, m_model, &Model::zetNieuweNaam);
    connect(m_naamvraag, &QDialog::finished, this, [this, vraag = m_naamvraag.data()](int uitkomst) {
        // A dialog that `volg` closed is no longer the current one, and its outcome is ignored.
        if (m_naamvraag != vraag)
            return;
        m_naamvraag = nullptr;
        if (uitkomst == QDialog::Accepted)
            m_model->bewaarNaam();
        else
            m_model->annuleerHernoemen();
    });
    m_naamvraag->open();
}

void Jaarplaninstellingen::openAanvulvraag() {
    // The texts are taken once, on opening. A later change of the model does not rewrite the open
    // question.
    const Model::Vraag vraag = m_model->aanvulvraag();
    m_aanvulvraag = Vraagvenster::maak(this, vraag.titel, vraag.uitleg);
    m_aanvulvraag->setObjectName(u"aanvulvraag"_s);
    QPushButton* neem = Vraagvenster::knop(m_aanvulvraag, u"Neem over"_s, QMessageBox::AcceptRole);
    Vraagvenster::knop(m_aanvulvraag, u"Annuleer"_s, QMessageBox::RejectRole);
    connect(m_aanvulvraag, &QDialog::finished, this, [this, box = m_aanvulvraag.data(), neem] {
        if (m_aanvulvraag != box)
            return;
        m_aanvulvraag = nullptr;
        // Accepting is recognised by the button itself. Any other way of closing, such as Escape,
        // counts as cancelling.
        if (box->clickedButton() == neem)
            m_model->neemOver();
        else
            m_model->annuleerAanvullen();
    });
    m_aanvulvraag->open();
}

void Jaarplaninstellingen::openHerstelvraag() {
    // One restore question at a time: a second request leaves the open one as it is.
    if (m_herstelvraag)
        return;
    const Doelmodel::Herstelvraag vraag = doelmodel().herstelvraag();
    m_herstelvraag = Vraagvenster::maak(this, vraag.titel, vraag.uitleg);
    m_herstelvraag->setObjectName(u"herstelvraag"_s);
    QPointer<Doelmodel> model(&doelmodel());
    for (qsizetype i = 0; i < vraag.knoppen.size(); ++i) {
        // The model decides how many answers there are. The first gets the accepting role and the
        // rest are marked destructive: with two answers, index 0 accepts and index 1 is
        // destructive.
        QPushButton* knop =
            Vraagvenster::knop(m_herstelvraag, vraag.knoppen.at(i),
                               i == 0 ? QMessageBox::AcceptRole : QMessageBox::DestructiveRole);
        // The index is the answer, so the buttons must keep the order of `vraag.knoppen`. The
        // guarded pointer covers a goal model that is gone by the time of the click.
        connect(knop, &QAbstractButton::clicked, model, [model, i] {
            if (model)
                model->beantwoordHerstelvraag(i);
        });
    }
    // This button is not connected to the model: cancelling closes the question and sends no
    // answer.
    Vraagvenster::knop(m_herstelvraag, u"Annuleer"_s, QMessageBox::RejectRole);
    m_herstelvraag->open();
}

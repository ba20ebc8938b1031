/*
 * Builds the reply sheet and keeps it in step with its model. Typing, dragging the box's height
 * and pressing "Verstuur" reach the model by signal; the model's one change signal comes back to a
 * single redraw that sets the height, the failure line, the wheel and the button. Ctrl+Return
 * reaches the same send from two places, an event filter on the editor and the dialog's own key
 * handler. The sheet ends with accept once a send succeeds and with reject on "Annuleer".
 */
#include "Tarsendo/Ouderportaal/Ouderantwoordblad.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Qt::Key_Enter is the keypad's key. Of the modifiers only Ctrl is tested, so Ctrl+Shift+Return
// counts too and Shift+Return does not.
bool isVerstuurtoets(const QKeyEvent* toets) {
    return (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter) &&
           toets->modifiers().testFlag(Qt::ControlModifier);
}

} // namespace

Ouderantwoordblad::Ouderantwoordblad(Administratie& administratie, Ouderbericht bericht, QWidget* ouder,
                                     Kalender kalender)
    : QDialog(ouder) {
    setObjectName(u"ouderantwoordblad"_s);
    // The model comes first, since the title, the subtitle and the box's height are read from it
    // below. `bericht` is moved into it, so from here on the message is read through
    // model->bericht(). As the model's QObject parent, the sheet takes it along when it goes.
    m_model = new OuderantwoordbladModel(
        administratie, std::move(bericht), [this] { accept(); }, std::move(kalender), this);
    const OuderantwoordbladModel* model = m_model;
    setWindowTitle(menutekst(ingekort(model->titel())));
    Platform::vasteBladmaat(this, OuderantwoordbladModel::breedte, hoogte(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(ingekort(model->titel()), ingekort(model->ondertitel())));

    QScrollArea* schuif = rolvlak();
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    Blokkaart* antwoord = Blokkaart::metKolom(8);
    antwoord->setObjectName(u"antwoord"_s);
    antwoord->kolom()->addWidget(new Kaartkop(OuderantwoordbladModel::antwoordkop, u"paperplane"_s));
    m_vak = new Tekstvak(QString(), model->hoogte(), false);
    m_vak->setObjectName(u"vak"_s);
    // The filter sees each key before the editor does, so Ctrl+Return is a send whatever the
    // editor would do with it.
    m_vak->editor()->installEventFilter(this);
    antwoord->kolom()->addWidget(m_vak);
    antwoord->kolom()->addWidget(
        tekstlabel(OuderantwoordbladModel::hint, Letters::caption(), Palet::tertiair(), true));
    kolom->addWidget(antwoord);

    Blokkaart* citaat = Blokkaart::metKolom(8);
    citaat->setObjectName(u"citaat"_s);
    citaat->kolom()->addWidget(new Kaartkop(OuderantwoordbladModel::citaatkop, u"text.quote"_s));
    QLabel* geciteerd = tekstlabel(model->bericht().tekst, Letters::body(), Palet::secundair(), true);
    geciteerd->setObjectName(u"bericht"_s);
    geciteerd->setTextInteractionFlags(Qt::TextSelectableByMouse);
    citaat->kolom()->addWidget(geciteerd);
    citaat->kolom()->addWidget(tekstlabel(model->datum(), Letters::caption(), Palet::tertiair()));
    kolom->addWidget(citaat);

    // Icon and text share one widget, so werkBij shows or hides the whole failure row with one
    // call.
    m_foutblok = new QWidget;
    m_foutblok->setObjectName(u"foutblok"_s);
    auto* foutrij = new QHBoxLayout(m_foutblok);
    foutrij->setContentsMargins(0, 0, 0, 0);
    foutrij->setSpacing(6);
    auto* teken = new QLabel;
    teken->setPixmap(
        Iconen::beeld(u"exclamationmark.triangle.fill", Palet::oranje(), 14, devicePixelRatioF()));
    foutrij->addWidget(teken, 0, Qt::AlignTop);
    m_fout = tekstlabel(QString(), Letters::callout(), Palet::oranje(), true);
    m_fout->setObjectName(u"fout"_s);
    foutrij->addWidget(m_fout, 1);
    kolom->addWidget(m_foutblok);
    // Takes the spare height, so the cards keep to the top of a tall sheet.
    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif, 1);

    auto* annuleer = new Bladknop(u"Annuleer"_s);
    annuleer->setObjectName(u"annuleer"_s);
    m_wiel = new Draaiwiel;
    m_verstuur = new Bladknop(u"Verstuur"_s, true);
    m_verstuur->setObjectName(u"verstuur"_s);
    lagen->addWidget(new Bladvoet({annuleer}, {m_wiel, m_verstuur}));

    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_verstuur, &QAbstractButton::clicked, m_model, &OuderantwoordbladModel::verstuur);
    connect(m_vak, &Tekstvak::tekstGewijzigd, m_model, &OuderantwoordbladModel::zetTekst);
    // A drag runs full circle: the model stores the height and signals, and werkBij then finds the
    // box already at that height and leaves it alone.
    connect(m_vak, &Tekstvak::hoogteGesleept, m_model, &OuderantwoordbladModel::zetHoogte);
    connect(m_model, &OuderantwoordbladModel::gewijzigd, this, &Ouderantwoordblad::werkBij);
    // Nothing has signalled yet, so the first state is drawn by hand: no failure row, no wheel,
    // and "Verstuur" off because the text is still empty.
    werkBij();
    m_vak->editor()->setFocus();
}

Ouderantwoordblad* Ouderantwoordblad::open(Administratie& administratie, const Ouderbericht& bericht,
                                           QWidget* ouder) {
    auto* blad = new Ouderantwoordblad(administratie, bericht, ouder);
    // The sheet deletes itself on closing, so a caller must not keep the returned pointer beyond
    // that.
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // Qualified because the static open of this class hides the one of QDialog. It returns at once
    // instead of waiting for the sheet to close.
    blad->QDialog::open();
    return blad;
}

int Ouderantwoordblad::hoogte(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar, OuderantwoordbladModel::vloer, OuderantwoordbladModel::dak);
}

// In the answer box Ctrl+Return sends; a plain Return is a new line.
bool Ouderantwoordblad::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // The type is tested first, since the cast holds only for a key event.
    if (gebeurtenis->type() == QEvent::KeyPress && isVerstuurtoets(static_cast<QKeyEvent*>(gebeurtenis))) {
        m_model->verstuur();
        // The key stops here even when the model ignores the send, so Ctrl+Return in a blank box
        // adds no line either.
        return true;
    }
    return QDialog::eventFilter(object, gebeurtenis);
}

// Elsewhere in the sheet the same; a plain Return presses no button.
void Ouderantwoordblad::keyPressEvent(QKeyEvent* gebeurtenis) {
    if (isVerstuurtoets(gebeurtenis)) {
        m_model->verstuur();
        return;
    }
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter)
        return;
    // The other keys keep their QDialog meaning; Escape, for one, rejects the sheet.
    QDialog::keyPressEvent(gebeurtenis);
}

void Ouderantwoordblad::werkBij() {
    const OuderantwoordbladModel& model = *m_model;
    // Sets the height only when it differs, as this also runs on every change of the text.
    if (m_vak->hoogte() != model.hoogte())
        m_vak->zetHoogte(model.hoogte());
    m_foutblok->setVisible(model.fout().has_value());
    zetTekst(m_fout, model.fout().value_or(QString()), alineagrens);
    m_wiel->setVisible(model.bezig());
    m_verstuur->setEnabled(model.kanVersturen());
}

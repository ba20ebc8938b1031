/*
 * Asks the user to confirm the deletion of the account and shows its progress, while the deletion
 * itself runs in m_model. The checkbox and buttons pass their input to the model, whose gewijzigd
 * signal leads to toon, and toon sets the controls from the model's state. The dialog is accepted
 * through the callback given to the model and rejected by the cancel button.
 */
#include "Tarsendo/Instellingen/Accountverwijdering.h"

#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Melding.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/VraagtInternet.h"
#include "Tarsendo/Toegang/Vraagkaart.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Accountverwijdering::Accountverwijdering(Sessie& sessie, const Leerkracht& leerkracht, Verbinding& verbinding,
                                         QWidget* ouder)
    : QDialog(ouder), m_model(sessie, leerkracht, verbinding, [this] { accept(); }) {
    setWindowTitle(u"Account verwijderen"_s);
    setFixedWidth(breedte);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(28, 28, 28, 28);
    kolom->setSpacing(18);
    auto* kop = Vraagkaart::kop(u"Account verwijderen"_s, AccountverwijderingModel::waarschuwing());
    // The cast relies on Vraagkaart::kop returning a widget laid out by a QVBoxLayout.
    auto* koplaag = static_cast<QVBoxLayout*>(kop->layout());
    koplaag->addSpacing(4);
    koplaag->addWidget(Vraagkaart::aangemeldAls(leerkracht.email));
    kolom->addWidget(kop);

    m_begrepen = new QCheckBox(u"Ik begrijp dat dit niet ongedaan kan worden"_s);
    kolom->addWidget(m_begrepen);
    m_fout = new Melding({}, Melding::Soort::fout);
    kolom->addWidget(m_fout);

    auto* knoppen = new QHBoxLayout;
    m_annuleer = new Merkknop(u"Annuleer"_s, false);
    m_bezigaanduiding = Vraagkaart::bezigaanduiding();
    m_verwijder = new Merkknop(u"Verwijder mijn account"_s, true);
    m_apple = new Merklabel(u"apple.logo"_s, u"Bevestig met Apple"_s, Letters::systeem(12));
    m_apple->setFixedWidth(200);
    m_apple->setToolTip(u"Bevestig met Apple om je account te verwijderen"_s);
    // The label takes ownership of the effect. It must be installed before the first toon, which
    // fetches it back from the label to set the opacity.
    m_apple->setGraphicsEffect(new QGraphicsOpacityEffect(m_apple));
    knoppen->addWidget(m_annuleer);
    knoppen->addStretch();
    knoppen->addWidget(m_bezigaanduiding);
    // Each button goes into a holder of its own, which toon reaches as parentWidget to show or
    // hide it.
    knoppen->addWidget(VraagtInternet::rond(m_verwijder, verbinding));
    knoppen->addWidget(VraagtInternet::rond(m_apple, verbinding));
    kolom->addLayout(knoppen);

    connect(m_begrepen, &QCheckBox::toggled, &m_model, &AccountverwijderingModel::zetBegrepen);
    connect(m_annuleer, &Merkknop::clicked, this, &QDialog::reject);
    // The flag tells the model which route was chosen: false for the plain button, true for the
    // Apple one.
    connect(m_verwijder, &Merkknop::clicked, this, [this] { m_model.startVerwijdering(false); });
    connect(m_apple, &Merklabel::clicked, this, [this] { m_model.startVerwijdering(true); });
    connect(&m_model, &AccountverwijderingModel::gewijzigd, this, &Accountverwijdering::toon);
    // No signal has arrived yet, so this first call brings the controls in line with the model's
    // starting state.
    toon();
}

// The dialog deletes itself on closing, so the caller must not delete it, nor use the returned
// pointer after that.
Accountverwijdering* Accountverwijdering::open(QWidget* venster, Sessie& sessie, const Leerkracht& leerkracht,
                                               Verbinding& verbinding) {
    auto* blad = new Accountverwijdering(sessie, leerkracht, verbinding, venster);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // The qualified name is needed because the static open hides the one of QDialog. It returns at
    // once, without waiting for an answer.
    blad->QDialog::open();
    return blad;
}

void Accountverwijdering::keyPressEvent(QKeyEvent* gebeurtenis) {
    // No key deletes an account.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter)
        return;
    // Other keys keep their usual effect, such as Escape, which rejects the dialog.
    QDialog::keyPressEvent(gebeurtenis);
}

void Accountverwijdering::toon() {
    {
        // Without the blocker, setChecked would emit toggled and send the model's own value back
        // to it as if the user had clicked.
        const QSignalBlocker stil(m_begrepen);
        m_begrepen->setChecked(m_model.begrepen());
    }
    m_fout->zetTekst(m_model.fout());
    m_fout->setVisible(!m_model.fout().isEmpty());
    m_bezigaanduiding->setVisible(m_model.bezig());
    const bool apple = m_model.metApple();
    // A button works only with the box ticked and no deletion running: ticked but busy gives
    // false, so a second click cannot start another run.
    const bool aan = m_model.begrepen() && !m_model.bezig();
    // The holders carry the offline guard; the buttons only follow the model.
    m_verwijder->parentWidget()->setVisible(!apple);
    m_apple->parentWidget()->setVisible(apple);
    m_verwijder->setEnabled(aan);
    m_apple->setEnabled(aan);
    static_cast<QGraphicsOpacityEffect*>(m_apple->graphicsEffect())->setOpacity(m_model.appledoorzicht());
    // The width is fixed; the height follows what shows.
    adjustSize();
}

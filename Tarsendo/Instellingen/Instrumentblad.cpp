/*
 * Builds the dialog for one subject and keeps it in step with its model. Typing and choosing go to
 * the model; its gewijzigd signal brings control back to werkBij, which refreshes the group
 * choice, the rename notice and the save button. The model also decides when saving is done: its
 * sluit signal closes the sheet. The name field is filled once and not written back afterwards, so
 * the cursor stays put while someone types.
 */
#include "Tarsendo/Instellingen/Instrumentblad.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* stil(const QString& tekst) {
    auto* label = new QLabel(tekst);
    // Plain text makes QLabel show characters such as < as they are, instead of reading the text
    // as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(Letters::callout());
    label->setWordWrap(true);
    QPalette palet = label->palette();
    palet.setColor(QPalette::WindowText, Palet::secundair());
    label->setPalette(palet);
    return label;
}

} // namespace

Instrumentblad::Instrumentblad(Administratie& administratie, Instrumentbewerking bewerking, QWidget* ouder)
    : QDialog(ouder), m_model(new InstrumentbladModel(administratie, std::move(bewerking), this)) {
    setObjectName(u"instrumentblad"_s);
    setWindowTitle(u"Vak"_s);
    setAutoFillBackground(true);
    QPalette palet = palette();
    palet.setColor(QPalette::Window, Palet::achtergrond());
    setPalette(palet);
    Platform::vasteBladmaat(this, 460, std::nullopt);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(u"Vak"_s));

    auto* romp = new QVBoxLayout;
    romp->setContentsMargins(20, 20, 20, 20);
    romp->setSpacing(14);
    auto* kaart = Blokkaart::metKolom();
    auto* kaartlagen = kaart->kolom();
    kaartlagen->addWidget(new Kaartkop(u"Vak"_s, u"music.note"_s));
    m_naam = new QLineEdit(m_model->naam());
    m_naam->setPlaceholderText(u"Naam"_s);
    m_naam->setFrame(false);
    m_naam->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The fields have a layout of their own, so toonVakgroepen can add or swap the group row
    // without disturbing the explanation below it.
    m_velden = new QVBoxLayout;
    m_velden->setSpacing(0);
    m_velden->addWidget(new Formregel(u"Naam"_s, m_naam, false, true));
    kaartlagen->addLayout(m_velden);
    kaartlagen->addWidget(stil(u"Kies Groepsvakken voor samenspel, muziekcultuur en dergelijke. Een leerling "
                               u"volgt ze naast het hoofdvak, in een groepsles zonder bovengrens. Een "
                               u"individuele les zit met vier leerlingen vol."_s));
    romp->addWidget(kaart);

    m_hernoem = new QWidget;
    auto* hernoem = new QHBoxLayout(m_hernoem);
    hernoem->setContentsMargins(0, 0, 0, 0);
    hernoem->setSpacing(6);
    auto* symbool = new QLabel;
    symbool->setPixmap(
        Iconen::beeld(u"arrow.triangle.2.circlepath", Palet::secundair(), 14, devicePixelRatio()));
    hernoem->addWidget(symbool, 0, Qt::AlignTop);
    // Starts empty; werkBij fills in the text and shows or hides the whole row around it.
    m_melding = stil({});
    m_melding->setObjectName(u"hernoemt"_s);
    hernoem->addWidget(m_melding, 1);
    romp->addWidget(m_hernoem);
    lagen->addLayout(romp);

    auto* annuleer = new Bladknop(u"Annuleer"_s);
    m_bewaar = new Bladknop(u"Bewaar"_s, true);
    lagen->addWidget(new Bladvoet({annuleer}, {m_bewaar}));
    Vraagkaart::standaardknop(this, m_bewaar);

    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    // Saving does not close the sheet by itself: that waits for sluit from the model, while
    // Annuleer rejects directly.
    connect(m_bewaar, &QAbstractButton::clicked, m_model, &InstrumentbladModel::bewaar);
    // textEdited reports only what the user types, not text set from code.
    connect(m_naam, &QLineEdit::textEdited, m_model, &InstrumentbladModel::zetNaam);
    connect(m_model, &InstrumentbladModel::sluit, this, &QDialog::accept);
    connect(m_model, &InstrumentbladModel::gewijzigd, this, &Instrumentblad::werkBij);
    // The first filling has to be asked for, and it also creates the group field, which is still
    // null until here.
    werkBij();
}

Instrumentblad* Instrumentblad::open(Administratie& administratie, const QString& academieId,
                                     const Academie::Instrument& vak, QWidget* ouder) {
    auto* blad = new Instrumentblad(administratie, Instrumentbewerking{academieId, vak}, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // The class name is needed because the static open above hides the one inherited from QDialog.
    // This call returns at once, with the sheet still open.
    blad->QDialog::open();
    return blad;
}

void Instrumentblad::werkBij() {
    toonVakgroepen();
    const std::optional<QString> hernoemt = m_model->hernoemt();
    m_melding->setText(hernoemt.value_or(QString()));
    // isVisibleTo disregards whether the sheet itself is on screen; isVisible would be false for
    // each child before the first showing.
    if (m_hernoem->isVisibleTo(this) != hernoemt.has_value()) {
        m_hernoem->setVisible(hernoemt.has_value());
        // The sheet grows and shrinks with the notice, so no line of it is cut off.
        layout()->activate();
        // Wrapped labels need more height as the width shrinks, so the height is worked out for
        // the present width, which stays the same.
        resize(width(),
               layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height());
    }
    m_bewaar->setEnabled(m_model->kanBewaren());
}

// The choices change when a group of the subject's own is left: the row is made anew then.
void Instrumentblad::toonVakgroepen() {
    const QList<Keuze> keuzes = m_model->vakgroepkeuzes();
    // With unchanged choices the existing field stays and only its selection follows the model.
    // The null test lets the first call through to build one.
    if (m_vakgroep && keuzes == m_keuzes) {
        m_vakgroep->zetSelectie(m_model->vakgroep());
        return;
    }
    m_keuzes = keuzes;
    auto* nieuw = new Kiesveld(u"Vakgroep"_s, keuzes, m_model->vakgroep());
    connect(nieuw, &Kiesveld::gekozen, m_model,
            [this](const QVariant& waarde) { m_model->zetVakgroep(waarde.toString()); });
    if (m_vakgroep) {
        // replaceWidget returns the old layout item, which the caller then owns; deleting it
        // leaves the old widget itself alive.
        delete m_velden->replaceWidget(m_vakgroep, nieuw);
        m_vakgroep->hide();
        // This code may be running inside the old field's own gekozen signal, by way of
        // zetVakgroep and gewijzigd, so the field must not be destroyed before control returns to
        // the event loop. Until then it stays a child of the sheet, which is why it is hidden
        // first.
        m_vakgroep->deleteLater();
    } else {
        m_velden->addWidget(nieuw);
    }
    m_vakgroep = nieuw;
}

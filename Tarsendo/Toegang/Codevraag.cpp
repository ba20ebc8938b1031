/*
 * Builds the question's widgets around a CodevraagModel and keeps no answer of its own: typing,
 * ticks and clicks go to the model, and its gewijzigd signal leads back to toon(), which writes
 * the model's state into the widgets. Whether a close action was given decides the layout, once,
 * in the constructor. openBlad() supplies such an action and wraps the question in a dialog.
 */
#include "Tarsendo/Toegang/Codevraag.h"

#include "Diensten/Sessie.h"
#include "Kern/Account/Ontgrendelcode.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Foutblok.h"
#include "Tarsendo/Onderdelen/Invoerveldstijl.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Toegang/Vraagkaart.h"

#include <QCheckBox>
#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Codevraag::Codevraag(Sessie& sessie, const Leerkracht& leerkracht, std::function<void()> sluit,
                     QWidget* ouder)
    : QWidget(ouder), m_model(sessie, leerkracht, std::move(sluit)) {

    QVBoxLayout* kolom = Vraagkaart::vul(this);
    kolom->addWidget(Vraagkaart::kop(m_model.titel(), m_model.uitleg()));

    m_codegroep = new QWidget;
    auto* codegroep = new QVBoxLayout(m_codegroep);
    codegroep->setContentsMargins(0, 0, 0, 0);
    codegroep->setSpacing(6);
    codegroep->addWidget(new Veldlabel(m_model.veldlabel()));
    m_velden = new QWidget;
    auto* velden = new QVBoxLayout(m_velden);
    velden->setContentsMargins(0, 0, 0, 0);
    velden->setSpacing(6);
    m_code = new QLineEdit;
    m_code->setPlaceholderText(u"%1 cijfers"_s.arg(CodevraagModel::lengte));
    wachtwoordveldstijl(m_code, Letters::systeem(12));
    m_herhaling = new QLineEdit;
    m_herhaling->setPlaceholderText(u"Nog eens"_s);
    wachtwoordveldstijl(m_herhaling, Letters::systeem(12));
    velden->addWidget(m_code);
    velden->addWidget(m_herhaling);
    codegroep->addWidget(m_velden);
    codegroep->addWidget(Vraagkaart::aangemeldAls(leerkracht.email));
    // This effect stays on the group for good. toon() casts it back to an opacity effect without a
    // check, so an effect of another kind here would break that cast.
    m_codegroep->setGraphicsEffect(new QGraphicsOpacityEffect(m_codegroep));
    kolom->addWidget(m_codegroep);

    const Vraagkaart::Voet voet =
        m_model.alsBlad()
            ? Vraagkaart::voegVoetToe(kolom, m_model.tweedeknoptekst(), m_model.hoofdknoptekst())
            : Vraagkaart::voegVoetToe(kolom, m_model.hoofdknoptekst(), &sessie);
    m_fout = voet.fout;
    m_tweede = voet.afmelden;
    m_verder = voet.hoofdknop;
    m_bezigaanduiding = voet.bezig;
    // In the sheet the second button runs the model's close action. At the gate the footer gets
    // the session instead and the button is not connected here, as the model's sluit() does
    // nothing without a close action.
    if (m_model.alsBlad())
        connect(m_tweede, &Merkknop::clicked, this, [this] { m_model.sluit(); });

    if (!m_model.alsBlad()) {
        auto* toestellen = new QVBoxLayout;
        toestellen->setSpacing(6);
        toestellen->addWidget(new Veldlabel(u"Vraag de code"_s));
        m_tablet = new QCheckBox(CodevraagModel::vinkjetekst(Omgeving::ipad));
        m_computer = new QCheckBox(CodevraagModel::vinkjetekst(Omgeving::mac));
        // Both boxes must exist before this loop, because vinkje() hands back the members. In the
        // sheet the whole block is skipped and they stay null, which toon() tests for.
        for (Omgeving omgeving : Omgevingen::alle()) {
            QCheckBox* vak = vinkje(omgeving);
            toestellen->addWidget(vak);
            connect(vak, &QCheckBox::toggled, this,
                    [this, omgeving](bool aan) { m_model.zetGevraagd(omgeving, aan); });
        }
        auto* noot =
            new QLabel(u"Waar je niets aanvinkt, gaat de app meteen open. Je kunt dit later wijzigen bij "
                       u"Instellingen \u203a Mijn account."_s);
        noot->setWordWrap(true);
        noot->setFont(Letters::stijl(Letters::Stijl::caption, QFont::Normal, true));
        QPalette p = noot->palette();
        p.setColor(QPalette::WindowText, Palet::secundair());
        noot->setPalette(p);
        toestellen->addWidget(noot);
        kolom->addLayout(toestellen);
    }

    connect(m_verder, &Merkknop::clicked, this, [this] { m_model.bewaar(); });
    connect(m_herhaling, &QLineEdit::returnPressed, this, [this] { m_model.bewaar(); });
    Vraagkaart::standaardknop(this, m_verder);
    connect(m_code, &QLineEdit::textChanged, this, [this](const QString& tekst) { m_model.zetCode(tekst); });
    connect(m_herhaling, &QLineEdit::textChanged, this,
            [this](const QString& tekst) { m_model.zetHerhaling(tekst); });
    connect(&m_model, &CodevraagModel::gewijzigd, this, &Codevraag::toon);
    // The model has sent no signal yet, so this first call puts the record's ticks in the boxes,
    // hides the empty error block and sets the button.
    toon();
}

QDialog* Codevraag::openBlad(QWidget* venster, Sessie& sessie, const Leerkracht& leerkracht) {
    auto* blad = new QDialog(venster);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->setWindowTitle(u"Je code wijzigen"_s);
    auto* laag = new QVBoxLayout(blad);
    laag->setContentsMargins(0, 0, 0, 0);
    // The dialog keeps to the size its content asks for, so it grows and shrinks with the error
    // block and cannot be resized by hand.
    laag->setSizeConstraint(QLayout::SetFixedSize);
    // The pointer turns null with the dialog, so the close action does nothing once the dialog is
    // gone. accept() closes it, and WA_DeleteOnClose then deletes it together with the question
    // inside.
    QPointer<QDialog> houder(blad);
    laag->addWidget(new Codevraag(sessie, leerkracht, [houder] {
        if (houder)
            houder->accept();
    }));
    blad->open();
    return blad;
}

QCheckBox* Codevraag::vinkje(Omgeving omgeving) const {
    return omgeving == Omgeving::ipad ? m_tablet : m_computer;
}

// Runs on every change of the model and can nest. Typing 12a leaves 12 in the model, so setText
// puts 12 in the field, which reports back to the model and calls this again; that inner run finds
// the texts equal and the chain ends.
void Codevraag::toon() {
    // The filter writes back only what it changed, so the cursor stays where it was otherwise.
    for (auto [veld, tekst] :
         {std::pair{m_code, m_model.code()}, std::pair{m_herhaling, m_model.herhaling()}})
        if (veld->text() != tekst)
            veld->setText(tekst);
    const bool leeg = m_model.leeg();
    m_codegroep->setEnabled(!leeg);
    static_cast<QGraphicsOpacityEffect*>(m_codegroep->graphicsEffect())->setOpacity(leeg ? 0.4 : 1.0);
    // The model counts its shakes and m_geschud remembers the last one played, so each new count
    // plays once however often this runs. Both start at 0, so the first drawing neither shakes nor
    // takes the focus.
    if (m_model.schud() != m_geschud) {
        m_geschud = m_model.schud();
        QLineEdit* doel = m_model.veld() == CodevraagModel::Codeveld::herhaling ? m_herhaling : m_code;
        doel->setFocus();
        schud(m_velden);
    }
    const QString melding = m_model.melding();
    m_fout->zetTekst(melding);
    m_fout->setVisible(!melding.isEmpty());
    m_verder->setEnabled(!m_model.bezig() && m_model.klaar());
    for (Omgeving omgeving : Omgevingen::alle())
        if (QCheckBox* vak = vinkje(omgeving)) {
            // Keeps setChecked from being passed to the model as if the user had ticked the box.
            const QSignalBlocker stil(vak);
            vak->setChecked(m_model.gevraagd().contains(omgeving));
            vak->setEnabled(!m_model.bezig());
        }
    m_bezigaanduiding->setVisible(m_model.bezig());
}

/*
 * Builds two text fields with an explanation under them and ties them to a model. Typing goes from
 * the fields to the model, and the model's signal comes back to toon, which renews the
 * placeholders, the explanation and its icon but not the typed text. Return and focus changes ask
 * the model to save.
 */
#include "Tarsendo/Instellingen/Afzenderveld.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The field has no frame and a clear background, so the form row around it shows through; it grows
// in width and keeps its height.
QLineEdit* kaalveld(const QString& naam) {
    auto* veld = new QLineEdit;
    veld->setObjectName(naam);
    veld->setFrame(false);
    veld->setFont(Letters::body());
    veld->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    veld->setStyleSheet(u"QLineEdit { background: transparent; }"_s);
    return veld;
}

} // namespace

Afzenderveld::Afzenderveld(Administratie& administratie, const Academie& academie, QWidget* ouder)
    : QWidget(ouder), m_model(new AfzenderveldModel(administratie, academie, this)) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(6);
    kolom->addWidget(new Kaartkop(u"Afzender van mails"_s, u"envelope"_s));

    m_naam = kaalveld(u"naam"_s);
    // The texts are set once, before the connections below; toon leaves them alone, so the cursor
    // does not jump while someone types.
    m_naam->setText(m_model->naam());
    m_adres = kaalveld(u"adres"_s);
    m_adres->setText(m_model->adres());
    m_adres->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    auto* rijen = new QVBoxLayout;
    rijen->setSpacing(0);
    rijen->addWidget(new Formregel(u"Naam"_s, m_naam, false, true));
    rijen->addWidget(new Formregel(u"Antwoordadres"_s, m_adres));
    kolom->addLayout(rijen);

    auto* uitlegrij = new QHBoxLayout;
    uitlegrij->setSpacing(6);
    m_symbool = new QLabel;
    m_symbool->setFixedSize(14, 14);
    uitlegrij->addWidget(m_symbool, 0, Qt::AlignTop);
    m_uitleg = new QLabel;
    m_uitleg->setObjectName(u"uitleg"_s);
    m_uitleg->setFont(Letters::callout());
    m_uitleg->setWordWrap(true);
    uitlegrij->addWidget(m_uitleg, 1);
    kolom->addLayout(uitlegrij);

    // textEdited fires for typing and not for setText, so filling a field from code does not count
    // as an edit.
    connect(m_naam, &QLineEdit::textEdited, m_model, &AfzenderveldModel::zetNaam);
    connect(m_adres, &QLineEdit::textEdited, m_model, &AfzenderveldModel::zetAdres);
    connect(m_naam, &QLineEdit::returnPressed, m_model, &AfzenderveldModel::bewaar);
    connect(m_adres, &QLineEdit::returnPressed, m_model, &AfzenderveldModel::bewaar);
    // The filter sees the focus events of both fields here, without a subclass of QLineEdit.
    m_naam->installEventFilter(this);
    m_adres->installEventFilter(this);
    connect(m_model, &AfzenderveldModel::gewijzigd, this, &Afzenderveld::toon);
    toon();
}

bool Afzenderveld::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // Every move of the focus saves: from one field to the other, into the card or out of it.
    if (gebeurtenis->type() == QEvent::FocusIn || gebeurtenis->type() == QEvent::FocusOut)
        m_model->bewaar();
    // The event is passed on, so the field still handles its own focus. A move between the fields
    // brings a FocusOut and a FocusIn; after a save by the first, the second finds nothing new.
    return QWidget::eventFilter(object, gebeurtenis);
}

void Afzenderveld::toon() {
    m_naam->setPlaceholderText(m_model->naamPlaatshouder());
    m_adres->setPlaceholderText(m_model->adresPlaatshouder());
    using Soort = AfzenderveldModel::Uitleg::Soort;
    const AfzenderveldModel::Uitleg uitleg = m_model->uitleg();
    const QColor kleur = uitleg.soort == Soort::geenAdres ? Palet::oranje() : Palet::secundair();
    zetTekst(m_uitleg, uitleg.tekst);
    // The palette is copied, changed and set back, because palette() gives a const reference.
    QPalette p = m_uitleg->palette();
    p.setColor(QPalette::WindowText, kleur);
    m_uitleg->setPalette(p);
    const QString symbool = uitleg.soort == Soort::nietsIngesteld ? u"info.circle"_s
                            : uitleg.soort == Soort::geenAdres    ? u"exclamationmark.triangle"_s
                                                                  : QString();
    // A valid address has no icon: the name stays empty and the label is hidden, so the
    // explanation takes its room.
    m_symbool->setVisible(!symbool.isEmpty());
    if (!symbool.isEmpty())
        m_symbool->setPixmap(Iconen::beeld(symbool, kleur, 14, devicePixelRatioF()));
}

/*
 * Builds the sheet in which subjects are ticked for an academy or, in the model's kiesmodus, a
 * single one is picked. The constructor makes the fixed parts once: filter bar, group-subject
 * card, card for a subject of one's own, and footer. Input goes straight to the model, whose
 * gewijzigd signal comes back through planBijwerken to werkBij; that replaces the list of subject
 * cards and brings the fixed parts up to date. The rows come from vakrij, which gives them a
 * checkbox or a button depending on the mode.
 */
#include "Tarsendo/Instellingen/Vakkenkiezer.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Plain text, so a subject name with characters such as < or & is shown as it was typed and not
// read as markup.
QLabel* stil(const QString& tekst, Letters::Stijl stijl) {
    auto* label = new QLabel(tekst);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Letters::stijl(stijl));
    QPalette palet = label->palette();
    palet.setColor(QPalette::WindowText, Palet::secundair());
    label->setPalette(palet);
    return label;
}

// A child widget does not paint its Window colour unless autoFillBackground is on, so the palette
// alone would change nothing visible.
void achtergrond(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette palet = w->palette();
    palet.setColor(QPalette::Window, Palet::achtergrond());
    w->setPalette(palet);
}

QLineEdit* tekstveld(const QString& placeholder) {
    auto* veld = new QLineEdit;
    veld->setPlaceholderText(placeholder);
    veld->setFrame(false);
    veld->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return veld;
}

// A card's add button with the text under it on the left.
QHBoxLayout* knoprij(QWidget* links, Pilknop* knop) {
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(8);
    // Without a left widget the stretch alone pushes the button to the right edge.
    if (links)
        rij->addWidget(links);
    rij->addStretch(1);
    rij->addWidget(knop);
    return rij;
}

} // namespace

Vakkenkiezer::Vakkenkiezer(Administratie& administratie, const QString& academieId,
                           VakkenkiezerModel::Kies kies, int breedte, QWidget* ouder)
    : QDialog(ouder), m_model(new VakkenkiezerModel(administratie, academieId, std::move(kies), this)) {
    setObjectName(u"vakkenkiezer"_s);
    setWindowTitle(ingekort(m_model->titel()));
    achtergrond(this);
    Platform::vasteBladmaat(this, breedte, hoogte(Platform::beschikbareBladhoogte()));

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(m_model->titel(), m_model->ondertitel()));

    // The filter bar.
    auto* filter = new QHBoxLayout;
    filter->setContentsMargins(20, 10, 20, 10);
    filter->setSpacing(10);
    m_zoek = new Zoekpil(u"Zoek een vak"_s, true, true);
    m_zoek->setMaximumWidth(260);
    filter->addWidget(m_zoek, 1);
    filter->addSpacing(8);
    filter->addStretch(0);
    m_richting = new Pilsegmenten(QVariant(), VakkenkiezerModel::richtingkeuzes());
    m_richting->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    filter->addWidget(m_richting);
    lagen->addLayout(filter);

    // The scrolling list.
    auto* schuif = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    achtergrond(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 0, 20, 20);
    kolom->setSpacing(14);
    // A layout of its own for the list, above the cards with input fields. werkBij can swap the
    // list in it while those cards, with the cursor and the text being typed, stay as they are.
    m_lijstlagen = new QVBoxLayout;
    m_lijstlagen->setContentsMargins(0, 0, 0, 0);
    kolom->addLayout(m_lijstlagen);

    // The group-subject card.
    auto* groep = Blokkaart::metKolom();
    m_groepskaart = groep;
    groep->setObjectName(u"groepsvak"_s);
    groep->kolom()->addWidget(new Kaartkop(u"Groepsvak"_s, u"person.3"_s));
    // The choice fields take their start value from the model here. Later updates in werkBij write
    // back the two text fields but not these, so model code that changes the basis or the vakgroep
    // by itself would also have to update the field.
    auto* basis = new Kiesveld(u"Vak"_s, VakkenkiezerModel::groepsvakkeuzes(), m_model->groepsvakbasis(),
                               false, false, true);
    m_toevoeging = tekstveld(u"Bijvoorbeeld: 3e graad, 2.3 of JPR"_s);
    m_toevoeging->setObjectName(u"toevoeging"_s);
    auto* velden = new QVBoxLayout;
    velden->setSpacing(0);
    velden->addWidget(basis);
    velden->addWidget(new Formregel(u"Toevoeging"_s, m_toevoeging));
    groep->kolom()->addLayout(velden);
    m_groepsnaam = stil({}, Letters::Stijl::callout);
    m_groepsknop = new Pilknop(m_model->knoptekst(), u"plus"_s, {.gevuld = true});
    m_groepsknop->setObjectName(u"groepsvakToevoegen"_s);
    groep->kolom()->addLayout(knoprij(m_groepsnaam, m_groepsknop));
    kolom->addWidget(groep);

    // The card of a subject that is not in the list.
    auto* eigen = Blokkaart::metKolom();
    eigen->kolom()->addWidget(new Kaartkop(u"Een vak dat er niet bij staat"_s, u"plus.square.dashed"_s));
    m_eigenNaam = tekstveld(u"Naam van het vak"_s);
    m_eigenVakgroep =
        new Kiesveld(u"Vakgroep"_s, VakkenkiezerModel::vakgroepkeuzes(), m_model->eigenVakgroep());
    auto* eigenvelden = new QVBoxLayout;
    eigenvelden->setSpacing(0);
    eigenvelden->addWidget(new Formregel(u"Naam"_s, m_eigenNaam, false, true));
    eigenvelden->addWidget(m_eigenVakgroep);
    eigen->kolom()->addLayout(eigenvelden);
    m_eigenknop = new Pilknop(m_model->knoptekst(), u"plus"_s, {.gevuld = true});
    eigen->kolom()->addLayout(knoprij(nullptr, m_eigenknop));
    kolom->addWidget(eigen);
    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif, 1);

    // The footer.
    Bladknop* sluitknop = nullptr;
    QList<QWidget*> links;
    // In kiesmodus there is no count of subjects, so m_telling is made only in the other branch
    // and werkBij tests it before use. Outside kiesmodus each tick goes to the model at once, so
    // Gereed has nothing left to save.
    if (m_model->kiesmodus()) {
        sluitknop = new Bladknop(u"Annuleer"_s);
    } else {
        m_telling = stil({}, Letters::Stijl::callout);
        links.append(m_telling);
        sluitknop = new Bladknop(u"Gereed"_s, true);
        Vraagkaart::standaardknop(this, sluitknop);
    }
    sluitknop->setObjectName(u"sluit"_s);
    lagen->addWidget(new Bladvoet(links, {sluitknop}));
    // The button ends the dialog with reject in both modes, also when it reads Gereed; accept
    // comes from the model's sluit signal. A rejected result therefore does not mean that no
    // subject was changed.
    connect(sluitknop, &QAbstractButton::clicked, this, &QDialog::reject);

    // Input goes to the model.
    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, &VakkenkiezerModel::zetZoek);
    connect(m_richting, &Pilsegmenten::selectieGekozen, m_model, [this](const QVariant& waarde) {
        m_model->zetRichting(Vakkencatalogus::richtingUit(waarde.toString()));
    });
    connect(basis, &Kiesveld::gekozen, m_model,
            [this](const QVariant& waarde) { m_model->zetGroepsvakbasis(waarde.toString()); });
    // textEdited reports typing only, not setText, so the text that werkBij writes into the field
    // is not sent back to the model. The same holds for the name field below.
    connect(m_toevoeging, &QLineEdit::textEdited, m_model, &VakkenkiezerModel::zetToevoeging);
    connect(m_groepsknop, &QAbstractButton::clicked, m_model, &VakkenkiezerModel::voegGroepsvakToe);
    connect(m_eigenNaam, &QLineEdit::textEdited, m_model, &VakkenkiezerModel::zetEigenNaam);
    connect(m_eigenVakgroep, &Kiesveld::gekozen, m_model,
            [this](const QVariant& waarde) { m_model->zetEigenVakgroep(waarde.toString()); });
    connect(m_eigenknop, &QAbstractButton::clicked, m_model, &VakkenkiezerModel::voegEigenVakToe);
    connect(m_model, &VakkenkiezerModel::sluit, this, &QDialog::accept);
    // Not connected to werkBij directly: a signal sent by a row would then replace the list that
    // row belongs to while its handler is still running.
    connect(m_model, &VakkenkiezerModel::gewijzigd, this, &Vakkenkiezer::planBijwerken);
    werkBij();
}

// Returns at once, with the sheet blocking its parent window. The dialog deletes itself on
// closing, so the returned pointer must not be used after that.
Vakkenkiezer* Vakkenkiezer::open(Administratie& administratie, const QString& academieId,
                                 VakkenkiezerModel::Kies kies, int breedte, QWidget* ouder) {
    auto* kiezer = new Vakkenkiezer(administratie, academieId, std::move(kies), breedte, ouder);
    kiezer->setAttribute(Qt::WA_DeleteOnClose);
    kiezer->setWindowModality(Qt::WindowModal);
    // Qualified, because the static open of this class hides the one of QDialog.
    kiezer->QDialog::open();
    return kiezer;
}

int Vakkenkiezer::hoogte(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar, 520, 780);
}

// A tick can change the store from inside a checkbox's own signal: the list is rebuilt afterwards.
void Vakkenkiezer::planBijwerken() {
    // Several changes before the event loop runs again give one rebuild: with three signals in a
    // row, the first queues the call and the other two stop here. Qt drops the queued call if the
    // dialog is destroyed first.
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Vakkenkiezer::werkBij, Qt::QueuedConnection);
}

void Vakkenkiezer::werkBij() {
    // Cleared before the work, so a change that arrives during the rebuild can queue a new one
    // instead of being lost.
    m_gepland = false;
    const VakkenkiezerModel& m = *m_model;

    auto* lijst = new QWidget;
    lijst->setObjectName(u"lijst"_s);
    auto* kolom = new QVBoxLayout(lijst);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(14);
    if (m.toontEigenVakken()) {
        auto* kaart = Blokkaart::metKolom();
        kaart->setObjectName(u"eigenVakken"_s);
        kaart->kolom()->addWidget(new Kaartkop(m.eigenKaarttitel(), u"star"_s));
        kaart->kolom()->addWidget(vakkenlijst(m.eigenVakken()));
        kolom->addWidget(kaart);
    }
    if (m.toontGeenTreffer()) {
        QLabel* melding = stil(m.geenTreffertekst(), Letters::Stijl::callout);
        melding->setObjectName(u"geenTreffer"_s);
        melding->setWordWrap(true);
        melding->setContentsMargins(4, 0, 4, 0);
        kolom->addWidget(melding);
    }
    // One card per family, in the model's order. The family's id serves as object name, so a card
    // can be found again although the list is made anew each time.
    for (const VakkenkiezerModel::Familierij& rij : m.familierijen()) {
        auto* kaart = Blokkaart::metKolom();
        kaart->setObjectName(rij.familie.id());
        kaart->kolom()->addWidget(
            new Kaartkop(rij.familie.naam, VakkenkiezerModel::vakgroepsymbool(rij.familie.vakgroep),
                         stil(Vakkencatalogus::ruweWaarde(rij.familie.richting), Letters::Stijl::caption)));
        kaart->kolom()->addWidget(vakkenlijst(rij.vakken));
        kolom->addWidget(kaart);
    }
    // There is no former list on the first call. removeWidget only takes it out of the layout, so
    // it is hidden as well, or it would stay visible in its old place until deleteLater takes
    // effect; the delay matters because events for its rows may still be under way.
    if (m_lijst) {
        m_lijstlagen->removeWidget(m_lijst);
        m_lijst->hide();
        m_lijst->deleteLater();
    }
    m_lijst = lijst;
    m_lijstlagen->addWidget(lijst);
    // Lays out the scrolling column now instead of at a later layout request, so the new list has
    // its place and size when this method goes on.
    m_lijstlagen->parentWidget()->layout()->activate();

    m_groepskaart->setVisible(m.toontGroepsvakkaart());
    zetTekst(m_groepsnaam, m.groepsvaknaam());
    m_groepsknop->setEnabled(m.kanGroepsvakToevoegen());
    // setText moves the cursor to the end, so the field is left alone while it agrees with the
    // model. Typing 2.3 makes the model hold 2.3 and nothing is written; once the model holds
    // another text, the field takes it over.
    if (m_toevoeging->text() != m.toevoeging())
        m_toevoeging->setText(m.toevoeging());
    if (m_eigenNaam->text() != m.eigenNaam())
        m_eigenNaam->setText(m.eigenNaam());
    m_eigenknop->setEnabled(m.kanEigenVakToevoegen());
    if (m_telling)
        m_telling->setText(m.telling());
}

QWidget* Vakkenkiezer::vakkenlijst(const QList<Academie::Instrument>& vakken) {
    auto* lijst = new QWidget;
    auto* kolom = new QVBoxLayout(lijst);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    // A line goes before each row except the first: three subjects get two lines, one subject
    // none, and an empty list gives an empty widget.
    for (qsizetype i = 0; i < vakken.size(); ++i) {
        if (i > 0)
            kolom->addWidget(new Balklijn);
        kolom->addWidget(vakrij(vakken.at(i)));
    }
    return lijst;
}

// Outside kiesmodus the row is a checkbox with an optional caption, where rij.wijzigbaar decides
// whether it can be changed; in kiesmodus the whole row is one button, with a star for a subject
// already among one's own.
QWidget* Vakkenkiezer::vakrij(const Academie::Instrument& vak) {
    const VakkenkiezerModel::Vakrij rij = m_model->rij(vak);
    if (!m_model->kiesmodus()) {
        auto* geheel = new QWidget;
        geheel->setObjectName(u"rij:"_s + rij.naam);
        auto* lagen = new QHBoxLayout(geheel);
        lagen->setContentsMargins(0, 5, 0, 5);
        lagen->setSpacing(8);
        auto* vink = new QCheckBox(rij.naam);
        // Set before toggled is connected below. The other way round, building the list would
        // already call vink on the model for the subjects that are ticked.
        vink->setChecked(rij.aangevinkt);
        vink->setEnabled(rij.wijzigbaar);
        lagen->addWidget(vink);
        lagen->addStretch(1);
        if (!rij.bijschrift.isEmpty()) {
            QLabel* bijschrift = stil(rij.bijschrift, Letters::Stijl::caption);
            bijschrift->setToolTip(rij.bijschrifthulp);
            lagen->addWidget(bijschrift);
        }
        // The lambda keeps its own copy of the subject: vak is a reference into a list that need
        // not exist any more when the user clicks.
        connect(vink, &QCheckBox::toggled, m_model, [this, vak](bool aan) { m_model->vink(vak, aan); });
        return geheel;
    }
    auto* knop = new QPushButton;
    knop->setObjectName(u"rij:"_s + rij.naam);
    knop->setFlat(true);
    knop->setCursor(Qt::PointingHandCursor);
    auto* lagen = new QHBoxLayout(knop);
    lagen->setContentsMargins(0, 6, 0, 6);
    lagen->setSpacing(8);
    auto* naam = new QLabel(rij.naam);
    naam->setTextFormat(Qt::PlainText);
    // The label lies on top of the button and lets the mouse through, so a click on the name
    // counts as a click on the row.
    naam->setAttribute(Qt::WA_TransparentForMouseEvents);
    lagen->addWidget(naam);
    lagen->addStretch(1);
    if (rij.ster) {
        auto* ster = new QLabel;
        ster->setPixmap(Iconen::beeld(u"star.fill", Palet::accent(), 12, devicePixelRatio()));
        ster->setToolTip(u"Staat al bij je vakken"_s);
        lagen->addWidget(ster);
    }
    // A QPushButton takes its size hint from its own text and icon, not from a layout inside it,
    // and this one has neither. The height is therefore set by hand: the name plus the margins of
    // 6 above and below, so a label of 16 gives 28.
    knop->setMinimumHeight(naam->sizeHint().height() + 12);
    connect(knop, &QAbstractButton::clicked, m_model, [this, vak] { m_model->kies(vak); });
    return knop;
}

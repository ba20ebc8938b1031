/*
 * Lets the user match the columns of the list to the works fields and shows the warnings that go
 * with the choice. The constructor builds one row per entry of `Werkimport::kolommen()`; `werkBij`
 * then refreshes the texts, colours and warnings from the model. Input takes the opposite path:
 * the tick box and the menu entries call the model directly and leave the other widgets alone, so
 * these follow only when `werkBij` runs. The name labels and menu buttons are kept in two lists
 * that share the field number as index.
 */
#include "Tarsendo/Importeren/Werkkolomstap.h"

#include "Kern/Import/Werkimport.h"
#include "Tarsendo/Importeren/WerkeninlezenModel.h"
#include "Tarsendo/Importeren/Werkregels.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Hoogstens.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kaartsectie.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A warning of the column step: the triangle and the text, in orange.
QWidget* meldingregel(const QString& tekst) {
    auto* regel = new QWidget;
    auto* rij = new QHBoxLayout(regel);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    auto* beeld = new QLabel;
    // The icon takes the ascent of the text's own font as its size, so it stays in proportion to
    // the first line when that font changes.
    beeld->setPixmap(Iconen::beeld(u"exclamationmark.triangle"_s, Palet::oranje(),
                                   QFontMetrics(Letters::callout()).ascent()));
    rij->addWidget(beeld, 0, Qt::AlignTop);
    QLabel* label = tekstlabel(tekst, Letters::callout(), Palet::oranje(), true);
    label->setObjectName(u"melding"_s);
    rij->addWidget(label, 1);
    return regel;
}

} // namespace

Werkkolomstap::Werkkolomstap(WerkeninlezenModel& model, QWidget* ouder) : QWidget(ouder), m_model(&model) {
    setObjectName(u"stap:kolommen"_s);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    auto* bestand = new QWidget;
    auto* bestandkolom = new QVBoxLayout(bestand);
    bestandkolom->setContentsMargins(0, 0, 0, 0);
    bestandkolom->setSpacing(0);
    m_kopregel = new QCheckBox(u"De eerste rij bevat kolomtitels"_s);
    m_kopregel->setObjectName(u"kopregel"_s);
    connect(m_kopregel, &QCheckBox::toggled, m_model, &WerkeninlezenModel::zetKopregel);
    bestandkolom->addWidget(new Formregel(u"Kopregel"_s, m_kopregel, false, true));
    m_gevonden = tekstlabel(QString(), Letters::body(), Palet::primair());
    m_gevonden->setObjectName(u"gevonden"_s);
    bestandkolom->addWidget(new Formregel(u"Gevonden"_s, m_gevonden));
    kolom->addWidget(
        new Kaartsectie(u"Bestand"_s, u"doc.text"_s, bestand,
                        Kaartsectie::voettekst(
                            u"Geef aan welke kolom uit je bestand bij welk veld hoort. We hebben dat al "
                            u"proberen invullen op basis van de kopregel \u2014 kijk het na en pas aan waar "
                            u"nodig."_s)),
        0, Qt::AlignTop);

    auto* rijen = new QWidget;
    auto* rijenkolom = new QVBoxLayout(rijen);
    rijenkolom->setContentsMargins(0, 0, 0, 0);
    rijenkolom->setSpacing(0);
    const QList<Leerlingimport::Kolomveld>& kolommen = Werkimport::kolommen();
    // The field number `veld` is the position in `Werkimport::kolommen()`. Each round appends one
    // label to `m_namen` and one button to `m_menus`; `werkBij` indexes both lists by that number
    // without a bounds check, so a field that is skipped here would shift or break the rows after
    // it.
    for (qsizetype veld = 0; veld < kolommen.size(); ++veld) {
        const Leerlingimport::Kolomveld& k = kolommen[veld];
        if (veld > 0)
            rijenkolom->addWidget(new Balklijn);
        auto* rij = new QHBoxLayout;
        rij->setContentsMargins(0, 6, 0, 6);
        rij->setSpacing(12);
        auto* naamblok = new QWidget;
        // One fixed width for the name block makes the menu buttons of all rows start at the same
        // x, whatever the length of the name and with or without "optioneel".
        naamblok->setFixedWidth(170);
        auto* naamrij = new QHBoxLayout(naamblok);
        naamrij->setContentsMargins(0, 0, 0, 0);
        naamrij->setSpacing(6);
        QLabel* naam = tekstlabel(k.sleutel, Letters::body(), Palet::primair());
        naam->setObjectName(u"naam:"_s + k.sleutel);
        naamrij->addWidget(naam);
        if (!k.verplicht)
            naamrij->addWidget(tekstlabel(u"optioneel"_s, Letters::caption(), Palet::tertiair()));
        naamrij->addStretch(1);
        m_namen.append(naam);
        rij->addWidget(naamblok);

        auto* menuknop = new QToolButton;
        menuknop->setObjectName(u"kolom:"_s + k.sleutel);
        menuknop->setAutoRaise(true);
        menuknop->setToolButtonStyle(Qt::ToolButtonTextOnly);
        menuknop->setPopupMode(QToolButton::InstantPopup);
        // `setMenu` does not take ownership, so the button is made the menu's parent and deletes
        // it along with itself.
        auto* menu = new QMenu(menuknop);
        menuknop->setMenu(menu);
        // The choices follow the rows read, so the menu is filled as it opens.
        connect(menu, &QMenu::aboutToShow, this, [this, menu, veld, verplicht = k.verplicht] {
            // Clearing deletes the entries of the previous opening together with their
            // connections, so choices for columns that no longer exist cannot be picked.
            menu->clear();
            auto* groep = new QActionGroup(menu);
            const qsizetype gekozen = m_model->gekozenKolom(veld);
            // Counting starts at -1, the entry for no column. With 3 columns the menu gets -1, 0,
            // 1 and 2, so four entries; with none it still offers the first one.
            for (qsizetype c = -1; c < m_model->aantalKolommen(); ++c) {
                QAction* keuze = menu->addAction(c < 0 ? WerkeninlezenModel::geenKolom(verplicht)
                                                       : menutekst(m_model->kolomkeuzenaam(c)));
                keuze->setCheckable(true);
                keuze->setChecked(c == gekozen);
                groep->addAction(keuze);
                // `c` and `veld` are captured by value because the loop has moved on by the time
                // an entry is clicked. A negative `c` reaches `kiesKolom` unchanged and unassigns
                // the field.
                connect(keuze, &QAction::triggered, m_model,
                        [model = m_model, c, veld] { model->kiesKolom(c, veld); });
            }
        });
        m_menus.append(menuknop);
        rij->addWidget(hoogstens(menuknop), 1);
        rijenkolom->addLayout(rij);
    }
    kolom->addWidget(
        new Kaartsectie(
            u"Kolommen"_s, u"tablecells"_s, rijen,
            Kaartsectie::voettekst(
                u"Titel en componist moeten ingevuld zijn: samen herkennen ze een werk dat je al "
                u"hebt. E\u00E9n kolom hoort bij \u00E9\u00E9n veld: kies je er een die al gebruikt "
                u"is, dan laat het vorige veld los."_s)),
        0, Qt::AlignTop);

    m_meldingkaart = Blokkaart::metKolom(6);
    m_meldingkaart->setObjectName(u"meldingen"_s);
    m_meldingen = m_meldingkaart->kolom();
    kolom->addWidget(m_meldingkaart, 0, Qt::AlignTop);
    kolom->addStretch(1);
}

void Werkkolomstap::werkBij() {
    {
        // Setting the box from code also emits `toggled`, which would call `zetKopregel` and so
        // propose or clear the whole assignment, losing columns chosen by hand. The inner block
        // ends the silence right after the update, so the user's own clicks still get through.
        const QSignalBlocker stil(m_kopregel);
        m_kopregel->setChecked(m_model->kopregel());
    }
    m_gevonden->setText(m_model->gevonden());
    const QList<Leerlingimport::Kolomveld>& kolommen = Werkimport::kolommen();
    for (qsizetype veld = 0; veld < kolommen.size(); ++veld) {
        QPalette p = m_namen[veld]->palette();
        // Both colours are set explicitly, since a label that turned red earlier has to return to
        // normal once its field has a column.
        p.setColor(QPalette::WindowText, m_model->ontbreekt(veld) ? Palet::rood() : Palet::primair());
        m_namen[veld]->setPalette(p);
        m_menus[veld]->setText(menutekst(m_model->keuzetekst(veld, kolommen[veld].verplicht)));
    }
    Werkregels::leeg(m_meldingen);
    const QStringList meldingen = m_model->meldingen();
    for (const QString& melding : meldingen) {
        QWidget* regel = meldingregel(melding);
        m_meldingen->addWidget(regel);
        regel->show(); // at once, not after the next turn of the event loop
    }
    // Without warnings the card is hidden whole, as it would otherwise remain as an empty block
    // below the columns.
    m_meldingkaart->setVisible(!meldingen.isEmpty());
}

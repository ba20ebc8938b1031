/*
 * Lays out the card of one list and keeps it in step with its Lijstsectiemodel. A change in the
 * model leads to werkBij(), which refreshes the search field, the grid and the message; a resize
 * that changes the column count rebuilds the grid directly. bouwRaster() makes the check boxes
 * anew, but only when the key in m_sleutel differs from the last one. A tick goes to the model
 * first, and the signal that follows brings the rebuild.
 */
#include "Tarsendo/Bibliotheek/Lijstsectie.h"

#include "Tarsendo/Bibliotheek/Lijstbeheer.h"
#include "Tarsendo/Bibliotheek/Werkblad.h"
#include "Tarsendo/Bibliotheek/Werkbladmodel.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

Lijstsectie::Lijstsectie(Werkbladmodel& werkblad, Bibliotheekinstellingen::Lijst lijst, QWidget* ouder)
    : QWidget(ouder), m_model(new Lijstsectiemodel(werkblad, lijst, this)), m_werkblad(werkblad) {
    setObjectName(u"kaart:"_s + m_model->titel());
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    Blokkaart* kaart = Blokkaart::metKolom(10);
    lagen->addWidget(kaart);
    QVBoxLayout* kolom = kaart->kolom();

    m_lijstknop = new Pilknop(u"Lijst bewerken…"_s, {}, {.gevuld = true});
    m_lijstknop->setObjectName(u"lijstBewerken"_s);
    kolom->addWidget(new Kaartkop(m_model->titel(), m_model->symbool(), m_lijstknop));
    // The work editor's model is not owned by this card; once it is destroyed this pointer is null
    // and a click does nothing.
    QPointer<Werkbladmodel> model(&werkblad);
    connect(m_lijstknop, &QAbstractButton::clicked, this, [this, model, lijst] {
        if (!model)
            return;
        auto* blad =
            qobject_cast<Lijstbeheer*>(Werkblad::openLijstbeheer(model->administratie(), lijst, window()));
        // A save in the list editor hands the new list and its renames to the work editor. A null
        // result, or a widget of another type, connects nothing.
        if (blad)
            connect(blad->model(), &Lijstbeheermodel::bewaard, model, &Werkbladmodel::neemLijstOver);
    });

    // Only the keyword card gets a search field. On the other m_zoek stays null, which is why
    // werkBij() tests it.
    if (m_model->heeftZoeken()) {
        m_zoek = new Zoekpil(m_model->zoekprompt(), false, true);
        m_zoek->setObjectName(u"trefwoordZoek"_s);
        connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, &Lijstsectiemodel::zetZoek);
        kolom->addWidget(m_zoek);
    }
    m_raster = new QWidget;
    m_rasterlagen = new QGridLayout(m_raster);
    m_rasterlagen->setContentsMargins(0, 0, 0, 0);
    m_rasterlagen->setHorizontalSpacing(8);
    m_rasterlagen->setVerticalSpacing(4);
    kolom->addWidget(m_raster);
    m_melding = tekstlabel(QString(), Letters::callout(), Palet::tertiair(), true);
    m_melding->setObjectName(u"melding"_s);
    kolom->addWidget(m_melding);

    connect(m_model, &Lijstsectiemodel::gewijzigd, this, &Lijstsectie::werkBij);
    // The first fill; the connection alone would leave the card empty until the model next
    // changes.
    werkBij();
}

// Works out how many columns fit. n columns have n - 1 gaps of 8, so one gap is added before
// dividing: at a width of 600, columns of 190 give 576 / 198 = 2 and columns of 130 give 576 / 138
// = 4. A narrower card still gets one column.
void Lijstsectie::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    // The card's inner width: 16 points in from each side.
    const int kolommen = std::max(1, (gebeurtenis->size().width() - 32 + 8) / (m_model->kolombreedte() + 8));
    if (kolommen != m_kolommen) {
        m_kolommen = kolommen;
        m_sleutel.clear();
        bouwRaster();
    }
}

void Lijstsectie::werkBij() {
    if (m_zoek) {
        m_zoek->setVisible(m_model->toontZoekveld());
        if (m_zoek->tekst() != m_model->zoek())
            m_zoek->zetTekst(m_model->zoek());
    }
    bouwRaster();
    // At most one of the two has a text, since leeg() needs an empty option list and geenTreffer()
    // a filled one.
    const std::optional<QString> tekst = m_model->leeg() ? m_model->leeg() : m_model->geenTreffer();
    m_melding->setText(tekst.value_or(QString()));
    m_melding->setVisible(tekst.has_value());
}

void Lijstsectie::bouwRaster() {
    const QStringList opties = m_model->zichtbareOpties();
    QStringList stukken{QString::number(m_kolommen)};
    for (const QString& optie : opties)
        stukken.append(optie + (m_model->isAan(optie) ? u"+"_s : u"-"_s));
    // With 3 columns, "Bugel" ticked and "Hoorn" not, the key has the lines "3", "Bugel+" and
    // "Hoorn-".
    const QString sleutel = stukken.join(u'\n');
    if (sleutel == m_sleutel)
        return;
    m_sleutel = sleutel;
    // Later: the box that was just ticked is still delivering its signal.
    for (QCheckBox* vinkje : std::as_const(m_vinkjes)) {
        // An old box lives on until the event loop deletes it, so it is hidden and taken out of
        // the layout to keep it from sharing a cell with a new one.
        vinkje->hide();
        m_rasterlagen->removeWidget(vinkje);
        vinkje->deleteLater();
    }
    m_vinkjes.clear();
    const int kolommen = std::max(1, m_kolommen);
    // QGridLayout keeps its columns once made. Without this reset, going from 4 columns to 2 would
    // leave the last two claiming width.
    for (int k = 0; k < m_rasterlagen->columnCount(); ++k) {
        m_rasterlagen->setColumnStretch(k, 0);
        m_rasterlagen->setColumnMinimumWidth(k, 0);
    }
    QPointer<Lijstsectiemodel> model(m_model);
    for (qsizetype i = 0; i < opties.size(); ++i) {
        const QString optie = opties[i];
        auto* vinkje = new QCheckBox(optie);
        vinkje->setObjectName(u"optie"_s);
        vinkje->setFont(Letters::callout());
        // Set before toggled is connected, so filling the grid does not write to the model.
        vinkje->setChecked(m_model->isAan(optie));
        vinkje->setMinimumWidth(std::min(m_model->kolombreedte(), vinkje->sizeHint().width()));
        connect(vinkje, &QCheckBox::toggled, this, [model, optie](bool aan) {
            if (model)
                model->zet(optie, aan);
        });
        // Fills row by row: with 3 columns, index 4 lands in row 1, column 1.
        m_rasterlagen->addWidget(vinkje, int(i) / kolommen, int(i) % kolommen, Qt::AlignLeft);
        m_vinkjes.append(vinkje);
    }
    for (int k = 0; k < kolommen; ++k) {
        m_rasterlagen->setColumnStretch(k, 1);
        m_rasterlagen->setColumnMinimumWidth(k, m_model->kolombreedte());
    }
    m_raster->setVisible(!opties.isEmpty());
}

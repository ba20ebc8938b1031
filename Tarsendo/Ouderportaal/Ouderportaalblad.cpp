/*
 * Builds the preview dialog around a model that fetches the page address. The constructor puts up
 * a header, hints, a spinner and a close button; the first show starts the request. Each change
 * the model signals rebuilds the header and hints, while the main area is replaced only when the
 * model's state differs from the one shown. The static open() finds the navigation callbacks by
 * walking up from the calling widget.
 */
#include "Tarsendo/Ouderportaal/Ouderportaalblad.h"

#include "Diensten/Ouderportaalvoorbeeld.h"
#include "Kern/Basis/Productsite.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Ouderportaal/Webweergave.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One hint: a symbol, the text, and a link-like button at the end.
QWidget* hintrij(const QString& naam, const QString& symbool, const QColor& kleur, const QString& tekst,
                 const QString& knoptekst, std::function<void()> actie) {
    // The row has no parent yet; the layout it is added to gives it one. The outer column exists
    // to put the dividing line under the padded content, across the full width.
    auto* rij = new QWidget;
    rij->setObjectName(naam);
    Palet::legPapier(rij);
    auto* kolom = new QVBoxLayout(rij);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    auto* regel = new QHBoxLayout;
    regel->setContentsMargins(20, 8, 20, 8);
    regel->setSpacing(8);
    auto* teken = new QLabel;
    teken->setPixmap(Iconen::beeld(symbool, kleur, 14, rij->devicePixelRatioF()));
    regel->addWidget(teken, 0, Qt::AlignTop);
    regel->addWidget(tekstlabel(tekst, Letters::callout(), Palet::secundair(), true), 1);
    regel->addSpacing(8);
    auto* knop = new QPushButton(knoptekst);
    knop->setObjectName(naam + u"Knop"_s);
    knop->setFlat(true);
    // Push buttons in a dialog are candidates for its default button unless this is off, and that
    // role belongs to "Sluit".
    knop->setAutoDefault(false);
    knop->setCursor(Qt::PointingHandCursor);
    knop->setFont(Letters::callout());
    // Changing a copy of the palette colours this button alone.
    QPalette p = knop->palette();
    p.setColor(QPalette::ButtonText, Palet::systeemaccent());
    knop->setPalette(p);
    // The row is the context object, so the connection ends when a refresh deletes the row.
    QObject::connect(knop, &QAbstractButton::clicked, rij, std::move(actie));
    regel->addWidget(knop, 0, Qt::AlignTop);
    kolom->addLayout(regel);
    kolom->addWidget(new Balklijn);
    return rij;
}

} // namespace

Ouderportaalblad::Ouderportaalblad(Administratie& administratie, const QString& leerlingId,
                                   OuderportaalbladModel::Vraag vraag, OuderportaalbladModel::Acties acties,
                                   QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"ouderportaalblad"_s);
    setWindowTitle(OuderportaalbladModel::titel);
    // The close callback is stored in the model and can be copied from there, so it holds a
    // guarded pointer instead of a bare one.
    QPointer<Ouderportaalblad> zelf(this);
    // The caller's own callback is saved before it is overwritten. The wrapper closes the dialog
    // first and then calls it, so both happen on one request. This must precede the std::move into
    // the model below.
    const auto sluit = acties.sluit;
    acties.sluit = [zelf, sluit] {
        if (zelf)
            zelf->reject();
        if (sluit)
            sluit();
    };
    m_model = new OuderportaalbladModel(administratie, leerlingId, std::move(vraag), std::move(acties), this);
    // The available room is read once here, so resizing the parent window later does not change
    // the sheet.
    const QSize maat =
        OuderportaalbladModel::maat(Platform::beschikbareBladbreedte(), Platform::beschikbareBladhoogte());
    Platform::vasteBladmaat(this, maat.width(), maat.height());
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    m_kop = new QWidget;
    auto* kop = new QVBoxLayout(m_kop);
    kop->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(m_kop);
    m_hints = new QVBoxLayout;
    m_hints->setContentsMargins(0, 0, 0, 0);
    m_hints->setSpacing(0);
    lagen->addLayout(m_hints);
    m_hoofd = new QVBoxLayout;
    m_hoofd->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the main area the height that header, hints and footer leave.
    lagen->addLayout(m_hoofd, 1);
    auto* sluitknop = new Bladknop(u"Sluit"_s, true);
    sluitknop->setObjectName(u"sluit"_s);
    connect(sluitknop, &QAbstractButton::clicked, this, &QDialog::accept);
    lagen->addWidget(new Bladvoet({}, {sluitknop}));

    // One signal covers both store changes and the answer to the request, so both refreshes run
    // each time; werkVlakBij returns early when its state is unchanged.
    connect(m_model, &OuderportaalbladModel::gewijzigd, this, [this] {
        werkHintsBij();
        werkVlakBij();
    });
    // The hints come from the store and can show before the request has been sent.
    werkHintsBij();
    // The spinner matches the initial value of m_getoond, so werkVlakBij leaves it in place until
    // a page or failure arrives.
    m_vlak = new Draaiwiel;
    m_vlak->setObjectName(u"laden"_s);
    m_hoofd->addWidget(m_vlak, 1);
}

Ouderportaalblad* Ouderportaalblad::open(Administratie& administratie, const QString& leerlingId,
                                         QWidget* vanaf) {
    OuderportaalbladModel::Acties acties;
    // The walk starts at the widget itself and stops at the first main screen. If there is none,
    // or `vanaf` is null, the navigation callbacks keep their defaults, which do nothing.
    for (QWidget* w = vanaf; w; w = w->parentWidget())
        if (auto* hoofd = qobject_cast<HoofdScherm*>(w)) {
            const Vensteromgeving omgeving = hoofd->omgeving();
            acties.naarLeerling = omgeving.naarLeerling;
            acties.naarInstelling = omgeving.naarInstelling;
            break;
        }
    auto* blad = new Ouderportaalblad(administratie, leerlingId, standaardvraag(), std::move(acties),
                                      vanaf ? vanaf->window() : nullptr);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // The qualified name is needed because the static open() of this class hides the one of
    // QDialog.
    blad->QDialog::open();
    return blad;
}

OuderportaalbladModel::Vraag Ouderportaalblad::standaardvraag() {
    return [](QString leerlingId) { return Ouderportaalvoorbeeld::adres(std::move(leerlingId)); };
}

void Ouderportaalblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // std::exchange sets the flag and returns its old value, so the first show loads and a later
    // show of the same dialog does not.
    if (!std::exchange(m_geladen, true))
        m_model->laad();
}

// Return closes the sheet, as "Sluit" is its default button.
void Ouderportaalblad::keyPressEvent(QKeyEvent* gebeurtenis) {
    // Key_Return is the main key and Key_Enter the one on the keypad. Other keys, such as Escape,
    // go to QDialog.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}

void Ouderportaalblad::werkHintsBij() {
    // The header follows the pupil's name; the hints the store.
    while (QLayoutItem* item = m_kop->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // For an unknown pupil there is no subtitle, and the header shows the title alone.
    const std::optional<QString> ondertitel = m_model->ondertitel();
    m_kop->layout()->addWidget(new Bladkop(OuderportaalbladModel::titel,
                                           ondertitel ? std::optional(ingekort(*ondertitel)) : std::nullopt));
    while (QLayoutItem* item = m_hints->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Deletion is deferred because a refresh may run while a button in the row is still
            // handling its click. Hiding the row first keeps it from being seen until then.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // The button callbacks check this guarded pointer before using the model.
    QPointer<OuderportaalbladModel> model(m_model);
    if (const std::optional<QString> inactief = m_model->inactief())
        m_hints->addWidget(hintrij(u"inactief"_s, u"exclamationmark.circle"_s, Palet::oranje(),
                                   ingekort(*inactief), OuderportaalbladModel::fichknop, [model] {
                                       if (model)
                                           model->naarFiche();
                                   }));
    if (m_model->partituren())
        m_hints->addWidget(hintrij(u"partituren"_s, u"info.circle"_s, Palet::secundair(),
                                   OuderportaalbladModel::partiturentekst,
                                   OuderportaalbladModel::partiturenknop, [model] {
                                       if (model)
                                           model->naarPartituren();
                                   }));
}

// The page loads once: later changes of the store leave it as it is.
void Ouderportaalblad::werkVlakBij() {
    const OuderportaalbladModel::Stand stand = m_model->stand();
    // Store changes arrive here too. Without this test each of them would build a new web view and
    // reload the page.
    if (stand == m_getoond)
        return;
    m_getoond = stand;
    QWidget* nieuw = nullptr;
    if (stand == OuderportaalbladModel::Stand::pagina) {
        // The dereference relies on stand() returning `pagina` only when an address is present.
        nieuw = Webweergave::maak(*m_model->adres(), QUrl(Productsite::adres()));
        nieuw->setObjectName(u"pagina"_s);
    } else if (stand == OuderportaalbladModel::Stand::fout) {
        nieuw = new Placeholder(m_model->fout().value_or(QString()));
        nieuw->setObjectName(u"fout"_s);
    } else {
        return;
    }
    // The old area leaves the layout before the new one enters, so the two never share the space;
    // its deletion waits for the event loop.
    if (m_vlak) {
        m_hoofd->removeWidget(m_vlak);
        m_vlak->hide();
        m_vlak->deleteLater();
    }
    m_vlak = nieuw;
    m_hoofd->addWidget(m_vlak, 1);
}

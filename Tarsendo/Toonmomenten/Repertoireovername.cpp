/*
 * Shows a participant's repertoire as ticks in a dialog and leaves the decisions to a model that
 * the dialog owns. A tick or button calls the model, and its change signal makes toonRijen and
 * toonKnop rebuild the rows and the add button from the model's current state. Both buttons close
 * the dialog through the model's sluiten signal. Rows are replaced on each change, so a tick
 * fetched with vinkje is good only until the next one.
 */
#include "Tarsendo/Toonmomenten/Repertoireovername.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Repertoireovername::Repertoireovername(Administratie& administratie, QString deelnemerId,
                                       QSet<QString> alOpHetProgramma,
                                       RepertoireovernameModel::VoegToe voegToe, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"repertoireovername"_s);
    // The dialog is the model's parent, so the two go together. The arguments are moved from here
    // on and must not be read again below.
    m_model = new RepertoireovernameModel(administratie, std::move(deelnemerId), std::move(alOpHetProgramma),
                                          std::move(voegToe), this);
    setWindowTitle(m_model->titel());
    setFixedSize(breedte, hoogte);

    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    auto* kop = new Bladkop(m_model->titel(), m_model->ondertitel());
    kolom->addWidget(kop);

    QScrollArea* vlak = rolvlak();
    m_lijst = new QWidget;
    m_lijst->setObjectName(u"lijst"_s);
    Palet::legPapier(m_lijst);
    auto* lijstkolom = new QVBoxLayout(m_lijst);
    lijstkolom->setContentsMargins(20, 12, 20, 12);
    lijstkolom->setSpacing(0);
    // The rows have a layout of their own, so toonRijen can empty it without removing the stretch
    // below, which keeps a short list at the top.
    m_rijen = new QVBoxLayout;
    m_rijen->setSpacing(4);
    lijstkolom->addLayout(m_rijen);
    lijstkolom->addStretch(1);
    vlak->setWidget(m_lijst);
    kolom->addWidget(vlak, 1);

    auto* annuleer = new Bladknop(u"Annuleer"_s);
    annuleer->setObjectName(u"annuleer"_s);
    m_toevoegen = new Bladknop(u"Voeg toe"_s, true);
    m_toevoegen->setObjectName(u"voegToe"_s);
    kolom->addWidget(new Bladvoet({annuleer}, {m_toevoegen}));

    connect(annuleer, &QAbstractButton::clicked, m_model, &RepertoireovernameModel::annuleer);
    connect(m_toevoegen, &QAbstractButton::clicked, m_model, &RepertoireovernameModel::voegToe);
    // Cancelling and adding both end in accept, so the dialog's result does not tell them apart;
    // only the callback shows that something was added.
    connect(m_model, &RepertoireovernameModel::sluiten, this, &QDialog::accept);
    connect(m_model, &RepertoireovernameModel::gewijzigd, this, [this] {
        toonRijen();
        toonKnop();
    });
    // The subtitle holds the participant's name, which can change in the store while the sheet is
    // open.
    connect(m_model, &RepertoireovernameModel::gewijzigd, kop,
            [this, kop] { zetTekst(kop->ondertitel(), m_model->ondertitel()); });
    toonRijen();
    toonKnop();
}

Repertoireovername* Repertoireovername::open(Administratie& administratie, QString deelnemerId,
                                             QSet<QString> alOpHetProgramma,
                                             RepertoireovernameModel::VoegToe voegToe, QWidget* ouder) {
    auto* blad = new Repertoireovername(administratie, std::move(deelnemerId), std::move(alOpHetProgramma),
                                        std::move(voegToe), ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // Qualified, because the static open of this class hides the one of QDialog.
    blad->QDialog::open();
    return blad;
}

// A replaced tick stays a child of the list until the event loop deletes it, so for a moment two
// ticks can carry the same id. The "oud" mark set by toonRijen makes the search pass over the
// outgoing one.
QCheckBox* Repertoireovername::vinkje(const QString& id) const {
    for (QCheckBox* vinkje : m_lijst->findChildren<QCheckBox*>())
        if (vinkje->property("keuze").toString() == id && !vinkje->property("oud").toBool())
            return vinkje;
    return nullptr;
}

void Repertoireovername::toonRijen() {
    // The old rows go later: a tick may be rebuilt from inside its own click.
    while (QLayoutItem* item = m_rijen->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            for (QCheckBox* vinkje : w->findChildren<QCheckBox*>())
                vinkje->setProperty("oud", true);
            w->deleteLater();
        }
        // Deleting the layout item does not delete its widget; that is why the widget gets its own
        // deleteLater above.
        delete item;
    }
    const QList<RepertoireovernameModel::Rij> rijen = m_model->rijen();
    if (rijen.isEmpty()) {
        QLabel* leeg =
            tekstlabel(RepertoireovernameModel::leegtekst, Letters::body(), Palet::secundair(), true);
        leeg->setObjectName(u"leeg"_s);
        m_rijen->addWidget(leeg);
        return;
    }
    for (const RepertoireovernameModel::Rij& rij : rijen) {
        auto* regel = new QWidget;
        auto* kolom = new QVBoxLayout(regel);
        kolom->setContentsMargins(0, 2, 0, 2);
        kolom->setSpacing(1);
        auto* vinkje = new QCheckBox(menutekst(ingekort(rij.tekst)));
        vinkje->setProperty("keuze", rij.id);
        // Set before the signal is connected, so building a row does not call back into the model.
        vinkje->setChecked(rij.aangevinkt);
        vinkje->setEnabled(!rij.vast);
        vinkje->setFont(Letters::body());
        // The click comes long after this loop, when the list of rows is gone, so the lambda keeps
        // its own copy of the id.
        const QString id = rij.id;
        connect(vinkje, &QCheckBox::toggled, m_model,
                [this, id](bool aan) { m_model->zetAangevinkt(id, aan); });
        kolom->addWidget(vinkje);
        QLabel* onder = tekstlabel(rij.onderregel, Letters::caption(), Palet::secundair());
        // Lines the text up beneath the tick's label: an indicator 16 pixels wide gives an indent
        // of 22.
        onder->setContentsMargins(vinkje->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6, 0, 0, 0);
        // A work without a composer can have an empty line here; the minimum height keeps its row
        // from shrinking.
        onder->setMinimumHeight(onder->fontMetrics().height());
        kolom->addWidget(onder);
        m_rijen->addWidget(regel);
    }
}

void Repertoireovername::keyPressEvent(QKeyEvent* gebeurtenis) {
    // Return confirms, as the filled button does; nothing while nothing is ticked.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        // Returning afterwards keeps the key from QDialog, which could otherwise click a default
        // button as well.
        m_model->voegToe();
        return;
    }
    // Escape is handled here by QDialog, which rejects the dialog without calling the model.
    QDialog::keyPressEvent(gebeurtenis);
}

void Repertoireovername::toonKnop() {
    m_toevoegen->setText(m_model->knoptekst());
    m_toevoegen->setEnabled(m_model->kanToevoegen());
}

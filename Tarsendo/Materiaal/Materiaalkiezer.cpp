#include "Tarsendo/Materiaal/Materiaalkiezer.h"

#include "Tarsendo/Materiaal/MateriaalkiezerModel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Materiaalkiezer::Materiaalkiezer(Administratie& administratie, const QString& vraag, Gekozen gekozen,
                                 QWidget* ouder)
    : QDialog(ouder), m_model(new MateriaalkiezerModel(administratie, this)), m_gekozen(std::move(gekozen)) {
    setObjectName(u"materiaalkiezer"_s);
    setWindowTitle(vraag);
    setAutoFillBackground(true);
    QPalette achter = palette();
    achter.setColor(QPalette::Window, Palet::achtergrond());
    setPalette(achter);
    Platform::vasteBladmaat(this, 480, bladhoogte(Platform::beschikbareBladhoogte(), 420, 620));

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    auto* kop = new Bladkop(vraag);
    kop->titel()->setTextFormat(Qt::PlainText);
    lagen->addWidget(kop);

    auto* filter = new QHBoxLayout;
    filter->setContentsMargins(20, 10, 20, 10);
    filter->setSpacing(10);
    m_zoek = new Zoekpil(u"Zoek in je materiaal"_s, true, true);
    m_zoek->setObjectName(u"zoek"_s);
    filter->addWidget(m_zoek, 1);
    m_mappen = new QComboBox;
    m_mappen->setObjectName(u"mappen"_s);
    m_mappen->setAccessibleName(u"Map"_s);
    filter->addWidget(m_mappen);
    lagen->addLayout(filter);

    auto* midden = new QVBoxLayout;
    midden->setContentsMargins(20, 0, 20, 12);
    m_lijst = new QListWidget;
    m_lijst->setObjectName(u"stukken"_s);
    m_lijst->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lijst->setUniformItemSizes(true);
    midden->addWidget(m_lijst, 1);
    m_leeg = new QLabel;
    m_leeg->setObjectName(u"leeg"_s);
    m_leeg->setTextFormat(Qt::PlainText);
    m_leeg->setAlignment(Qt::AlignCenter);
    m_leeg->setFont(Letters::stijl(Letters::Stijl::callout));
    QPalette stil = m_leeg->palette();
    stil.setColor(QPalette::WindowText, Palet::tertiair());
    m_leeg->setPalette(stil);
    midden->addWidget(m_leeg, 1);
    lagen->addLayout(midden, 1);

    auto* annuleer = new Bladknop(u"Annuleer"_s);
    annuleer->setObjectName(u"annuleer"_s);
    m_toevoegen = new Bladknop(u"Voeg toe"_s, true);
    m_toevoegen->setObjectName(u"voegToe"_s);
    Vraagkaart::standaardknop(this, m_toevoegen);
    lagen->addWidget(new Bladvoet({}, {annuleer, m_toevoegen}));

    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_toevoegen, &QAbstractButton::clicked, this, &Materiaalkiezer::voegToe);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, &MateriaalkiezerModel::zetZoektekst);
    connect(m_mappen, &QComboBox::activated, m_model,
            [this](int plaats) { m_model->zetMap(m_mappen->itemData(plaats).toString()); });
    connect(m_lijst, &QListWidget::currentItemChanged, m_model, [this](QListWidgetItem* item) {
        m_model->markeer(item ? item->data(Qt::UserRole).toString() : QString());
    });
    connect(m_lijst, &QListWidget::itemDoubleClicked, this, &Materiaalkiezer::voegToe);
    connect(m_model, &MateriaalkiezerModel::gewijzigd, this, &Materiaalkiezer::werkBij);
    werkBij();
}

Materiaalkiezer* Materiaalkiezer::open(QWidget* ouder, Administratie& administratie, const QString& vraag,
                                       Gekozen gekozen) {
    auto* kiezer = new Materiaalkiezer(administratie, vraag, std::move(gekozen), ouder);
    kiezer->setAttribute(Qt::WA_DeleteOnClose);
    kiezer->setWindowModality(Qt::WindowModal);
    kiezer->QDialog::open();
    return kiezer;
}

void Materiaalkiezer::werkBij() {
    const QSignalBlocker stilMappen(m_mappen);
    m_mappen->clear();
    for (const MateriaalkiezerModel::Mapkeuze& keuze : m_model->mapkeuzes())
        m_mappen->addItem(keuze.naam, keuze.id);
    m_mappen->setCurrentIndex(std::max(0, m_mappen->findData(m_model->map())));

    const QSignalBlocker stilLijst(m_lijst);
    m_lijst->clear();
    const QList<Materiaalstuk> stukken = m_model->stukken();
    const std::optional<Materiaalstuk> gemarkeerd = m_model->gemarkeerd();
    for (const Materiaalstuk& stuk : stukken) {
        // Names are the teacher's own text: list items never read them as markup.
        auto* item = new QListWidgetItem(stuk.weergavenaam() + u" \u2014 "_s + stuk.soortnaam(), m_lijst);
        item->setData(Qt::UserRole, stuk.id);
        if (gemarkeerd && gemarkeerd->id == stuk.id)
            m_lijst->setCurrentItem(item);
    }
    m_lijst->setVisible(!stukken.isEmpty());
    m_leeg->setVisible(stukken.isEmpty());
    m_leeg->setText(m_model->leegtekst());
    m_toevoegen->setEnabled(m_model->kanToevoegen());
}

void Materiaalkiezer::voegToe() {
    const std::optional<Materiaalstuk> stuk = m_model->gemarkeerd();
    if (!stuk)
        return;
    QPointer<Materiaalkiezer> zelf(this);
    if (m_gekozen)
        m_gekozen(*stuk);
    if (zelf)
        accept();
}

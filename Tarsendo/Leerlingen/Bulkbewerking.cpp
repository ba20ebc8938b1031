#include "Tarsendo/Leerlingen/Bulkbewerking.h"

#include "Tarsendo/Instellingen/Vakkenkiezer.h"
#include "Tarsendo/Leerlingen/Aanvinkregel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Regelmenu.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* voetregel(const QString& tekst, const QColor& kleur) {
    auto* label = new QLabel(tekst);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Letters::callout());
    label->setWordWrap(true);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kleur);
    label->setPalette(p);
    return label;
}

} // namespace

Bulkbewerking::Bulkbewerking(Administratie& administratie, QStringList leerlingIds,
                             std::function<void(qint64)> klaar, QWidget* ouder)
    : QDialog(ouder)
    , m_model(new BulkbewerkingModel(administratie, std::move(leerlingIds), std::move(klaar), this)) {
    setObjectName(u"bulkbewerking"_s);
    setWindowTitle(BulkbewerkingModel::titel);
    setFixedWidth(520);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(BulkbewerkingModel::titel));

    auto* inhoud = new QVBoxLayout;
    inhoud->setContentsMargins(20, 20, 20, 20);
    inhoud->setSpacing(14);
    m_telling = voetregel(m_model->tellingtekst(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    inhoud->addWidget(m_telling);

    m_waarschuwing = new QWidget;
    m_waarschuwing->setObjectName(u"waarschuwing"_s);
    auto* waarschuwingsrij = new QHBoxLayout(m_waarschuwing);
    waarschuwingsrij->setContentsMargins(0, 0, 0, 0);
    waarschuwingsrij->setSpacing(6);
    auto* teken = new QLabel;
    teken->setPixmap(Iconen::beeld(u"exclamationmark.triangle", Palet::oranje(), 14, devicePixelRatioF()));
    waarschuwingsrij->addWidget(teken, 0, Qt::AlignTop);
    m_waarschuwingstekst = voetregel(BulkbewerkingModel::waarschuwingstekst, Palet::oranje());
    waarschuwingsrij->addWidget(m_waarschuwingstekst, 1);
    inhoud->addWidget(m_waarschuwing);

    Blokkaart* kaart = Blokkaart::metKolom(6);
    kaart->kolom()->addWidget(new Kaartkop(u"Wat er verandert"_s, u"checklist"_s));
    auto* regels = new QVBoxLayout;
    regels->setContentsMargins(0, 0, 0, 0);
    regels->setSpacing(0);
    bool eerste = true;
    for (const BulkbewerkingModel::Regel& r : BulkbewerkingModel::regels()) {
        const int i = static_cast<int>(r.veld);
        m_menus[i] = new Regelmenu(m_model->keuzes(r.veld), m_model->waarde(r.veld));
        m_regels[i] = new Aanvinkregel(r.label, m_menus[i], eerste);
        eerste = false;
        regels->addWidget(m_regels[i]);
        connect(m_regels[i], &Aanvinkregel::omgezet, m_model,
                [this, veld = r.veld](bool aan) { m_model->zetWijzigt(veld, aan); });
        connect(m_menus[i], &Regelmenu::gekozen, m_model, [this, veld = r.veld](const QVariant& waarde) {
            if (veld == Veld::instrument)
                m_model->kiesVak(waarde.toString());
            else
                m_model->zetWaarde(veld, waarde.toString());
            toon(); // the subject row shows the subject again, not the picker's entry
        });
    }
    kaart->kolom()->addLayout(regels);
    kaart->kolom()->addWidget(voetregel(BulkbewerkingModel::voetnoot, Palet::secundair()));
    inhoud->addWidget(kaart);
    lagen->addLayout(inhoud);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_annuleer->setObjectName(u"annuleer"_s);
    m_toepassen = new Bladknop(u"Toepassen"_s, true);
    m_toepassen->setObjectName(u"toepassen"_s);
    lagen->addWidget(new Bladvoet({m_annuleer}, {m_toepassen}));

    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_toepassen, &QAbstractButton::clicked, this, &Bulkbewerking::pasToe);
    connect(m_model, &BulkbewerkingModel::gewijzigd, this, &Bulkbewerking::toon);
    toon();
    maatBij();
}

Bulkbewerking* Bulkbewerking::open(Administratie& administratie, QStringList leerlingIds,
                                   std::function<void(qint64)> klaar, QWidget* ouder) {
    auto* blad = new Bulkbewerking(administratie, std::move(leerlingIds), std::move(klaar), ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->QDialog::open();
    return blad;
}

void Bulkbewerking::toon() {
    m_telling->setText(m_model->tellingtekst());
    const std::optional<QString> waarschuwing = m_model->waarschuwing();
    if (waarschuwing)
        m_waarschuwingstekst->setText(*waarschuwing);
    if (m_waarschuwing->isVisibleTo(this) != waarschuwing.has_value()) {
        m_waarschuwing->setVisible(waarschuwing.has_value());
        maatBij();
    }
    for (const BulkbewerkingModel::Regel& r : BulkbewerkingModel::regels()) {
        const int i = static_cast<int>(r.veld);
        m_regels[i]->zetAan(m_model->wijzigt(r.veld));
        m_menus[i]->zetKeuzes(m_model->keuzes(r.veld));
        m_menus[i]->zetSelectie(m_model->waarde(r.veld));
    }
    m_toepassen->setEnabled(m_model->kanToepassen());
    if (m_model->anderVak() && !m_kiezerOpen)
        openKiezer();
}

void Bulkbewerking::openKiezer() {
    const std::optional<QString> academieId = m_model->kiezerAcademieId();
    if (!academieId) {
        m_model->sluitKiezer();
        return;
    }
    m_kiezerOpen = true;
    QPointer<BulkbewerkingModel> model(m_model);
    Vakkenkiezer* kiezer = Vakkenkiezer::open(
        m_model->administratie(), *academieId,
        [model](const QString& naam) {
            if (model)
                model->kiesAnderVak(naam);
        },
        560, this);
    connect(kiezer, &QDialog::finished, this, [this] {
        m_kiezerOpen = false;
        m_model->sluitKiezer();
    });
}

void Bulkbewerking::pasToe() {
    // `klaar` may close the sheet itself; close it only when it is still there.
    QPointer<Bulkbewerking> blad(this);
    if (m_model->pasToe() && blad)
        accept();
}

void Bulkbewerking::maatBij() {
    // 520 wide; the height follows the content.
    layout()->activate();
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(520)
                                                 : layout()->totalSizeHint().height());
}

void Bulkbewerking::keyPressEvent(QKeyEvent* gebeurtenis) {
    // "Toepassen" is the default action: Return anywhere in the sheet, only while it is enabled.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        pasToe();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}

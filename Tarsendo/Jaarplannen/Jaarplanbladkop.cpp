/*
 * Builds the header row once and afterwards only adjusts its texts, badge, visibility and enabled
 * state. Clicks go straight to the header model or to the sheet model behind it; nothing is
 * decided here. Both change signals of the sheet lead back to werkBij, which reads every value
 * again, so the widgets keep no state of their own that could drift from the model.
 */
#include "Tarsendo/Jaarplannen/Jaarplanbladkop.h"

#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"
#include "Tarsendo/Jaarplannen/JaarplankopModel.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Makes a filled button that the layout neither stretches nor squeezes; the object name lets it be
// found from outside. It has no parent yet: that comes with the layout it is added to.
Pilknop* knop(const QString& tekst, const QString& symbool, const QString& naam) {
    auto* k = new Pilknop(tekst, symbool, {.gevuld = true});
    k->setObjectName(naam);
    k->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return k;
}

} // namespace

Jaarplanbladkop::Jaarplanbladkop(JaarplankopModel& model, QWidget* ouder) : QWidget(ouder), m_model(model) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(10);
    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(2);
    m_naam = afkaplabel({}, Letters::systeem(19), Palet::primair());
    m_naam->setObjectName(u"naam"_s);
    m_ondertitel = afkaplabel({}, Letters::callout(), Palet::secundair());
    m_ondertitel->setObjectName(u"ondertitel"_s);
    for (QLabel* label : {m_naam, m_ondertitel}) {
        // One line each; a long name gives way to the buttons, cut off with "…", down to a width
        // that still says whose plan it is.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setMinimumWidth(140);
        teksten->addWidget(label);
    }
    // The texts get all the stretch and the button block none, so spare width goes to the name.
    rij->addLayout(teksten, 1);
    rij->addSpacing(8);

    m_importeer = knop(JaarplankopModel::importlabel, u"square.and.arrow.down"_s, u"sjabloonImporteren"_s);
    // The badge sits on the button's trailing end, inside its capsule.
    m_badge = new QLabel(m_importeer);
    m_badge->setObjectName(u"badge"_s);
    m_badge->setTextFormat(Qt::PlainText);
    m_badge->setFont(Letters::caption2(QFont::Bold));
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->setContentsMargins(5, 1, 5, 1);
    m_badge->setStyleSheet(
        u"QLabel { color: white; background: %1; border-radius: 7px; }"_s.arg(Palet::accent().name()));
    // Without this the badge, a child lying over the button, would take the clicks meant for the
    // button.
    m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_bewaar = knop(JaarplankopModel::bewaarlabel, u"square.and.arrow.up"_s, u"sjabloonBewaren"_s);
    m_bewaar->setToolTip(JaarplankopModel::bewaarhulp);
    m_vorigJaar = knop(JaarplankopModel::vorigJaarlabel, u"clock.arrow.circlepath"_s, u"vorigJaar"_s);
    m_vorigJaar->setToolTip(JaarplankopModel::vorigJaarhulp);
    m_zoekt = new QProgressBar;
    m_zoekt->setObjectName(u"zoekt"_s);
    // An empty range makes the bar a busy indicator: the search has no measurable progress.
    m_zoekt->setRange(0, 0);
    m_zoekt->setTextVisible(false);
    m_zoekt->setFixedSize(16, 16);
    m_rekenblad = knop(JaarplankopModel::rekenbladlabel, u"tablecells"_s, u"alsRekenblad"_s);
    m_rekenblad->setToolTip(JaarplankopModel::rekenbladhulp);
    m_pdf = knop(JaarplankopModel::pdflabel, u"doc.richtext"_s, u"alsPdf"_s);
    m_pdf->setToolTip(JaarplankopModel::pdfhulp);
    auto* knoppen = new QWidget;
    m_knoppen = new Stroom(10, knoppen);
    m_knoppen->setContentsMargins(0, 0, 0, 0);
    // The order of this list is the order on screen; voegToe later appends behind the last one.
    for (QWidget* k :
         std::initializer_list<QWidget*>{m_importeer, m_bewaar, m_vorigJaar, m_zoekt, m_rekenblad, m_pdf})
        m_knoppen->addWidget(k);
    rij->addWidget(knoppen, 0, Qt::AlignTop);
    connect(m_importeer, &QAbstractButton::clicked, &m_model, &JaarplankopModel::openSjabloonImport);
    connect(m_bewaar, &QAbstractButton::clicked, &m_model, &JaarplankopModel::openSjabloonBewaren);
    connect(m_vorigJaar, &QAbstractButton::clicked, &m_model, &JaarplankopModel::zoekVorigJaar);
    JaarplanbladModel& blad = m_model.blad();
    connect(m_rekenblad, &QAbstractButton::clicked, &blad, &JaarplanbladModel::bewaarAlsRekenblad);
    connect(m_pdf, &QAbstractButton::clicked, &blad, &JaarplanbladModel::bewaarAlsPdf);
    connect(&blad, &JaarplanbladModel::gewijzigd, this, &Jaarplanbladkop::werkBij);
    connect(&blad, &JaarplanbladModel::presentatieGewijzigd, this, &Jaarplanbladkop::werkBij);
    // The labels and badge were made without text, so this first call fills them before the row is
    // shown.
    werkBij();
}

void Jaarplanbladkop::voegToe(QWidget* knop) {
    m_knoppen->addWidget(knop);
}

void Jaarplanbladkop::werkBij() {
    m_naam->setText(ingekort(m_model.naam()));
    m_ondertitel->setText(ingekort(m_model.ondertitel()));
    const qint64 n = m_model.nieuweSjabloondoelen();
    m_importeer->setToolTip(m_model.importhulp());
    m_badge->setText(QString::number(n));
    m_badge->setVisible(n >= 1);
    if (n >= 1) {
        // The size is taken after the text is set and made at least as wide as it is high, so a
        // single digit does not get a badge narrower than its height.
        m_badge->adjustSize();
        m_badge->resize(std::max(m_badge->width(), m_badge->height()), m_badge->height());
    }
    // The label stays centred, so the button grows by the badge on both sides and the badge takes
    // the trailing room.
    const int extra = n >= 1 ? 2 * (m_badge->width() + 4) : 0;
    // The width starts from the size hint each time, not from the current width, so repeated
    // redraws do not add up. A badge 18 wide gives 2 * (18 + 4) = 44 extra; without a badge the
    // button returns to its plain size.
    m_importeer->setFixedSize(m_importeer->sizeHint() + QSize(extra, 0));
    // Placing comes after resizing because it uses the button's new width. With a button of 150 by
    // 28 and a badge of 18 by 16, the badge lands at x = 150 - 18 - 10 = 122 and y = (28 - 16) / 2
    // = 6.
    if (n >= 1)
        m_badge->move(m_importeer->width() - m_badge->width() - 10,
                      (m_importeer->height() - m_badge->height()) / 2);
    m_bewaar->setEnabled(m_model.kanBewaren());
    m_vorigJaar->setVisible(m_model.toontVorigJaar());
    m_vorigJaar->setEnabled(m_model.kanVorigJaar());
    m_zoekt->setVisible(m_model.blad().zoektVorigJaar());
}

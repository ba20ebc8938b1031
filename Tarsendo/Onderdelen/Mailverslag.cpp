/*
 * Builds the scrolling mail record out of plain widgets, one block per entry of
 * `MailverslagModel`. Both the constructor and `zetMails` end in `bouw`, which empties the column
 * and fills it again from a fresh model, so no block is ever updated in place. `regel` puts a
 * block together from the time row, the addresses and either a card or a notice. The helpers
 * return widgets without a parent; the layout they are added to gives them one.
 */
#include "Tarsendo/Onderdelen/Mailverslag.h"

#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/GemaildvinkjeModel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/MailverslagModel.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The card around a mail's subject and text, on the faintest fill.
class Mailkaart : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        Vorm::afgerond(schilder, rect(), 8, Palet::quinair(), QColor());
    }
};

// Text that can be selected and copied, wrapping, never markup.
QLabel* leesbaar(const QString& tekst, const QFont& letters, const QColor& kleur) {
    QLabel* label = tekstlabel(tekst, letters, kleur, true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Lets the label take the width its row or column has left, so the text wraps there.
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The mark is a square as high as a line of body text, though the time beside it is set in the
// smaller caption letters. Its object name tells a queued mail from a sent one.
QWidget* mailtijdrij(const QString& tijd, bool wacht) {
    auto* rij = new QWidget;
    auto* lagen = new QHBoxLayout(rij);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(7);
    const int s = qRound(QFontMetricsF(Letters::body()).height());
    auto* vink = new QLabel;
    vink->setObjectName(wacht ? u"klaargezet"_s : u"gemaild"_s);
    vink->setPixmap(
        Iconen::beeld(GemaildvinkjeModel::symbool(wacht), wacht ? Palet::oranje() : Palet::groen(), s, 2.0));
    vink->setFixedSize(s, s);
    lagen->addWidget(vink);
    auto* tekst = leesbaar(tijd, Letters::caption(QFont::DemiBold), Palet::primair());
    tekst->setObjectName(u"tijd"_s);
    lagen->addWidget(tekst, 1);
    return rij;
}

QWidget* regel(const MailverslagModel::Regel& r) {
    auto* blok = new QWidget;
    blok->setObjectName(r.id);
    auto* kolom = new QVBoxLayout(blok);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(8);
    kolom->addWidget(mailtijdrij(r.tijd, r.klaargezet));
    if (r.naar) {
        // "Aan  " in the secondary ink before the addresses, on one line.
        auto* rij = new QHBoxLayout;
        rij->setContentsMargins(0, 0, 0, 0);
        rij->setSpacing(0);
        QLabel* aan = tekstlabel(MailverslagModel::aan, Letters::caption(), Palet::secundair());
        aan->setObjectName(u"aan"_s);
        aan->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Keeps the word beside the first line when the addresses wrap over several.
        rij->addWidget(aan, 0, Qt::AlignTop);
        QLabel* naar = leesbaar(*r.naar, Letters::caption(), Palet::primair());
        naar->setObjectName(u"naar"_s);
        rij->addWidget(naar, 1);
        kolom->addLayout(rij);
    }
    // Without a kept text the block ends with the notice, and the subject is not looked at.
    if (!r.bewaard) {
        QFont schuin = Letters::callout();
        schuin.setItalic(true);
        auto* niet = leesbaar(MailverslagModel::nietBewaard, schuin, Palet::secundair());
        niet->setObjectName(u"nietBewaard"_s);
        kolom->addWidget(niet);
        return blok;
    }
    auto* kaart = new Mailkaart;
    kaart->setObjectName(u"kaart"_s);
    auto* inhoud = new QVBoxLayout(kaart);
    inhoud->setContentsMargins(12, 12, 12, 12);
    inhoud->setSpacing(8);
    // An empty subject gets no label at all, as an empty one would still take up a line and the
    // spacing of 8 above the text.
    if (!r.onderwerp.isEmpty()) {
        auto* onderwerp = leesbaar(r.onderwerp, Letters::callout(QFont::DemiBold), Palet::primair());
        onderwerp->setObjectName(u"onderwerp"_s);
        inhoud->addWidget(onderwerp);
    }
    auto* tekst = leesbaar(r.tekst, Letters::callout(), Palet::primair());
    tekst->setObjectName(u"tekst"_s);
    // Two points more between the lines than the font gives.
    tekst->setTextFormat(Qt::RichText);
    // The line height needs rich text, so the mail's text is escaped to stay literal, and
    // `pre-wrap` keeps its spaces and line breaks. A line spacing of 17 gives 19px. The mail's
    // text is filled in last, so a "%1" written in it is not taken for a placeholder.
    tekst->setText(u"<div style=\"line-height:%1px; white-space:pre-wrap\">%2</div>"_s
                       .arg(qRound(QFontMetricsF(Letters::callout()).lineSpacing() + 2))
                       .arg(r.tekst.toHtmlEscaped()));
    inhoud->addWidget(tekst);
    kolom->addWidget(kaart);
    return blok;
}

} // namespace

Mailverslag::Mailverslag(const QList<Les::Verstuurd>& mails, const Kalender& kalender,
                         std::optional<QString> wachtreden, QWidget* ouder)
    : Groeirolvlak(new QWidget, hoogste, ouder), m_kalender(kalender), m_wachtreden(std::move(wachtreden)) {
    setObjectName(u"mailverslag"_s);
    setFixedWidth(breedte);
    // The column has to exist before `bouw` runs, which finds it again through
    // `widget()->layout()`.
    auto* kolom = new QVBoxLayout(widget());
    kolom->setContentsMargins(16, 16, 16, 16);
    kolom->setSpacing(18);
    bouw(mails);
}

void Mailverslag::zetMails(const QList<Les::Verstuurd>& mails, std::optional<QString> wachtreden) {
    // Replaces the earlier reason too: a call without one clears it.
    m_wachtreden = std::move(wachtreden);
    bouw(mails);
}

void Mailverslag::bouw(const QList<Les::Verstuurd>& mails) {
    auto* kolom = qobject_cast<QVBoxLayout*>(widget()->layout());
    // `takeAt` hands over the item but leaves its widget with the parent, so both are deleted. The
    // closing stretch has no widget; deleting that null does nothing. Each entry is a single
    // widget, and its inner layouts and labels go with it.
    while (QLayoutItem* item = kolom->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const MailverslagModel model(mails, m_kalender, m_wachtreden);
    for (const MailverslagModel::Regel& r : model.regels()) {
        if (r.lijnErvoor)
            kolom->addWidget(new Balklijn);
        kolom->addWidget(regel(r));
    }
    // Takes up the height left over, so a short record stays at the top instead of spreading out.
    kolom->addStretch(1);
}

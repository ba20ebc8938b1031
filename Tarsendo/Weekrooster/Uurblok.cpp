/*
 * Draws one lesson hour and turns mouse input on it into edits, drags and drops. zetBlok supplies
 * the hour, and paintEvent takes its numbers from Uurblokvorm and records in m_rijen where it put
 * the pupils. The mouse handlers look up the pressed row in that list, so they work with what was
 * last drawn. The hover and drop flags only change the look and the height; changes to the hour
 * itself go through the column model, with Uurplaatsing passed along for drops.
 */
#include "Tarsendo/Weekrooster/Uurblok.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Academiekleur.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Weekrooster/Uurblokvorm.h"
#include "Tarsendo/Weekrooster/Uurplaatsing.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QGraphicsDropShadowEffect>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Uurblokvorm::hoekstraal;
constexpr double links = 10;
constexpr double rechts = 6;
constexpr double boven = 4;

// The lines of a block stand closer than the font's own spacing, so an hour of two 30-point slots
// holds its time, its place and two pupils.
double regelhoogte(const QFont& letters) {
    // QFontInfo gives the pixel size of the font really used, also when the font was set in
    // points. Rounding up keeps lines on whole points: 11 pixels give 13.2, so 14.
    return std::ceil(QFontInfo(letters).pixelSize() * 1.2);
}

QColor metDekking(QColor kleur, double dekking) {
    // Multiplies the alpha the colour already has instead of replacing it, so a translucent colour
    // stays proportionally lighter.
    kleur.setAlphaF(float(kleur.alphaF() * dekking));
    return kleur;
}

// Draws a text wrapped onto at most `maximum` lines, the last cut off with an ellipsis when the rest
// does not fit; answers the y below it.
double tekstregels(QPainter& schilder, const QString& volledig, const QFont& letters, const QColor& kleur,
                   double x, double y, double breedte, int maximum) {
    if (volledig.isEmpty() || breedte <= 0)
        return y;
    // A few lines never need more: the layout would otherwise break the whole text into lines.
    const QString tekst = ingekort(volledig);
    const QFontMetricsF maat(letters);
    QTextLayout opmaak(tekst, letters);
    QTextOption optie;
    optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    opmaak.setTextOption(optie);
    QStringList regels;
    opmaak.beginLayout();
    for (int i = 0; i < maximum; ++i) {
        QTextLine regel = opmaak.createLine();
        if (!regel.isValid())
            break;
        // The line only knows how much text it holds once it has a width, so textStart and
        // textLength are read after this.
        regel.setLineWidth(breedte);
        // The last permitted line is given all the remaining text, not just its own share, so the
        // ellipsis appears exactly when something is left over.
        if (i == maximum - 1)
            regels.append(maat.elidedText(tekst.mid(regel.textStart()), Qt::ElideRight, breedte));
        else
            regels.append(tekst.mid(regel.textStart(), regel.textLength()).trimmed());
    }
    opmaak.endLayout();
    schilder.setFont(letters);
    schilder.setPen(kleur);
    const double hoogte = regelhoogte(letters);
    for (const QString& regel : std::as_const(regels)) {
        schilder.drawText(QRectF(x, y, breedte, hoogte), Qt::AlignLeft | Qt::AlignVCenter, regel);
        y += hoogte;
    }
    return y;
}

} // namespace

Uurblok::Uurblok(Administratie& administratie, DagkolomModel& kolom, Uurplaatsing& plaatsing, QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(administratie)
    , m_kolom(kolom)
    , m_plaatsing(plaatsing)
    , m_schaduw(new QGraphicsDropShadowEffect(this)) {
    // The widget takes ownership of the effect and deletes it along with itself.
    setGraphicsEffect(m_schaduw);
    werkSchaduwBij();
    // The default start of a drag; a caller may put another function in its place. The drag object
    // is complete by the time it arrives here.
    begin = [](QDrag* drag) { drag->exec(Qt::MoveAction | Qt::CopyAction); };
    // Only our own ids from a drag inside the application: never text from another program.
    new Sleepvak(
        this, true, [this](const QStringList& ids, QPoint) { return laatVallen(ids); },
        [this](bool erboven) {
            m_wordtGemikt = erboven;
            update();
        });
}

void Uurblok::zetBlok(const DagkolomModel::Blok& blok, const Roostermaten& maten, bool bewerkt) {
    m_blok = blok;
    m_maten = maten;
    m_bewerkt = bewerkt;
    setObjectName(u"uurblok:"_s + blok.uur.id);
    // Reads m_blok, m_maten and m_zweeft, so it comes after the assignments. A block that gets new
    // data under the pointer keeps its grown height.
    pasHoogteAan();
    update();
}

QMenu* Uurblok::menu() const {
    return m_menu;
}

QRectF Uurblok::rijvak(const QString& inschrijvingId) const {
    for (const Rij& rij : m_rijen)
        if (rij.inschrijvingId == inschrijvingId)
            return rij.vak;
    return {};
}

bool Uurblok::laatVallen(const QStringList& teksten) {
    // A copy, so the hour handed to the column stays the same even if zetBlok replaces m_blok
    // during the call.
    const Lesuur uur = m_blok.uur;
    return m_kolom.laatVallen(teksten, uur, m_plaatsing);
}

void Uurblok::zetZweeft(bool zweeft) {
    // Entering or leaving twice does nothing, so zweefGewijzigd is emitted only on a real change.
    if (m_zweeft == zweeft)
        return;
    // Set first, because the height and the shadow below are both worked out from it.
    m_zweeft = zweeft;
    pasHoogteAan();
    werkSchaduwBij();
    // The grown block covers its neighbours only when it lies on top of its sibling widgets.
    if (zweeft)
        raise();
    update();
    emit zweefGewijzigd(zweeft);
}

void Uurblok::pasHoogteAan() {
    const double hoogte = Uurblokvorm::hoogte(m_blok.hoogte, m_blok.inschrijvingen.size(),
                                              m_blok.uur.vak.has_value(), m_zweeft);
    // Top and bottom are rounded separately, not the height, so blocks that follow each other meet
    // without a gap or overlap. A block at 46.4 that is 46.4 high runs from 46 to 93, and the next
    // one, at 92.8, also begins at 93.
    const int y = int(std::lround(m_blok.boven));
    const int onder = int(std::lround(m_blok.boven + hoogte));
    const int breedte = parentWidget() ? parentWidget()->width() : int(m_maten.dagbreedte);
    // Leaves 3 points free on both sides of the column. The minimum of 1 keeps the geometry valid
    // while the column is still very narrow or the hour has no height.
    setGeometry(3, y, std::max(breedte - 6, 1), std::max(onder - y, 1));
}

void Uurblok::werkSchaduwBij() {
    const Uurblokvorm::Schaduw schaduw = Uurblokvorm::schaduw(m_zweeft);
    m_schaduw->setColor(QColor::fromRgbF(0, 0, 0, float(schaduw.dekking)));
    m_schaduw->setBlurRadius(2 * schaduw.straal);
    m_schaduw->setOffset(0, schaduw.verschuiving);
    // At rest the day column draws the faint shadow under the block: an effect renders its block
    // into a pixmap and blurs it on every paint, which a week of hours cannot afford.
    m_schaduw->setEnabled(m_zweeft);
}

QColor Uurblok::tint() const {
    if (m_blok.uur.vak)
        return Palet::oranje();
    // An hour whose academy is not found passes nothing on, and academiekleur then decides the
    // colour.
    const std::optional<Academie> academie = m_administratie.academieMetId(m_blok.uur.academieId);
    return academiekleur(academie ? std::optional(Academieschets::van(*academie)) : std::nullopt);
}

void Uurblok::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    const QRectF vak = rect();
    QPainterPath vorm;
    vorm.addRoundedRect(vak, hoekstraal, hoekstraal);
    const QColor kleur = tint();
    // The tint is too thin to stand alone, at most 26 percent opaque, so the panel colour goes
    // under it.
    schilder.fillPath(vorm, Palet::kaartvlak());
    schilder.fillPath(vorm, metDekking(kleur, Uurblokvorm::tintdekking(m_wordtGemikt, m_zweeft)));

    schilder.save();
    // Text that runs past the block is cut off along the rounded corners. The clip is lifted again
    // before the border and the stripe are drawn.
    schilder.setClipPath(vorm);
    const Lesuur& uur = m_blok.uur;
    const double x = links;
    const double breedte = vak.width() - links - rechts;
    double y = boven;

    // Time and occupancy.
    const QFont tijdletters = Letters::stijl(Letters::Stijl::caption, QFont::Medium, true);
    const QFont kleinletters = Letters::stijl(Letters::Stijl::caption2, QFont::Medium, true);
    const QFontMetricsF tijdmaat(tijdletters);
    const QFontMetricsF kleinmaat(kleinletters);
    const QString bezetting = m_administratie.bezettingVanLesuur(uur);
    const bool vol = m_administratie.lesuurZitVol(uur);
    // The occupancy is measured first, with 5 points of room on both sides, and the time gets what
    // remains. In a narrow column the time is therefore shortened and the occupancy stays whole.
    const double pilbreedte = kleinmaat.horizontalAdvance(bezetting) + 10;
    const double pilhoogte = regelhoogte(kleinletters) + 2;
    const double kophoogte = std::max(regelhoogte(tijdletters), pilhoogte);
    const QRectF pil(x + breedte - pilbreedte, y + (kophoogte - pilhoogte) / 2, pilbreedte, pilhoogte);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(vol ? Palet::accentvlak() : Palet::tweedevlak());
    schilder.drawRoundedRect(pil, pilhoogte / 2, pilhoogte / 2);
    schilder.setFont(kleinletters);
    schilder.setPen(vol ? Palet::accent() : Palet::tertiair());
    schilder.drawText(pil, Qt::AlignCenter, bezetting);
    schilder.setFont(tijdletters);
    schilder.setPen(Palet::primair());
    const double tijdbreedte = std::max(breedte - pilbreedte - 4, 0.0);
    schilder.drawText(QRectF(x, y, tijdbreedte, kophoogte), Qt::AlignLeft | Qt::AlignVCenter,
                      tijdmaat.elidedText(uur.tijdvak(), Qt::ElideRight, tijdbreedte));
    y += kophoogte + 1;

    if (uur.vak)
        y = tekstregels(schilder, *uur.vak, Letters::stijl(Letters::Stijl::caption2, QFont::DemiBold, true),
                        Palet::primair(), x, y, breedte, Uurblokvorm::vakregels(m_zweeft)) +
            1;
    y = tekstregels(schilder, m_kolom.plaatsregel(uur), kleinletters, Palet::secundair(), x, y, breedte,
                    Uurblokvorm::plaatsregels(m_zweeft)) +
        1;

    // The pupils, as many as the height of an hour allows unless the pointer is over the block.
    const Uurblokvorm::Namen namen =
        Uurblokvorm::namen(m_maten.halfuur, m_blok.inschrijvingen.size(), uur.vak.has_value(), m_zweeft);
    const QFont naamletters = Letters::caption2();
    const QFont jaarletters = Letters::stijl(Letters::Stijl::caption2, QFont::Normal, true);
    const QFontMetricsF naammaat(naamletters);
    const QFontMetricsF jaarmaat(jaarletters);
    const double rijhoogte = std::max(regelhoogte(naamletters), regelhoogte(jaarletters));
    // Rebuilt at every drawing, so a pupil who is no longer named cannot be pressed on or dragged.
    // namen.genoemd never exceeds the number of enrolments, which keeps the index below in range.
    m_rijen.clear();
    for (qint64 i = 0; i < namen.genoemd; ++i) {
        const Inschrijving& inschrijving = m_blok.inschrijvingen.at(i);
        const std::optional<QString> jaar = inschrijving.leerjaartekst();
        const double jaarbreedte = jaar ? jaarmaat.horizontalAdvance(*jaar) : 0;
        // The school year keeps its full width plus a gap of 4, and the name is shortened to fit
        // beside it.
        const double naambreedte = std::max(breedte - (jaar ? jaarbreedte + 4 : 0), 0.0);
        const QString naam = naammaat.elidedText(ingekort(m_administratie.inschrijvingsnaam(inschrijving)),
                                                 Qt::ElideRight, naambreedte);
        schilder.setFont(naamletters);
        schilder.setPen(Palet::secundair());
        schilder.drawText(QRectF(x, y, naambreedte, rijhoogte), Qt::AlignLeft | Qt::AlignVCenter, naam);
        if (jaar) {
            schilder.setFont(jaarletters);
            schilder.setPen(Palet::tertiair());
            // The year follows directly after the name as drawn, shortened or not, instead of
            // standing at the right edge.
            schilder.drawText(QRectF(x + naammaat.horizontalAdvance(naam) + 4, y, jaarbreedte + 1, rijhoogte),
                              Qt::AlignLeft | Qt::AlignVCenter, *jaar);
        }
        // The row is recorded over the full width of the block, so a press beside a short name
        // still counts as a press on that pupil.
        m_rijen.append({QRectF(0, y, vak.width(), rijhoogte), inschrijving.id});
        y += rijhoogte + 1;
    }
    if (namen.rest > 0) {
        schilder.setFont(kleinletters);
        schilder.setPen(Palet::tertiair());
        schilder.drawText(QRectF(x, y, breedte, regelhoogte(kleinletters)), Qt::AlignLeft | Qt::AlignVCenter,
                          namen.restregel());
    }
    schilder.restore();

    const Uurblokvorm::Rand rand = Uurblokvorm::rand(m_wordtGemikt, m_bewerkt, m_zweeft);
    QColor randkleur = Palet::randlijn();
    // The border reuses the block's own colour here, so a group hour gets an orange one and
    // another hour that of its academy.
    if (rand.kleur == Uurblokvorm::Rand::Kleur::tint)
        randkleur = metDekking(kleur, rand.dekking);
    else if (rand.kleur == Uurblokvorm::Rand::Kleur::accent)
        randkleur = Palet::systeemaccent();
    schilder.setPen(QPen(randkleur, rand.breedte));
    schilder.setBrush(Qt::NoBrush);
    // A pen draws half its width on either side of the path. Moving in by that half keeps the
    // whole line inside the widget: a border of 1.5 moves in 0.75 and its corner radius becomes
    // 7.25.
    const double half = rand.breedte / 2;
    schilder.drawRoundedRect(vak.adjusted(half, half, -half, -half), hoekstraal - half, hoekstraal - half);

    // The academy's stripe, also on a group hour.
    const std::optional<Academie> academie = m_administratie.academieMetId(uur.academieId);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(academiekleur(academie ? std::optional(Academieschets::van(*academie)) : std::nullopt));
    // Lies between 3 and 6 points from the left, clear of the text that starts at 10.
    const QRectF streep(3, 4, 3, std::max(vak.height() - 8, 0.0));
    schilder.drawRoundedRect(streep, 1.5, 1.5);
}

void Uurblok::enterEvent(QEnterEvent*) {
    zetZweeft(true);
}

void Uurblok::leaveEvent(QEvent*) {
    zetZweeft(false);
}

void Uurblok::mousePressEvent(QMouseEvent* muis) {
    // Accepting the event keeps it from going on to the parent widget, whichever button was
    // pressed.
    muis->accept();
    if (muis->button() != Qt::LeftButton)
        return;
    m_neer = muis->position();
    m_sleept = false;
    // Emptied first, so a press beside the rows leaves no pupil to drag; it can still become a
    // click.
    m_neerOp.clear();
    for (const Rij& rij : std::as_const(m_rijen))
        if (rij.vak.contains(muis->position()))
            m_neerOp = rij.inschrijvingId;
}

void Uurblok::mouseMoveEvent(QMouseEvent* muis) {
    muis->accept();
    if (!m_neer || m_sleept || m_neerOp.isEmpty() || !Sleepvlak::isSlepen(*m_neer, muis->position()))
        return;
    // Marks the press as used up before the drag begins, so its release does not count as a click.
    m_sleept = true;
    // Held by value, because grab below draws the block again and paintEvent then rebuilds
    // m_rijen.
    const QRectF rijvak = this->rijvak(m_neerOp);
    auto* gegevens = new QMimeData;
    // Carries both the enrolment and the hour it leaves, which Uurplaatsing::leesUituur takes
    // apart at the drop, so that the drop becomes a move out of this hour.
    gegevens->setData(Sleepids::mimetype,
                      Sleepids::codeer({Uurplaatsing::Uituur{m_neerOp, m_blok.uur.id}.tekst()}));
    auto* drag = new QDrag(this);
    drag->setMimeData(gegevens);
    QPixmap beeld = grab(rijvak.toAlignedRect());
    if (!beeld.isNull()) {
        drag->setPixmap(beeld);
        // Measured from the point of the press, so the picture hangs under the pointer where the
        // row was gripped. This needs m_neer, which is cleared only afterwards.
        drag->setHotSpot((*m_neer - rijvak.topLeft()).toPoint());
    }
    // QDrag::exec returns only after the drop, and the release may never reach this widget.
    // Clearing the press beforehand keeps later moves from starting a second drag.
    m_neer.reset();
    begin(drag);
}

void Uurblok::mouseReleaseEvent(QMouseEvent* muis) {
    muis->accept();
    // Worked out before the press state is cleared on the next lines. It takes a left press on
    // this block that did not turn into a drag.
    const bool klik = muis->button() == Qt::LeftButton && m_neer && !m_sleept;
    m_neer.reset();
    m_sleept = false;
    // Letting go outside the block cancels the click.
    if (klik && rect().contains(muis->position().toPoint()))
        m_kolom.bewerk(m_blok.uur);
}

void Uurblok::contextMenuEvent(QContextMenuEvent* gebeurtenis) {
    // At most one menu is open per block. A closed menu deletes itself, after which the QPointer
    // is null and menu() answers null.
    if (m_menu)
        m_menu->close();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The actions keep their own copy, so they work on the hour the menu was opened for, even when
    // the block has been given another one since.
    const Lesuur uur = m_blok.uur;
    DagkolomModel* kolom = &m_kolom;
    menu->addAction(DagkolomModel::bewerkTekst, this, [kolom, uur] { kolom->bewerk(uur); });
    menu->addSeparator();
    menu->addAction(DagkolomModel::verwijderTekst, this, [kolom, uur] { kolom->vraagVerwijdering(uur); });
    m_menu = menu;
    // Unlike exec, popup returns at once, so the choice arrives later through the actions.
    menu->popup(gebeurtenis->globalPos());
}

/*
 * Turns a symbol name and a colour into a drawing, a pixmap or an icon. The name is looked up in a
 * table for its SVG file, the colour is written into the SVG text, and a renderer made from that
 * text does the drawing. `icoon` builds on `beeld` and `beeld` on `teken`, so they all show the
 * same picture. Three stores save work along the way: the file contents by path, the renderers by
 * symbol and colour, and the finished pixmaps by symbol, colour, size and pixel ratio.
 */
#include "Tarsendo/Onderdelen/Iconen.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <memory>

using namespace Qt::StringLiterals;

namespace Iconen {

namespace {

// Maps each symbol name to the base name of a file under `:/iconen/`. Several names may share a
// file: "doc", "doc.text", "doc.on.doc" and "doc.on.clipboard" all lead to "document". A new
// symbol needs a row here, and a file of its own only when no present one suits. The case of the
// file name counts, as in "sterVol".
const QHash<QString, QString>& tabel() {
    static const QHash<QString, QString> namen{
        {u"magnifyingglass"_s, u"vergrootglas"_s},
        {u"xmark"_s, u"kruis"_s},
        {u"xmark.circle.fill"_s, u"kruiscirkel"_s},
        {u"chevron.down"_s, u"pijlomlaag"_s},
        {u"chevron.up"_s, u"pijlomhoog"_s},
        {u"chevron.left"_s, u"pijllinks"_s},
        {u"chevron.right"_s, u"pijlrechts"_s},
        {u"checkmark"_s, u"vinkje"_s},
        {u"flag.checkered"_s, u"finishvlag"_s},
        {u"star"_s, u"ster"_s},
        {u"star.fill"_s, u"sterVol"_s},
        {u"heart.fill"_s, u"hartVol"_s},
        {u"info.circle"_s, u"infocirkel"_s},
        {u"info"_s, u"info"_s},
        {u"eye.slash"_s, u"ooggesloten"_s},
        {u"questionmark"_s, u"vraagteken"_s},
        {u"camera.fill"_s, u"camera"_s},
        {u"exclamationmark.triangle.fill"_s, u"waarschuwing"_s},
        {u"exclamationmark.triangle"_s, u"waarschuwing"_s},
        {u"nosign"_s, u"verboden"_s},
        {u"plus"_s, u"plus"_s},
        {u"tray"_s, u"lade"_s},
        {u"tray.full"_s, u"ladevol"_s},
        {u"folder.badge.plus"_s, u"mapplus"_s},
        {u"stop.fill"_s, u"stopvak"_s},
        {u"pencil.and.scribble"_s, u"potloodkrabbel"_s},
        {u"person.fill"_s, u"persoon"_s},
        {u"person"_s, u"persoon"_s},
        {u"calendar"_s, u"kalender"_s},
        {u"hourglass"_s, u"zandloper"_s},
        {u"text.bubble"_s, u"tekstballon"_s},
        {u"book"_s, u"boek"_s},
        {u"music.note"_s, u"muzieknoot"_s},
        {u"music.note.list"_s, u"noten"_s},
        {u"trash"_s, u"prullenbak"_s},
        {u"folder"_s, u"map"_s},
        {u"pencil"_s, u"potlood"_s},
        {u"doc"_s, u"document"_s},
        {u"doc.text"_s, u"document"_s},
        {u"doc.on.doc"_s, u"document"_s},
        {u"doc.on.clipboard"_s, u"document"_s},
        {u"doc.badge.plus"_s, u"plus"_s},
        {u"number"_s, u"label"_s},
        {u"square.on.square"_s, u"drieblokken"_s},
        {u"xmark.circle"_s, u"kruiscirkel"_s},
        {u"doc.richtext"_s, u"documentrijk"_s},
        {u"printer"_s, u"printer"_s},
        {u"clock"_s, u"klok"_s},
        {u"clock.badge.exclamationmark"_s, u"klok"_s},
        {u"lightbulb"_s, u"lamp"_s},
        {u"beach.umbrella"_s, u"parasol"_s},
        {u"text.book.closed"_s, u"lesboek"_s},
        {u"tablecells"_s, u"tabel"_s},
        {u"calendar.badge.exclamationmark"_s, u"kalenderuitroep"_s},
        {u"calendar.badge.clock"_s, u"kalenderklok"_s},
        {u"music.mic"_s, u"microfoon"_s},
        {u"mic"_s, u"microfoon"_s},
        {u"books.vertical"_s, u"boekenrij"_s},
        {u"person.crop.rectangle.stack"_s, u"leerlingmateriaal"_s},
        {u"person.2"_s, u"personen"_s},
        {u"envelope"_s, u"envelop"_s},
        {u"envelope.fill"_s, u"envelopvol"_s},
        {u"archivebox"_s, u"archiefdoos"_s},
        {u"person.crop.circle.badge.exclamationmark"_s, u"persooncirkeluitroep"_s},
        {u"person.crop.circle.badge.questionmark"_s, u"persooncirkelvraag"_s},
        {u"square.and.pencil"_s, u"potloodvak"_s},
        {u"gearshape"_s, u"tandwiel"_s},
        {u"macwindow.badge.plus"_s, u"vensterplus"_s},
        {u"plus.square.on.square"_s, u"vakkenplus"_s},
        {u"power"_s, u"aanuit"_s},
        {u"wifi.slash"_s, u"wifischuin"_s},
        {u"checkmark.circle.fill"_s, u"vinkjecirkel"_s},
        {u"clock.fill"_s, u"klok"_s},
        {u"ellipsis.circle"_s, u"puntjescirkel"_s},
        {u"paperplane"_s, u"papiervlieger"_s},
        {u"key"_s, u"sleutel"_s},
        {u"paperclip"_s, u"papierklem"_s},
        {u"photo"_s, u"foto"_s},
        {u"rectangle.on.rectangle"_s, u"dia"_s},
        {u"text.alignleft"_s, u"tekstlinks"_s},
        {u"link"_s, u"schakel"_s},
        {u"macwindow"_s, u"venster"_s},
        {u"person.badge.plus"_s, u"persoonplus"_s},
        {u"person.badge.key"_s, u"persoonsleutel"_s},
        {u"calendar.badge.plus"_s, u"kalenderplus"_s},
        {u"sparkles"_s, u"sterretjes"_s},
        {u"eye"_s, u"oog"_s},
        {u"square.and.arrow.up"_s, u"deelpijl"_s},
        {u"square.and.arrow.down"_s, u"bewaarpijl"_s},
        {u"building.2"_s, u"gebouw"_s},
        {u"building.columns"_s, u"gebouw"_s},
        {u"checklist"_s, u"afvinklijst"_s},
        {u"list.bullet"_s, u"lijst"_s},
        {u"list.number"_s, u"lijst"_s},
        {u"apple.logo"_s, u"appel"_s},
        {u"g.circle.fill"_s, u"gcirkel"_s},
        {u"g.circle"_s, u"gcirkel"_s},
        {u"pianokeys"_s, u"klavier"_s},
        {u"guitars"_s, u"gitaren"_s},
        {u"person.3"_s, u"drietal"_s},
        {u"person.3.fill"_s, u"drietal"_s},
        {u"music.quarternote.3"_s, u"noten"_s},
        {u"plus.square.dashed"_s, u"plusvakstreep"_s},
        {u"arrow.triangle.2.circlepath"_s, u"kringloop"_s},
        {u"arrow.right.circle"_s, u"pijlcirkel"_s},
        {u"checkmark.circle"_s, u"vinkcirkel"_s},
        {u"checkmark.seal"_s, u"vinkcirkel"_s},
        {u"plus.circle"_s, u"pluscirkel"_s},
        {u"play.circle"_s, u"speelcirkel"_s},
        {u"play.fill"_s, u"speel"_s},
        {u"pause.fill"_s, u"pauze"_s},
        {u"waveform"_s, u"golfvorm"_s},
        {u"arrow.down.circle"_s, u"downloadcirkel"_s},
        {u"arrow.up.left.and.arrow.down.right"_s, u"vergroot"_s},
        {u"arrow.down.right.and.arrow.up.left"_s, u"verklein"_s},
        {u"doc.text.magnifyingglass"_s, u"documentloep"_s},
        {u"minus.circle"_s, u"mincirkel"_s},
        {u"arrow.forward.circle.fill"_s, u"pijlcirkelvol"_s},
        {u"clock.arrow.circlepath"_s, u"klokpijl"_s},
        {u"arrow.forward.circle"_s, u"pijlcirkel"_s},
        {u"arrow.uturn.backward.circle"_s, u"keercirkel"_s},
        {u"paintpalette"_s, u"schilderspalet"_s},
        {u"person.crop.circle"_s, u"persoonscirkel"_s},
        {u"arrow.right"_s, u"pijl"_s},
        {u"cross.case"_s, u"verbandkoffer"_s},
        {u"graduationcap"_s, u"baret"_s},
        {u"envelope.badge"_s, u"envelopbadge"_s},
        {u"envelope.open"_s, u"envelopopen"_s},
        {u"text.quote"_s, u"citaat"_s},
        {u"tag"_s, u"label"_s},
        {u"note.text"_s, u"notitie"_s},
        {u"exclamationmark.circle.fill"_s, u"uitroepcirkel"_s},
        {u"exclamationmark.circle"_s, u"uitroepcirkel"_s},
        {u"arrow.right.circle.dotted"_s, u"pijlcirkelstippel"_s},
        {u"birthday.cake"_s, u"taart"_s},
        {u"sidebar.right"_s, u"zijbalkrechts"_s},
        {u"arrow.left"_s, u"pijlterug"_s},
        {u"slider.horizontal.3"_s, u"schuifregelaars"_s},
        {u"arrow.down.doc"_s, u"documentpijl"_s},
        {u"arrow.down.document"_s, u"documentpijl"_s},
        {u"text.magnifyingglass"_s, u"vergrootglas"_s},
        {u"plus.magnifyingglass"_s, u"loepplus"_s},
        {u"minus.magnifyingglass"_s, u"loepmin"_s},
        {u"arrow.turn.down.right"_s, u"afslag"_s},
        {u"globe"_s, u"wereldbol"_s},
        {u"bell"_s, u"bel"_s},
        {u"bell.fill"_s, u"belVol"_s},
        {u"line.3.horizontal.decrease"_s, u"aflopendelijnen"_s},
        {u"party.popper"_s, u"sterretjes"_s},
        {u"book.closed"_s, u"boekdicht"_s},
        {u"moon.zzz"_s, u"maanslaap"_s},
        {u"sun.max"_s, u"zon"_s},
        {u"exclamationmark.octagon.fill"_s, u"achthoekuitroep"_s},
        {u"pin.fill"_s, u"punaise"_s},
        {u"flag"_s, u"vlag"_s},
        {u"person.2.badge.plus"_s, u"persoonplus"_s},
        {u"lock.fill"_s, u"slot"_s},
        {u"lock"_s, u"slot"_s},
        {u"target"_s, u"doelwit"_s},
        {u"checkmark.square"_s, u"vinkvak"_s},
        {u"circle"_s, u"cirkel"_s},
        {u"checkmark.seal.fill"_s, u"vinkzegel"_s},
        {u"mappin.and.ellipse"_s, u"plaatsspeld"_s},
        {u"rectangle.split.3x1"_s, u"drieblokken"_s},
        {u"arrow.up"_s, u"pijlomhoog"_s},
        {u"arrow.down"_s, u"pijlomlaag"_s},
        {u"arrow.up.arrow.down"_s, u"sorteerpijlen"_s},
        {u"text.cursor"_s, u"potlood"_s},
        {u"pencil.tip"_s, u"pentip"_s},
        {u"highlighter"_s, u"markeerstift"_s},
        {u"eraser"_s, u"gum"_s},
        {u"arrow.uturn.backward"_s, u"keerterug"_s},
        {u"arrow.uturn.forward"_s, u"keervooruit"_s},
    };
    return namen;
}

// Gives the SVG text of a symbol with the colour filled in. The text comes from the file once and
// is kept uncoloured, so each colour starts from the same source.
QByteArray svgIn(QStringView symbool, const QColor& kleur) {
    static QHash<QString, QByteArray> bronnen;
    // The path is the key, not the symbol, so names that share a file also share its contents.
    const QString pad = bestand(symbool);
    auto it = bronnen.find(pad);
    if (it == bronnen.end()) {
        QFile f(pad);
        // A file that cannot be opened is stored as empty bytes, so it is not tried again at each
        // drawing.
        it = bronnen.insert(pad, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    // A copy: the replacements below must leave the stored text as it is, or the first colour
    // would stick for every later one.
    QByteArray svg = *it;
    // Only parts of the icon written with "currentColor" take the colour; a fixed colour in the
    // file stays. The name has the form #rrggbb and so carries no opacity.
    svg.replace("currentColor", kleur.name(QColor::HexRgb).toLatin1());
    // The opacity goes on the root element instead. Red with alpha 128 becomes "#ff0000" here with
    // an opacity of about 0.502. This relies on the file having "<svg" followed by a space.
    if (kleur.alphaF() < 1.0)
        svg.replace("<svg ", "<svg opacity=\"" + QByteArray::number(kleur.alphaF()) + "\" ");
    return svg;
}

} // namespace

// Asks the table only; it does not look whether the file is there.
bool bekend(QStringView symbool) {
    return tabel().contains(symbool.toString());
}

QString bestand(QStringView symbool) {
    // "xmark" gives ":/iconen/kruis.svg", and a name outside the table gives
    // ":/iconen/onbekend.svg".
    return u":/iconen/"_s + tabel().value(symbool.toString(), u"onbekend"_s) + u".svg"_s;
}

// Draws the symbol to fill `vak`. The renderer works from vectors, so one serves every size and
// the rectangle is not part of its key. The picture is stretched when `vak` has other proportions
// than the icon.
void teken(QPainter& schilder, const QRectF& vak, QStringView symbool, const QColor& kleur) {
    // Reading an icon's SVG costs more than drawing it, and the same few are drawn all the time.
    thread_local QHash<QString, std::shared_ptr<QSvgRenderer>> tekenaars;
    // `rgba64` includes the alpha, so two colours that differ only in opacity get a renderer each,
    // as they must: the opacity is baked into the SVG text.
    const QString sleutel = symbool.toString() + u'|' + QString::number(quint64(kleur.rgba64()));
    auto it = tekenaars.find(sleutel);
    if (it == tekenaars.end()) {
        // All renderers go at once, with no order of age: the 513th combination empties the table
        // and then stands in it alone. The clearing comes before the insert, so that `it` points
        // at a live entry afterwards.
        if (tekenaars.size() >= 512) // the colours of a fade could grow it without end
            tekenaars.clear();
        // Held through a pointer because a QSvgRenderer is a QObject and cannot be copied into the
        // table.
        it = tekenaars.insert(sleutel, std::make_shared<QSvgRenderer>(svgIn(symbool, kleur)));
    }
    (*it)->render(&schilder, vak);
}

// Gives the symbol as a square pixmap of `maat` points. The pixel ratio is part of the key, since
// the same size in points needs more pixels on a denser screen.
QPixmap beeld(QStringView symbool, const QColor& kleur, int maat, qreal pixelverhouding) {
    // Drawn once per symbol, colour and size: a list draws the same few on each of its rows.
    const QString sleutel = u"icoon|"_s + symbool.toString() + u'|' +
                            QString::number(quint64(kleur.rgba64())) + u'|' + QString::number(maat) + u'|' +
                            QString::number(pixelverhouding);
    QPixmap p;
    // Qt may drop a pixmap from its cache at any time to stay within its limit, so a miss is
    // normal and simply leads to drawing it again.
    if (QPixmapCache::find(sleutel, &p))
        return p;
    // The pixmap is made in device pixels: a size of 16 at a ratio of 2 gives 32 by 32.
    p = QPixmap(QSize(maat, maat) * pixelverhouding);
    // Set before painting, so that the painter below counts in points and the rectangle from 0 to
    // `maat` covers the whole pixmap.
    p.setDevicePixelRatio(pixelverhouding);
    // A new pixmap has undefined contents, and the icon covers only part of it.
    p.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap goes into the cache and back to the caller.
        QPainter schilder(&p);
        schilder.setRenderHint(QPainter::Antialiasing);
        teken(schilder, QRectF(0, 0, maat, maat), symbool, kleur);
    }
    QPixmapCache::insert(sleutel, p);
    return p;
}

// Offers three sizes for Qt to choose from, because a QIcon shrinks a pixmap when needed but does
// not enlarge one. The 64 pixel version can serve 32 points at a ratio of 2. The colour is fixed
// in the pixmaps, so another colour needs a new icon.
QIcon icoon(QStringView symbool, const QColor& kleur) {
    QIcon i;
    for (int maat : {16, 32, 64})
        i.addPixmap(beeld(symbool, kleur, maat));
    return i;
}

} // namespace Iconen

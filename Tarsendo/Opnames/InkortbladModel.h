#pragma once

#include "Geluid/Inkorten.h"
#include "Kern/Lessen/Les.h"
#include "Tarsendo/Opnames/Inkortmaat.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class Administratie;
class Fragmentspeler;

// What the sheet that shortens one recording of a lesson holds and decides: the fetched sound and its
// waveform, the two handles around the part to keep, the zoom and scroll of the strip, playing what
// remains, and the save that stores the cut as a new file. The lesson itself is the opener's: a save
// hands the replacing record to `vervang`. Qt Core only.
class InkortbladModel : public QObject {
    Q_OBJECT

public:
    static constexpr int bakken = 2000;
    // Longer than this a bin of the waveform covers nearly the least stretch that may remain (0.5 s),
    // so the strip could not show where one lies: such a recording (none this program records, which
    // stops at 180 s) is refused before it is read further.
    static constexpr double langsteOpname = 15 * 60;
    static constexpr double strookhoogte = 110;
    static constexpr double greepbreedte = 16;

    using Vervang = std::function<void(Les::Opname)>;
    // The player of a stretch over fetched bytes, and the cut; tests give their own.
    using Spelermaker = std::function<std::unique_ptr<Fragmentspeler>(const QByteArray&)>;
    using Snijder = std::function<QCoro::Task<Inkorten::Ingekort>(QByteArray, QString, double, double)>;

    enum class Greep { begin, einde };

    InkortbladModel(Administratie& administratie, QString lesId, Les::Opname opname, Vervang vervang,
                    QObject* ouder = nullptr);
    InkortbladModel(Administratie& administratie, QString lesId, Les::Opname opname, Vervang vervang,
                    Spelermaker spelermaker, Snijder snijder, QObject* ouder = nullptr);
    ~InkortbladModel() override;

    const QString& lesId() const { return m_lesId; }
    const Les::Opname& opname() const { return m_opname; }

    bool laadt() const { return m_laadt; }
    const std::optional<QByteArray>& geluid() const { return m_geluid; }
    Fragmentspeler* speler() const { return m_speler; }
    const QList<float>& golf() const { return m_golf; }
    double begin() const { return m_begin; }
    double einde() const { return m_einde; }
    bool bewaart() const { return m_bewaart; }
    const std::optional<QString>& fout() const { return m_fout; }
    double zoom() const { return m_zoom; }
    const std::optional<double>& knijpbegin() const { return m_knijpbegin; }
    double verschuiving() const { return m_verschuiving; }
    double zichtbreedte() const { return m_zichtbreedte; }

    // Seconds of the whole recording as its player measures it; 0 without a player.
    double lengte() const;
    double overblijvend() const { return m_einde - m_begin; }
    // Something is cut off at either end.
    bool ingekort() const;
    // The strip and its controls show: loaded, with a player of some length.
    bool klaar() const;
    bool speelt() const;
    // Where the play-head stands while playing.
    std::optional<double> speelpositie() const;

    bool kanBewaren() const;
    bool kanSpelen() const;
    bool kanUitzoomen() const { return m_zoom > Inkortmaat::kleinsteZoom; }
    bool kanInzoomen() const { return m_zoom < Inkortmaat::grootsteZoom; }

    // "0:01.2 – 0:07.5  ·  blijft 0:06.3".
    QString tijdregel() const;
    // "Begin 0:01.2, einde 0:07.5".
    QString toegankelijkheidstekst() const;
    QString zoomtekst() const { return Inkortmaat::zoomtekst(m_zoom); }

    // The strip's content, in points from its left edge: `zoom` × the visible width.
    double inhoudsbreedte() const { return m_zoom * m_zichtbreedte; }
    double plek(double seconden) const;
    // Where a handle takes clicks, in content points, for a strip `hoogte` high.
    QRectF greepvlak(Greep greep, double hoogte = strookhoogte) const;
    QList<Inkortmaat::Staaf> staven(double breedte, double hoogte) const;

    // Fetches, measures and reads the waveform; once per showing.
    QCoro::Task<> laad();
    // Cuts from the handles as they stand now and stores the cut; `vervang` gets the new record and
    // `sluit` follows. The result reaches `vervang` even when the sheet closed meanwhile.
    QCoro::Task<> bewaar();

    // The handle follows the pointer at content point `x`.
    void sleep(Greep greep, double x);
    // Plays from `begin` to `einde`, or stops what plays.
    void speelOfStop();
    void pauzeer();

    void zetVerschuiving(double verschuiving);
    void zetZichtbreedte(double breedte);
    // To factor `z` (held within 1…20) about `anker`, points within the visible strip: the content
    // point under it stays there.
    void zoomNaar(double z, double anker);
    void zoomIn();
    void zoomUit();
    // A pinch `vergroting` times the zoom at which it began, about `anker`.
    void knijp(double vergroting, double anker);
    void eindigKnijp();

signals:
    void gewijzigd();
    // The strip is to scroll to this offset.
    void schuifNaar(double verschuiving);
    void sluit();

private:
    void zetFout(std::optional<QString> fout);
    void zetBewaart(bool bewaart);

    QPointer<Administratie> m_administratie;
    QString m_lesId;
    Les::Opname m_opname;
    Vervang m_vervang;
    Spelermaker m_spelermaker;
    Snijder m_snijder;

    bool m_geladen = false;
    bool m_laadt = true;
    std::optional<QByteArray> m_geluid;
    // A child of the model.
    Fragmentspeler* m_speler = nullptr;
    QList<float> m_golf;
    double m_begin = 0;
    double m_einde = 0;
    bool m_bewaart = false;
    std::optional<QString> m_fout;
    double m_zoom = 1;
    std::optional<double> m_knijpbegin;
    double m_verschuiving = 0;
    double m_zichtbreedte = 0;
};

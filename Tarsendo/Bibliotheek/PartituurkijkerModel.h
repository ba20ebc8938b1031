#pragma once

#include "Kern/Bibliotheek/Partituurkeuze.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class Administratie;
class Speler;

// One file of a work in its own sheet: a score page by page, or a recording to play; a copy saved,
// full screen. A colleague's score comes through the sharing service, a colleague's recording not at
// all. Whether the file is a recording is read from its name each time.
class PartituurkijkerModel : public QObject {
    Q_OBJECT

public:
    // Reads the bytes as a PDF: its page count, or nothing when they are no readable PDF.
    using Pdflezer = std::function<std::optional<int>(const QByteArray&)>;

    enum class Inhoud { opname, pdf, fout, laden };

    static constexpr int normaleBreedte = 620;
    static constexpr int volleBreedte = 1400;

    PartituurkijkerModel(Administratie& administratie, Partituurkeuze keuze, Speler& speler, Pdflezer lezer,
                         QObject* ouder = nullptr);

    const Partituurkeuze& keuze() const { return m_keuze; }
    bool isGeleend() const { return m_keuze.eigenaarId.has_value(); }
    bool isOpname() const;
    const QString& titel() const { return m_keuze.werk.titel; }
    // Composer, file name and kind, those that are there, joined by " · ".
    QString ondertitel() const;

    Inhoud inhoud() const;
    const std::optional<QString>& fout() const { return m_fout; }
    static QString ladentekst();

    // Fetches and reads the score once; a recording waits until it is played. A failure stays.
    QCoro::Task<> haal();

    // Pages: the view follows `pagina`, never the other way round.
    int pagina() const { return m_pagina; }
    int aantalPaginas() const { return m_aantalPaginas.value_or(0); }
    bool toontPaginabalk() const { return aantalPaginas() > 0; }
    QString paginatekst() const;
    bool kanVorige() const { return m_pagina > 0; }
    bool kanVolgende() const { return m_pagina < aantalPaginas() - 1; }
    void vorige();
    void volgende();

    // A recording.
    std::optional<QString> collegatekst() const;
    bool toontSpeelknop() const { return isOpname() && !isGeleend(); }
    bool speelt() const;
    bool haaltOp() const;
    QString speelknoptekst() const;
    QString speelknopsymbool() const;
    bool kanSpelen() const { return toontSpeelknop() && !haaltOp(); }
    // Position and length while known, else one blank that keeps the row's height.
    QString tijdtekst() const;
    // "m:ss" of whole seconds.
    static QString tijd(double seconden);
    // Pauses what plays, else plays from the start; bytes already here are not fetched again.
    QCoro::Task<> speel();

    // The sheet's actions.
    bool toontDownload() const { return !(isOpname() && isGeleend()); }
    bool kanDownloaden() const;
    static QString downloadhulp();
    bool toontVolledigScherm() const { return !isOpname(); }
    bool schermvullend() const { return m_schermvullend; }
    QString volledigSchermtekst() const;
    QString volledigSchermsymbool() const;
    QString volledigSchermhulp() const;
    void wisselSchermvullend();
    int minimumbreedte() const { return m_schermvullend ? volleBreedte : normaleBreedte; }

    // Saving a copy: the suggested name, then the bytes written where the teacher chose.
    QString bewaarnaam() const;
    QCoro::Task<> bewaar(QString pad);
    const std::optional<QString>& bewaarfout() const { return m_bewaarfout; }
    void wisBewaarfout();

signals:
    void gewijzigd();

private:
    static QCoro::Task<std::optional<QByteArray>> haalOpname(QPointer<PartituurkijkerModel> model);
    void zetFout(const QString& fout);
    void zetBewaarfout(const QString& reden);

    QPointer<Administratie> m_administratie;
    Partituurkeuze m_keuze;
    QPointer<Speler> m_speler;
    Pdflezer m_lezer;
    std::optional<QByteArray> m_gehaald;
    std::optional<int> m_aantalPaginas;
    std::optional<QString> m_fout;
    std::optional<QString> m_bewaarfout;
    int m_pagina = 0;
    bool m_schermvullend = false;
};

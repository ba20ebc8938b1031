#pragma once

#include "Kern/Bibliotheek/Partituurkeuze.h"

#include <QBuffer>
#include <QDialog>
#include <QPointer>

#include <memory>

class Administratie;
class Draaiwiel;
class PartituurkijkerModel;
class QLabel;
class QMessageBox;
class QPdfDocument;
class QPdfView;
class QStackedWidget;
class QToolButton;
class Speler;
class Balkknop;
class Bladknop;
class Placeholder;

// The sheet of one file of a work: the score one page at a time with a page bar, or a recording
// with its play button; "Downloaden" saves a copy, the score can take the whole screen.
class Partituurkijker : public QDialog {
    Q_OBJECT

public:
    // `speler` plays the recordings of this sheet and is stopped when it closes.
    Partituurkijker(Administratie& administratie, Partituurkeuze keuze, std::unique_ptr<Speler> speler,
                    QWidget* ouder = nullptr);
    ~Partituurkijker() override;

    PartituurkijkerModel* model() const { return m_model; }
    QPdfDocument* document() const { return m_document; }
    QPdfView* pdfbeeld() const { return m_pdf; }

    void done(int uitkomst) override;

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void pasZoomAan();
    QWidget* maakPaginabalk();
    QWidget* maakOpnamebeeld();
    void werkBij();
    void toonBewaarfout();
    void bewaarKopie();
    void wisselVolledigScherm();
    std::optional<int> leesPdf(const QByteArray& data);

    std::unique_ptr<Speler> m_speler;
    PartituurkijkerModel* m_model = nullptr;
    QBuffer m_buffer;
    QPdfDocument* m_document = nullptr;
    QStackedWidget* m_inhoud = nullptr;
    Draaiwiel* m_laden = nullptr;
    Placeholder* m_leeg = nullptr;
    QPdfView* m_pdf = nullptr;
    QWidget* m_opname = nullptr;
    QWidget* m_paginabalk = nullptr;
    QToolButton* m_vorige = nullptr;
    QToolButton* m_volgende = nullptr;
    QLabel* m_paginatekst = nullptr;
    Bladknop* m_speelknop = nullptr;
    Draaiwiel* m_ophalen = nullptr;
    QLabel* m_tijd = nullptr;
    Balkknop* m_download = nullptr;
    Balkknop* m_volledig = nullptr;
    QPointer<QMessageBox> m_alert;
    int m_getoondePagina = -1;
    int m_hoogte = 0;
};

#pragma once

#include "Geluid/Speler.h"
#include "Kern/Lessen/Les.h"

#include <QDialog>

#include <memory>

class Bladknop;
class QLabel;
class QPdfDocument;
class QPdfView;
class QPlainTextEdit;

// A quick look at the local copy of an attachment: a PDF in a page view, an image scaled to the
// window, text read-only, sound with a play button; any other kind offers the system's program.
class Bijlagevoorbeeld : public QDialog {
    Q_OBJECT

public:
    static inline const QString openAnders = QStringLiteral("Openen met een ander programma");
    static inline const QString geenVoorbeeld = QStringLiteral("Van dit soort bestand is er geen voorbeeld.");

    // `speler` plays sound; without one the computer's own.
    Bijlagevoorbeeld(const QString& pad, const Les::Bijlage& bijlage,
                     std::unique_ptr<Speler> speler = nullptr, QWidget* ouder = nullptr);
    ~Bijlagevoorbeeld() override;

    const QString& pad() const { return m_pad; }
    QPdfView* pdf() const { return m_pdf; }
    QLabel* beeld() const { return m_beeld; }
    QPlainTextEdit* tekst() const { return m_tekst; }
    Bladknop* speelknop() const { return m_speelknop; }
    Bladknop* andersknop() const { return m_anders; }
    Speler* speler() const { return m_speler.get(); }

protected:
    void resizeEvent(QResizeEvent* gebeurtenis) override;
    void done(int uitkomst) override;

private:
    void toonBeeld();

    QString m_pad;
    Les::Bijlage m_bijlage;
    std::unique_ptr<Speler> m_speler;
    QPdfDocument* m_document = nullptr;
    QPdfView* m_pdf = nullptr;
    QLabel* m_beeld = nullptr;
    QImage m_origineel;
    QPlainTextEdit* m_tekst = nullptr;
    Bladknop* m_speelknop = nullptr;
    Bladknop* m_anders = nullptr;
};

#pragma once

#include "Tarsendo/Lesmail/Groepsmailbinding.h"

#include <QDialog>
#include <QString>

class Blokkaart;
class MailbladModel;
class Materiaalkiezer;
class Pilknop;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The frame the two composers of a mail about a lesson share: a window-modal sheet with its header over
// a scrolling middle of cards (what goes along, to whom, a short message, the mail as it leaves, the
// links sent earlier) and an error line; the cards follow the model after every change.
class Mailblad : public QDialog {
    Q_OBJECT

public:
    // A drawing of the lesson as PNG data, or nothing when it cannot be drawn.
    using Tekeningbeeld = Groepsmailbinding::Tekeningbeeld;
    // Keeps the mail's message on the lesson.
    using BewaarBericht = Groepsmailbinding::BewaarBericht;

protected:
    // What differs between the composers' frames.
    struct Kader {
        QString naam;
        QString ondertitel;
        // The card of the recipients, holding `extra`, the field of one more address.
        Blokkaart* naar = nullptr;
        QLineEdit* extra = nullptr;
        int woordjeruimte = 6;
        QString berichtvoorbeeld;
        // Beside the title of the card of the mail as it leaves; may be null.
        QWidget* deurkop = nullptr;
        // Withdrawing an earlier link waits while the sheet is busy.
        bool intrekkenWacht = false;
    };

    explicit Mailblad(QWidget* ouder);

    // Builds the sheet around `model`; the subclass made `model` and the recipients' card first.
    void bouwKader(MailbladModel* model, const Kader& kader);
    // Window-modal over its parent; it deletes itself once closed.
    void toonOverOuder();
    // Once, when the sheet is first shown.
    virtual void begin() = 0;
    // The cards the subclass fills: what goes along, to whom and how it leaves.
    virtual void werkInhoudBij() = 0;

    // A list of rows that reaches the card's edges.
    static QVBoxLayout* lijst();
    static QCheckBox* vinkje(bool aan, const QString& toegankelijk, const QString& tip = {});
    // The pieces of the lesson with a tick each, or `geenStukken` when there are none; true when
    // there are.
    bool bouwStukrijen(const QString& geenStukken, const QString& vinktip = {});
    // "Materiaal toevoegen…", which opens `kiesMateriaal`.
    Pilknop* materiaalknop();
    virtual void kiesMateriaal() { openMateriaalkiezer(); }
    // The material picker, whose choice joins the lesson and is ticked; null when signed out.
    Materiaalkiezer* openMateriaalkiezer();
    // "Zet de mail klaar" and the line that says what it does.
    Pilknop* klaarzetknop();
    QLabel* klaarzetuitleg();
    // "Open in je mailprogramma", the same on every mail sheet, with `tip` as its help; null while
    // the mail has no mailto address.
    Pilknop* openknop(const QString& tip);
    // "Verstuur" through the server, or "Zet in het postvak" where none sends; `manier` in its help.
    Pilknop* verstuurknop(const QString& manier, bool kan);
    // "Kopieer" or "Gekopieerd"; its click is the subclass's.
    Pilknop* kopieerknop(bool kan);
    // The line under the send row; orange for an address that is no address.
    void zetRegeltekst(const QString& regel, bool adresfout);

    void showEvent(QShowEvent* gebeurtenis) override;

    QVBoxLayout* m_stukken = nullptr;
    QVBoxLayout* m_deur = nullptr;

private:
    void planBijwerken();
    void werkBij();
    void bouwEerdere();

    MailbladModel* m_mailmodel = nullptr;
    QLineEdit* m_extra = nullptr;
    QPlainTextEdit* m_bericht = nullptr;
    QWidget* m_eerderekaart = nullptr;
    QVBoxLayout* m_eerdere = nullptr;
    QLabel* m_fout = nullptr;
    QScrollArea* m_schuif = nullptr;
    bool m_intrekkenWacht = false;
    bool m_gepland = false;
    bool m_begonnen = false;
};

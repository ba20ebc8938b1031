#pragma once

#include "Tarsendo/Bibliotheek/Deelbladmodel.h"

#include <QDialog>

#include <functional>

class Bladkop;
class Blokkaart;
class Draaiwiel;
class Pilknop;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

// The sheet "Delen": a link card, a mail card while there is a new link with an address, the links
// made earlier for the same file, and the last error. Window-modal over its opener.
class Deelblad : public QDialog {
    Q_OBJECT

public:
    // Hands an address to the browser or the mail program; false when nothing took it.
    using Opener = std::function<bool(const QUrl& adres)>;

    Deelblad(Administratie& administratie, Deelstuk stuk, std::optional<Leerling> leerling,
             QWidget* ouder = nullptr, const Klok& klok = Klok::systeem(), Opener opener = {});

    Deelbladmodel& model() const { return *m_model; }
    // The menu of "Delen…": the browser, the mail program, the clipboard.
    QMenu* maakDeelmenu();

    // 380 to 640 high by the room its window leaves; 640 without a window.
    static int hoogte(std::optional<int> beschikbaar);

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void planBijwerken();
    void werkBij();
    void bouwLink();
    void bouwMail();
    void bouwEerdere();
    void groeiBericht();
    void deel();

    Deelbladmodel* m_model;
    Opener m_opener;
    QVBoxLayout* m_link;
    Blokkaart* m_mailkaart;
    Draaiwiel* m_draaiwiel;
    QWidget* m_keuzerij = nullptr;
    QComboBox* m_keuze = nullptr;
    QWidget* m_adresrij;
    QLineEdit* m_naar;
    QLabel* m_adresfout;
    QPlainTextEdit* m_bericht;
    QLabel* m_mailregel;
    Pilknop* m_verstuur;
    QLabel* m_antwoord;
    Blokkaart* m_eerderekaart;
    QVBoxLayout* m_eerdere;
    QLabel* m_fout;
    bool m_gepland = false;
    bool m_begonnen = false;
};

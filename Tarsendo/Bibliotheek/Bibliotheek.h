#pragma once

#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>

class Administratie;
class Balkknop;
class Bibliotheekcel;
class Bibliotheekmodel;
class Bibliotheekrijen;
class Celballon;
class Filterpil;
class Placeholder;
class QDialog;
class QFileDialog;
class QItemSelection;
class QLabel;
class QScrollArea;
class QTableView;
class Rijzweefwachter;
class Selectiebalkbalk;
class Sterpil;
class Trefwoordpil;
class Verwijderingsvraag;
class Voorkeuren;
class Zoekpil;

// The library: the teacher's own and borrowed works in one table, with the search and filters above
// it and a band for the selected rows below. Shown inside the main window for "Bibliotheek" and the
// favourites, or as a sheet of its own beside a lesson. It draws `Bibliotheekmodel` and opens the
// sheets the model asks for.
class Bibliotheek : public QWidget {
    Q_OBJECT

public:
    // `sluiten` is given in the sheet form only: "Sluiten" then leads the toolbar.
    Bibliotheek(Administratie& administratie, bool ingebed, bool enkelFavorieten,
                std::function<void()> deelBeheren, Voorkeuren* voorkeuren, std::function<void()> sluiten = {},
                QWidget* ouder = nullptr);
    ~Bibliotheek() override;

    // The sheet form: at least 900 wide, between 480 and 1000 high, kept at the size it opened with.
    static QDialog* alsBlad(Administratie& administratie, Voorkeuren* voorkeuren, QWidget* ouder);

    Bibliotheekmodel& model() const { return *m_model; }
    QTableView* tabel() const { return m_tabel; }
    QMenu* kolommenmenu() const { return m_kolommenmenu; }
    QMenu* meermenu() const { return m_meermenu; }
    Celballon* celballon() const { return m_ballon; }
    Trefwoordpil* trefwoordpil() const { return m_trefwoorden; }
    Selectiebalkbalk* selectiebalk() const { return m_selectiebalk; }
    Verwijderingsvraag* verwijderingsvraag() const { return m_vraag; }
    // The row menu last opened, while it is open.
    QMenu* rijmenu() const { return m_rijmenu; }
    // The row menu for the row keys at a global point: a right click, or a row's "…" button.
    void toonRijmenu(const QSet<QString>& sleutels, const QPoint& plek);
    QDialog* openBlad() const;

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    QWidget* maakWerkbalk(const std::function<void()>& sluiten);
    QWidget* maakFilterbalk();
    void werkFilterhoogteBij();
    void bouwTabel();
    void vulMeermenu();
    void vulKolommenmenu();
    void pasKolommenToe();
    void werkFiltersBij();
    void naRijen();
    void naarTabelselectie();
    void volgSelectie();
    void naarModelselectie(const QItemSelection& gekozen, const QItemSelection& losgelaten);
    void volgToestand();
    void volgBladen();
    void bewaarExport();
    void zweef(const QPoint& plek);
    void toonMeer(const QString& sleutel, const QPoint& plek);
    // A right click or double click acts on the selection when the row is in it, else on the row.
    QSet<QString> rijenVoor(const QModelIndex& index) const;
    void volgVerwijdering();

    Bibliotheekmodel* m_model = nullptr;
    Bibliotheekrijen* m_rijen = nullptr;
    QTableView* m_tabel = nullptr;
    Bibliotheekcel* m_cellen = nullptr;
    Rijzweefwachter* m_wachter = nullptr;
    Celballon* m_ballon = nullptr;
    Placeholder* m_leeg = nullptr;
    QMenu* m_kolommenmenu = nullptr;
    QMenu* m_meermenu = nullptr;

    Zoekpil* m_zoek = nullptr;
    Filterpil* m_graad = nullptr;
    Filterpil* m_categorie = nullptr;
    Trefwoordpil* m_trefwoorden = nullptr;
    Filterpil* m_van = nullptr;
    Sterpil* m_ster = nullptr;
    QWidget* m_wis = nullptr;
    QLabel* m_telling = nullptr;
    QScrollArea* m_filterrol = nullptr;
    QWidget* m_selectielijn = nullptr;
    Selectiebalkbalk* m_selectiebalk = nullptr;
    Verwijderingsvraag* m_vraag = nullptr;
    QPointer<QMenu> m_rijmenu;

    // The open sheet per flag: 0 editor, 1 card, 2 list, 3 borrowed, 4 import, 5 score files, 6 viewer,
    // 7 share, 8 repertoire chooser.
    QHash<int, QPointer<QDialog>> m_bladen;
    QPointer<QFileDialog> m_bewaarpaneel;
    bool m_volgt = false;
    bool m_pastToe = false;
};

#pragma once

#include "Tarsendo/Repertoire/Repertoiretabelmodel.h"

#include <QDialog>
#include <QSet>

class Placeholder;
class QLabel;
class QMenu;
class QTableView;
class Repertoirefilterknoppen;
class Repertoiretabeladapter;
class Verwijderingsvraag;
class Voorkeuren;
class Zoekpil;

// "Repertoire": the pupil's whole repertoire as one table, sorted by a click on a header, narrowed by
// the sheet's own filter and a search, with a right-click menu to view, share, change or remove.
class Repertoireblad : public QDialog {
    Q_OBJECT

public:
    Repertoireblad(Administratie& administratie, Voorkeuren& voorkeuren, const QString& leerlingId,
                   const std::optional<Inschrijving>& vak, const Repertoirefilter& filter,
                   QWidget* ouder = nullptr);

    Repertoiretabelmodel& model() const { return *m_model; }
    QTableView* tabel() const { return m_tabel; }
    Zoekpil* zoekpil() const { return m_zoek; }
    QLabel* tellinglabel() const { return m_telling; }
    Placeholder* leeg() const { return m_leeg; }
    Verwijderingsvraag* vraag() const { return m_vraag; }

    // The selected ids in the table's order.
    QStringList selectie() const;
    // The menu a right click on that row opens; none where no menu opens.
    QMenu* maakMenu(int rij);

private:
    void toon();
    void vulMenu(QMenu& menu, const Repertoiretabelmodel::Rijmenu& rijmenu);

    Repertoiretabelmodel* m_model;
    Repertoiretabeladapter* m_adapter;
    QLabel* m_naam;
    Zoekpil* m_zoek;
    Repertoirefilterknoppen* m_filterknoppen;
    QLabel* m_telling;
    QTableView* m_tabel;
    Placeholder* m_leeg = nullptr;
    Verwijderingsvraag* m_vraag;
    QSet<QString> m_gekozen;
    bool m_vult = false;
};

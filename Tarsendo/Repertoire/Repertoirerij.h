#pragma once

#include "Tarsendo/Repertoire/Repertoireactiesmodel.h"
#include "Tarsendo/Repertoire/Repertoirerijmodel.h"

#include <QWidget>

#include <functional>
#include <optional>

class Keuzeballon;
class QLabel;
class QMenu;
class QToolButton;
class Statuspil;
class Tabelrij;

// One work on a pupil's repertoire as a row: title and parts, composer and category, where it came
// from, its scores, its status and school year with their popovers, and its menus. It never changes
// the store itself: what it can do is what the host hands it.
class Repertoirerij : public QWidget {
    Q_OBJECT

public:
    struct Handelingen {
        std::function<void(const Werk&, const Werk::Bestand&)> bekijk;
        std::function<void(const Werk&, const Werk::Bestand&)> deel;
        // Made when a menu opens, so its ticks are those of that moment.
        std::function<Repertoireactiesmodel()> acties;
        std::function<void(RepertoireStatus)> zetStatus;
        std::function<void(const QString& deel, bool afgewerkt)> zetDeelAf;
        std::function<void(const Schooljaar&)> zetJaar;
        std::optional<QString> viaGroep;
        std::function<void()> verwijder;
        // Both or neither: the switch "Meesturen met de lesmail".
        std::function<bool()> meesturen;
        std::function<void(bool)> zetMeesturen;
    };

    Repertoirerij(Repertoireregel regel, bool eerste, Handelingen handelingen, QWidget* ouder = nullptr);

    // The stored item changed: texts, pills and an open popover follow it.
    void zetRegel(Repertoireregel regel);

    const Repertoirerijmodel& model() const { return m_model; }
    Tabelrij* tabelrij() const { return m_tabelrij; }
    Statuspil* statuspil() const { return m_statuspil; }
    QLabel* jaarlabel() const { return m_jaar; }
    QToolButton* meerknop() const { return m_meer; }
    QToolButton* partituurknop() const { return m_partituur; }
    Keuzeballon* statusballon() const { return m_statusballon; }
    Keuzeballon* jaarballon() const { return m_jaarballon; }

    void openStatus();
    void openJaar();
    // The entries of the context menu and of "Meer".
    void vulMenu(QMenu& menu) const;

protected:
    void contextMenuEvent(QContextMenuEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    static Repertoirerijmodel::Acties actiesVan(const Handelingen& h);
    void bouw();
    void vulStatusballon();

    Handelingen m_handelingen;
    Repertoirerijmodel m_model;
    bool m_eerste;
    Tabelrij* m_tabelrij = nullptr;
    Statuspil* m_statuspil = nullptr;
    QLabel* m_jaar = nullptr;
    QToolButton* m_meer = nullptr;
    QToolButton* m_partituur = nullptr;
    Keuzeballon* m_statusballon;
    Keuzeballon* m_jaarballon;
};

#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

class QLabel;

// Files and folders dropped here or chosen after a click; drawn in the tint while a drag hovers.
class Sleepveld : public QWidget {
    Q_OBJECT

public:
    // What the field says, and the space above and below its texts.
    struct Teksten {
        QString kop = QStringLiteral("Sleep hier je bestanden of een map op");
        QString onder = QStringLiteral("of klik om ze te kiezen");
        QString hulp = QStringLiteral("Kies bestanden, of sleep ze hierheen");
        int rand = 34;
    };

    explicit Sleepveld(QWidget* ouder = nullptr);
    explicit Sleepveld(const Teksten& teksten, QWidget* ouder = nullptr);

    // A green line under the texts, such as the name of the file read; none hides it.
    void zetBevestiging(const std::optional<QString>& tekst);

    bool erboven() const { return m_erboven; }

signals:
    void gekozen();
    void erbovenGewijzigd(bool erboven);
    void neergezet(const QList<QUrl>& adressen);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override;
    void dragLeaveEvent(QDragLeaveEvent*) override;
    void dropEvent(QDropEvent* gebeurtenis) override;

private:
    void zetErboven(bool erboven);
    void tekenSymbool();

    QLabel* m_symbool;
    QLabel* m_bevestiging = nullptr;
    bool m_erboven = false;
};

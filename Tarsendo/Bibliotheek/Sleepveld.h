#pragma once

#include <QList>
#include <QUrl>
#include <QWidget>

class QLabel;

// Files and folders dropped here or chosen after a click; drawn in the tint while a drag hovers.
class Sleepveld : public QWidget {
    Q_OBJECT

public:
    explicit Sleepveld(QWidget* ouder = nullptr);

    bool erboven() const { return m_erboven; }

signals:
    void gekozen();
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
    bool m_erboven = false;
};

#pragma once

#include "Tarsendo/Onderdelen/Bestandsval.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

// Files and folders dropped here or chosen after a click; drawn in the tint while a drag hovers.
class Sleepveld : public QWidget {
    Q_OBJECT

public:
    explicit Sleepveld(QWidget* ouder = nullptr) : QWidget(ouder) {
        setObjectName(QStringLiteral("sleepveld"));
        setAcceptDrops(true);
        setCursor(Qt::PointingHandCursor);
        setToolTip(QStringLiteral("Kies bestanden, of sleep ze hierheen"));
        setAccessibleName(QStringLiteral("Sleep hier je bestanden of een map op"));
        auto* kolom = new QVBoxLayout(this);
        kolom->setContentsMargins(12, 34, 12, 34);
        kolom->setSpacing(4);
        m_symbool = new QLabel;
        m_symbool->setAlignment(Qt::AlignHCenter);
        kolom->addWidget(m_symbool);
        QLabel* kop = tekstlabel(QStringLiteral("Sleep hier je bestanden of een map op"), Letters::callout(),
                                 Palet::primair());
        kop->setAlignment(Qt::AlignHCenter);
        kolom->addWidget(kop);
        QLabel* onder = tekstlabel(QStringLiteral("of klik om ze te kiezen"),
                                   Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
        onder->setAlignment(Qt::AlignHCenter);
        kolom->addWidget(onder);
        for (QLabel* label : {m_symbool, kop, onder})
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        tekenSymbool();
    }

    bool erboven() const { return m_erboven; }

signals:
    void gekozen();
    void neergezet(const QList<QUrl>& adressen);

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor vlak = m_erboven ? Palet::systeemaccent() : Palet::tweedevlak();
        if (m_erboven)
            vlak.setAlphaF(0.1);
        Bestandsval::tekenKader(p, rect(), vlak, m_erboven ? Palet::systeemaccent() : Palet::randlijn());
    }
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override {
        if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()))
            emit gekozen();
    }
    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override {
        if (!Bestandsval::lokaleBestanden(gebeurtenis->mimeData()).isEmpty()) {
            gebeurtenis->acceptProposedAction();
            zetErboven(true);
        }
    }
    void dragLeaveEvent(QDragLeaveEvent*) override { zetErboven(false); }
    void dropEvent(QDropEvent* gebeurtenis) override {
        zetErboven(false);
        const QList<QUrl> adressen = Bestandsval::lokaleBestanden(gebeurtenis->mimeData());
        if (adressen.isEmpty())
            return;
        gebeurtenis->acceptProposedAction();
        emit neergezet(adressen);
    }

private:
    void zetErboven(bool erboven) {
        if (m_erboven == erboven)
            return;
        m_erboven = erboven;
        tekenSymbool();
        update();
    }
    void tekenSymbool() {
        const QColor kleur = m_erboven ? Palet::systeemaccent() : Palet::secundair();
        m_symbool->setPixmap(
            Iconen::beeld(QStringLiteral("arrow.down.document"), kleur, 26, devicePixelRatioF()));
    }

    QLabel* m_symbool;
    bool m_erboven = false;
};

#include "Tarsendo/Onderdelen/Placeholder.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QLabel>
#include <QVBoxLayout>

Placeholder::Placeholder(const QString& tekst, const std::optional<QString>& icoon, QWidget* ouder)
    : QWidget(ouder), m_tekst(tekst), m_icoon(icoon) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setSpacing(10);
    lagen->addStretch(1);
    // An unknown symbol would draw a dashed square: then the text stands alone.
    if (icoon && Iconen::bekend(*icoon)) {
        auto* beeld = new QLabel;
        beeld->setPixmap(Iconen::beeld(*icoon, Palet::tertiair(), 40, devicePixelRatioF()));
        beeld->setAlignment(Qt::AlignCenter);
        lagen->addWidget(beeld);
    }
    auto* label = new QLabel(tekst);
    label->setObjectName(QStringLiteral("tekst"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(Letters::stijl(Letters::Stijl::body));
    QPalette palet = label->palette();
    palet.setColor(QPalette::WindowText, Palet::secundair());
    label->setPalette(palet);
    lagen->addWidget(label);
    lagen->addStretch(1);
}

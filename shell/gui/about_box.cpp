/*
 * Builds the About box: picture, title, edition and version, the state penalty notice, and a row
 * of buttons. The constructor lays everything out once, and setVersion fills in the tag
 * afterwards. The web buttons open a page and leave the box standing; only Run Program accepts and
 * closes it.
 */
#include "shell/gui/about_box.h"

#include "shell/gui/product_picture.h"
#include "case/main_menu_state.h"
#include "shell/shell_host.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ard {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("dlgAbout");
    setWindowTitle("About Orbanel Ardentry");
    // CustomizeWindowHint switches off the default window decorations, so just the title and the
    // close button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* picture = new QLabel(this);
    picture->setObjectName("Picture1");
    picture->setPixmap(productPicture(96));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* title = new QLabel("Orbanel (OBN) Ardentry", this);
    title->setObjectName("Label1");
    QFont tf = title->font();
    // Sized relative to the font in use, so the title keeps its proportion when the system font is
    // larger: 10 points become 16.
    tf.setPointSizeF(tf.pointSizeF() * 1.6);
    tf.setBold(true);
    title->setFont(tf);

    // Left empty here; the text comes from setVersion, so the caller has to call that before
    // showing the box.
    lblVer_ = new QLabel(this);
    lblVer_->setObjectName("lblVer");
    auto* desc = new QLabel(this);
    desc->setObjectName("lblVerDesc");
    desc->setText(kQuarterText);
    QFont vf = desc->font();
    vf.setPointSizeF(vf.pointSizeF() * 1.15);
    desc->setFont(vf);
    lblVer_->setFont(vf);

    auto* notice = new QLabel(
        "STATE PENALTY NOTICE: This program will compute penalties using Federal law. Only use penalty "
        "computations for state taxes where the penalty for the state can be computed using the Federal law.",
        this);
    notice->setObjectName("Label10");
    notice->setWordWrap(true);
    notice->setFrameShape(QFrame::StyledPanel);
    notice->setMargin(8);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(title);
    texts->addWidget(desc);
    texts->addWidget(lblVer_);
    // Takes up the spare height, which keeps the three texts together at the top beside the
    // picture.
    texts->addStretch(1);

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(picture);
    top->addLayout(texts, 1);

    auto* buy = new QPushButton("Go to Online Store", this);
    buy->setObjectName("btnBuyWWW");
    auto* info = new QPushButton("Go to program Home Page", this);
    info->setObjectName("btnInfoWWW");
    auto* ok = new QPushButton("Run Program", this);
    ok->setObjectName("btnOK");
    // As the default button, and with the focus given to it at the end, it answers Enter straight
    // away.
    ok->setDefault(true);
    connect(buy, &QPushButton::clicked, this, [] { OpenProgramPage(WebPage::Order); });
    connect(info, &QPushButton::clicked, this, [] { OpenProgramPage(WebPage::Home); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buy);
    buttons->addWidget(info);
    // The stretch sets the web buttons apart on the left from the button that closes the box.
    buttons->addStretch(1);
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(14);
    layout->addLayout(top);
    layout->addWidget(notice);
    layout->addLayout(buttons);

    // With the width fixed, the word-wrapped notice decides the height it needs.
    setFixedWidth(520);
    ok->setFocus();
}

void AboutBox::setVersion(const QString& tag) {
    lblVer_->setText(tag);
}

} // namespace ard

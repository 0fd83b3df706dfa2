/*
 * Builds a fixed-size, modal about box with the product title, a description in a sunken panel, a
 * licence line and two buttons, on a warm grey background. The constructor creates every widget,
 * styles it and nests it in layouts. OK accepts the dialog, and System Info calls StartSysInfo,
 * which runs the first tool found from systemInfoTools or else shows a message. paintEvent lays a
 * faint copy of the books icon in the lower right corner after the normal paint. showEvent centres
 * the window and puts focus on OK each time it appears.
 */
#include "FRM_ABOUT.h"

#include "ui/DialogSetup.h"
#include "ui/ImageLists.h"
#include "ui/Launcher.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// Listed best first; StartSysInfo hands the whole list, in this order, to the search.
const QStringList FRM_ABOUT::systemInfoTools = {
    QStringLiteral("hardinfo"),
    QStringLiteral("hardinfo2"),
    QStringLiteral("kinfocenter"),
    QStringLiteral("gnome-system-monitor"),
    QStringLiteral("mate-system-monitor"),
    QStringLiteral("xfce4-taskmanager"),
};

FRM_ABOUT::FRM_ABOUT(QWidget* parent)
    : QDialog(parent)
    , Image1(new QLabel(this))
    , lblTitle(new QLabel(QStringLiteral("Ostrel Shelvane"), this))
    , lblVersion(new QLabel(QStringLiteral("2007"), this))
    , Label2(new QLabel(tr("Product Information:"), this))
    , descriptionBox(new QFrame(this))
    , lblDescription(
          new QLabel(tr("This software is designed for library purpose only. This system can be "
                        "able to speed-up the proccess of borrowng of books, searching of books, "
                        "monitoring of due and borrowed books in the library. The system also do "
                        "all the reporting you needs for  your hard copy of data."),
                     descriptionBox))
    , lblLicence(new QLabel(tr("This program is free software under the GNU General "
                               "Public License, version 3 or later."),
                            this))
    , Line1(new QFrame(this))
    , cmdOK(new QPushButton(tr("OK"), this))
    , cmdSysInfo(new QPushButton(tr("&System Info..."), this))
{
    setObjectName(QStringLiteral("FRM_ABOUT"));
    setWindowTitle(tr("About Ostrel Shelvane"));
    ui::setFixedDialogFrame(*this);
    setModal(true);
    ui::setObjectNames({{Image1, "Image1"},
                        {lblTitle, "lblTitle"},
                        {lblVersion, "lblVersion"},
                        {Label2, "Label2"},
                        {lblDescription, "lblDescription"},
                        {lblLicence, "lblLicence"},
                        {Line1, "Line1"},
                        {cmdOK, "cmdOK"},
                        {cmdSysInfo, "cmdSysInfo"}});

    // The dialog's Window colour becomes a warm grey, and autofill makes the dialog paint that
    // colour behind its children.
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(236, 232, 224));
    setPalette(background);
    setAutoFillBackground(true);

    Image1->setPixmap(ImageLists::i32x32(ImageLists::Large::Books).pixmap(48, 48));
    Image1->setFixedSize(48, 48);
    // Title and version get the same style: bold and 1.4 times the inherited size, so a 9-point
    // font becomes 12.6 points.
    for (QLabel* label : {lblTitle, lblVersion}) {
        QFont bold = label->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.4);
        label->setFont(bold);
    }
    // The sunken panel gives the light and dark edge lines around the description.
    descriptionBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblDescription->setWordWrap(true);
    // The fixed 340-pixel width decides where the description wraps and, through the fixed-size
    // layout, how wide the whole dialog becomes.
    lblDescription->setFixedWidth(340);
    // Wraps within the width of the product information panel, not widening the window.
    lblLicence->setWordWrap(true);
    auto* inside = new QVBoxLayout(descriptionBox);
    inside->setContentsMargins(8, 8, 8, 8);
    inside->addWidget(lblDescription);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setLineWidth(1);
    Line1->setMidLineWidth(0);

    // OK answers both Enter and Esc (Esc rejects, which closes the window just the same).
    cmdOK->setDefault(true);

    auto* title = new QHBoxLayout;
    title->addWidget(lblTitle);
    title->addSpacing(12);
    title->addWidget(lblVersion);
    title->addStretch();
    auto* text = new QVBoxLayout;
    text->addLayout(title);
    text->addSpacing(10);
    text->addWidget(Label2);
    text->addWidget(descriptionBox);
    text->addWidget(lblLicence);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addWidget(Line1);
    layout->addLayout(buttons);
    // SetFixedSize sizes the dialog to its layout's size hint and stops resizing, so the window is
    // exactly as big as its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &FRM_ABOUT::StartSysInfo);
}

void FRM_ABOUT::StartSysInfo()
{
    // There is no registry here: the tool is whichever known one is installed.
    const QString tool = ui::findProgram(systemInfoTools);
    // An empty name means no listed tool was found, so launch is not tried. A tool that is found
    // but fails to start also falls through to the message.
    if (!tool.isEmpty() && ui::launch(tool))
        return;
    ui::message(ui::Icon::None, tr("System Information Is Unavailable At This Time"));
}

void FRM_ABOUT::paintEvent(QPaintEvent* event)
{
    // The base dialog paints first, so the faint picture lands on top of the filled background
    // rather than under it.
    QDialog::paintEvent(event);
    // The background picture: the product's books, faint, in the lower right corner.
    QPainter painter(this);
    // At opacity 0.07 the pixmap keeps about 7 percent of its strength.
    painter.setOpacity(0.07);
    const int side = 140;
    // The 140-pixel picture reaches 20 pixels past the right edge and 10 past the bottom, so it is
    // cropped there. In a 400 by 300 dialog it starts at x 280, y 170.
    painter.drawPixmap(width() - side + 20, height() - side + 10,
                       ImageLists::i32x32(ImageLists::Large::Books).pixmap(side, side));
}

void FRM_ABOUT::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centring runs on every show, after the base handler, and focus then goes to OK.
    ModProcedures::center_dialog(this);
    cmdOK->setFocus();
}

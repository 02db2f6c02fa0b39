/*
 * A modal yes-or-no box whose question and answer live on the main window. showEvent copies
 * MESSAGEWIN_MSG into the label and presumes Cancel. OK and Cancel each set CANCEL_FLG before
 * closing. The constructor registers the box as the main window's MessageWin, which ShowMessageWin
 * then runs modally through the dialog service.
 */
#include "help/TMessageWin1.h"

#include "core/Services.h"
#include "core/TOrvane1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TMessageWin1::TMessageWin1(TOrvane1 &window, QWidget *parent) : QDialog(parent, Qt::Tool), W(window)
{
    // Must run before ShowMessageWin is called; until then ShowMessageWin reports Cancel without
    // asking.
    W.MessageWin = this;
    setObjectName("MessageWin1");
    setWindowTitle(tr("Message Window"));
    setModal(true);
    resize(328, 170);
    move(50, 50);
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFixedSize(309, 105);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    auto *buttons = new QHBoxLayout;
    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName("OKBtn");
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName("CancelBtn");
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &TMessageWin1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TMessageWin1::CancelBtnClick);
}

TMessageWin1::~TMessageWin1()
{
}

void TMessageWin1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Label1->setText(W.MESSAGEWIN_MSG);
    // This is set on every show, before any button is pressed, so closing by the frame's close box
    // leaves the answer as Cancel.
    W.CANCEL_FLG = true;
}

void TMessageWin1::OKBtnClick()
{
    W.CANCEL_FLG = false;
    close();
}

void TMessageWin1::CancelBtnClick()
{
    W.CANCEL_FLG = true;
    close();
}

void TOrvane1::ShowMessageWin()
{
    if (!MessageWin) { // no question box (it is made at start-up): nothing was confirmed
        CANCEL_FLG = true;
        return;
    }
    orvane::services().dialogs->execModal(*MessageWin);
}

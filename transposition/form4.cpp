#include "transposition/form4.h"

Form4::Form4() : rt::Screen(QStringLiteral("移項の意味"), rt::fromColourValue(0x00FFC0C0))
{
    Command1 = new rt::Button(this, QStringLiteral("メニューに戻る"), {9360, 1080, 2055, 495},
                              {rt::Face::Gothic, 14.25, true});
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    setFocusAtOpen(Command1);
}

void Form4::Command1_Click() { unload(); }

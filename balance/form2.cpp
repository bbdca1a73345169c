#include "balance/form2.h"

Form2::Form2() : rt::Screen(QStringLiteral("両辺加減乗除する"), rt::fromColourValue(0x00FFC0C0))
{
    Command1 = new rt::Button(this, QStringLiteral("メニューに戻る"), {9360, 1080, 2055, 495},
                              {rt::Face::Gothic, 14.25, true});
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    setFocusAtOpen(Command1);
}

void Form2::Command1_Click() { unload(); }

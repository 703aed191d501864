// The program's icon: three fanned cards, drawn by our code at whatever size is asked for. The
// game program and its help viewer both show it.
#pragma once

#include <QIcon>
#include <QImage>

namespace symbols {

// The sizes of the program's icon that windows and the desktop's icon theme are given.
constexpr int ProgramIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QIcon programIcon();
// The icon drawn into a square image of the given size, for the desktop's icon theme.
QImage programIconImage(int size);

}  // namespace symbols

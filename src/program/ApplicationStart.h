// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <memory>

namespace lumora::program {

// Makes the program's QApplication. Qt aborts when no window system can be
// opened (no display, or one that does not answer); here that ends the
// program with one line on standard error and exit code 1. When Qt fell back
// from the first platform of QT_QPA_PLATFORM to a later one, its messages
// about the platforms it could not open are dropped.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv, const char* programName);

} // namespace lumora::program

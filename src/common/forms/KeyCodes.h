#pragma once

#include <QChar>

// The key codes the key filters and the field checks compare.
namespace Main::keycodes {

inline bool isDigit(int key)
{
    return key >= '0' && key <= '9';
}

inline int upper(int key)
{
    return QChar(key).toUpper().unicode();
}

} // namespace Main::keycodes

#include "platform/Platform.h"

#include "platform/QtPlatform.h"

namespace {
Platform* installed = nullptr;
}

Platform::~Platform() = default;

Platform& Platform::current()
{
    if (installed)
        return *installed;
    static QtPlatform real;
    return real;
}

Platform* Platform::install(Platform* platform)
{
    Platform* previous = installed;
    installed = platform;
    return previous;
}

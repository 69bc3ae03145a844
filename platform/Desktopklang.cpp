/*
 * Plays nothing: a tone blocks the calling thread for Dauer milliseconds, the standard sound
 * returns at once.
 */
#include "Desktopklang.h"
#include <chrono>
#include <thread>

void TDesktopklang::Ton(std::uint32_t, std::uint32_t Dauer)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(Dauer));
}

void TDesktopklang::Standardklang() { }

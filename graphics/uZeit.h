#pragma once
#include "TObject.h"
#include <QString>
#include <cstdint>
#include <functional>

// The stopwatch, the date and time as text, and the delay that paces every animation.
class TZeit : public TObject
{
public:
    virtual QString Datum() const;
    virtual QString Uhrzeit() const;
    virtual std::int32_t GetStartzeit() const;
    virtual std::int32_t GetStoppzeit() const;
    virtual std::int32_t GetDauer() const;
    virtual QString DauerAlsText() const;
    // Waits n units, handling every event meanwhile, so that handlers run nested inside it.
    // One unit lasts a millisecond of time not spent in those handlers.
    virtual void Warten(std::int32_t n);
    virtual void Starten();
    virtual void Stoppen();

    // The system's tick count in milliseconds since its start.
    using TTaktgeber = std::function<std::uint32_t()>;
    void SetTaktgeber(TTaktgeber Taktgeber);

    // What one call of Warten(n) does once its argument is checked. Tests replace it, for
    // instance to let a unit last no time at all; an empty one restores the real pause.
    using TPause = std::function<void(std::int32_t n)>;
    void SetPause(TPause Pause);
    const TPause& GetPause() const { return Pause; }

private:
    std::int32_t LiesTakt();

    std::int32_t Startzeit = 0;
    std::int32_t Stoppzeit = 0;
    std::int32_t Dauer = 0;
    TTaktgeber Taktgeber;
    TPause Pause;
};

// Exists before any window and lives as long as the program.
extern TZeit Zeit;

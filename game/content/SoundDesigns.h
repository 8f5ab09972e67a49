#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"

namespace tiltstreak {

/// The game's sound effects and music loop, synthesised in code. Each design is a deferred clip,
/// synthesised once when it is first played (or warmed up in idle time), and shared afterwards.
class SoundDesigns {
public:
    /// The effect for a catalogue name ("click", "change", ...); an empty clip for an unknown one.
    static engine::AudioClip ByName(std::string_view name);

    /// A short woody tick.
    static const engine::AudioClip& Click();
    /// Two quick rising blips.
    static const engine::AudioClip& Change();
    /// A bright upward slide.
    static const engine::AudioClip& Increase();
    /// The same slide, downward.
    static const engine::AudioClip& Decrease();
    /// A dull double knock: nothing more to go.
    static const engine::AudioClip& Limit();
    /// Two short low buzzes, the second lower: the balance does not reach.
    static const engine::AudioClip& Refuse();
    /// A sparkling rising arpeggio: a reward.
    static const engine::AudioClip& Gypro();
    /// A soft falling vowel-like chord.
    static const engine::AudioClip& ChoirDecrease();
    /// A pulsing two-tone siren: a blaster warns.
    static const engine::AudioClip& BlasterAlert();
    /// A hard zap with a noise tail: a blaster fires.
    static const engine::AudioClip& Blaster();
    /// A burst of low noise.
    static const engine::AudioClip& Explosion();
    /// A clean bell beep, pitched up by the countdown.
    static const engine::AudioClip& Countdown();
    /// A tiny click for each typed letter.
    static const engine::AudioClip& Type();

    /// The run's music: a four-bar loop at 120 bpm.
    static const engine::AudioClip& RunLoop();
};

}  // namespace tiltstreak

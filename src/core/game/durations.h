#pragma once
// How long the game's clocks run, in one place: the intervals of the windows'
// timers in milliseconds, and the deadlines the windows set against the time
// port's clock, which counts in days (see time_port.h).
#include "ports/time_port.h"

namespace merlonia {

// The game window (Merlon).
inline constexpr int kRoundClockTickMs = 4000;   // Timer1: one step of the round's gauge
inline constexpr int kCastleBonusShownMs = 1500; // TimerCastle: a castle's bonus stays up this long
inline constexpr int kCheersShownMs = 1000;      // TimerHiRun: the cheers of a new high run
inline constexpr int kHintShownMs = 1000;        // TimerHint: a hint stays up this long
// TimerNewCard, TimerError, TimerNewCastle and TimerNewRound: a sound played
// as soon as the events of the move have run.
inline constexpr int kSoundAfterEventsMs = 1;

// The gamble (HiLo).
inline constexpr int kHiLoOfferTickMs = 700; // Timer1: one step of the offer's gauge
inline constexpr int kHiLoCardTickMs = 190;  // Timer2: the cards' animation
// After the result, the gamble stays up this long: 0.00003 day, 2.592 s.
inline constexpr double kHiLoResultPauseDays = 0.00003;

// The message screen (Zephmess) and the high-score screen (Zephhisc) close
// by themselves after 0.00006 day, 5.184 s.
inline constexpr double kScreenDeadlineDays = 0.00006;

// The picture tour (Zephtour): the next picture after this long.
inline constexpr int kTourSlideMs = 8000;

} // namespace merlonia

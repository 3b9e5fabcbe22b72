#pragma once
// The generators behind Synth's clips, one file per family (private to engine/audio). Each
// returns finished samples: normalised, faded (or loopable), deterministic.
#include "engine/audio/SynthKit.hpp"

namespace lh::synth {

// SynthCreaks.cpp
Buf PlankCreak();
Buf DoorCreak();

// SynthSteps.cpp: surface 0 wood, 1 tile, 2 concrete, 3 grass (StepSurface's order).
Buf Footfall(int surface, int variant);

// SynthBody.cpp
Buf BreathCalm();
Buf BreathRun();
Buf BreathHiding();
Buf Heartbeat(float beatsPerSecond);

// SynthCalls.cpp
Buf VorlaWail();
Buf VorlaCackle();
Buf VorlaSob();
Buf VorlaCroon();
Buf TobrekGrowl();
Buf TobrekRoar();
Buf TobrekGrunts();
Buf TobrekSnarl();
Buf TobrekBellow();
Buf NosHiss();
Buf NosScreech();
Buf NosChatter();
Buf NosRattle();
Buf NosShriek();
Buf NosLaugh();
Buf GhostScream();

}  // namespace lh::synth

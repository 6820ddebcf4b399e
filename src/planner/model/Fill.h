#pragma once
// Whether an automatic change (the filter, clearing, the global quality) or the user's explicit
// choice makes a change: only the latter passes a lock. Every planner with locks uses it.
enum class Fill { Automatic, Forced };

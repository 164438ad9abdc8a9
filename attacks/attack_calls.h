#pragma once
// The launchers and schedulers of a pattern, as the boss attack timetables call
// them. A family lists its kinds' names and expands these; its source defines
// LaunchPool, or SchedulePool and the kind's emitter, for its row type and one
// row k<name> per kind.
#define SHOOTER_DECLARE_LAUNCHER(name) void Launch##name();
#define SHOOTER_DEFINE_LAUNCHER(name) \
    void Launch##name() { LaunchPool(k##name); }
#define SHOOTER_DECLARE_SCHEDULER(name) void Schedule##name();
#define SHOOTER_DEFINE_SCHEDULER(name) \
    void Schedule##name() { SchedulePool<Emit##name>(k##name); }

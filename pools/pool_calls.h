#pragma once
// The update and the draw of a pool kind, as the stage frames call them. A family
// lists its kinds' names and expands these; its source defines UpdatePool and
// DrawPool for its row type and one row k<name> per kind.
#define SHOOTER_DECLARE_POOL_CALLS(name) \
    void Update##name();                 \
    void Draw##name();
#define SHOOTER_DEFINE_POOL_CALLS(name)          \
    void Update##name() { UpdatePool(k##name); } \
    void Draw##name() { DrawPool(k##name); }

// No include guard: every header of the flow and the presentation includes this first, and each
// must stop the build on its own.
//
// The rule subsystems and the shared core sit below the run flow and the screens and reach them
// only through the hook interfaces of src/core; their build targets define SHOREGUARD_BELOW_FLOW.
#ifdef SHOREGUARD_BELOW_FLOW
#error \
    "the rules and the shared core cannot include the run flow or the presentation: reach them through a hook interface in src/core"
#endif

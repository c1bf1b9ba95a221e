#include <cstdio>

#include "SoundSynth.h"

// soundgen FOLDER: writes the game's sound clips into FOLDER.
int main(int a_Argc, char** a_Argv) {
    if (a_Argc != 2) {
        std::fprintf(stderr, "usage: soundgen FOLDER\n");
        return 2;
    }
    return soundgen::WriteSoundSet(a_Argv[1]) ? 0 : 1;
}

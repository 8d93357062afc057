#include "effects.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

// Writes the app's sound effects and music loop as WAV files:
//   lumora_sound_gen --out assets/sounds
int main(int argc, char **argv) {
    std::string outDir = "assets/sounds";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            outDir = argv[++i];
        } else {
            std::cerr << "usage: lumora_sound_gen [--out DIR]\n";
            return 2;
        }
    }
    try {
        std::filesystem::create_directories(outDir);
        // Effects at CD rate keep their transients crisp; the music is soft
        // and long, so half the rate keeps the file small.
        for (const auto &sound : lumora::soundgen::renderEffects(44100))
            sound.buffer.writeWav(outDir + "/" + sound.fileName);
        const auto music = lumora::soundgen::renderMusicLoop(22050);
        music.buffer.writeWav(outDir + "/" + music.fileName);
    } catch (const std::exception &error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

/*
 * Parses the command line into generator options and an output path, then passes both to
 * CatalogGenerator::writeFile; the exit code is 2 for bad usage, 1 for a failed write and 0 on
 * success.
 */
#include "catalog_generator.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <string>

// lumora_catalog_gen --questions N --seed S --out FILE
int main(int argc, char **argv) {
    lumora::CatalogGeneratorOptions options;
    QString out;
    try {
        for (int i = 1; i < argc; ++i) {
            const bool hasValue = i + 1 < argc;
            if (std::strcmp(argv[i], "--questions") == 0 && hasValue) {
                options.questions = std::stoi(argv[++i]);
            } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
                options.seed = std::stoull(argv[++i]);
            } else if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
                out = QString::fromLocal8Bit(argv[++i]);
            } else {
                // An unknown flag, or a flag with no value after it, clears the path so the check
                // below prints usage. A number that std::stoi or std::stoull rejects does the same
                // through the catch.
                out.clear();
                break;
            }
        }
    } catch (const std::exception &) {
        out.clear();
    }
    if (out.isEmpty() || options.questions < 0) {
        std::fprintf(stderr, "usage: %s --questions N --seed S --out FILE\n", argv[0]);
        return 2;
    }
    QString error;
    if (!lumora::CatalogGenerator::writeFile(options, out, &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(out), qPrintable(error));
        return 1;
    }
    std::printf("%d questions written to %s\n", options.questions, qPrintable(out));
    return 0;
}

#pragma once

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// What the game expects of each stage's map.
struct StageFacts final {
    int number;
    int maxScrollX;    // camera x where the scroll stops, map pixels
    int minColumns;    // columns that cover the final view
    std::string boss;  // the boss object's name
    std::string atlas; // the stage atlas the tiles are cut from
    bool freeIntro;    // stage 1: nothing hostile in the first 1000 px

    [[nodiscard]] std::string mapPath() const
    {
        return std::string(std::getenv("TOVI_ASSETS")) + "/1x/Mapa_" + std::to_string(number) + ".tmx";
    }
    [[nodiscard]] std::string halfSizeMapPath() const
    {
        return std::string(std::getenv("TOVI_ASSETS")) + "/0_5x/Mapa_" + std::to_string(number) + ".tmx";
    }
};

inline void PrintTo(const StageFacts& stage, std::ostream* out)
{
    *out << "stage " << stage.number;
}

inline const std::vector<StageFacts>& allStages()
{
    static const std::vector<StageFacts> stages = {
        {1, 12050, 402, "monstruo_final_1", "Pantalla1", true},
        {2, 11950, 399, "monstruo_final_2", "Pantalla2", false},
        {3, 11950, 399, "monstruo_final_3", "Pantalla3", false},
    };
    return stages;
}

// The repository's source tree (the fixtures folder sits in tests/).
inline std::filesystem::path sourceRoot()
{
    return std::filesystem::path(std::getenv("TOVI_FIXTURES")).parent_path().parent_path();
}

// The object table: which kind a name makes. "prota" must be the whole name;
// every other key matches anywhere in the name, the first key in this order wins.
inline std::string objectKind(const std::string& name)
{
    static const std::vector<std::string> keys = {"esqueleto",
                                                  "babosa",
                                                  "rata",
                                                  "aracnido",
                                                  "gusano",
                                                  "fantasma",
                                                  "gargola",
                                                  "bruja",
                                                  "mago",
                                                  "lobo",
                                                  "franki",
                                                  "momia",
                                                  "vampiro",
                                                  "diablos",
                                                  "duende",
                                                  "taza",
                                                  "cuadro",
                                                  "bote_nubrika",
                                                  "monstruo_final_1",
                                                  "monstruo_final_2",
                                                  "monstruo_final_3",
                                                  "corazon"};
    if (name == "prota") {
        return "prota";
    }
    for (const auto& k : keys) {
        if (name.find(k) != std::string::npos) {
            return k;
        }
    }
    return "";
}

// T(p) of the object table: the far edge of tile p.
inline int farEdge(int p)
{
    return p * 32 + 32;
}

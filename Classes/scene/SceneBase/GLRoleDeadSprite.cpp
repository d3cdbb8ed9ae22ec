/*
 * Swaps the hero's frame for a fallen body and hangs loose pieces on it as child sprites. The
 * fall's number picks both the layout table and the picture names.
 */
#include "Classes/scene/SceneBase/GLRoleDeadSprite.h"

#include <array>
#include <string>
#include <vector>

namespace {

struct Piece {
    int number;
    engine::Vec2 place;  // in the hero's units
};

using PieceTable = std::vector<Piece>;

/// The pieces of each kind of fall, filled on first use.
const PieceTable& piecesOf(int type) {
    static const std::array<PieceTable, 2> tables{{
        {{1, {-53, 74}},
         {1, {-27, 12}},
         {2, {108, 171}},
         {2, {165, -24}},
         {3, {208, 127}},
         {3, {297, 26}},
         {3, {-10, 163}},
         {3, {49, -31}}},
        {{1, {148, 175}},
         {1, {189, 124}},
         {2, {138, -6}},
         {2, {26, 131}},
         {3, {-38, 31}},
         {3, {27, -31}},
         {3, {194, 38}},
         {3, {105, 180}}},
    }};
    // Every type other than 1 falls back to the first table.
    return tables[type == 1 ? 1 : 0];
}

// Type 1 and number 2 give "dorvin_db_1_2.png"; number 0 is the body itself.
std::string pieceName(int type, int number) {
    return "dorvin_db_" + std::to_string(type) + "_" + std::to_string(number) + ".png";
}

}  // namespace

void GLRoleDeadSprite::showDead(GLRoleSprite* hero, RoleDeadType type) {
    int kind = int(type);
    hero->setFrame(pieceName(kind, 0));
    hero->setRotation(180);
    for (const Piece& piece : piecesOf(kind)) {
        auto* sprite = engine::Sprite::create(pieceName(kind, piece.number));
        sprite->setPosition(piece.place);
        // As children the pieces share the hero's half turn and scale. A further call would add
        // another eight.
        hero->addChild(sprite);
    }
}

/*
 * Maps game facts to the skin messages that announce them: whose turn a ply is, who won, and how
 * strong the computer plays.
 */
#include "game/session_messages.h"

namespace tessarine::game {

using skin::SkinMessage;

// The message that tells whose turn ply `ply` is.
SkinMessage sideToMoveMessage(std::int32_t ply) {
    // Even plies are X's, so ply 0 gives MsgXMove and ply 3 gives MsgOMove.
    return ply % 2 == 0 ? SkinMessage::MsgXMove : SkinMessage::MsgOMove;
}

SkinMessage winMessage(GameState state) {
    // Any state other than XWon reads as O's win.
    return state == GameState::XWon ? SkinMessage::MsgXWon : SkinMessage::MsgOWon;
}

SkinMessage strengthMessage(ai::SkillLevel skill) {
    switch (skill) {
        case ai::SkillLevel::Easy:
            return SkinMessage::MsgEasy;
        case ai::SkillLevel::Normal:
            return SkinMessage::MsgNormal;
        case ai::SkillLevel::Good:
            break;
    }
    // Good, and any value outside the three named levels, ends here.
    return SkinMessage::MsgGood;
}

}  // namespace tessarine::game

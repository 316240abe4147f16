#include "ui/skin_status.h"

namespace tessarine::ui {

using skin::SkinMessage;

namespace {

SkinMessage strengthMessage(ai::SkillLevel skill) {
    switch (skill) {
        case ai::SkillLevel::Easy:
            return SkinMessage::MsgEasy;
        case ai::SkillLevel::Normal:
            return SkinMessage::MsgNormal;
        case ai::SkillLevel::Master:
            // A skin drawn for three strengths has no such message and shows none.
            return SkinMessage::MsgMaster;
        case ai::SkillLevel::Good:
            break;
    }
    return SkinMessage::MsgGood;
}

SkinMessage modeMessage(game::PlayMode mode) {
    switch (mode) {
        case game::PlayMode::Tournament:
            return SkinMessage::MsgTournament;
        case game::PlayMode::Network:
            return SkinMessage::MsgNetPlay;
        case game::PlayMode::Practice:
            break;
    }
    return SkinMessage::MsgTraining;
}

}  // namespace

// The mode shown is left alone but shown again, which restarts its animation as showing does.
void SkinStatus::showMode(game::PlayMode mode) {
    for (const game::PlayMode other :
         {game::PlayMode::Practice, game::PlayMode::Tournament, game::PlayMode::Network}) {
        if (other != mode) {
            m_show(modeMessage(other), false);
        }
    }
    m_show(modeMessage(mode), true);
}

void SkinStatus::showTurn(std::optional<board::Side> side) {
    m_show(side == board::Side::X ? SkinMessage::MsgOMove : SkinMessage::MsgXMove, false);
    if (side) {
        m_show(*side == board::Side::X ? SkinMessage::MsgXMove : SkinMessage::MsgOMove, true);
    } else {
        m_show(SkinMessage::MsgOMove, false);
    }
}

void SkinStatus::showWinner(board::Side side, bool shown) {
    m_show(side == board::Side::X ? SkinMessage::MsgXWon : SkinMessage::MsgOWon, shown);
}

void SkinStatus::showNewGamePrompt(bool shown) {
    m_show(SkinMessage::MsgPressNew, shown);
}

// A side nobody plays at this board shows the skin's "network" player, which also stands for
// the computer.
void SkinStatus::showPlayers(bool xAtBoard, bool oAtBoard) {
    m_show(SkinMessage::MsgXHuman, xAtBoard);
    m_show(SkinMessage::MsgXNetPlay, !xAtBoard);
    m_show(SkinMessage::MsgOHuman, oAtBoard);
    m_show(SkinMessage::MsgONetPlay, !oAtBoard);
}

void SkinStatus::showStrength(ai::SkillLevel skill, bool shown) {
    m_show(strengthMessage(skill), shown);
}

void SkinStatus::showScore(bool shown) {
    m_show(SkinMessage::MsgScore, shown);
}

}  // namespace tessarine::ui

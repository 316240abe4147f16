#pragma once

#include <cstdint>

#include "ai/random_source.h"
#include "board/board.h"
#include "game/game_session.h"
#include "recording_host.h"
#include "tiny_skin.h"
#include "ui/command_dispatcher.h"
#include "ui/field_input.h"
#include "ui/field_presenter.h"
#include "ui/field_view.h"

namespace tessarine::ui::testing {

// The field's core as the window wires it, on the tiny skin, with a clock the test moves and a
// frame timer it runs by hand. X is played by a person, O by the computer unless set otherwise.
struct FieldFixture {
    explicit FieldFixture(std::uint8_t animationSpeed = 1,
                          game::PlayerKind o = game::PlayerKind::Computer) {
        game::SessionSetup setup;
        setup.playerKinds = {game::PlayerKind::Human, o};
        setup.options.animationSpeed = animationSpeed;
        session.emplace(board, presenter, host, setup, [this] { return now; });
        commands.emplace(*session, presenter, host.roles(), host, random);
        input.emplace(*session, presenter);
        presenter.attach(*session);
        presenter.layOut();
        session->start();
        runPosted();
    }

    // Runs the commands and the new-game reset the window would take from its event loop.
    void runPosted() {
        while (!host.posted.empty() || host.newGameResets > 0) {
            if (host.newGameResets > 0) {
                --host.newGameResets;
                presenter.finishFrames();
                session->resetForNewGame();
                continue;
            }
            const game::Command command = host.posted.front();
            host.posted.pop_front();
            commands->run(command);
        }
    }

    // Lets `ms` pass and fires the frame timer if it was started.
    void elapse(std::int32_t ms) {
        now += static_cast<std::uint32_t>(ms);
        if (host.timer) {
            host.timer.reset();
            presenter.advance();
        }
    }

    // Runs the frame timer until the frames have ended.
    void runFrames() {
        while (host.timer) {
            elapse(*host.timer);
        }
    }

    skin::Point pixelOf(board::Move cell) const {
        return PointerToCell(presenter.view(), kCell, cell);
    }

    void click(board::Move cell) {
        input->leftDown(pixelOf(cell));
        input->leftUp(pixelOf(cell));
    }

    // The colour at the centre of a cell in the field's picture.
    skin::Pixel colourAt(board::Move cell) const {
        const skin::Point p = pixelOf(cell);
        return presenter.picture().pixel(p.x, p.y);
    }

    // The computer's answer arriving from its thread.
    void computerAnswers(board::Move cell) {
        const game::ComputerTicket ticket = session->computerTicket();
        presenter.runWhenIdle([this, ticket, cell] { session->placeComputerMove(ticket, cell); });
    }

    skin::LoadedSkin skin = tinySkin();
    board::Board board;
    RecordingHost host;
    std::uint32_t now = 1000;
    ai::LcgRandom random{7};
    FieldPresenter presenter{skin, host.presenterRoles(), [this] { return now; }};
    std::optional<game::GameSession> session;
    std::optional<CommandDispatcher> commands;
    std::optional<FieldInput> input;
};

}  // namespace tessarine::ui::testing

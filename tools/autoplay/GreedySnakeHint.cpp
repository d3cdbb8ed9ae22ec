// The queue game's hint: the way out of the cell the head is reaching that starts the
// shortest path to the waiting figure around the queue, or with none, the way into the most
// room. A swipe that way comes first, or the wait when the queue already goes that way; a
// touch first while the card shows.
#include <algorithm>
#include <array>
#include <queue>
#include <vector>

#include "Classes/scene/GreedySnake/GSFood.h"
#include "Classes/scene/GreedySnake/GSSnake.h"
#include "Classes/scene/GreedySnake/GreedySnakeGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr std::array kWays{Direction::Down, Direction::Up, Direction::Left, Direction::Right};

/// The visible cells, marked where the queue stands or is walking to.
class Board {
public:
    explicit Board(const GSMapUtil& map) : map_(map), blocked_(size_t((map.getRows() + 2) * 13), false) {}

    bool inside(GSPos p) const {
        return p.row >= 1 && p.row <= map_.getRows() && p.column >= 1 && p.column <= GSMapUtil::kColumns;
    }
    bool open(GSPos p) const { return inside(p) && !blocked_[index(p)]; }
    void block(GSPos p) {
        if (inside(p)) {
            blocked_[index(p)] = true;
        }
    }
    GSPos next(GSPos p, Direction way) const { return map_.getNextPos({p.row, p.column, way}); }

    /// Steps from `from` to `to` over open cells after leaving `from` by `way`, or -1.
    int distance(GSPos from, Direction way, GSPos to) const {
        std::vector<int> seen(blocked_.size(), -1);
        std::queue<GSPos> open_;
        const GSPos first = next(from, way);
        if (!open(first)) {
            return -1;
        }
        seen[index(first)] = 1;
        open_.push(first);
        while (!open_.empty()) {
            const GSPos p = open_.front();
            open_.pop();
            if (p == to) {
                return seen[index(p)];
            }
            for (Direction d : kWays) {
                const GSPos q = next(p, d);
                if (open(q) && seen[index(q)] < 0) {
                    seen[index(q)] = seen[index(p)] + 1;
                    open_.push(q);
                }
            }
        }
        return -1;
    }

    /// The open cells reachable after leaving `from` by `way`.
    int room(GSPos from, Direction way) const {
        std::vector<int> seen(blocked_.size(), -1);
        int count = 0;
        std::queue<GSPos> open_;
        const GSPos first = next(from, way);
        if (open(first)) {
            seen[index(first)] = 0;
            open_.push(first);
        }
        for (; !open_.empty(); ++count) {
            const GSPos p = open_.front();
            open_.pop();
            for (Direction d : kWays) {
                const GSPos q = next(p, d);
                if (open(q) && seen[index(q)] < 0) {
                    seen[index(q)] = 0;
                    open_.push(q);
                }
            }
        }
        return count;
    }

private:
    size_t index(GSPos p) const { return size_t(p.row) * 13 + size_t(p.column); }

    const GSMapUtil& map_;
    std::vector<bool> blocked_;
};

/// The best way out of the cell the head reaches, or the present one where nothing helps.
Direction bestWay(const GreedySnakeGameLayer& layer, GSPos reached, Direction leaving) {
    Board board(*GSMapUtil::getInstance());
    for (engine::Node* node : layer.getSnakeHolder()->children()) {
        auto* figure = static_cast<GSSnake*>(node);
        board.block(figure->getReachedPos());
        const int step = figure->getStepIndex();
        if (step >= 0 && step < int(GSSnake::s_vSteps.size())) {
            board.block(GSSnake::s_vSteps[size_t(step)].pos());
        }
    }
    const int need = int(layer.getSnakeHolder()->children().size()) + 4;
    Direction best = GSSnake::s_currentDirection;
    int bestScore = -1 << 20;
    for (Direction way : kWays) {
        if (isReverseDirection(way, leaving)) {
            continue;
        }
        const int room = board.room(reached, way);
        const int to = board.distance(reached, way, layer.getFood()->getPos());
        // A path to the food counts only where the room behind it holds the queue.
        const int score = (to > 0 && room >= need ? 10000 - to : 0) + std::min(room, need * 2);
        if (score > bestScore) {
            bestScore = score;
            best = way;
        }
    }
    return best;
}

}  // namespace

void greedySnakeHint(std::vector<Move>& moves) {
    GreedySnakeGameLayer* layer = GreedySnakeGameLayer::instance;
    if (!layer || moves.size() < 2) {
        return;
    }
    // Only a touch closes the card and starts the queue.
    if (!layer->getRunning() || GSSnake::s_vSteps.empty()) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
        return;
    }
    GSSnake* head = layer->getHead();
    const GSPos reached = head->getReachedPos();
    if (GSMapUtil::getInstance()->isHidden(reached)) {
        return;
    }
    const Direction leaving = GSSnake::s_vSteps.back().direction;
    const Direction way = bestWay(*layer, reached, leaving);
    auto first = std::find_if(moves.begin(), moves.end(), [way](const Move& move) {
        if (way == GSSnake::s_currentDirection) {
            return move.kind == MoveKind::Wait;
        }
        return move.kind == MoveKind::Swipe &&
               GreedySnakeGameLayer::getSwipeDirection({0, 0}, {move.dx, move.dy}) == way;
    });
    if (first != moves.end()) {
        std::rotate(moves.begin(), first, first + 1);
    }
}

}  // namespace autoplay

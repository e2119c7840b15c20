/*
 * Finds a fewest-step solution by running the rules model from each reached state, each rebuilt
 * from a copy of the root World by Restore of its Key(). The seen map drops repeated states and
 * owns the key strings the nodes point at. Results that cost no step go to the front of the queue
 * and steps go to the back.
 */
#include "Solver.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <vector>

namespace levels {

namespace {
// One reached state. Its key lives in the seen map, whose keys keep their address as the map
// grows; parent and move lead back to the root.
struct Node {
  const std::string* key;
  int parent;
  char move;
  int cost;
};
}  // namespace

MapData WithoutCreatures(const MapData& map) {
  MapData m = map;
  for (int& v : m.cells[kObject])
    if (IsCreature(v)) v = 0;
  return m;
}

SolveResult Solve(const MapData& map, Season season, long maxStates, SimOptions options) {
  options.keepUndo = false;
  SolveResult result;
  const World root(map, season, options);
  std::vector<Node> nodes;
  std::unordered_map<std::string, int> seen;
  std::deque<int> open;

  // The root is the level before the first move; its own key marks it.
  auto rootIt = seen.emplace(root.Key(), 0).first;
  nodes.push_back({&rootIt->first, -1, 0, 0});
  open.push_back(0);
  int goal = -1, goalCost = 0;
  char goalMove = 0;
  int goalParent = -1;

  while (!open.empty()) {
    const int at = open.front();
    open.pop_front();
    // A copy, because pushing new nodes below may reallocate the vector and leave a reference
    // dangling.
    const Node node = nodes[static_cast<std::size_t>(at)];
    if (goal >= 0 && node.cost >= goalCost) break;
    if (static_cast<long>(nodes.size()) > maxStates) {
      result.exhausted = true;
      break;
    }
    for (char move : {'U', 'L', 'D', 'R'}) {
      World w = root;
      if (at != 0) w.Restore(*node.key, node.cost);
      w.Play(move);
      ++result.states;
      // A creature's touch ends the branch: solutions keep clear of them.
      if (w.catches() > 0) continue;
      if (w.outcome() == Outcome::kComplete) {
        if (goal < 0 || w.moves() < goalCost) {
          goal = at;
          goalCost = w.moves();
          goalMove = move;
          goalParent = at;
        }
        continue;
      }
      if (w.outcome() != Outcome::kPlaying) continue;
      std::string key = w.Key();
      auto [it, added] = seen.emplace(std::move(key), static_cast<int>(nodes.size()));
      const int cost = w.moves();
      if (!added) {
        Node& old = nodes[static_cast<std::size_t>(it->second)];
        if (old.cost <= cost) continue;
        old.parent = at;
        old.move = move;
        old.cost = cost;
        open.push_front(it->second);
        continue;
      }
      nodes.push_back({&it->first, at, move, cost});
      if (cost == node.cost) open.push_front(it->second);
      else open.push_back(it->second);
    }
  }
  if (goal < 0) return result;
  // The final move, then each parent's move up to the root (index 0, which has none), reversed.
  // For example, goal move L from node 7, reached by U from node 3, which was reached by R from
  // the root, gives LUR, then RUL.
  std::string moves(1, goalMove);
  for (int n = goalParent; n > 0; n = nodes[static_cast<std::size_t>(n)].parent)
    moves += nodes[static_cast<std::size_t>(n)].move;
  std::reverse(moves.begin(), moves.end());
  result.found = true;
  result.solution = moves;
  result.moves = goalCost;
  return result;
}

}  // namespace levels

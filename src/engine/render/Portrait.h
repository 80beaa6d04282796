#pragma once

#include "engine/render/DrawQueue.h"

namespace Engine {

class Node;
class Template;

/// Pictures of one object by itself, for icons and contact sheets.
namespace Portrait {

/// Adds the enabled renderers of the node and its active descendants, whether or not the node itself is active.
void Draw(const Node& root, DrawQueue& queue);

/// A square, transparent view that what `Draw` adds just fills.
DrawQueue::Setup Frame(const Node& root, const IconView& view);

/// A copy of a template that only stands for its picture: it is never active, and leaves the game's luck alone.
class Sitter {
public:
    explicit Sitter(const Template& model);
    ~Sitter();
    Sitter(const Sitter&) = delete;
    Sitter& operator=(const Sitter&) = delete;

    /// The inactive parent of the copy.
    Node& Root() const { return _root; }

private:
    Node& _root;
};

}  // namespace Portrait
}  // namespace Engine

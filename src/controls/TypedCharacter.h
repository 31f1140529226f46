// SPDX-License-Identifier: MIT
// TypedCharacter: which character a key press types, as the name boxes'
// key filter sees it.
//
// Of() gives the character code a key press types on the keyboard the
// windows were designed for, whatever text the window system attaches:
// Backspace is 8, Enter 13, Escape 27, Ctrl+A 1 and Ctrl+V 22. Keys that
// type nothing (moving and editing keys, Tab, bare modifiers) give
// kTypesNothing; Alt combinations that are no access key give kSwallowedKey.
// It only classifies: refusing a key and saying so is the window's business.
#pragma once

class QKeyEvent;

namespace TypedCharacter {

inline constexpr int kTypesNothing = -1;
inline constexpr int kSwallowedKey = -2;

int Of(const QKeyEvent& press);

// Letters A to Z in either case, and Backspace (8): what a name box takes.
bool IsNameCharacter(int code);

} // namespace TypedCharacter

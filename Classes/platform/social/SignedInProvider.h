#pragma once

#include <string_view>

/// The social accounts a player can sign in with, in the order in which they are asked.
enum class SignInProvider { None, Facebook, Google, Apple };

/// The first account the player is signed in with: an open Facebook session, else Google, else Apple; `None` when the
/// player is signed in with none of them.
SignInProvider firstSignedInProvider();

/// Signs out of `provider`; `None` does nothing. Each account posts its own sign-out event.
void signOut(SignInProvider provider);

/// The provider's name as the analytics write it ("Facebook", "Google", "Apple"); empty for `None`.
std::string_view providerName(SignInProvider provider);

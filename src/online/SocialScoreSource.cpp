/*
 * Keeps one non-owning pointer to the current controller: a later registration replaces it, and
 * unregistering an object that was replaced changes nothing.
 */
#include "online/SocialScoreSource.h"

namespace game {
namespace {
SocialScoreSource* current = nullptr;
}  // namespace

SocialScoreSource::~SocialScoreSource() { Unregister(this); }

SocialScoreSource* SocialScoreSource::Current() { return current; }

void SocialScoreSource::Register(SocialScoreSource* source) { current = source; }

void SocialScoreSource::Unregister(SocialScoreSource* source) {
  if (current == source) current = nullptr;
}

}  // namespace game

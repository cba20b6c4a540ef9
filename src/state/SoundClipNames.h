#pragma once
// The game's sound clips by name, in one list: the resources holder carries them from the scene and
// Modules holds them for every component. M(context, name), so a list of fields can be built from it.
#define GAME_SOUND_CLIPS(M, context)                                                    \
  M(context, audioBackgrond)   /* music, looped */                                      \
  M(context, audioRoadBonus)   /* start of the bonus road */                            \
  M(context, audioButton)      /* every button press */                                 \
  M(context, audioTapPlay)     /* "play" buttons */                                     \
  M(context, audioOpenBox)     /* opening a mystery box */                              \
  M(context, audioSwipeMove)                                                            \
  M(context, audioSwipeUp)                                                              \
  M(context, audioSwipeDown)                                                            \
  M(context, audioUpSkis)      /* hoverboard starts */                                  \
  M(context, audioCollider)    /* stumble */                                            \
  M(context, audioColliderDie) /* fatal crash */                                        \
  M(context, audioBrokenGlass) /* the screen cracks after a crash into the scenery */   \
  M(context, audioSurprise)    /* the run's start animation */                          \
  M(context, audioShowMessage) /* a message box opens */                                \
  M(context, audioRocket)                                                               \
  M(context, audioCable)                                                                \
  M(context, audioTrapoline)                                                            \
  M(context, audioParReborn)   /* a continue */                                         \
  M(context, audioParColSkis)  /* a crash absorbed by the hoverboard */                 \
  M(context, audioBonusText)                                                            \
  M(context, audioEatBonusBox)                                                          \
  M(context, audioPoStart)     /* the chaser at the start */                            \
  M(context, audioPoNear)                                                               \
  M(context, audioPoFar)

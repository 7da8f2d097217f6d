/*
 * Binds the reminder's fields to record keys of the same names. The constructor passes its text on
 * as the model's id and leaves `_content` empty until something else sets it.
 */
#include "kivsdk/services/models/KivReminder.h"

namespace kivsdk {

const ModelType KivReminder::MODEL_TYPE =
    ModelType::of<KivReminder>("KivReminder", {
                                                  {"_type", &KivReminder::_type},
                                                  {"_content", &KivReminder::_content},
                                                  {"_deadline", &KivReminder::_deadline},
                                                  {"_error", &KivReminder::_error},
                                              });

KivReminder::KivReminder(std::string content) : KivModel(std::move(content)) {}

}  // namespace kivsdk

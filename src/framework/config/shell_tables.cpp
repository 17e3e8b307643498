/*
 * Builds the rows of the effect, sound and text tables from JSON, column by column. `RowTable`
 * calls these functions while it is constructed and files each row under its `Id`.
 */
#include "framework/config/shell_tables.hpp"

namespace Loomkit {

EffectData EffectData::FromJson(const engine::Json& row) {
    return {.Id = row["Id"].ToInt(),
            .Res = row["Res"].ToText(),
            .SoundId = row["SoundId"].ToInt(),
            .DestroyType = row["DestroyType"].ToInt(),
            .Duration = row["Duration"].ToFloat()};
}

SoundData SoundData::FromJson(const engine::Json& row) {
    // The inner braces fill the base `ISound`, which declares these fields; designators have to
    // keep its order of declaration.
    return {{.Id = row["Id"].ToInt(),
             .Volume = row["Volume"].ToFloat(),
             .IsBg = row["IsBg"].ToBool(),
             .Path = row["Path"].ToText()}};
}

TextData TextData::FromJson(const engine::Json& row) {
    return {.Id = row["Id"].ToInt(),
            .English = row["English"].ToText(),
            .Simplified = row["Simplified"].ToText(),
            .Traditional = row["Traditional"].ToText(),
            .Japanese = row["Japanese"].ToText(),
            .Korean = row["Korean"].ToText(),
            .Thai = row["Thai"].ToText()};
}

}  // namespace Loomkit

#pragma once

// The pages of the settings area.
enum class Instelling { schooljaar, academies, jaarplannen, ouderportaal, mijnAccount };

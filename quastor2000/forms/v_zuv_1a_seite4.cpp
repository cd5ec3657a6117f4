#include "quastor2000/engine/drawproc.h"
#include "quastor2000/forms/v_zuv_1a.h"

namespace quastor {
void ZeichneMantelSeite4(platform::Canvas& dc) {
    Draw_TextZentriert(dc, 9250, -500, 'N', 8, "– 4 –");
}
} // namespace quastor

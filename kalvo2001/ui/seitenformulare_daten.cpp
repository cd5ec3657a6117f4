/*
 * Holds the page forms as compact text lists and expands them, on the first call of
 * Seitenformulare, into one static table of page descriptions. The lists are parsed into
 * components and kept by class name; pages that repeat another with a different leading digit are
 * derived as twins from the parsed copy. Once the pages are built, a last pass adds choice items,
 * help contexts and the form-selection flag, which depend on the final names, form and page. The
 * lookups at the end read the finished table.
 */
#include "kalvo2001/ui/seitenformulare_daten.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace kalvo {

namespace {

// The component lists of the page forms that are not twins of another, exactly as the forms
// are laid down: groups "DFFLLL:CCSS<code>,..." (a leading "_" marks second-value fields), and
// the "_x" components with their codes. The codes: B check box, T text, D date TTMM, J date
// TTMMJJJJ, S signed, U unsigned, M memo, L list; a number is the maximum length where it differs
// from the usual one; r read-only, x ticked, c centred, R right-aligned.
struct ListenEintrag {
    // Key under which Aufbauen stores the parsed page. Its first four characters, "Tfrm", are cut
    // off to make the container name: "TfrmVL_M" gives "__VL_M".
    const char* klasse;
    // Form kind and, below, the page counted from 0; together they are the search key of
    // FindeSeitenformular. The kinds 4, 6 and 9 don't occur in the list, since Aufbauen derives
    // their pages from those of 3, 5 and 8.
    int formular;
    int seite;
    // Width and height of the container; twins inherit them unless Aufbauen sets another value.
    int breite;
    int hoehe;
    // Field groups separated by spaces, parsed by KomponentenLesen. Where a literal is broken over
    // several lines, the space between groups or the comma within one must be kept, because
    // adjacent literals are joined with nothing between them.
    const char* komponenten;
    // Names with their code after a slash, parsed by BesondereKomponentenLesen and appended behind
    // the field components. Empty for pages without such names.
    const char* besondere;
};

// Aufbauen finds these entries by class, so their order here doesn't decide the page order. Of the
// child supplement pages, the six for the first child stand here (S21 to S71); those of children
// two to four are derived. SO_F has lists of its own because its field numbers differ too: 103030
// has 0101 and 0201 where 503030 has 0301 and 0401, which a change of the leading digit can't
// produce.
const ListenEintrag kListen[] = {
    {"TfrmEST1A_S1", 0, 0, 862, 613,
     "101000:0101B,0201B,0301Bx,0401T50,0601T25,0701B,0801T17 _101000:0501T15 101002:0101T25 "
     "101003:0101T25 101004:0101J,0301T25 _101004:0201Lr 101005:0101T25 101006:0101U5,0201T20 "
     "101007:0101J,0201J,0301J,0401J 101008:0201J,0301M150,0101T25 101009:0101T25 "
     "101010:0101J,0301T25 _101010:0201Lr 101011:0101T66 101012:0101B,0201B,0301B,0401B,0501B "
     "101014:0101U10,0201U8 101015:0101T25 101016:0101B,0201T21 101018:0101T25 101019:0101T25 "
     "101020:0101T25 101021:0111U5,0112T20 101024:0101M 101025:0101M 101028:0101M 101026:0101M "
     "101027:0101M",
     ""},
    {"TfrmEST1A_S2", 0, 1, 862, 613,
     "101031:0101Br,0201B 101032:0101Br,0301B,0201B 101033:0101Br,0201Br 101034:0101Br "
     "101035:0101Br 101036:0101Br,0201U2r 101038:0101Br,0201U1r 101040:0101Br,0201U1r "
     "101042:0101Br,0201U1r 101044:0101B,0201S,0301S 101045:0101B,0201U3 101048:0101S,0201S "
     "101050:0111D,0112D 101051:0101S 101052:0101S 101053:0101S 101055:0101B 101056:0101B "
     "101057:0101B 101059:0101B 101061:0101B",
     ""},
    {"TfrmEST1A_S3", 0, 2, 862, 613,
     "101064:0101S,0201S 101065:0101S,0201S 101067:0101S 101068:0101U8,0201U8,0301U0 "
     "101069:0101U8,0201U8,0301U0 101070:0101U8,0201U8,0301U0 101071:0101U8,0201U8,0301U0 "
     "101073:0101M,0201U,0301U2 101074:0101M,0201U 101075:0101U 101076:0101U,0201U "
     "101079:0111D,0112D,0201S8,0301S8,0401S0r 101080:0101S 101081:0101M 101082:0101M,0201U "
     "101083:0101U1,0201M,0301S 101084:0101S,0201S,0301U,0401U "
     "101085:0501U,0601U,0101U8,0201U8,0301U0r 101086:0101U8,0201U8,0301U0r "
     "101087:0101U8,0201U8,0301U0r 101088:0101U8,0201U8,0301U0r 101092:0501B,0601B "
     "101093:0301S,0401S 101094:0101B",
     ""},
    {"TfrmEST1A_S4", 0, 3, 862, 613,
     "101095:0101B,0201B,2101B,2201B 101097:0101T20,0201J,0301M,0401B,0501B,0601B,0701B,0801U3 "
     "101098:0101T20,0201J,0301M,0401B,0501B,0601B,0701B,0801U3 101099:0101B "
     "101100:0111D,0112D,0201S 101101:0101Lr,0201M,0301Lr 101102:0111D,0112D,0201B,0301B "
     "101103:0101B,0201B,0301M 101104:0101M100 101105:0101B,0201B 101106:0101M,0201M "
     "101107:0101M,0201M 101108:0101B,0201B,0301M,0401J 101109:0101B,0401B,0201B,0301S "
     "101110:0101M,0211D,0212D,0301S 101111:0101S,0501S,0201S,0301M,0401S "
     "101112:0101S,0501S,0201S,0301M,0401S 101113:0101B,0201B,0301M 101114:0101M,0201S "
     "101116:0101M,0201S,0301S 101117:0101M,0201S,0301S 101118:0101M,0201S,0301S",
     ""},
    {"TfrmKINDER_S1", 1, 0, 862, 613,
     "105001:0101T20,0601J,0201M,0301M,0401T25 205001:0101T20,0601J,0201M,0301M,0401T25 "
     "305001:0101T20,0601J,0201M,0301M,0401T25 405001:0101T20,0601J,0201M,0301M,0401T25 "
     "105007:0101J,0201S,0311D,0312D,0411D,0412D 205007:0101J,0201S,0311D,0312D,0411D,0412D "
     "305007:0101J,0201S,0311D,0312D,0411D,0412D 405007:0101J,0201S,0311D,0312D,0411D,0412D "
     "105013:0101B,0201B,0301B,0401B,0501B,0601B,0701S "
     "205013:0101B,0201B,0301B,0401B,0501B,0601B,0701S "
     "305013:0101B,0201B,0301B,0401B,0501B,0601B,0701S "
     "405013:0101B,0201B,0301B,0401B,0501B,0601B,0701S 105019:0101J,0201M,0311D,0312D "
     "205019:0101J,0201M,0311D,0312D 305019:0101J,0201M,0311D,0312D "
     "405019:0101J,0201M,0311D,0312D "
     "105026:0101B,0201B,0301B,0401B,0501B,0601B,0701B,0801B,0911J,0912J,1011D,1012D "
     "205026:0101B,0201B,0301B,0401B,0501B,0601B,0701B,0801B,0911J,0912J,1011D,1012D "
     "305026:0101B,0201B,0301B,0401B,0501B,0601B,0701B,0801B,0911J,0912J,1011D,1012D "
     "405026:0101B,0201B,0301B,0401B,0501B,0601B,0701B,0801B,0911J,0912J,1011D,1012D",
     "_xKINDER_M_N/Tr _xKINDER_F_N/Tr _xKINDER___S/Tr _xKINDER__NR/TrR"},
    {"TfrmKINDER_S2", 1, 1, 862, 622,
     "105040:1001B 205040:1001B 305040:1001B 405040:1001B "
     "105039:0701B,0311D,0312D,0601B,0401B,0501B 205039:0701B,0311D,0312D,0601B,0401B,0501B "
     "305039:0701B,0311D,0312D,0601B,0401B,0501B 405039:0701B,0311D,0312D,0601B,0401B,0501B "
     "105044:0201B,0301M,0401B 105045:0401B 205044:0201B,0301M,0401B 205045:0401B "
     "305044:0201B,0301M,0401B 305045:0401B 405044:0201B,0301M,0401B 405045:0401B "
     "105048:0311D,0312D,0401S,0501M,0611D,0612D 205048:0311D,0312D,0401S,0501M,0611D,0612D "
     "305048:0311D,0312D,0401S,0501M,0611D,0612D 405048:0311D,0312D,0401S,0501M,0611D,0612D "
     "105062:0101B",
     "_x00jump_tbsKINDER_S21/Tc _x00jump_tbsKINDER_S31/Tc _x00jump_tbsKINDER_S41/Tc "
     "_x00jump_tbsKINDER_S51/Tc _x00jump_tbsKINDER_S61/Tc _x00jump_tbsKINDER_S71/Tc "
     "_x00jump_tbsKINDER_S22/Tc _x00jump_tbsKINDER_S32/Tc _x00jump_tbsKINDER_S42/Tc "
     "_x00jump_tbsKINDER_S52/Tc _x00jump_tbsKINDER_S62/Tc _x00jump_tbsKINDER_S72/Tc "
     "_x00jump_tbsKINDER_S23/Tc _x00jump_tbsKINDER_S33/Tc _x00jump_tbsKINDER_S43/Tc "
     "_x00jump_tbsKINDER_S53/Tc _x00jump_tbsKINDER_S63/Tc _x00jump_tbsKINDER_S73/Tc "
     "_x00jump_tbsKINDER_S24/Tc _x00jump_tbsKINDER_S34/Tc _x00jump_tbsKINDER_S44/Tc "
     "_x00jump_tbsKINDER_S54/Tc _x00jump_tbsKINDER_S64/Tc _x00jump_tbsKINDER_S74/Tc"},
    {"TfrmKINDER_S21", 1, 2, 862, 613,
     "105100:0111D,0112D,0211D,0212D,0311D,0312D,0411D,0412D,0511D,0512D,0611D,0612D,0711D,0712D,0811D,0812D,"
     "0911D,0912D,1011D,1012D,1111D,1112D,1211D,1212D "
     "105101:0101S,0201S,0301S,0401S,0501S,0601S,0701S,0801S,0901S,1001S,1101S,1201S "
     "105102:0111D,0112D,0211D,0212D,0311D,0312D,0411D,0412D,0511D,0512D,0611D,0612D,0711D,0712D,0811D,0812D,"
     "0911D,0912D,1011D,1012D,1111D,1112D,1211D,1212D "
     "105103:0101S,0201S,0301S,0401S,0501S,0601S,0701S,0801S,0901S,1001S,1101S,1201S",
     "_x00back_tbsKINDER_S21/Tr"},
    {"TfrmKINDER_S31", 1, 3, 862, 613,
     "105104:0111D,0112D,0211D,0212D,0311D,0312D,0411D,0412D,0511D,0512D,0611D,0612D,0711D,0712D,0811D,0812D,"
     "0911D,0912D,1011D,1012D,1111D,1112D,1211D,1212D "
     "105105:0101U,0201U,0301U,0401U,0501U,0601U,0701U,0801U,0901U,1001U,1101U,1201U",
     "_x00back_tbsKINDER_S31/Tr"},
    {"TfrmKINDER_S41", 1, 4, 862, 613,
     "105120:0111D,0112D,0211D,0212D,0311D,0312D,0411D,0412D,0511D,0512D,0611D,0612D "
     "105121:0101S,0201S,0301S,0401S,0501S,0601S",
     "_x00back_tbsKINDER_S41/Tr"},
    {"TfrmKINDER_S51", 1, 5, 862, 613,
     "105110:0111D,0112D,0211D,0212D,0311D,0312D,0411D,0412D 105111:0101U8,0201U8,0301U8,0401U8 "
     "105112:0111Dr,0112Dr,0211Dr,0212Dr,0311Dr,0312Dr,0411Dr,0412Dr "
     "105113:0101U0r,0201U0r,0301U0r,0401U0r "
     "105114:0111D,0112D,0211D,0212D,0311D,0312D,0411D,0412D 105115:0101U,0201U,0301U,0401U "
     "105106:0111D,0112D,0211D,0212D,0311D,0312D,0411D,0412D 105107:0101S,0201S,0301S,0401S "
     "105108:0111D,0112D,0211D,0212D,0311D,0312D,0411D,0412D 105109:0101U,0201U,0301U,0401U "
     "105118:0111D,0112D,0211D,0212D,0311D,0312D,0411D,0412D,0511D,0512D,0611D,0612D,0711D,0712D,0811D,0812D,"
     "0911D,0912D,1011D,1012D,1111D,1112D,1211D,1212D "
     "105119:0101S,0201S,0301S,0401S,0501S,0601S,0701S,0801S,0901S,1001S,1101S,1201S",
     "_x1051130101/U2 _x1051130201/U2 _x1051130301/U2 _x1051130401/U2 _x00back_tbsKINDER_S51/Tr"},
    {"TfrmKINDER_S61", 1, 6, 862, 613,
     "105122:0111D,0112D,0211D,0212D,0311D,0312D,0411D,0412D 105123:0101U,0201U,0301U,0401U "
     "105126:0111D,0112D,0211D,0212D,0311D,0312D,0411D,0412D,0511D,0512D,0611D,0612D,0711D,0712D,0811D,0812D,"
     "0911D,0912D,1011D,1012D,1111D,1112D,1211D,1212D "
     "105127:0101S,0201S,0301S,0401S,0501S,0601S,0701S,0801S,0901S,1001S,1101S,1201S "
     "105128:0111D,0112D,0211D,0212D,0311D,0312D,0411D,0412D,0511D,0512D,0611D,0612D "
     "105129:0101U,0201U,0301U,0401U,0501U,0601U",
     "_x00back_tbsKINDER_S61/Tr"},
    {"TfrmKINDER_S71", 1, 7, 862, 613,
     "105130:0111D,0112D,0211D,0212D,0311D,0312D,0411D,0412D,0511D,0512D,0611D,0612D "
     "105131:0101U,0201U,0301U,0401U,0501U,0601U",
     "_x00back_tbsKINDER_S71/Tr"},
    {"TfrmGSE_S1", 2, 0, 862, 609,
     "108003:0101M,0201S,0301S 108004:0101M,0201S,0301S 108005:0101M,0201S,0301S "
     "108006:0101M,0201S,0301S 108007:0101M,0201S,0301S 108010:0101M,0201S,0301S,0401S,0501S "
     "108009:0401S,0501S 108013:0101S,0201S 108015:0301S,0401S,0101S,0201S "
     "108016:0201S,0301S,0101B 108014:0101S,0201S 108018:0301S,0401S 108019:0301S,0401S "
     "108020:0401S,0501S,0101M,0201S,0301S 108022:0301S,0401S 108017:0101S,0201S 108023:0101B "
     "108024:0101S,0201S,0301S 108025:0501S,0601S,0701S 108026:0201B",
     "_xGSE_M____N/Tr _xGSE_F____N/Tr _xGSE______S/Tr"},
    {"TfrmGSE_S2", 2, 1, 862, 613,
     "108031:0101T40 108032:0101T40,0201S,0301S 108033:0101T40 108034:0101T40,0201S,0301S "
     "108035:0101T40 108036:0101T40,0201S,0301S 108037:0101T40 108038:0101T40,0201S,0301S "
     "108039:0501T40,0601S,0701S,0101T40 108040:0101T40,0201S,0301S 108041:0101T40 "
     "108042:0101T40,0201S,0301S 108044:0101S,0201S 108045:0101S,0201S "
     "108049:0301S,0401S,0101S,0201S 108050:0301S,0401S 108046:0101S,0201S 108052:0301S,0401S "
     "108053:0501S,0601S,0101M,0201S,0301S,0401U2 108054:0301S,0401S 108047:0101B",
     ""},
    {"TfrmN_M_S1", 3, 0, 862, 613,
     "102000:0201U1 102002:0101S,0201S 102003:0111S,0112U2,0211S,0212U2 "
     "102004:0111S,0112U2,0211S,0212U2 102005:0111S,0112U2,0211S,0212U2 "
     "102006:0111S,0112U2,0211S,0212U2 102007:0101S 102008:0101S 102009:0101S 102010:0101S "
     "102011:0101S 102012:0111S,0112U2,0211S,0212U2 102013:0111S,0112U2,0211S,0212U2 "
     "102014:0101S 102015:0101T100,0201S 102016:0101T25,0201S 102017:0101T25,0201S "
     "102018:0111S,0112U2 102019:0101T45,0201S 102020:0101S 102021:0101S 102022:0101T80 "
     "102023:0101U1 102026:0101B,0201B,0301B 102027:0501T80 102028:0101B,0201B "
     "102029:0501B,0601B 102030:0101B,0201B",
     "_xN_M______N/Tr _xN_M______S/Tr"},
    {"TfrmN_M_S2", 3, 1, 862, 613,
     "102033:0101B,0201B,0401T11 102035:0101T50,0301U3,0401U3,0501U3,0601S3,0701B "
     "102034:0101U1,0201U3 102036:0101T50,0301U3,0401U3,0501U3,0601S3,0701B 102038:0301U "
     "102041:0301U 102039:0101U 102040:0101T65,0201U "
     "102044:0102T50,0202U8,0101T50,0201U8,0301U0r "
     "102048:0103T50,0203U8,0102T50,0202U8,0101T50,0201U8,0301U0r 102050:0101B,0201B "
     "102051:0101U3,0201U3,0301U3,0401U0r,0501U8,0601U0r 102053:0101T25 "
     "102054:0101M,0201J,0301J,0411J,0412J "
     "102055:0101B,0201T25,0301B,0401B,0501U4,0601U3,0701U0r "
     "102056:0101B,0201B,0301U4,0411U1,0412U2,0501U6,0601U6 102057:0701U7 102058:0601U7,0101S7 "
     "102060:0101U3,0201U3,0301U3,0401U0r 102061:0101T50,0201S7 102062:0201U8,0301S0r",
     ""},
    {"TfrmVL_M", 5, 0, 862, 613,
     "102023:1401M,1501U5,1601M,0501T50r,0601Jr,0701T50r,0801T50r,0901U1,1001U7,1101T99R,1201S,1301J "
     "202023:0901U1,1001U7,1101T99R,1201S,1301J 302023:0901U1,1001U7,1101T99R,1201S,1301J "
     "402023:0901U1,1001U7,1101T99R,1201S,1301J",
     "_xVL_M_____N/Tr _xVL_M_____S/Tr"},
    {"TfrmKAP_S1", 7, 0, 862, 612,
     "103004:0101S8,0201S8,0301U8,0511U5,0512U2 103005:0101S8,0201S8,0301U8,0511U5,0512U2 "
     "103006:0601S8,0701S8,0801U8,0911U5,0912U2 103007:0101S8,0201S8,0411U5,0412U2 "
     "103008:0601S8,0701S8,0801U8,0911U5,0912U2,0101S8,0201S8,0301U8,0511U5,0512U2 "
     "103010:0101S8,0201S8,0301U8,0511U5,0512U2 103011:0101S8,0201S8,0301U8,0511U5,0512U2 "
     "103012:0101S8,0201S8,0301U8,0511U5,0512U2 103016:0101S8,0201S8 "
     "103015:0101S8,0201S8,0311U0r,0312U0r,0411U0r,0412U0r 103017:0101S0r,0201S0r "
     "103018:0501S8,0601S8,0701U8,0811U5,0812U2,0911U5,0912U2 "
     "103019:0101S8,0201S8,0301U8,0411U5,0412U2,0511U5,0512U2 "
     "103020:0101S0r,0201S0r,0311U0r,0312U0r 103023:0311U0r,0312U0r "
     "103025:0111U7,0112U2,0201S8,0301S8,0401U8,0511U5,0512U2 "
     "103024:0201S8,0301S8,0401U8,0511U5,0512U2 103026:0101S8,0201S8,0301U8,0411U5,0412U2 "
     "103027:0101S0r,0201S0r,0311U0r,0312U0r",
     "_xKAP_M____N/Tr _xKAP_F____N/Tr _xKAP______S/Tr"},
    {"TfrmKAP_S2", 7, 1, 963, 610,
     "103033:0501S,0601S,0701U,0811U7,0812U2 103034:0501S,0601S,0701U,0811U7,0812U2 "
     "103035:0501S,0601S 103038:0501M,1501M 103039:0501M,1501M 103040:0501S,0601S "
     "103041:0501S,0601S 103042:0301S,0401S 103043:0501S,0601S 103044:0101S,0201S "
     "103045:0401S,0501S 103046:0301S,0401S 103049:0311U7,0312U2,0411U7,0412U2,0511U7,0512U2 "
     "103024:0111U7,0112U2 103028:0101U,0201U,0301U 103056:0301U,0401U,0501U "
     "103057:0301U,0401U,0501U 103058:0301U,0401U,0501U 103059:0301U,0401U,0501U "
     "103060:0301U,0401U,0501U 103061:0301U,0401U,0501U",
     ""},
    {"TfrmAUS_M_S1", 8, 0, 862, 613,
     "106003:0101M,0201M,0301M,0401M 106006:0101M,0201M,0301M,0401M,1101U8,1201U8,1301U8,1401U8 "
     "106005:0101U8,0201U8,0301U8,0401U8 106007:0101S0,0201S0,0301S0,0401S0 "
     "106008:1101U8,1201U8,1301U8,1401U8,0101U0r,0201U0r,0301U0r,0401U0r "
     "106009:1101U8,1201U8,1301U8,1401U8,0101U,0201U,0301U,0401U 106012:1101U8,0101U0r "
     "106013:0101S8 106011:0101S0r 106015:1101U8,0101M,0201M,0301M,0401M "
     "106016:1101U8,0101S,0201S,0301S,0401S 106017:1101U8,0101S,0201S,0301S,0401S "
     "106019:0101S,0201S,0301S,0401S,0501S 106020:0101S,0201S,0301S,0401S",
     "_xAUS_M____N/Tr _xAUS_M____S/Tr"},
    {"TfrmAUS_M_S2", 8, 1, 862, 613,
     "106024:0101S 106026:0101M,0201M,0301S 106027:0101S 106028:0101S 106029:0101S "
     "106032:0101M,0201U1,0301U8,0401U8,0501M,0601U8,0701M,0801U0 "
     "106033:0101M,0201U1,0301U8,0401U8,0501M,0601U8,0701M,0801U0 "
     "106034:0101M,0201U1,0301U8,0401U8,0501M,0601U8,0701M,0801U0 "
     "106035:0101M,0201U1,0301U8,0401U8,0501M,0601U8,0701M,0801U0 106039:0101M,0201M,0301M,0401S "
     "106040:0101M,0201M,0301M,0401S 106041:0101M,0201M,0301M,0401S 106046:0101S 106047:0101S "
     "106051:0101M,0201U1,0301U8,0401U8,0601U8,0801U0,0901U2 "
     "106052:0101M,0201U1,0301U8,0401U8,0601U8,0801U0,0901U2 "
     "106053:0101M,0201U1,0301U8,0401U8,0601U8,0801U0,0901U2 "
     "106054:0101M,0201U1,0301U8,0401U8,0601U8,0801U0,0901U2 106057:0101B,0201B 106058:0101B "
     "106060:0101B,0201B,0301B",
     ""},
    {"TfrmV_S1", 10, 0, 862, 613,
     "107001:0101M,0201J,0301J,0401U4 107002:0101S7,0201S7,0301S7,0401S7,0501S7,0601S0r "
     "107003:0101U4,0201U4,0301U4,0401U4,0501U4,0601U4,0701U4,0801U4,0901U4,1001U4 "
     "107004:0101S7,0201S7,0301S7,0401S7,0501S7,0601S0r 107006:0201U4,0301U4,0401S8,0101S8 "
     "107005:0101S8,0201S8 107007:0101S8 107013:0101S7,0201S7,0301S0r 107014:0101S0r "
     "107015:0101S0r 107016:0101S0r 107018:0101S10,0201S10 107019:0101S10,0201S10 "
     "107021:0101M,0201S,0301S 107022:0101M,0201S,0301S 107023:0101M,0201S,0301S "
     "107024:0101M,0201S,0301S 107025:0101M,0201S,0301S 107028:0101M,0201S,0301S "
     "107026:0101S,0201S 107027:0101S,0201S",
     "_xV_M______N/Tr _xV_F______N/Tr _xV________S/Tr _xV_______NR/TrR"},
    {"TfrmV_S2", 10, 1, 862, 613,
     "107035:0101B,0201B,0311U2,0312U2,0401B,0501B,0601S7,0701B,0811U2,0812U2,0901S7,1001S8 "
     "107036:2101B,2201S7,2301B,2411U2,2412U2,2501S7,2601S8 "
     "107037:0101B,0201S7,0301B,0411U2,0412U2,0501S7,0601S8 "
     "107038:2101B,2201S7,2301B,2411U2,2412U2,2501S7,2601S8 "
     "107040:0101B,0201B,0301S7,0401B,0511U2,0512U2,0601S7,0701S8 "
     "107041:0101B,0201B,0301S7,0401B,0511U2,0512U2,0601S7,0701S8 "
     "107034:0101M,0201S7,0301B,0411U2,0412U2,0501S7,0601S8 "
     "107044:0101M,0201S7,0301B,0411U2,0412U2,0501S7,0601S8,1001S7,1101S7,1201S8 "
     "107045:0101M,0201S7,0301B,0411U2,0412U2,0501S7,0601S8,1001S7,1111U2,1112U2,1201S7,1301S8 "
     "107047:0101S7,0201S7,0301S0r,0401B,0511U2,0512U2,0601S7,0701S8 "
     "107048:0101S7,0201S7,0301S0r,0401B,0511U2,0512U2,0601S7,0701S8 "
     "107049:0101S7,0201S7,0301S0r,0401B,0511U2,0512U2,0601S7,0701S8 "
     "107051:0101M,0201S7,0301B,0411U2,0412U2,0501S7,0601S8 "
     "107052:0101M,0201S7,0301B,0411U2,0412U2,0501S7,0601S8 "
     "107053:0101M,0201S7,0301B,0411U2,0412U2,0501S7,0601S8 "
     "107054:0101M,0201S7,0301B,0411U2,0412U2,0501S7,0601S8 "
     "107055:0101M,0201S7,0301B,0411U2,0412U2,0501S7,0601S8,1001M,1101S7,1201B,1311U2,1312U2,1401S7,1501S8 "
     "107056:0101M,0201S7,0301B,0411U2,0412U2,0501S7,0601S8 107057:0101S0r 107060:0101S,0201S "
     "107061:0101B,0201B 107062:0101B",
     ""},
    {"TfrmSO_M_S1", 11, 0, 862, 613,
     "103030:0101B,0201B 103031:0101B,0201B 103032:0101B,0201B 103033:0101B,0201B "
     "103034:0101B,0201B 103035:0101B,0201B 103036:1201M,1301M,0201B,0301B 103037:0101J,0201J "
     "103038:0101M,0201M 103039:0101J,0201J 103040:0101S,0201S 103041:0101U2,0201U2 103042:0101S "
     "103043:0101S,0201S 103045:0101M,0201S 103046:0101S 103047:0101S 103051:0301M,0101S8 "
     "103052:0101U8 103053:0101S0r,0301B 103055:0101S 103056:0101S 103057:0101S 103058:0101S "
     "103059:0101S",
     "_xSO_M_____N/Tr _xSO_M_____S/Tr"},
    {"TfrmSO_M_S2", 11, 1, 862, 613,
     "103061:1101T50 103062:0101J,0201J "
     "103063:0101B,0211J,0212J,0311U6,0312U2,0401B,0511J,0512J,0611U6,0612U2 103064:0101S8 "
     "103065:0101S8 103066:0101S8 103067:0101S8 103068:0101S0r 103069:0101S 103071:0101T50 "
     "103072:0101J,0201J 103074:0101S8 103075:0101S8 103076:0101S8 103077:0101S0r 103078:0101S "
     "103080:0101T50 103081:0101J,0201J 103083:0101S8 103084:0101S8 103085:0101S0r 103086:0101S "
     "103088:0101M,0201S 103089:0401U 103090:0101B",
     ""},
    {"TfrmSO_F_S1", 12, 0, 862, 613,
     "503030:0301B,0401B 503031:0301B,0401B 503032:0301B,0401B 503033:0301B,0401B "
     "503034:0301B,0401B 503035:0301B,0401B 503036:1401M,1501M,0401B,0501B 503037:0301J,0401J "
     "503038:0301M,0401M 503039:0301J,0401J 503040:0301S,0401S 503041:0301U2,0401U2 503042:0201S "
     "503043:0301S,0401S 503045:1101M,0301S 503046:0201S 503047:0201S 503051:1301M,0201S8 "
     "503052:0201U8 503053:0201S0r,0301B 503055:0201S 503056:0201S 503057:0201S 503058:0201S "
     "503059:0201S",
     "_xSO_F_____N/Tr _xSO_F_____S/Tr"},
    {"TfrmSO_F_S2", 12, 1, 862, 613,
     "503061:1201T50 503062:1101J,1201J "
     "503063:1101B,1211J,1212J,1311U6,1312U2,1401B,1511J,1512J,1611U6,1612U2 503064:0201S8 "
     "503065:0201S8 503066:0201S8 503067:0201S8 503068:0201S0r 503069:0201S 503071:1101T50 "
     "503072:1101J,1201J 503074:0201S8 503075:0201S8 503076:0201S8 503077:0201S0r 503078:0201S "
     "503080:1101T50 503081:1101J,1201J 503083:0201S8 503084:0201S8 503085:0201S0r 503086:0201S "
     "503088:1101M,0301S 503089:0501U 503090:0101B",
     ""},
    {"TfrmFW_S1", 13, 0, 862, 613,
     "104001:0101M,0201B,0301B 104002:0101M 104030:0101B,0201B,0301U4,0401U4,0501B,0601B "
     "104031:0101J,0201J,0301J,0401J,0501J,0601J,0701U4 104032:0101B,0201B,0301U4,0401U4 "
     "104033:0101M,0201B 104004:0301S 104005:0101B,0201S,0301S 104006:0101B,0201S,0301S "
     "104020:0201S 104022:0101B,0201S,0301S 104023:0101B,0201S,0301S 104028:0101M 104029:0101S",
     "_xFW_M_____N/Tr _xFW_F_____N/Tr _xFW_______S/Tr _xFW______NR/TrR"},
    {"TfrmFW_S2", 13, 1, 862, 613,
     "104034:0101B,0201S 104035:0101B 104036:0101S8,0201S8,0301S8,0401B "
     "104037:0101S8,0201S8,0301S8,0401B 104038:0101S0r,0201S0r,0301S0r "
     "104039:0111U3,0112U2,0201S8 104040:0101M,0211U3,0212U2,0301S8 104041:0101S0r "
     "104042:0101B,0201B,0311U3,0312U2,0401S8 104043:0101S,0201U2,0301S8 104044:0101S8,0201S0r "
     "104045:0101S 104047:0301B,0401U8 104048:0101S,0201S8,0301S0r 104049:0101S,0201U2,0301S "
     "104052:0101S8,0201S8,0301S8,0401S0r,2101B,2201B,2311U3,2312U2 "
     "104053:0101S8,0201S8,0301S0r,0401S0r 104056:0101B 104057:0101S 104055:2101S 104059:0101U2 "
     "104061:0101M,0201S,0301S",
     ""},
    {"TfrmVA_S1", 14, 0, 862, 613,
     "112001:0101U,0201U 112002:0101U,0201U 112003:0101U,0201U 112004:0101U,0201U "
     "112005:0101U,0201U 112006:0101U,0201U 112007:0101U,0201U 112009:0101U,0201U "
     "112010:0101U,0201U 112012:0101U,0201U 112013:0101U,0201U 112014:1101M,1201U,1301U "
     "112015:1101M,1201U,1301U",
     "_xVA_M_____N/Tr _xVA_F_____N/Tr _xVA_______S/Tr"},
    {"TfrmVA_S2", 14, 1, 862, 613,
     "112014:0101T50,0201J 112015:0101T50,0201J 112016:0101U,0201U 112017:0101U,0201U "
     "112018:0101U,0201U 112019:0101U,0201U 112020:0101U,0201U 112021:0101U,0201U "
     "112022:0101U,0201U 112024:0101U,0201U 112025:0101U,0201U 112027:0101U,0201U "
     "112028:0101U,0201U 112032:0101M,0201U,0301U 112033:0101M,0201U,0301U 112030:0101U,0201U",
     ""},
    {"TfrmST_S1", 15, 0, 862, 613,
     "110003:0101S 110004:0101S 110005:0101S 110006:0101S 110007:0101S 110008:0101S 110010:0101S "
     "110011:0101S 110014:0101S 110015:0101S,0201S 110016:0101S 110017:0101S 110018:0101S "
     "110020:0101S 110021:0101S 110022:0101S 110024:0101S 110025:0101S 110026:0101S 110027:0101S",
     "_xST______FA/Tr _xST_______S/Tr"},
    {"TfrmST_S2", 15, 1, 862, 613,
     "110028:0101S 110029:0101S 110030:0101S 110031:0101S 110032:0101S 110033:0101S 110034:0101S "
     "110035:0101S 110036:0101S",
     ""},
};

// Shared by two list fields, which each receive a copy. The entries have three parts divided by
// "#"; in the first entry the last two parts are empty.
const std::vector<std::string> kReligionen = {
    "<leer>##",
    "keine Religion#keine#11",
    "evangelisch- lutherisch#ev.-luth.#01",
    "evangelisch#ev.#02",
    "römisch- katholisch#röm.-kath.#03",
    "altkatholisch#altkath.#04",
    "evangelisch- reformiert#ev.-ref.#05",
    "evangelisch- uniert#ev.-un.#06",
    "französisch reformiert#franz. ref.#07",
    "israelitisch#israel.#08",
    "jüdisch#jüd.#09",
    "israelitisch- württembergisch#isr.-würt.#12",
    "freireligiös- badisch#freir.-bad.#13",
    "freireligiös- Pfalz#freir.-Pf.#14",
    "freireligiös- Mainz#freir.-Ma.#15",
    "freie Religionsgemeinschaft Alzey#fr.Rel.Gem.Alz.#16",
    "freireligiöse Gemeinde Offenbach#freir.G.Off.#17",
    "israelitische Kultussteuer Frankfurt#isr.KultSt.Ff.#18",
    "israelitische Kultussteuer Land Hessen#isr.KultSt.He.#19",
    "sonstige#sonst.#10",
};

// Ties a set of choice items to one component by name; Ergaenzen copies them into the matching
// component.
struct ItemListe {
    // Full component name as GruppeLesen builds it: group "_101004" with entry "0201" becomes
    // "__1010040201". With one underscore less it would not match.
    const char* name;
    std::vector<std::string> items;
};

const std::vector<ItemListe>& ItemListen() {
    // Built at the first call and kept, since Ergaenzen runs through it for every component. Items
    // may have fewer parts than the religion entries and may be empty. "__1010000501" gets items
    // although its code is T and not L: the match goes by name, not by format.
    static const std::vector<ItemListe> listen = {
        {"__1010040201", kReligionen},
        {"__1010100201", kReligionen},
        {"_1011010101", {"<leer>##", "Alter", "Behinderung", "Krankheit"}},
        {"_1011010301", {"<leer>##", "Steuerpflichtiger", "Ehegatte", "Kind", "Andere Person"}},
        {"__1010000501", {"Eintrag1#Abk.1#01", "Eintrag2#Abk.2", "Eintrag3", "", "Eintrag4#Abk.4#4"}},
    };
    return listen;
}

// Components of Mantelbogen page 1 whose click runs the form selection.
const std::array<const char*, 14> kFormularAuswahl = {
    "_1010310101", "_1010320101", "_1010330101", "_1010340101", "_1010350101", "_1010360101", "_1010380101",
    "_1010400101", "_1010420101", "_1010330201", "_1010360201", "_1010380201", "_1010400201", "_1010420201",
};

// The index is the supplement number minus 2, so "Bruttoarbeitslohn" belongs to 2 and "besondere
// Ausbildungskosten" to 7. KinderZusatzWort checks the range before it reads here.
const std::array<std::string, 6> kKinderZusatzWorte = {
    "Bruttoarbeitslohn", "Werbungskosten", "öff. Ausbildungsbeihilfen",
    "andere Einkünfte",  "andere Bezüge",  "besondere Ausbildungskosten",
};

// A plain range comparison: unlike std::isdigit it takes negative char values without undefined
// behaviour, which matters where char is signed.
bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

bool NurZiffern(std::string_view text) {
    // std::all_of is true for an empty range, so emptiness is tested first; an empty text must not
    // pass as a number.
    return !text.empty() && std::all_of(text.begin(), text.end(), IstZiffer);
}

// Length used when a code states none. Text and list fields fall to 0, as with "Tr" of the header
// fields; a text field gets another length only if its code states one, as "T25" does.
int UeblicheLaenge(int format) {
    switch (format) {
    case kEditDatumTTMM:
        return 4;
    case kEditDatumTTMMJJJJ:
        return 8;
    case kEditSigned:
    case kEditUnsigned:
        return 9;
    case kEditMemo:
        return 999;
    default:
        return 0;
    }
}

// Reads "<letter>[length][flags]" into the component; false when it is not such a code.
bool CodeLesen(std::string_view code, KomponentenBeschreibung& k) {
    // Sets just what the code says and leaves the rest as it came, so callers pass a fresh
    // component. On false the component may be half filled and has to be dropped. Example: "U0r"
    // gives unsigned, length 0, right-aligned, read-only and out of the tab order.
    if (code.empty()) {
        return false;
    }
    switch (code[0]) {
    case 'B':
        k.istCheckbox = true;
        break;
    case 'T':
        k.editFormat = kEditText;
        break;
    case 'D':
        k.editFormat = kEditDatumTTMM;
        break;
    case 'J':
        k.editFormat = kEditDatumTTMMJJJJ;
        break;
    case 'S':
        k.editFormat = kEditSigned;
        break;
    case 'U':
        k.editFormat = kEditUnsigned;
        break;
    case 'M':
        k.editFormat = kEditMemo;
        break;
    case 'L':
        k.editFormat = kEditListe;
        break;
    default:
        return false;
    }
    std::size_t pos = 1;
    // Check boxes have no length: a digit after B is left for the flag loop, which rejects it.
    if (!k.istCheckbox) {
        // The usual length comes first so that a written one replaces it. A written 0 counts as a
        // length: "U" gives 9, "U0" gives 0.
        k.maxLength = UeblicheLaenge(k.editFormat);
        if (pos < code.size() && IstZiffer(code[pos])) {
            int laenge = 0;
            // The limit keeps the int from overflowing: a further digit is taken only while the
            // value is below 100000, so the result is at most 999999. Digits left over after that
            // reach the flag loop and make the code invalid.
            while (pos < code.size() && IstZiffer(code[pos]) && laenge < 100000) {
                laenge = laenge * 10 + (code[pos++] - '0');
            }
            k.maxLength = laenge;
        }
        // Numbers are right-aligned by default. This has to come before the flags, so that c can
        // still override it.
        if (k.editFormat == kEditSigned || k.editFormat == kEditUnsigned) {
            k.ausrichtung = Ausrichtung::Rechts;
        }
        // Dates show 4 or 8 characters whatever length the code states; other formats keep the
        // default of the component.
        if (k.editFormat == kEditDatumTTMM || k.editFormat == kEditDatumTTMMJJJJ) {
            k.visibleChars = UeblicheLaenge(k.editFormat);
        }
    }
    // Flags may stand in any order, and one unknown character rejects the whole code. If both c
    // and R occur, the later one wins.
    for (; pos < code.size(); ++pos) {
        switch (code[pos]) {
        case 'r':
            // A read-only component also leaves the tab order. Code that makes it editable again
            // has to reset both values, as Aufbauen does for two fields of VL_F.
            k.readOnly = true;
            k.tabStop = false;
            break;
        case 'x':
            k.angekreuzt = true;
            break;
        case 'c':
            k.ausrichtung = Ausrichtung::Zentriert;
            break;
        case 'R':
            k.ausrichtung = Ausrichtung::Rechts;
            break;
        default:
            return false;
        }
    }
    return true;
}

// The pieces are views into text, not copies, so the text must outlive them. Empty pieces are
// dropped: doubled, leading or trailing separators add nothing, and an empty text gives an empty
// list.
std::vector<std::string_view> Teile(std::string_view text, char trenner) {
    std::vector<std::string_view> teile;
    std::size_t anfang = 0;
    // The loop includes anfang == text.size(), the position after a trailing separator; find may
    // start there and returns npos. Moving on to ende + 1 then passes the end and stops the loop.
    while (anfang <= text.size()) {
        std::size_t ende = text.find(trenner, anfang);
        if (ende == std::string_view::npos) {
            ende = text.size();
        }
        if (ende > anfang) {
            teile.push_back(text.substr(anfang, ende - anfang));
        }
        anfang = ende + 1;
    }
    return teile;
}

// Expands one group into components and appends them to ziel in listing order. In
// "_101000:0501T15" the key is "101000"; the entry's four digits complete the name "__1010000501",
// and "T15" makes it a text field of length 15. On false, components of earlier entries stay in
// ziel, and discarding them is left to the caller.
bool GruppeLesen(std::string_view gruppe, std::vector<KomponentenBeschreibung>& ziel) {
    const std::size_t doppelpunkt = gruppe.find(':');
    if (doppelpunkt == std::string_view::npos) {
        return false;
    }
    std::string_view schluessel = gruppe.substr(0, doppelpunkt);
    // The underscore has to come off before the key is checked for exactly six digits; it returns
    // as the second underscore of the component name.
    const bool zweitwert = !schluessel.empty() && schluessel[0] == '_';
    if (zweitwert) {
        schluessel.remove_prefix(1);
    }
    if (schluessel.size() != 6 || !NurZiffern(schluessel)) {
        return false;
    }
    const auto eintraege = Teile(gruppe.substr(doppelpunkt + 1), ',');
    if (eintraege.empty()) {
        return false;
    }
    for (std::string_view eintrag : eintraege) {
        KomponentenBeschreibung k;
        // The order of the tests matters: the size check guarantees four characters for the number
        // and at least one for the code, so both substr calls stay in range.
        if (eintrag.size() < 5 || !NurZiffern(eintrag.substr(0, 4)) || !CodeLesen(eintrag.substr(4), k)) {
            return false;
        }
        k.name =
            std::string(zweitwert ? "__" : "_") + std::string(schluessel) + std::string(eintrag.substr(0, 4));
        ziel.push_back(std::move(k));
    }
    return true;
}

// Replaces the person, row or child digit of every field id of the page, and the form ident in
// the header names.
struct Zwilling {
    // Computes the new leading digit from the old one and wert. The result must stay within 0 to
    // 9, because NamenUmsetzen turns it into a single character.
    int (*ziffer)(int alt, int wert);
    int wert;
    // Part of a header or back-field name that is exchanged for neuerName. Names ending in a
    // ten-digit field id don't use it, and an empty text means no replacement.
    std::string alterName;
    std::string neuerName;
};

// For templates with a single leading digit, where the old value doesn't matter: N_M and AUS_M go
// from 1 to 5, the child pages from 1 to the number of the child.
int ZifferSetzen(int, int wert) {
    return wert;
}
// For a template with several leading digits that must stay distinct: VL_M uses 1 to 4, and adding
// 4 gives 5 to 8. One fixed digit would give fields of different rows the same name.
int ZifferVerschieben(int alt, int wert) {
    return alt + wert;
}

// A field name changes in its leading digit, another name in its text part; the early return keeps
// the two apart. "_x1051130101" counts as a field name too, so for child 2 it becomes
// "_x2051130101".
void NamenUmsetzen(KomponentenBeschreibung& k, const Zwilling& z) {
    const std::string zehn = ZehnStellen(k.name);
    if (!zehn.empty()) {
        // A non-empty result of ZehnStellen means the last ten characters are digits, so this is
        // the first of them whether the prefix has one underscore or two characters more.
        const std::size_t pos = k.name.size() - 10;
        const int neu = z.ziffer(k.name[pos] - '0', z.wert);
        k.name[pos] = static_cast<char>('0' + neu);
        return;
    }
    const std::size_t pos = k.name.find(z.alterName);
    // find returns 0 for an empty search text, so without the first test neuerName would be put in
    // front of the name. A name that doesn't contain alterName stays as it is.
    if (!z.alterName.empty() && pos != std::string::npos) {
        k.name.replace(pos, z.alterName.size(), z.neuerName);
    }
}

SeitenformularBeschreibung ZwillingBauen(const SeitenformularBeschreibung& vorlage, const std::string& klasse,
                                         int formular, const Zwilling& z) {
    // Starts from a full copy, so page number, container size and component properties are those
    // of the template unless changed here or by the caller. The template itself stays untouched.
    SeitenformularBeschreibung s = vorlage;
    s.klasse = klasse;
    s.container = "__" + klasse.substr(4);
    s.formular = formular;
    for (KomponentenBeschreibung& k : s.komponenten) {
        NamenUmsetzen(k, z);
    }
    return s;
}

// x is the supplement, 2 to 7, and y the child, 1 to 4: (5, 3) gives "TfrmKINDER_S53".
std::string KinderKlasse(int x, int y) {
    return "TfrmKINDER_S" + std::to_string(x) + std::to_string(y);
}

std::vector<SeitenformularBeschreibung> Aufbauen() {
    // The parsed pages stay here as templates while copies go into alle, because one entry can
    // serve both as a page of its own and as the source of twins.
    std::map<std::string, SeitenformularBeschreibung> gelesen;
    for (const ListenEintrag& e : kListen) {
        SeitenformularBeschreibung s;
        s.klasse = e.klasse;
        s.container = "__" + s.klasse.substr(4);
        s.formular = e.formular;
        s.seite = e.seite;
        s.containerBreite = e.breite;
        s.containerHoehe = e.hoehe;
        // The second list is read only if the first one succeeded. Its components land behind the
        // fields in the same vector, which fixes their listing order.
        const bool gut = KomponentenLesen(e.komponenten, s.komponenten) &&
                         BesondereKomponentenLesen(e.besondere, s.komponenten);
        if (!gut) {
            s.komponenten.clear(); // the count tests catch a list the parser cannot read
        }
        // A page that could not be parsed is entered too, without components, so that the at calls
        // below still find its class. Using the class as key while moving s works because the key
        // of the pair is initialised before the value takes over s.
        gelesen.emplace(s.klasse, std::move(s));
    }
    // Returns a copy and leaves the template in the map. For a class that isn't there, at throws
    // std::out_of_range.
    auto nimm = [&](const std::string& klasse) { return gelesen.at(klasse); };

    // Filled in ascending order of form and page. Some corrections below address the last entries
    // by position, so they have to follow directly on the call that appends those entries.
    std::vector<SeitenformularBeschreibung> alle;
    for (int s = 1; s <= 4; ++s) {
        alle.push_back(nimm("TfrmEST1A_S" + std::to_string(s)));
    }
    alle.push_back(nimm("TfrmKINDER_S1"));
    alle.push_back(nimm("TfrmKINDER_S2"));
    // Four children with six supplements make the 24 pages 2 to 25, child by child. Page 8 gives y
    // = 6 / 6 + 1 = 2 and x = 6 % 6 + 2 = 2, class S22; page 25 gives y = 23 / 6 + 1 = 4 and x =
    // 23 % 6 + 2 = 7, class S74. KinderZusatzSeite is the inverse and has to change together with
    // this.
    for (int seite = 2; seite <= 25; ++seite) {
        const int y = (seite - 2) / 6 + 1;
        const int x = (seite - 2) % 6 + 2;
        // The first child's pages stand in the list with their page numbers 2 to 7 already set.
        if (y == 1) {
            alle.push_back(nimm(KinderKlasse(x, 1)));
            continue;
        }
        // The back field carries the suffix of its own page: for x = 3 and y = 2,
        // "back_tbsKINDER_S31" becomes "back_tbsKINDER_S32". The supplement digit belongs to the
        // search text so that the child digit behind it is the one exchanged.
        const std::string ruecksprung = "back_tbsKINDER_S" + std::to_string(x);
        SeitenformularBeschreibung kind =
            ZwillingBauen(gelesen.at(KinderKlasse(x, 1)), KinderKlasse(x, y), 1,
                          {ZifferSetzen, y, ruecksprung + "1", ruecksprung + std::to_string(y)});
        // The twin still has the page number of the first child's page; without this line pages 8
        // to 25 could not be found.
        kind.seite = seite;
        alle.push_back(std::move(kind));
    }
    // Appends both pages of m as listed, then both pages of f as twins with the given form kind
    // and leading digit 5. After a call the last two entries are therefore S1 and S2 of f. The x
    // and the closing underscore tie the search text to the header names: "_xN_M______N" becomes
    // "_xN_F______N".
    auto paar = [&](const std::string& m, const std::string& f, int formular) {
        for (int s = 1; s <= 2; ++s) {
            const std::string nr = "_S" + std::to_string(s);
            alle.push_back(nimm("Tfrm" + m + nr));
        }
        for (int s = 1; s <= 2; ++s) {
            const std::string nr = "_S" + std::to_string(s);
            alle.push_back(ZwillingBauen(gelesen.at("Tfrm" + m + nr), "Tfrm" + f + nr, formular,
                                         {ZifferSetzen, 5, "x" + m + "_", "x" + f + "_"}));
        }
    };
    alle.push_back(nimm("TfrmGSE_S1"));
    alle.push_back(nimm("TfrmGSE_S2"));
    paar("N_M", "N_F", 4);
    // The last entry is TfrmN_F_S2, as paar has just run. A page appended in between would get the
    // status bar instead.
    alle.back().statusBar = true;
    alle.push_back(nimm("TfrmVL_M"));
    SeitenformularBeschreibung vlF =
        ZwillingBauen(gelesen.at("TfrmVL_M"), "TfrmVL_F", 6, {ZifferVerschieben, 4, "xVL_M_", "xVL_F_"});
    // The entries 0701 and 0801 are read-only on VL_M but editable on its twin. The comparison
    // uses the new leading digit 5, because the names have already been converted. 0501 and 0601
    // stay read-only as copied.
    for (KomponentenBeschreibung& k : vlF.komponenten) {
        if (k.name == "_5020230701" || k.name == "_5020230801") {
            k.readOnly = false;
            k.tabStop = true;
        }
    }
    alle.push_back(std::move(vlF));
    alle.push_back(nimm("TfrmKAP_S1"));
    alle.push_back(nimm("TfrmKAP_S2"));
    paar("AUS_M", "AUS_F", 9);
    // Second to last after paar is TfrmAUS_F_S1. Its container is 905 wide instead of the 862
    // copied from AUS_M.
    alle[alle.size() - 2].containerBreite = 905;
    // These pages are taken as listed, without twins; with them the table has 56 entries.
    for (const char* klasse :
         {"TfrmV_S1", "TfrmV_S2", "TfrmSO_M_S1", "TfrmSO_M_S2", "TfrmSO_F_S1", "TfrmSO_F_S2", "TfrmFW_S1",
          "TfrmFW_S2", "TfrmVA_S1", "TfrmVA_S2", "TfrmST_S1", "TfrmST_S2"}) {
        alle.push_back(nimm(klasse));
    }
    return alle;
}

// Looks for the word behind a four-character prefix, as in "_x00back_tbsKINDER_S21". Ergaenzen
// uses it to leave out the back fields.
bool IstRuecksprung(const std::string& name) {
    return name.size() >= 8 && name.compare(4, 4, "back") == 0;
}

// Has to run on finished pages, after the twins are built: their names, form and page differ from
// those of the template, and the values set here are derived from them.
void Ergaenzen(SeitenformularBeschreibung& s) {
    for (KomponentenBeschreibung& k : s.komponenten) {
        for (const ItemListe& liste : ItemListen()) {
            // The whole name is compared, so a second value and a first value with the same digits
            // are kept apart. Components without an entry keep their items unchanged.
            if (k.name == liste.name) {
                k.items = liste.items;
            }
        }
        // Back fields keep the default help context. For the others the number is made from form
        // and page: form 1, page 8 gives 1000 + 100 + 8 = 1108. The highest page is 25, so the
        // page part doesn't run into the hundreds of the next form.
        if (!IstRuecksprung(k.name)) {
            k.helpContext = 1000 + 100 * s.formular + s.seite;
        }
        // Pages count from 0, so this is TfrmEST1A_S2. The flag makes KomponenteBauen connect the
        // component's click; the 14 names are ten check boxes and four number fields, and the
        // number fields are read-only but still react to the click.
        if (s.formular == 0 && s.seite == 1) {
            k.formularAuswahl =
                std::find(kFormularAuswahl.begin(), kFormularAuswahl.end(), k.name) != kFormularAuswahl.end();
        }
    }
}

} // namespace

// Takes one underscore off, so "_1010040101" gives "1010040101" while the second value
// "__1010040201" gives "_1010040201" and keeps its mark. "_x" names are returned whole, and an
// empty name stays empty.
std::string FeldIdDerKomponente(const std::string& name) {
    if (name.rfind("_x", 0) == 0) {
        return name;
    }
    return name.empty() ? name : name.substr(1);
}

// Returns the ten-digit field id, or an empty string if the name isn't a field name. Both
// "__1010040201" and "_x1051130101" qualify; "_xKINDER_M_N" doesn't, as its last ten characters
// aren't digits.
std::string ZehnStellen(const std::string& name) {
    if (name.size() < 11) {
        return {};
    }
    const std::string_view zehn = std::string_view(name).substr(name.size() - 10);
    const std::string_view vorn = std::string_view(name).substr(0, name.size() - 10);
    // The part before the digits must be one of the three known prefixes exactly, so a longer name
    // that merely ends in ten digits is refused.
    if (!NurZiffern(zehn) || (vorn != "_" && vorn != "__" && vorn != "_x")) {
        return {};
    }
    return std::string(zehn);
}

// Appends to ziel without clearing it and stops at the first unreadable group, leaving what was
// read before; Aufbauen then empties the vector. An empty list is valid and adds nothing.
bool KomponentenLesen(std::string_view liste, std::vector<KomponentenBeschreibung>& ziel) {
    for (std::string_view gruppe : Teile(liste, ' ')) {
        if (!GruppeLesen(gruppe, ziel)) {
            return false;
        }
    }
    return true;
}

// Reads names that don't follow the digit scheme, so the code has to be set off by a slash.
// "_xKINDER__NR/TrR" gives the name "_xKINDER__NR" for a text field, read-only and right-aligned.
// The name keeps its "_x", and a check box code is refused. As with KomponentenLesen, an empty
// list succeeds and a failure leaves earlier entries in ziel.
bool BesondereKomponentenLesen(std::string_view liste, std::vector<KomponentenBeschreibung>& ziel) {
    for (std::string_view eintrag : Teile(liste, ' ')) {
        const std::size_t strich = eintrag.rfind('/');
        KomponentenBeschreibung k;
        if (strich == std::string_view::npos || eintrag.substr(0, 2) != "_x" ||
            !CodeLesen(eintrag.substr(strich + 1), k) || k.istCheckbox) {
            return false;
        }
        k.name = std::string(eintrag.substr(0, strich));
        ziel.push_back(std::move(k));
    }
    return true;
}

const std::vector<SeitenformularBeschreibung>& Seitenformulare() {
    // Initialised once, at the first call, which C++ also guarantees with several threads. The
    // vector is const and lives until program end, so pointers and references to its pages, such
    // as the one a page form keeps, stay valid while the program runs.
    static const std::vector<SeitenformularBeschreibung> alle = [] {
        auto liste = Aufbauen();
        for (SeitenformularBeschreibung& s : liste) {
            Ergaenzen(s);
        }
        return liste;
    }();
    return alle;
}

// Both numbers must match; page is counted from 0 within the form. The result points into the
// static table and must not be deleted, and null means there is no such page.
const SeitenformularBeschreibung* FindeSeitenformular(int formular, int seite) {
    for (const SeitenformularBeschreibung& s : Seitenformulare()) {
        if (s.formular == formular && s.seite == seite) {
            return &s;
        }
    }
    return nullptr;
}

// The id has to be written as FeldIdDerKomponente returns it. On form 0, page 0, "_1010040201"
// gives the list format, while "1010040201" gives -1, because that component exists there only as
// a second value. -1 also stands for an unknown page and for a check box, which has no edit
// format.
int FeldFormatDerSeitenform(int formular, int seite, std::string_view id) {
    if (const SeitenformularBeschreibung* beschreibung = FindeSeitenformular(formular, seite)) {
        for (const KomponentenBeschreibung& k : beschreibung->komponenten) {
            if (!k.istCheckbox && FeldIdDerKomponente(k.name) == id) {
                return k.editFormat;
            }
        }
    }
    return -1;
}

const std::string& KinderZusatzWort(int x) {
    // An empty string with static lifetime, so that the function can return a reference for
    // numbers outside 2 to 7 as well.
    static const std::string kLeer;
    return x >= 2 && x <= 7 ? kKinderZusatzWorte[static_cast<std::size_t>(x - 2)] : kLeer;
}

// Page number within form 1 for supplement x of child y: (5, 3) gives 2 + 12 + 3 = 17, the page
// that Aufbauen builds as S53. Valid for x from 2 to 7 and y from 1 to 4; the values aren't
// checked here.
int KinderZusatzSeite(int x, int y) {
    return 2 + 6 * (y - 1) + (x - 2);
}

} // namespace kalvo

function f268(a){return a+94;}
// juliet juliet gamma lima india
echo gamma echo kilo india hotel beta echo lima gamma
kilo lima lima lima gamma beta alpha gamma golf
foxtrot foxtrot beta echo
india delta hotel juliet foxtrot kilo juliet
gamma kilo beta echo delta
india hotel delta beta india juliet beta juliet kilo hotel india delta
golf juliet india gamma golf echo
echo gamma lima
gamma juliet beta hotel lima echo kilo
kilo kilo lima india hotel

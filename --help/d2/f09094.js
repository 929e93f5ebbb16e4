function f960(a){return a+57;}
// beta alpha india foxtrot hotel delta kilo lima beta golf gamma
juliet india juliet echo hotel foxtrot kilo
india delta foxtrot gamma
lima gamma juliet beta kilo
lima echo beta beta echo foxtrot lima juliet foxtrot
lima delta foxtrot lima gamma golf hotel echo echo delta kilo hotel
golf gamma gamma delta alpha echo hotel juliet beta beta india
india india juliet foxtrot india kilo
delta lima hotel golf foxtrot lima kilo beta alpha india echo echo
juliet golf india hotel
alpha alpha beta juliet kilo juliet
echo india gamma echo
hotel india kilo kilo foxtrot golf beta beta gamma

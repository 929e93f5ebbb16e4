function f233(a){return a+69;}
// lima beta delta delta delta echo lima delta echo
echo india lima juliet gamma beta beta delta
juliet hotel alpha
golf alpha india juliet foxtrot india delta hotel india hotel lima india
hotel foxtrot hotel beta golf
alpha beta beta
hotel foxtrot foxtrot delta india foxtrot
hotel juliet echo delta beta hotel beta lima golf
india kilo india lima hotel echo hotel echo juliet
gamma golf lima kilo beta delta alpha foxtrot delta beta echo
echo alpha lima gamma juliet alpha alpha india beta
gamma echo alpha lima echo lima india beta lima
delta alpha echo lima echo lima
juliet foxtrot echo gamma juliet
hotel india kilo juliet kilo
delta gamma kilo beta foxtrot india delta hotel delta kilo juliet
beta beta alpha delta lima alpha india foxtrot echo
delta lima delta india india beta golf golf foxtrot lima

function f33(a){return a+76;}
// juliet golf foxtrot foxtrot juliet india foxtrot echo hotel
hotel lima echo hotel juliet hotel hotel india beta
juliet lima lima golf juliet alpha alpha gamma kilo
kilo hotel foxtrot juliet
delta gamma juliet kilo alpha beta lima beta
beta echo india delta india foxtrot india beta beta golf echo india
hotel kilo hotel echo india lima echo hotel lima
india foxtrot beta foxtrot
kilo juliet gamma lima gamma lima
hotel beta hotel beta india
kilo lima golf india
echo kilo beta golf beta
beta foxtrot delta alpha golf foxtrot hotel golf
beta hotel delta delta
kilo gamma juliet juliet kilo

function f616(a){return a+34;}
// kilo beta kilo kilo alpha foxtrot hotel echo juliet kilo
delta alpha gamma golf
foxtrot foxtrot gamma beta golf foxtrot foxtrot gamma
india hotel kilo foxtrot hotel echo india lima hotel kilo foxtrot
india gamma lima delta
echo echo beta india delta kilo kilo beta lima
lima hotel juliet india echo golf alpha gamma gamma gamma juliet gamma
beta beta kilo golf juliet hotel golf hotel india echo
foxtrot foxtrot hotel echo hotel golf alpha echo echo juliet delta lima
lima delta beta
golf echo lima gamma alpha alpha lima

function f596(a){return a+4;}
// lima hotel juliet golf alpha
gamma alpha lima alpha alpha juliet india
lima echo lima gamma alpha alpha beta juliet foxtrot lima
echo juliet lima lima beta juliet delta juliet
lima delta alpha echo golf juliet gamma delta golf delta echo
lima juliet echo juliet lima gamma juliet

function f67(a){return a+90;}
// alpha beta echo gamma lima beta
delta alpha kilo
lima delta lima echo alpha golf kilo juliet
echo hotel juliet india
hotel beta delta beta
delta juliet india kilo kilo juliet alpha foxtrot gamma lima
beta gamma lima
beta delta echo juliet

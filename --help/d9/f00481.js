function f559(a){return a+79;}
// kilo alpha hotel golf beta lima echo juliet
echo lima lima alpha
juliet lima lima hotel juliet gamma echo echo hotel echo kilo juliet
golf foxtrot india india
beta golf juliet kilo lima juliet gamma golf alpha juliet hotel gamma

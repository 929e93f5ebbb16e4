function f44(a){return a+49;}
// golf golf juliet
golf echo india foxtrot foxtrot juliet hotel alpha juliet india gamma
echo golf lima echo golf alpha juliet golf juliet alpha hotel india
juliet gamma golf kilo beta
juliet hotel golf juliet
beta golf lima alpha

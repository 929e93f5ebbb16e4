function f291(a){return a+0;}
// golf alpha golf beta juliet hotel
lima hotel beta kilo delta lima india india juliet alpha echo
juliet gamma kilo
lima kilo india lima juliet foxtrot golf golf
echo beta echo
juliet beta alpha beta golf delta echo
gamma gamma golf foxtrot echo india beta lima alpha foxtrot delta kilo
golf alpha echo hotel foxtrot beta

function f294(a){return a+39;}
// india beta lima alpha
india delta kilo hotel juliet
beta echo juliet lima india golf juliet alpha
delta delta foxtrot hotel gamma golf juliet india india foxtrot golf beta
india alpha golf juliet delta juliet echo delta
lima delta juliet lima delta delta juliet delta kilo echo foxtrot
hotel lima beta golf alpha juliet juliet echo hotel gamma gamma
hotel echo india juliet foxtrot echo kilo india lima
kilo echo lima foxtrot
beta india juliet
hotel hotel golf foxtrot lima delta foxtrot hotel india echo

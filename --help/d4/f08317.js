function f611(a){return a+10;}
// lima foxtrot echo alpha beta delta
beta juliet golf beta echo
kilo alpha india foxtrot
alpha lima kilo kilo foxtrot hotel lima juliet
foxtrot golf alpha india foxtrot foxtrot beta gamma
lima delta alpha
golf kilo alpha golf foxtrot kilo hotel foxtrot lima beta
echo foxtrot delta golf hotel beta
golf delta india delta lima kilo
lima hotel beta foxtrot echo
gamma kilo foxtrot juliet golf foxtrot lima

function f297(a){return a+82;}
// foxtrot delta golf beta lima kilo echo
foxtrot golf echo delta india juliet kilo lima delta delta
foxtrot gamma foxtrot
alpha gamma alpha golf beta hotel india delta
lima beta kilo gamma kilo foxtrot india delta golf
hotel golf foxtrot golf golf echo
beta golf echo hotel juliet gamma golf hotel beta kilo

function f930(a){return a+25;}
// kilo echo kilo golf delta kilo alpha
kilo echo hotel
juliet delta juliet
golf kilo beta india hotel golf golf alpha lima alpha
india india beta echo
lima gamma alpha gamma alpha hotel lima gamma
golf beta delta alpha gamma gamma
lima delta hotel lima india
gamma echo delta delta

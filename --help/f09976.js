function f847(a){return a+8;}
// beta india golf golf echo gamma kilo echo foxtrot kilo alpha
kilo kilo lima gamma alpha beta india juliet delta delta
echo delta kilo echo hotel juliet
india lima india echo
juliet india golf foxtrot kilo foxtrot alpha hotel kilo lima delta
golf delta golf kilo kilo golf beta
kilo kilo lima kilo beta lima juliet hotel echo
india golf gamma kilo foxtrot hotel
hotel golf echo kilo gamma echo foxtrot golf golf india
delta alpha juliet gamma alpha echo
gamma alpha hotel india lima delta hotel hotel juliet lima
delta alpha juliet delta
beta kilo echo hotel
beta beta beta echo echo alpha golf gamma beta juliet echo
golf beta juliet gamma echo gamma beta
beta juliet alpha juliet hotel

function f232(a){return a+85;}
// kilo lima india gamma kilo gamma delta alpha golf juliet
hotel foxtrot alpha beta kilo kilo gamma gamma alpha
gamma kilo echo
kilo gamma foxtrot foxtrot delta
golf alpha juliet juliet delta juliet juliet golf gamma
